/*
 * Advances each open multitap wait by one frame. Reaching zero swaps the timer for the
 * MultitapComplete flag, to which MultitapSystem reacts; entities marked Destructed are left out
 * by the group.
 */
#include "Systems/ReactionSystems/MultitapSystems/MultitapTimer.h"

#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::ReactionSystems {

MultitapTimer::MultitapTimer(GameContext& gameContext)
    : timers_(gameContext.GetGroup(
          GameMatcher::AllOf({&GameMatcher::MultitapTimer()}).NoneOf({GameComponentsLookup::Destructed})))
{
}

void MultitapTimer::Execute()
{
    const float frameTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : timers_.GetEntities()) {
        // An entity may have left the group by the time the loop reaches it, so membership is
        // checked before the timer is read.
        if (!timers_.ContainsEntity(*entity)) continue;
        const float left = entity->multitapTimer().Value - frameTime;
        if (left <= 0.0f) {
            entity->isMultitapComplete(true);
            entity->RemoveMultitapTimer();
        } else {
            entity->ReplaceMultitapTimer(left);
        }
    }
}

} // namespace Vorek::Systems::ReactionSystems
