#pragma once

namespace Vorek::Services::UITextHud {

// A touchable UI element. Touch picking prefers UI elements to game objects, and
// among them the one drawn in front.
class IInputUIElement {
public:
    virtual ~IInputUIElement() = default;

    // Its drawing depth: higher is in front.
    virtual int Depth() const = 0;
};

} // namespace Vorek::Services::UITextHud
