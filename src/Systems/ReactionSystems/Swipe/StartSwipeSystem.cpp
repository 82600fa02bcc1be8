/*
 * Marks an entity as being swiped while the finger is far enough from where it went down. Both
 * positions come from stored touches named by the entity's down and move ids, so a finger that
 * slid on from elsewhere, without a down id, is not considered.
 */
#include "Systems/ReactionSystems/Swipe/StartSwipeSystem.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"
#include "Tools/ScreenResolution.h"

namespace Vorek::Systems::ReactionSystems::Swipe {

StartSwipeSystem::StartSwipeSystem(GameContext& gameContext, InputContext& inputContext,
                                   const ReactionsConfig& reactionsConfig)
    : inputContext_(inputContext),
      config_(reactionsConfig),
      moving_(gameContext.GetGroup(
          GameMatcher::AllOf({&GameMatcher::PointerDownEventId(), &GameMatcher::PointerMoveEventId()})
              .NoneOf({GameComponentsLookup::Destructed})))
{
}

bool StartSwipeSystem::IsSwipeAction(Platform::Engine::Vector2 current, Platform::Engine::Vector2 start,
                                     float threshold)
{
    // Pixels over dots per inch give inches, so the threshold means the same length on any screen
    // density. At 200 dots per inch and a threshold of 0.5, 120 pixels give 0.6 and pass, while
    // 100 give exactly 0.5 and do not.
    return Platform::Engine::Vector2::Distance(current, start) / Tools::ScreenResolution::Dpi() > threshold;
}

void StartSwipeSystem::Execute()
{
    for (GameEntity* entity : moving_.GetEntities()) {
        InputEntity* down = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, entity->pointerDownEventId().Value);
        InputEntity* move = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, entity->pointerMoveEventId().Value);
        // The null checks come first because the later conditions read through both pointers. A
        // missing touch or position counts as not swiping.
        const bool swiping = down != nullptr && move != nullptr && down->hasEventPosition() &&
                             move->hasEventPosition() &&
                             IsSwipeAction(move->eventPosition().Value, down->eventPosition().Value,
                                           config_.SwipeStartThreshold);
        // Written on every pass, so the flag goes off again when the finger returns near its
        // start. An entity that lost one of the ids is no longer in the group, and its flag is not
        // touched here.
        entity->isSwipingObject(swiping);
    }
}

} // namespace Vorek::Systems::ReactionSystems::Swipe
