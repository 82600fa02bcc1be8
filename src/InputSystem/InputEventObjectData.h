#pragma once

namespace InputSystem {

// The data a touchable object attaches to the touches that hit it. The base carries
// nothing; touchables that need to say more hand out a subclass.
class InputEventObjectData {
public:
    virtual ~InputEventObjectData() = default;
};

} // namespace InputSystem
