/*
 * Copies the platform's touches into the input context, one CreateTouch call per touch.
 * CreateTouch looks up the object under the finger, gives up if its entity is ignored, and
 * otherwise fills a new input entity and gives it its event type. The lookup comes before the
 * creation, so an ignored touch leaves no half-filled entity behind.
 */
#include "Systems/InputSystems/TouchesEmmitSystem.h"

#include "ComponentListeners/IViewController.h"
#include "Game/GameEntity.h"
#include "Input/InputContext.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/Engine.h"
#include "Services/InputService/IInputService.h"
#include "Services/ServicesContext.h"
#include "Systems/InputSystems/TouchEvents.h"

#include <memory>
#include <stdexcept>

namespace Vorek::Systems::InputSystems {

TouchesEmmitSystem::TouchesEmmitSystem(InputContext& inputContext, ServicesContext& servicesContext)
    : input_(inputContext), services_(servicesContext)
{
}

void TouchesEmmitSystem::Execute()
{
    for (const Platform::Input::Touch& touch : Platform::Input::Input::touches()) CreateTouch(touch);
}

InputEntity* TouchesEmmitSystem::CreateTouch(const Platform::Input::Touch& touch)
{
    // Checked per touch, so a missing service throws only in a frame that has touches.
    if (!services_.hasInputService() || !services_.inputService().Value)
        throw std::logic_error("No InputService is registered in the services context.");
    Services::InputService::IInputService& service = *services_.inputService().Value;

    // An Ended touch is looked up by the touch itself; the other phases, Canceled included, go by
    // finger id.
    Platform::Engine::SceneObject* const object = touch.phase == Platform::Input::TouchPhase::Ended
                                                      ? service.ObjectUnderUpTouch(touch)
                                                      : service.ObjectUnderPointer(touch.fingerId);
    ::InputSystem::IInputEventObject* const eventObject =
        object != nullptr ? object->GetPart<::InputSystem::IInputEventObject>() : nullptr;
    if (eventObject != nullptr) {
        ComponentListeners::IViewController* const controller = eventObject->GetViewController();
        ::GameEntity* const entity = controller != nullptr ? controller->Entity() : nullptr;
        // Decided afresh for each touch in each frame: a finger that slides from a free object
        // onto an ignored one yields no entity there, not even for its lift. An object without a
        // controller or entity counts as not ignored.
        if (entity != nullptr && entity->isIgnoredByInputSystem()) return nullptr;
    }

    InputEntity& entity = input_.CreateEntity();
    entity.isTouch(true);
    entity.AddEventPosition(touch.position);
    entity.AddEventId(touch.fingerId);
    entity.AddEventTime(static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart()));
    entity.AddEventDeltaPosition(touch.deltaPosition);
    entity.AddEventDeltaTime(touch.deltaTime);
    // A touch over nothing touchable still gets its entity; it merely stays out of the groups that
    // require EventObject.
    if (eventObject != nullptr) entity.AddEventObject(Platform::Engine::SharedPart(*eventObject));
    // EventType last: the touch enters the groups over it complete.
    SetPointerEvent(entity, ToEventType(touch.phase));
    return &entity;
}

} // namespace Vorek::Systems::InputSystems
