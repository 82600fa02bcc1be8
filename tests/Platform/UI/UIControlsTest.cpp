/*
 * Checks how a rectangle is laid out inside its parent and how buttons and toggles answer clicks.
 * The layout tests write some of the anchors, offsets, size and position of a RectTransform and
 * read back the others, since they all describe one rectangle. The click tests let handlers write
 * into variables of the test, so that the number and order of calls can be compared.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::UI::Button;
using Vorek::Platform::UI::RectTransform;
using Vorek::Platform::UI::Toggle;

namespace {

// Edges are sums of scaled anchors and offsets in float, which need not come out exact.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void ExpectNear(Rect actual, Rect expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

} // namespace

TEST(UIRectTransform, LaysTheRectangleOutFromTheParentsAnchorsAndTheOffsets)
{
    // Placed away from the origin, so that a layout which leaves out the parent's position fails.
    const Rect parent{100.0f, 50.0f, 400.0f, 200.0f};
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
        Rect expected;
    };
    // An edge is the parent's start plus the anchor's share of its size plus the offset. With
    // margins, left is 100 + 10 = 110 and right 500 - 30 = 470, so the width is 360; bottom is 50
    // + 20 = 70 and top 250 - 40 = 210, so the height is 140.
    const Case cases[] = {
        {"stretched over the parent", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        {"stretched with margins", {0, 0}, {1, 1}, {10, 20}, {-30, -40}, {110, 70, 360, 140}},
        {"a fixed box at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {-25, -10}, {25, 10}, {275, 140, 50, 20}},
        {"the right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {300, 50, 200, 200}},
    };
    SceneObject object;
    RectTransform& rect = object.AddPart<RectTransform>();
    // Each row writes all four fields, so sharing one part carries nothing over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.offsetMin = c.offsetMin;
        rect.offsetMax = c.offsetMax;
        ExpectNear(rect.RectIn(parent), c.expected);
    }
}

TEST(UIRectTransform, SizeAndAnchoredPositionEachKeepTheOther)
{
    SceneObject object;
    RectTransform& rect = object.AddPart<RectTransform>();
    rect.pivot = {0.0f, 1.0f};
    rect.offsetMin = {10.0f, 20.0f};
    rect.offsetMax = {50.0f, 80.0f};
    ExpectNear(rect.sizeDelta(), {40.0f, 60.0f});
    // The pivot is the top-left corner.
    ExpectNear(rect.anchoredPosition(), {10.0f, 80.0f});

    // Resizing holds the pivot still: with the top kept at 80, a height of 10 moves the bottom to
    // 70, and a width of 100 moves the right edge to 110.
    rect.sizeDelta({100.0f, 10.0f});
    ExpectNear(rect.anchoredPosition(), {10.0f, 80.0f});
    ExpectNear(rect.offsetMin, {10.0f, 70.0f});
    ExpectNear(rect.offsetMax, {110.0f, 80.0f});

    // Moving shifts both offsets alike, here by -10 and -80, which leaves the size alone.
    rect.anchoredPosition({0.0f, 0.0f});
    ExpectNear(rect.sizeDelta(), {100.0f, 10.0f});
    ExpectNear(rect.offsetMin, {0.0f, -10.0f});
    ExpectNear(rect.offsetMax, {100.0f, 0.0f});
}

TEST(UIButton, AClickRunsTheHandlersInOrderAndOnesAddedMeanwhileFromTheNextClick)
{
    SceneObject object;
    Button& button = object.AddPart<Button>();
    std::vector<std::string> calls;
    button.AddOnClick([&calls] { calls.push_back("first"); });
    button.AddOnClick([&calls, &button] {
        calls.push_back("second");
        // The size is 2 here only during the first click and 4 during the second, so a single late
        // handler is added.
        if (calls.size() == 2) button.AddOnClick([&calls] { calls.push_back("late"); });
    });

    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second", "late"}));
    button.RemoveAllOnClick();
    button.Click();
    // The five entries of the earlier clicks remain and no sixth is added.
    EXPECT_EQ(calls.size(), 5u);
}

TEST(UIButton, AButtonThatTakesNoTapsIgnoresClicks)
{
    struct Case {
        const char* name;
        bool interactable;
        bool parentActive;
        bool clicked;
    };
    const Case cases[] = {
        {"interactable and shown", true, true, true},
        {"not interactable", false, true, false},
        {"under an inactive parent", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject parent;
        SceneObject object;
        object.transform().SetParent(&parent.transform());
        Button& button = object.AddPart<Button>();
        // Both controls sit on one object, so a row puts them under the same conditions.
        Toggle& toggle = object.AddPart<Toggle>();
        int clicks = 0;
        button.AddOnClick([&clicks] { ++clicks; });
        button.interactable = toggle.interactable = c.interactable;
        // Only the parent is switched; the object's own state is untouched, so the controls have
        // to take their ancestors into account.
        parent.SetActive(c.parentActive);

        button.Click();
        toggle.Click();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        // A new toggle is off, so being on means that the click went through.
        EXPECT_EQ(toggle.isOn, c.clicked);
    }
}

TEST(UIToggle, TellsItsHandlersOnlyWhenTheStateChanges)
{
    SceneObject object;
    Toggle& toggle = object.AddPart<Toggle>();
    std::vector<bool> seen;
    toggle.AddOnValueChanged([&seen](bool on) { seen.push_back(on); });

    toggle.SetIsOn(false); // already off
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.Click();
    // Changes the state without an entry in seen. The next click then turns the toggle off again,
    // which is why the list ends with two falses in a row.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn);
    toggle.Click();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}
