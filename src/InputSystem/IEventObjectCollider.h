#pragma once

#include "InputSystem/IInputEventObject.h"

namespace InputSystem {

// A collider part that stands, for touch input, for a touchable part elsewhere.
class IEventObjectCollider {
public:
    virtual ~IEventObjectCollider() = default;

    // Makes the collider stand for `eventObject`.
    virtual void Initialize(IInputEventObject& eventObject) = 0;
};

} // namespace InputSystem
