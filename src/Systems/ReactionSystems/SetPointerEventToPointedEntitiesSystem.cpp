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
        if (zoom_.count() > 0) {
            // Fingers that zoom the camera touch nothing.
            Extentions::ReactionExtentions::CleanPointedObjects(pointed_, inputContext_, nullptr);
            return;
        }
        if (!frameTouches_.ContainsEntity(*touch)) continue;
        const auto& object = touch->eventObject().Value;
        if (!object) continue;
        ComponentListeners::IViewController* controller = object->GetViewController();
        if (controller == nullptr) continue;
        GameEntity* entity = controller->Entity();
        if (entity == nullptr || entity->isDestructed()) continue;
        Store(*touch, *entity);
    }
}

void SetPointerEventToPointedEntitiesSystem::Store(InputEntity& touch, GameEntity& entity)
{
    const auto& identifiers = servicesContext_.identifier().Value;
    if (!identifiers) throw std::logic_error("The Identifier component holds no identifier service.");
    const std::uint64_t id = identifiers->Next(Services::Idenifier::Identity::EachFrame);
    touch.isTouch(false);
    touch.AddStorageTouch(id);

    if (touch.isPointerUpEvent()) {
        if (entity.hasPointerUpEventId()) {
            DestroyStored(entity.pointerUpEventId().Value, touch);
            entity.ReplacePointerUpEventId(id);
        } else {
            entity.AddPointerUpEventId(id);
        }
    }
    if (touch.isPointerDownEvent()) {
        if (entity.hasPointerDownEventId()) {
            DestroyStored(entity.pointerDownEventId().Value, touch);
            entity.ReplacePointerDownEventId(id);
        } else {
            entity.AddPointerDownEventId(id);
        }
    }
    if (touch.isPointerMoveEvent()) {
        if (entity.hasPointerMoveEventId()) {
            DestroyStored(entity.pointerMoveEventId().Value, touch);
            entity.ReplacePointerMoveEventId(id);
        } else {
            entity.AddPointerMoveEventId(id);
        }
        if (entity.hasPointerHoldEventId()) {
            const std::uint64_t hold = entity.pointerHoldEventId().Value;
            entity.RemovePointerHoldEventId();
            DestroyStored(hold, touch);
        }
    } else if (touch.isPointerHoldEvent()) {
        if (entity.hasPointerHoldEventId()) {
            DestroyStored(entity.pointerHoldEventId().Value, touch);
            entity.ReplacePointerHoldEventId(id);
        } else {
            entity.AddPointerHoldEventId(id);
        }
        if (entity.hasPointerMoveEventId()) {
            const std::uint64_t move = entity.pointerMoveEventId().Value;
            entity.RemovePointerMoveEventId();
            DestroyStored(move, touch);
        }
    }
    if (touch.isPointerCanceledEvent()) {
        if (entity.hasPointerCanceledEventId()) {
            DestroyStored(entity.pointerCanceledEventId().Value, touch);
            entity.ReplacePointerCanceledEventId(id);
        } else {
            entity.AddPointerCanceledEventId(id);
        }
    }
}

void SetPointerEventToPointedEntitiesSystem::DestroyStored(std::uint64_t id, const InputEntity& keep)
{
    InputEntity* stored = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, id);
    if (stored != nullptr && stored != &keep) stored->Destroy();
}

void SetPointerEventToPointedEntitiesSystem::Cleanup()
{
    endedFingers_.clear();
    const auto addFinger = [this](int finger) {
        if (std::find(endedFingers_.begin(), endedFingers_.end(), finger) == endedFingers_.end())
            endedFingers_.push_back(finger);
    };
    for (InputEntity* touch : endingTouches_.GetEntities())
        if (touch->hasEventId()) addFinger(touch->eventId().Value);
    // A finger lifted on an entity the input ignores made no input entity, yet it
    // is gone all the same.
    if (Platform::Engine::Engine::HasCurrent()) {
        for (const Platform::Input::Touch& touch : Platform::Input::Input::touches())
            if (touch.phase == Platform::Input::TouchPhase::Ended || touch.phase == Platform::Input::TouchPhase::Canceled)
                addFinger(touch.fingerId);
    }
    if (endedFingers_.empty()) return;
    Extentions::ReactionExtentions::CleanPointedObjects(pointed_, inputContext_, endedFingers_);
    // What is left: stored touches of those fingers that no live entity names.
    Extentions::ReactionExtentions::DestroyStoredTouches(storedTouches_, endedFingers_);
}

} // namespace Vorek::Systems::ReactionSystems
