#pragma once

// The per-line touch rectangles of a partial inscription's text: the only parts of
// such a text that answer touches. A HUD text holds one when its template has them.

namespace Vorek::Services::UITextHud {

class IPartialRectCollidersControl {
public:
    virtual ~IPartialRectCollidersControl() = default;

    // Switches every touch rectangle on or off.
    virtual void SetActive(bool active) = 0;
    // Shows or hides the rub hints of the rectangles.
    virtual void HasPointers(bool hasPointers) = 0;
};

} // namespace Vorek::Services::UITextHud
