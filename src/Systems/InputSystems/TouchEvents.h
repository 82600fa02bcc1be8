#pragma once

// The touch phase as an input event type, and the one pointer flag of each type.

#include "Input/InputEntity.h"
#include "Platform/Input/Input.h"

namespace Vorek::Systems::InputSystems {

constexpr ::InputEventType ToEventType(Platform::Input::TouchPhase phase)
{
    switch (phase) {
    case Platform::Input::TouchPhase::Began: return ::InputEventType::FingerAdd;
    case Platform::Input::TouchPhase::Moved: return ::InputEventType::FingerMove;
    case Platform::Input::TouchPhase::Stationary: return ::InputEventType::FingerHold;
    case Platform::Input::TouchPhase::Ended: return ::InputEventType::FingerRemove;
    case Platform::Input::TouchPhase::Canceled: return ::InputEventType::FingerCanceled;
    }
    return ::InputEventType::None;
}

// Sets the pointer flag of `type`, then adds EventType.
inline void SetPointerEvent(InputEntity& entity, ::InputEventType type)
{
    switch (type) {
    case ::InputEventType::FingerAdd: entity.isPointerDownEvent(true); break;
    case ::InputEventType::FingerMove: entity.isPointerMoveEvent(true); break;
    case ::InputEventType::FingerHold: entity.isPointerHoldEvent(true); break;
    case ::InputEventType::FingerRemove: entity.isPointerUpEvent(true); break;
    case ::InputEventType::FingerCanceled: entity.isPointerCanceledEvent(true); break;
    case ::InputEventType::None: break;
    }
    entity.AddEventType(type);
}

} // namespace Vorek::Systems::InputSystems
