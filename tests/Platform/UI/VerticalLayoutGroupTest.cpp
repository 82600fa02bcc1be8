/*
 * Checks how a vertical group stacks its children, judged by the rectangles they end up with. A
 * layout writes the children's RectTransforms relative to the group, and RectIn then works them
 * out for whatever area a test passes, so the group itself needs no size. Heights come from layout
 * elements, or from the child's own rectangle where there is none. y grows upwards, so the first
 * child of a stack has the highest y.
 */
#include "Platform/UI/VerticalLayoutGroup.h"

#include "Platform/UI/ILayoutElement.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Platform::UI {
namespace {

using Engine::Rect;
using Engine::SceneObject;

// Stands for a text that is as high as its lines.
class FixedHeight final : public Engine::ScenePart, public ILayoutElement {
public:
    // Read again at each layout, so a test can change it between two of them.
    float height = 0.0f;
    float preferredHeight() const override { return height; }
};

void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A group with children, each a RectTransform 50 wide and a layout element of its height.
struct Stack {
    explicit Stack(const std::vector<float>& heights)
    {
        group.AddPart<RectTransform>();
        layout = &group.AddPart<VerticalLayoutGroup>();
        for (const float height : heights) Add(height);
    }

    // The rectangle starts with height 0 and the real height sits in the layout element, so a
    // height seen later comes from the layout. The reference is returned after a second AddPart,
    // which relies on parts staying where they are.
    RectTransform& Add(float height)
    {
        children.push_back(std::make_unique<SceneObject>("Text " + std::to_string(children.size())));
        SceneObject& child = *children.back();
        child.transform().SetParent(&group.transform(), false);
        auto& rect = child.AddPart<RectTransform>();
        rect.sizeDelta({50.0f, 0.0f});
        child.AddPart<FixedHeight>().height = height;
        return rect;
    }
    // The child must have a RectTransform, which Add sees to; at throws on an index outside the
    // children.
    RectTransform& RectOf(std::size_t index) const { return *children.at(index)->GetPart<RectTransform>(); }

