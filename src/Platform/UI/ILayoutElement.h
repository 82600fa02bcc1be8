#pragma once

// What a UI object asks of the layout groups above it: the height it would like.
// Parts that size themselves by their content (a text by its lines) implement it.

namespace Vorek::Platform::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // In the units of its canvas; at least 0.
    virtual float preferredHeight() const = 0;

protected:
    ILayoutElement() = default;
    ILayoutElement(const ILayoutElement&) = default;
    ILayoutElement& operator=(const ILayoutElement&) = default;
};

} // namespace Vorek::Platform::UI
