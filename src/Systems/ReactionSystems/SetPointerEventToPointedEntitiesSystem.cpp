/*
 * Links touches to game entities through ids: an entity holds an id per pointer phase, and the
 * stored touch holds the same id, so other systems can look up its position and time. Execute
 * finds the entity under a touch and hands both to Store, which fills the slots and destroys the
 * touches they no longer name. Ids stay from frame to frame while a finger is down, and Cleanup
 * drops them once it has ended.
 */
#include "Systems/ReactionSystems/SetPointerEventToPointedEntitiesSystem.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/ReactionExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Input/Input.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Services/ServicesContext.h"

#include <algorithm>
#include <stdexcept>

namespace Vorek::Systems::ReactionSystems {

SetPointerEventToPointedEntitiesSystem::SetPointerEventToPointedEntitiesSystem(GameContext& gameContext,
                                                                               InputContext& inputContext,
                                                                               ServicesContext& servicesContext)
    : inputContext_(inputContext),
      servicesContext_(servicesContext),
      frameTouches_(inputContext.GetGroup(InputMatcher::AllOf({&InputMatcher::Touch(), &InputMatcher::EventObject()}))),
      endingTouches_(
          inputContext.GetGroup(InputMatcher::AnyOf({&InputMatcher::PointerUpEvent(), &InputMatcher::PointerCanceledEvent()}))),
      storedTouches_(inputContext.GetGroup(InputMatcher::AllOf({&InputMatcher::StorageTouch(), &InputMatcher::EventId()}))),
      zoom_(inputContext.GetGroup(InputMatcher::AllOf({&InputMatcher::CameraZoomData(), &InputMatcher::Active()}))),
      pointed_(gameContext.GetGroup(GameMatcher::AnyOf({&GameMatcher::PointerDownEventId(), &GameMatcher::PointerMoveEventId(),
                                                        &GameMatcher::PointerHoldEventId(), &GameMatcher::PointerUpEventId(),
                                                        &GameMatcher::PointerCanceledEventId()})))
{
}

void SetPointerEventToPointedEntitiesSystem::Execute()
{
    for (InputEntity* touch : frameTouches_.GetEntities()) {
        // Tested inside the loop, so the ids are left alone when the frame has no touch with an
        // event object.
        if (zoom_.count() > 0) {
            // Fingers that zoom the camera touch nothing.
            Extentions::ReactionExtentions::CleanPointedObjects(pointed_, inputContext_, nullptr);
            return;
        }
        // The list is walked while touches lose Touch or are destroyed, so membership is checked
        // again before a touch is read.
        if (!frameTouches_.ContainsEntity(*touch)) continue;
        const auto& object = touch->eventObject().Value;
        // A touch with no object, controller or live entity behind it is passed over and keeps its
        // Touch.
        if (!object) continue;
        ComponentListeners::IViewController* controller = object->GetViewController();
        if (controller == nullptr) continue;
        GameEntity* entity = controller->Entity();
        if (entity == nullptr || entity->isDestructed()) continue;
        Store(*touch, *entity);
    }
}

// Stores one touch and writes its id into the slots of its phases. A touch that carries several
// phases puts the same id into several slots.
void SetPointerEventToPointedEntitiesSystem::Store(InputEntity& touch, GameEntity& entity)
{
    const auto& identifiers = servicesContext_.identifier().Value;
    // Thrown before anything is changed, so the touch and the entity stay as they were.
    if (!identifiers) throw std::logic_error("The Identifier component holds no identifier service.");
    // CalculateRubSpeed compares these ids across frames and needs them to rise.
    const std::uint64_t id = identifiers->Next(Services::Idenifier::Identity::EachFrame);
    // Without Touch it leaves frameTouches_ and is not stored a second time under another id.
    touch.isTouch(false);
    touch.AddStorageTouch(id);

    // The slot gets the new id; the stored touch it named before goes. Replacing adds
    // the id where the slot is empty.
    const auto give = [&](auto has, auto get, auto replace) {
        // The old id has to be read before it is overwritten: if the slot holds 4 and the new id
        // is 9, touch 4 is destroyed and the slot then names 9.
        if ((entity.*has)()) DestroyStored((entity.*get)().Value, touch);
        (entity.*replace)(id);
    };
    // The slot loses its id and the stored touch it named.
    const auto take = [&](auto has, auto get, auto remove) {
        if (!(entity.*has)()) return;
        // Copied first, since the value goes away with the component.
        const std::uint64_t old = (entity.*get)().Value;
        (entity.*remove)();
        DestroyStored(old, touch);
    };
    // The down and move ids stay in place on a lift, so later systems can still read where the
    // finger started and last moved.
    if (touch.isPointerUpEvent())
        give(&GameEntity::hasPointerUpEventId, &GameEntity::pointerUpEventId, &GameEntity::ReplacePointerUpEventId);
    if (touch.isPointerDownEvent())
        give(&GameEntity::hasPointerDownEventId, &GameEntity::pointerDownEventId,
             &GameEntity::ReplacePointerDownEventId);
    // Move wins if a touch carries both phases. With a hold id of 7 and a new move id of 9, the
    // entity ends up with move 9 and no hold, and touch 7 is destroyed.
    if (touch.isPointerMoveEvent()) {
        give(&GameEntity::hasPointerMoveEventId, &GameEntity::pointerMoveEventId,
             &GameEntity::ReplacePointerMoveEventId);
        take(&GameEntity::hasPointerHoldEventId, &GameEntity::pointerHoldEventId,
             &GameEntity::RemovePointerHoldEventId);
    } else if (touch.isPointerHoldEvent()) {
        give(&GameEntity::hasPointerHoldEventId, &GameEntity::pointerHoldEventId,
             &GameEntity::ReplacePointerHoldEventId);
        take(&GameEntity::hasPointerMoveEventId, &GameEntity::pointerMoveEventId,
             &GameEntity::RemovePointerMoveEventId);
    }
    if (touch.isPointerCanceledEvent())
        give(&GameEntity::hasPointerCanceledEventId, &GameEntity::pointerCanceledEventId,
             &GameEntity::ReplacePointerCanceledEventId);
}

void SetPointerEventToPointedEntitiesSystem::DestroyStored(std::uint64_t id, const InputEntity& keep)
{
    // The lookup gives null when the touch is already gone. The touch being stored is compared by
    // address and spared.
    InputEntity* stored = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, id);
    if (stored != nullptr && stored != &keep) stored->Destroy();
}

