/*
 * Sets the order of the work done on a pause, resume or quit through the order of the Add calls,
 * handing the same contexts to each system. The order is part of the behaviour, so a new system
 * has to be placed with care.
 */
#include "Systems/ApplicationPauseSystems/ApplicationPauseSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"

#include "Systems/ApplicationPauseSystems/ClearBlackoutOnPause.h"
#include "Systems/ApplicationPauseSystems/IntervalPauseBackgroundSystem.h"
#include "Systems/ApplicationPauseSystems/MarkApplicationPauseObservers.h"
#include "Systems/ApplicationPauseSystems/NotificationsFeature.h"
#include "Systems/ApplicationPauseSystems/SaveLoadSystem.h"
#include "Systems/ApplicationPauseSystems/SendRateUsEventObserver.h"
#include "Systems/ApplicationPauseSystems/SetInNeedViewToViewedEntities.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessagesPauseForegroundPauseSystem.h"

namespace Vorek::Systems::ApplicationPauseSystems {

ApplicationPauseSystems::ApplicationPauseSystems(Contexts& contexts) : Feature("ApplicationPauseSystems")
{
    // Added first, ahead of the systems that do the work.
    Add<MarkApplicationPauseObservers>(contexts);
    Add<NotificationsFeature>(contexts);
    Add<ClearBlackoutOnPause>(contexts);
    Add<IntervalPauseBackgroundSystem>(contexts);
    Add<SendRateUsEventObserver>(contexts);
    Add<StartMessages::StartMessagesPauseForegroundPauseSystem>(contexts);
    // Stays directly before the save, so that its marks are already set when SaveLoadSystem runs.
    Add<SetInNeedViewToViewedEntities>(contexts);
    // Kept last so that the save comes after the changes made by the systems above; one added
    // below it would make its changes too late for this save.
    Add<SaveLoadSystem>(contexts);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
