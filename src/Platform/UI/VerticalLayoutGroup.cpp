/*
 * Layout takes two passes over the children: the first sums their heights, the second places them
 * from the top down. Both use the same helpers to choose members and measure them, so the total
 * matches what is placed. The alignment becomes an anchor fraction for each axis, and the offsets
 * are measured from that anchor. A nested group is measured through its own preferredHeight, but
 * its children are placed by its own LayOut.
 */
#include "Platform/UI/VerticalLayoutGroup.h"

#include "Platform/UI/RectTransform.h"

#include <cmath>

namespace Vorek::Platform::UI {

namespace {

// A height that is not a number or below 0 counts as 0.
float Height(float value) { return value > 0.0f && std::isfinite(value) ? value : 0.0f; }

// Null means the child takes no part, so it adds neither height nor spacing. The child's own
// active flag counts, not its parents', so a group under an inactive object can still be measured.
RectTransform* Member(const Engine::Transform& child)
{
    if (!child.sceneObject().activeSelf()) return nullptr;
    return child.sceneObject().GetPart<RectTransform>();
}

float PreferredHeightOf(const RectTransform& member)
{
    // The layout element wins over the current size; without one, the height read here is the one
    // LayOut writes back, so repeated layouts leave it unchanged.
    if (const auto* element = member.sceneObject().GetPart<ILayoutElement>())
        return Height(element->preferredHeight());
    return Height(member.sizeDelta().y);
}

// 0 for the left or the bottom, 0.5 for the middle, 1 for the right or the top.
float Across(ChildAlignment alignment)
{
    switch (alignment) {
    case ChildAlignment::UpperLeft:
    case ChildAlignment::MiddleLeft:
    case ChildAlignment::LowerLeft: return 0.0f;
    case ChildAlignment::UpperCenter:
    case ChildAlignment::MiddleCenter:
    case ChildAlignment::LowerCenter: return 0.5f;
    default: return 1.0f;
    }
}

float Down(ChildAlignment alignment)
{
    switch (alignment) {
    case ChildAlignment::UpperLeft:
    case ChildAlignment::UpperCenter:
    case ChildAlignment::UpperRight: return 1.0f;
    case ChildAlignment::MiddleLeft:
    case ChildAlignment::MiddleCenter:
    case ChildAlignment::MiddleRight: return 0.5f;
    default: return 0.0f;
    }
}

} // namespace

float VerticalLayoutGroup::preferredHeight() const
{
    float stack = 0.0f;
    int members = 0;
    if (hasSceneObject()) {
        const Engine::Transform& own = transform();
        for (int i = 0; i < own.childCount(); ++i) {
            const RectTransform* const member = Member(own.GetChild(i));
            if (member == nullptr) continue;
            stack += PreferredHeightOf(*member);
            ++members;
        }
    }
    // Three members have two gaps; an empty group asks for its padding alone.
    if (members > 1) stack += spacing * static_cast<float>(members - 1);
    return padding.top + stack + padding.bottom;
}

void VerticalLayoutGroup::LayOut()
{
    if (!hasSceneObject()) return;
    const Engine::Transform& own = transform();
    const float stack = preferredHeight() - padding.top - padding.bottom;
    const float anchorY = Down(childAlignment);
    const float anchorX = Across(childAlignment);
    // The stack's top, from the anchors' height.
    float top = 0.0f;
    // The exact comparisons hold because Down returns these very constants. For the middle,
    // padding of 10 above and 30 below with a stack of 100 puts the top at 10 + 50 = 60 above the
    // group's centre.
    if (anchorY == 1.0f) top = -padding.top;
    else if (anchorY == 0.0f) top = padding.bottom + stack;
    else top = (padding.bottom - padding.top) * 0.5f + stack * 0.5f;

    for (int i = 0; i < own.childCount(); ++i) {
        RectTransform* const member = Member(own.GetChild(i));
        if (member == nullptr) continue;
        const float height = PreferredHeightOf(*member);
        // Read before the horizontal offsets below are rewritten, since the width is derived from
        // them.
        const float width = member->sizeDelta().x;

        // With both vertical anchors at one height, the difference of the offsets is the child's
        // height.
        member->anchorMin.y = anchorY;
        member->anchorMax.y = anchorY;
        member->offsetMax.y = top;
        member->offsetMin.y = top - height;
        // Heights of 20 and 30 with spacing 5, starting at 0, put the tops at 0 and -25.
        top -= height + spacing;

        if (stretchWidth) {
            member->anchorMin.x = 0.0f;
            member->anchorMax.x = 1.0f;
            member->offsetMin.x = padding.left;
            member->offsetMax.x = -padding.right;
            continue;
        }
        member->anchorMin.x = anchorX;
        member->anchorMax.x = anchorX;
        float left = 0.0f;
        // Right-aligned with padding 10 and width 50, the left edge lies 60 left of the group's
        // right edge; centred with equal side padding, it lies 25 left of the centre.
        if (anchorX == 0.0f) left = padding.left;
        else if (anchorX == 1.0f) left = -padding.right - width;
        else left = (padding.left - padding.right) * 0.5f - width * 0.5f;
        member->offsetMin.x = left;
        member->offsetMax.x = left + width;
    }
}

} // namespace Vorek::Platform::UI