    SceneObject group{"Layout"};
    VerticalLayoutGroup* layout = nullptr;
    // Held by pointer, so the objects keep their addresses while the vector grows.
    std::vector<std::unique_ptr<SceneObject>> children;
};

TEST(VerticalLayoutGroup, StacksChildrenByPreferredHeightWithSpacingPaddingAndAlignment)
{
    // 200 by 300; padding left 10, right 20, top 5, bottom 15; spacing 8; heights 40,
    // 60, 20: a stack of 136 in the area x 10 to 180, y 15 to 295.
    const Rect area{0.0f, 0.0f, 200.0f, 300.0f};
    // Stretched children are 200 - 10 - 20 = 170 wide. At their own width of 50 they start at 10 +
    // (170 - 50) / 2 = 70 when centred and at 180 - 50 = 130 on the right.
    struct Case {
        std::string name;
        ChildAlignment alignment;
        bool stretch;
        Rect first, second, third;
    };
    // Upper rows start from the top at 295: 295 - 40 = 255, then 255 - 8 - 60 = 187 and 187 - 8 -
    // 20 = 159. Middle rows put half of the spare 280 - 136 = 144 above the stack, so the first
    // child is 72 lower, at 183. Lower rows put the last child on the bottom edge at 15.
    const std::vector<Case> cases = {
        {"upper left, stretched", ChildAlignment::UpperLeft, true, {10, 255, 170, 40}, {10, 187, 170, 60}, {10, 159, 170, 20}},
        {"upper centre, own width", ChildAlignment::UpperCenter, false, {70, 255, 50, 40}, {70, 187, 50, 60}, {70, 159, 50, 20}},
        {"middle right, own width", ChildAlignment::MiddleRight, false, {130, 183, 50, 40}, {130, 115, 50, 60}, {130, 87, 50, 20}},
        {"middle centre, stretched", ChildAlignment::MiddleCenter, true, {10, 183, 170, 40}, {10, 115, 170, 60}, {10, 87, 170, 20}},
        {"lower left, own width", ChildAlignment::LowerLeft, false, {10, 111, 50, 40}, {10, 43, 50, 60}, {10, 15, 50, 20}},
        {"lower right, stretched", ChildAlignment::LowerRight, true, {10, 111, 170, 40}, {10, 43, 170, 60}, {10, 15, 170, 20}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Stack stack({40.0f, 60.0f, 20.0f});
        stack.layout->padding = {10.0f, 20.0f, 5.0f, 15.0f};
        stack.layout->spacing = 8.0f;
        stack.layout->childAlignment = row.alignment;
        stack.layout->stretchWidth = row.stretch;
        stack.layout->LayOut();
        ExpectNear(stack.RectOf(0).RectIn(area), row.first);
        ExpectNear(stack.RectOf(1).RectIn(area), row.second);
        ExpectNear(stack.RectOf(2).RectIn(area), row.third);
        // The sum of heights, gaps and padding, 156, is the same for each alignment and does not
        // depend on the area.
        EXPECT_FLOAT_EQ(stack.layout->preferredHeight(), 5.0f + 136.0f + 15.0f);
        // Laying out again changes nothing: widths and heights are kept, not grown.
        stack.layout->LayOut();
        ExpectNear(stack.RectOf(0).RectIn(area), row.first);
    }
}

TEST(VerticalLayoutGroup, TheStackFollowsTheGroupsRectangleUntilATextChangesItsHeight)
{
    // Padding, alignment and stretching keep their defaults, which here mean no padding, a stack
    // from the top and the full width.
    Stack stack({30.0f, 30.0f});
    stack.layout->spacing = 10.0f;
    // In the area below, the top is 50 + 500 = 550: the first child takes 520 to 550 and, after a
    // gap of 10, the second takes 480 to 510.
    stack.layout->LayOut();
    // The group grew and moved: the stack stays at its top without a new layout.
    ExpectNear(stack.RectOf(1).RectIn({100, 50, 400, 500}), {100, 480, 400, 30});

    // The first text gets a second line; the next layout (at the late update) moves
    // the one below it down.
    stack.children[0]->GetPart<FixedHeight>()->height = 70.0f;
    stack.layout->LateUpdate();
    // From the top at 200 the first child now reaches down to 130, and the second starts at 130 -
    // 10 - 30 = 90.
    ExpectNear(stack.RectOf(0).RectIn({0, 0, 100, 200}), {0, 130, 100, 70});
    ExpectNear(stack.RectOf(1).RectIn({0, 0, 100, 200}), {0, 90, 100, 30});
}

TEST(VerticalLayoutGroup, InactiveChildrenAndObjectsWithoutARectangleTakeNoPlace)
{
    Stack stack({20.0f, 40.0f, 10.0f});
    stack.layout->spacing = 5.0f;
    stack.children[1]->SetActive(false);
    // Taken before the layout, to show below that a hidden child's rectangle is not written.
    const Rect hiddenBefore = stack.RectOf(1).RectIn({0, 0, 100, 100});
    SceneObject loose("No rectangle");
    loose.transform().SetParent(&stack.group.transform(), false);
    // High enough to push everything out of place if it were counted.
    loose.AddPart<FixedHeight>().height = 1000.0f;

    stack.layout->LayOut();
    ExpectNear(stack.RectOf(0).RectIn({0, 0, 100, 100}), {0, 80, 100, 20});
    // One gap lies between the two visible children, not two: 80 - 5 - 10 = 65.
    ExpectNear(stack.RectOf(2).RectIn({0, 0, 100, 100}), {0, 65, 100, 10});
    ExpectNear(stack.RectOf(1).RectIn({0, 0, 100, 100}), hiddenBefore);
    EXPECT_FLOAT_EQ(stack.layout->preferredHeight(), 35.0f);
}

TEST(VerticalLayoutGroup, HeightsWithoutAnElementOrOutOfRangeAndANestedGroup)
{
    // Both heights count as 0. A NaN would otherwise spread into every sum it enters, and a
    // negative height would pull the children after it upwards.
    Stack stack({std::numeric_limits<float>::quiet_NaN(), -20.0f});
    // A child without a layout element keeps its own height.
    SceneObject plain("Plain");
    plain.transform().SetParent(&stack.group.transform(), false);
    auto& plainRect = plain.AddPart<RectTransform>();
    plainRect.sizeDelta({10.0f, 25.0f});
    // A nested group is as high as its own stack and padding.
    SceneObject inner("Inner");
    inner.transform().SetParent(&stack.group.transform(), false);
    inner.AddPart<RectTransform>();
    auto& innerLayout = inner.AddPart<VerticalLayoutGroup>();
    innerLayout.padding.top = 4.0f;
    innerLayout.spacing = 2.0f;
    for (const float height : {6.0f, 8.0f}) {
        auto child = std::make_unique<SceneObject>("Inner text");
        child->transform().SetParent(&inner.transform(), false);
        child->AddPart<RectTransform>();
        child->AddPart<FixedHeight>().height = height;
        // Kept here for ownership alone, as the parent is inner. They come after the two texts, so
        // indexes 0 and 1 still mean those.
        stack.children.push_back(std::move(child));
    }
    // Top padding 4, heights 6 and 8, and one gap of 2.
    EXPECT_FLOAT_EQ(innerLayout.preferredHeight(), 20.0f);

    stack.layout->spacing = 1.0f;
    stack.layout->LayOut();
    const Rect area{0, 0, 100, 100};
    // Children of height 0 still take a gap, so the next one starts at 99; then 99 - 1 - 25 = 73
    // and 73 - 1 - 20 = 52.
    ExpectNear(stack.RectOf(0).RectIn(area), {0, 100, 100, 0});
    ExpectNear(stack.RectOf(1).RectIn(area), {0, 99, 100, 0});
    ExpectNear(plainRect.RectIn(area), {0, 73, 100, 25});
    ExpectNear(inner.GetPart<RectTransform>()->RectIn(area), {0, 52, 100, 20});
    // Four children have three gaps between them.
    EXPECT_FLOAT_EQ(stack.layout->preferredHeight(), 0.0f + 0.0f + 25.0f + 20.0f + 3.0f);
}

} // namespace
} // namespace Vorek::Platform::UI
