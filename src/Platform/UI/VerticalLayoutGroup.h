#pragma once

// Stacks the children of its object from top to bottom, each as high as it would like
// to be (its ILayoutElement's preferred height) with `spacing` between them, inside
// the group's rectangle less its padding. The stack sits at the top, the middle or the
// bottom of that area by `childAlignment`; across, children span the area
// (`stretchWidth`) or keep their width and sit at its left, centre or right.
//
// Only active children with a RectTransform take part; a child without a layout
// element keeps the height of its size delta. The group writes each child's anchors
// and offsets, so that the stack follows the group's rectangle without knowing its
// size; pivots are left alone. It lays out at every LateUpdate, and whenever LayOut
// is called. The group is a layout element itself: its preferred height is the
// stack's height and its padding.

#include "Platform/Engine/Scenes.h"
#include "Platform/UI/ILayoutElement.h"

namespace Vorek::Platform::UI {

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class VerticalLayoutGroup : public Engine::Behaviour, public ILayoutElement {
public:
    Padding padding;
    // Between two neighbours.
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    // Children span the width inside the padding; otherwise they keep the width of
    // their size delta.
    bool stretchWidth = true;

    // Places every child that takes part now.
    void LayOut();
    float preferredHeight() const override;

    void LateUpdate() override { LayOut(); }
};

} // namespace Vorek::Platform::UI
