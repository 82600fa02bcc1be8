/*
 * Runs down the waits that SetMultiswipeTimerSystem starts and flags the entity when one expires,
 * which is what wakes MultiswipeSystem. Destructed entities are outside the group, so their waits
 * stand still.
 */
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeTimer.h"

#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

MultiswipeTimer::MultiswipeTimer(GameContext& gameContext)
    : timers_(gameContext.GetGroup(
          GameMatcher::AllOf({&GameMatcher::MultiswipeTimer()}).NoneOf({GameComponentsLookup::Destructed})))
{
}

void MultiswipeTimer::Execute()
{
    const float frameTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : timers_.GetEntities()) {
        if (!timers_.ContainsEntity(*entity)) continue;
        const float left = entity->multiswipeTimer().Value - frameTime;
        // With 0.03 left and frames of 0.02, the first frame leaves 0.01 and the second gives
        // -0.01, which completes the wait; exactly 0 completes it as well.
        if (left <= 0.0f) {
            entity->isMultiswipeComplete(true);
            entity->RemoveMultiswipeTimer();
        } else {
            entity->ReplaceMultiswipeTimer(left);
        }
    }
}

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