// Gathers the fingers that ended from the input entities and from the platform's own touches, then
// clears for all of them at once.
void SetPointerEventToPointedEntitiesSystem::Cleanup()
{
    // The list is a member and keeps its content between frames, so old fingers must go first or
    // their ids would be cleared again.
    endedFingers_.clear();
    const auto addFinger = [this](int finger) {
        // Both sources can report the same finger, which is then listed once.
        if (std::find(endedFingers_.begin(), endedFingers_.end(), finger) == endedFingers_.end())
            endedFingers_.push_back(finger);
    };
    // EventId holds the finger here, unlike the ids handed out in Store.
    for (InputEntity* touch : endingTouches_.GetEntities())
        if (touch->hasEventId()) addFinger(touch->eventId().Value);
    // A finger lifted on an entity the input ignores made no input entity, yet it
    // is gone all the same.
    if (Platform::Engine::Engine::HasCurrent()) {
        for (const Platform::Input::Touch& touch : Platform::Input::Input::touches())
            if (touch.phase == Platform::Input::TouchPhase::Ended || touch.phase == Platform::Input::TouchPhase::Canceled)
                addFinger(touch.fingerId);
    }
    // With no finger ended, ids and stored touches live on, which is how a finger that stays down
    // keeps its down id.
    if (endedFingers_.empty()) return;
    Extentions::ReactionExtentions::CleanPointedObjects(pointed_, inputContext_, endedFingers_);
    // What is left: stored touches of those fingers that no live entity names.
    Extentions::ReactionExtentions::DestroyStoredTouches(storedTouches_, endedFingers_);
}

} // namespace Vorek::Systems::ReactionSystems
