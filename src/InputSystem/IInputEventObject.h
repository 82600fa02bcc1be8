#pragma once

// Included by the generated component code: names the view controller only.

#include "InputSystem/InputEventObjectData.h"

#include <memory>

namespace Vorek::ComponentListeners {
class IViewController;
}

namespace InputSystem {

// A scene part that touch input can hit. A touch reaches the game entity the part
// stands for through the view controller it hands out.
class IInputEventObject {
public:
    virtual ~IInputEventObject() = default;

    // An identity of the touchable object; parts that stand for another object
    // forward that object's identity.
    virtual int GetInstanceId() const = 0;
    // The controller of the view the object belongs to; null for a touchable object
    // that is not bound to an entity.
    virtual ::Vorek::ComponentListeners::IViewController* GetViewController() const = 0;
    // What the object attaches to the touches that hit it; may be empty.
    virtual std::shared_ptr<InputEventObjectData> ObjectData() const = 0;
};

} // namespace InputSystem
