/*
 * Turns the left mouse button into at most one touch entity per frame, with pressed_ and
 * lastPosition_ carrying the state from one Execute to the next. Execute picks the event type,
 * CreateTouch fills the entity with position, id, time, deltas and object, and SetPointerEvent
 * adds the type last, so a touch has its data before it has a type.
 */
#include "Systems/InputSystems/EditorTouchesEmmitSystem.h"

#include "Input/InputContext.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Input/Input.h"
#include "Services/InputService/IInputService.h"
#include "Services/ServicesContext.h"
#include "Systems/InputSystems/TouchEvents.h"

namespace Vorek::Systems::InputSystems {

EditorTouchesEmmitSystem::EditorTouchesEmmitSystem(InputContext& inputContext, ServicesContext& servicesContext)
    : input_(inputContext), services_(servicesContext)
{
}

void EditorTouchesEmmitSystem::Execute()
{
    using Platform::Input::Input;
    const Platform::Engine::Vector2 position = Input::mousePosition();
    if (Input::GetMouseButton(0)) {
        if (!pressed_) {
            pressed_ = true;
            // The delta is zero here: lastPosition_ still belongs to the previous press, and the
            // distance from it is no drag.
            SetPointerEvent(CreateTouch(position, {}), ::InputEventType::FingerAdd);
        } else if ((position - lastPosition_).sqrMagnitude() < 1e-10f) {
            // The squared length is compared, so 1e-10 stands for a distance of 0.00001; a move of
            // 1 gives 1 and takes the FingerMove branch.
            SetPointerEvent(CreateTouch(position, {}), ::InputEventType::FingerHold);
        } else {
            SetPointerEvent(CreateTouch(position, position - lastPosition_), ::InputEventType::FingerMove);
        }
        // Stored after the comparison; stored before it, every delta would be zero.
        lastPosition_ = position;
    } else if (pressed_) {
        // Cleared so that the lift is sent once: the next frame with the button up enters neither
        // branch.
        pressed_ = false;
        SetPointerEvent(CreateTouch(position, {}), ::InputEventType::FingerRemove);
        lastPosition_ = position;
    }
}

InputEntity& EditorTouchesEmmitSystem::CreateTouch(Platform::Engine::Vector2 position, Platform::Engine::Vector2 delta)
{
    const auto& time = Platform::Engine::Engine::Current().time();
    InputEntity& entity = input_.CreateEntity();
    entity.isTouch(true);
    entity.AddEventPosition(position);
    entity.AddEventId(PointerId);
    entity.AddEventTime(static_cast<float>(time.timeSinceStart()));
    entity.AddEventDeltaPosition(delta);
    entity.AddEventDeltaTime(time.deltaTime());
    // Without an input service the touch is still made, just without an EventObject.
    if (services_.hasInputService() && services_.inputService().Value) {
        Platform::Engine::SceneObject* const object = services_.inputService().Value->ObjectUnderPointer(PointerId);
        auto* const eventObject = object != nullptr ? object->GetPart<::InputSystem::IInputEventObject>() : nullptr;
        if (eventObject != nullptr) entity.AddEventObject(Platform::Engine::SharedPart(*eventObject));
    }
    return entity;
}

} // namespace Vorek::Systems::InputSystems
