/*
 * Registers the timer systems, handing the vibration timer the services context, the two visual
 * timers the game context and the two story timers all the contexts.
 */
#include "Systems/Timers/TimersFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/Timers/FrameTimerSystems.h"
#include "Systems/Timers/IntervalPauseTimerSystem.h"

namespace Vorek::Systems {

TimersFeature::TimersFeature(Contexts& contexts) : Feature("TimersFeature")
{
    Add<VibratorTimerSystem>(*contexts.services);
    Add<DestructedTimerSystem>(*contexts.game);
    Add<CrossSpriteTimerSystem>(*contexts.game);
    Add<GameLogicEventTimerSystem>(contexts);
    Add<IntervalPauseTimerSystem>(contexts);
}

} // namespace Vorek::Systems
