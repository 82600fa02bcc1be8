/*
 * Execute joins each swiping entity to its stored down touch, takes the finger id from that touch
 * and looks for the same id among the frame's lifts, so the two touches give the start and end of
 * the direction. Cleanup belongs after the readers of SwipeEvent, because it removes the event
 * together with swiping flags that have lost their down id.
 */
#include "Systems/ReactionSystems/Swipe/SwipeSystem.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"

#include <cmath>

namespace Vorek::Systems::ReactionSystems::Swipe {

SwipeSystem::SwipeSystem(GameContext& gameContext, InputContext& inputContext)
    : inputContext_(inputContext),
      swiping_(gameContext.GetGroup(GameMatcher::AllOf({&GameMatcher::PointerDownEventId(), &GameMatcher::SwipingObject()})
                                        .NoneOf({GameComponentsLookup::Destructed}))),
      endingTouches_(inputContext.GetGroup(InputMatcher::PointerUpEvent())),
      swipeEvents_(gameContext.GetGroup(GameMatcher::SwipeEvent())),
      strayFlags_(gameContext.GetGroup(
          GameMatcher::AllOf({&GameMatcher::SwipingObject()}).NoneOf({GameComponentsLookup::PointerDownEventId})))
{
}

::SwipeDirection SwipeSystem::GetDirection(Platform::Engine::Vector2 start, Platform::Engine::Vector2 end)
{
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // From (100, 100) to (160, 60) dx is 60 and dy is -40, so the result is Right. Equal lengths
    // count as vertical, and no movement at all gives Down.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0.0f ? ::SwipeDirection::Right : ::SwipeDirection::Left;
    return dy > 0.0f ? ::SwipeDirection::Up : ::SwipeDirection::Down;
}

InputEntity* SwipeSystem::EndingTouchOf(int fingerId)
{
    // A lift without a position is passed over, since it could not supply the end point.
    for (InputEntity* touch : endingTouches_.GetEntities())
        if (touch->hasEventId() && touch->eventId().Value == fingerId && touch->hasEventPosition()) return touch;
    return nullptr;
}

void SwipeSystem::Execute()
{
    if (endingTouches_.count() == 0) return;
    for (GameEntity* entity : swiping_.GetEntities()) {
        // Flags change while this loop runs, so membership is checked again before the down id is
        // read.
        if (!swiping_.ContainsEntity(*entity)) continue;
        InputEntity* down = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, entity->pointerDownEventId().Value);
        // Without the down point no direction can be computed, so the swipe is dropped without an
        // event.
        if (down == nullptr || !down->hasEventPosition()) {
            entity->isSwipingObject(false);
            continue;
        }
        if (!down->hasEventId()) continue;
        InputEntity* lift = EndingTouchOf(down->eventId().Value);
        if (lift == nullptr) continue;
        entity->ReplaceSwipeEvent(GetDirection(down->eventPosition().Value, lift->eventPosition().Value));
        entity->isSwipingObject(false);
    }
}

void SwipeSystem::Cleanup()
{
    for (GameEntity* entity : swipeEvents_.GetEntities())
        if (entity->hasSwipeEvent()) entity->RemoveSwipeEvent();
    for (GameEntity* entity : strayFlags_.GetEntities()) entity->isSwipingObject(false);
}

} // namespace Vorek::Systems::ReactionSystems::Swipe
