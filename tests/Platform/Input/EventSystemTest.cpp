/*
 * Checks picking: which objects lie under a screen point, in what order, and how the input module
 * keeps that answer for each pointer. A fixture puts two canvases and four colliders on a
 * PickingScene; its tests either cast at a point through RaycastAll, or set the input device's
 * state, call Update and read the module's record for a pointer id. The device has to be set
 * before Update, which carries its state into the records. Expected distances are measured from
 * the camera at z -10.
 */
#include "Platform/Input/EventSystem.h"
#include "Platform/Input/StandaloneInputModule.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Input/PickingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Input::EventSystem;
using Vorek::Platform::Input::PointerEventData;
using Vorek::Platform::Input::RaycastResult;
using Vorek::Platform::Input::StandaloneInputModule;
using Vorek::Platform::Input::Touch;
using Vorek::Platform::Input::TouchPhase;
using Vorek::Platform::UI::Graphic;
using Vorek::Platform::UI::RectTransform;
using Vorek::Testing::PickingScene;
using Names = std::vector<std::string>;

// The panel fills the lower half of the screen, (0, 0) to (1080, 960), so its centre is (540,
// 480). The button keeps its default anchors and lands centred 100 pixels right of that, at (640,
// 480); taking off half of 200 x 100 gives the corner (540, 430). The holder between them has no
// RectTransform and is passed over.
TEST(GraphicTest, RectangleFollowsTheLayoutChainFromTheCanvas)
{
    PickingScene scene;
    SceneObject& canvas = scene.Canvas("Canvas", 0);
    SceneObject& panel = scene.Make("Panel", &canvas);
    auto& panelRect = panel.AddPart<RectTransform>();
    panelRect.anchorMin = {0.0f, 0.0f};
    panelRect.anchorMax = {1.0f, 0.5f};
    SceneObject& holder = scene.Make("Holder", &panel); // no layout of its own
    SceneObject& button = scene.Make("Button", &holder);
    auto& buttonRect = button.AddPart<RectTransform>();
    buttonRect.sizeDelta({200.0f, 100.0f});
    buttonRect.anchoredPosition({100.0f, 0.0f});
    auto& graphic = button.AddPart<Graphic>();

    Rect rect;
    ASSERT_TRUE(graphic.ScreenRect(rect));
    EXPECT_EQ((Rect{540.0f, 430.0f, 200.0f, 100.0f}), rect);
    EXPECT_TRUE(graphic.Raycast({545.0f, 435.0f}));
    EXPECT_FALSE(graphic.Raycast({740.0f, 435.0f})) << "the maximum edge is outside";

    graphic.raycastTarget = false;
    EXPECT_FALSE(graphic.Raycast({545.0f, 435.0f}));
    graphic.raycastTarget = true;
    panel.SetActive(false);
    EXPECT_FALSE(graphic.Raycast({545.0f, 435.0f}));

    SceneObject& loose = scene.Make("Loose");
    loose.AddPart<RectTransform>();
    EXPECT_FALSE(loose.AddPart<Graphic>().ScreenRect(rect)) << "no canvas above";
    EXPECT_FALSE(holder.AddPart<Graphic>().ScreenRect(rect)) << "no RectTransform on its object";
}

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest()
    {
        // The back canvas holds a screen-wide panel below the centre line and a badge
        // in front of it at the bottom left; the front canvas, nested in it, a toast
        // across the bottom. Its sorting order puts it over the back one.
        SceneObject& back = scene.Canvas("Back", 0);
        scene.Graphic("panel", back, {0, 0, 1080, 960}, 1);
        scene.Graphic("badge", back, {0, 0, 540, 480}, 3);
        SceneObject& front = scene.Canvas("Front", 2, &back);
        scene.Graphic("toast", front, {0, 0, 1080, 300}, 0);
        scene.WorldCasters();
        // The world: a floor behind everything, a lamp nearer the camera, a crate
        // whose front face is level with the floor, and a trigger far behind.
        scene.Square2D("floor", 0, 0, 0, 6);
        // One unit is 192 pixels, so the lamp covers x 348 to 732 and y 768 to 1152: under the
        // centre, but not under (100, 100). The floor's half size of 6 units reaches past the
        // screen's edges.
        scene.Square2D("lamp", 0, 0, -2, 1);
        // A unit cube at z 0.5 has its front face at z 0, distance 10 from the camera, the same as
        // the floor; the trigger's front face at z 5 gives 15.
        scene.Box("crate", {0, 0, 0.5f});
        scene.Box("trigger", {0, 0, 5.5f}).isTrigger = true;
        SceneObject& system = scene.Make("EventSystem");
        eventSystem = &system.AddPart<EventSystem>();
        module = &system.AddPart<StandaloneInputModule>();
    }

    Names HitsAt(Vector2 position)
    {
        PointerEventData pointer;
        pointer.position = position;
        // Stale entries with no object are put in first: RaycastAll has to replace the list, as
        // Names would read a null gameObject if one of them were left.
        results.assign(3, RaycastResult{});
        eventSystem->RaycastAll(pointer, results);
        return PickingScene::Names(results);
    }

    void Touches(std::vector<Touch> touches) { scene.engine.engine().input().SetTouches(std::move(touches)); }

    // Tells a pointer without a record from one whose record hit nothing, so that tests can
    // compare plain names.
    std::string Under(int pointerId)
    {
        const PointerEventData* record = module->GetLastPointerEventData(pointerId);
        if (record == nullptr) return "<no record>";
        return record->pointerCurrentRaycast.gameObject != nullptr ? record->pointerCurrentRaycast.gameObject->name()
                                                                   : "<nothing>";
    }

    // Declared first and so destroyed last: the pointers below and the objects in results lead
    // into it.
    PickingScene scene;
    EventSystem* eventSystem = nullptr;
    StandaloneInputModule* module = nullptr;
    std::vector<RaycastResult> results;
};

TEST_F(EventSystemTest, OrdersHitsUiFirstThenNearestFirst)
{
    struct Case {
        std::string name;
        Vector2 position;
        Names expected;
    };
    // The centre (540, 960) lies on the panel's top edge, which is outside, so no graphic is hit
    // there. The toast leads at the bottom although its depth is 0, as sorting order 2 against 0
    // is compared before depth. Floor and crate tie at distance 10, and the 2D caster, added
    // first, puts the floor ahead.
    const std::vector<Case> cases = {
        {"centre: 2D and 3D by distance, equal distances in caster order", {540, 960},
         {"lamp", "floor", "crate", "trigger"}},
        {"bottom left: canvases by sorting order, then depth, then the world", {100, 100},
         {"toast", "badge", "panel", "floor"}},
        {"bottom right: one graphic of each canvas", {1000, 200}, {"toast", "panel", "floor"}},
        {"top right: the floor only", {1000, 1900}, {"floor"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, HitsAt(c.position)) << c.name;

    HitsAt({100, 100});
    EXPECT_EQ(2, results[0].sortingOrder);
    EXPECT_EQ(3, results[1].depth);
    EXPECT_EQ(0, results[1].index) << "the badge leads its caster's own list";
    EXPECT_EQ(1, results[2].index);
    EXPECT_FLOAT_EQ(10.0f, results[3].distance);

    HitsAt({540, 960});
    EXPECT_FLOAT_EQ(8.0f, results[0].distance);
    EXPECT_FLOAT_EQ(-2.0f, results[0].worldPosition.z);
    EXPECT_FLOAT_EQ(10.0f, results[2].distance);
    EXPECT_FLOAT_EQ(-1.0f, results[2].worldNormal.z);
}

TEST_F(EventSystemTest, InactiveCastersAndCollidersAreLeftOut)
{
    scene.Destroy("lamp");
    // Only the canvas object goes; the toast itself stays as a root object, but with no
    // GraphicRaycaster to report it.
    scene.Destroy("Front");
    EXPECT_EQ((Names{"badge", "panel", "floor"}), HitsAt({100, 100})) << "the toast's canvas and caster are gone";
    for (auto* caster : Vorek::Platform::Input::BaseRaycaster::All())
        if (!caster->screenSpace()) caster->enabled = false;
    EXPECT_EQ((Names{"badge", "panel"}), HitsAt({100, 100}));
    // With the world casters off nothing is left at the centre, since the badge ends at y 480 and
    // the panel at 960.
    EXPECT_TRUE(HitsAt({540, 960}).empty());
}

TEST_F(EventSystemTest, ModuleKeepsOneRecordPerTouchingFinger)
{
    Touches({{.fingerId = 0, .position = {540, 960}, .phase = TouchPhase::Began},
             {.fingerId = 3, .position = {100, 100}, .phase = TouchPhase::Began}});
    eventSystem->Update();
    EXPECT_EQ("lamp", Under(0));
    EXPECT_EQ("toast", Under(3));
    EXPECT_EQ(Vector2::zero(), module->GetLastPointerEventData(0)->delta);

    // A move updates the record, an ending touch is cast once more and then dropped.
    Touches({{.fingerId = 0, .position = {560, 960}, .deltaPosition = {20, 0}, .phase = TouchPhase::Moved},
             {.fingerId = 3, .position = {1000, 1900}, .phase = TouchPhase::Ended}});
    eventSystem->Update();
    EXPECT_EQ("lamp", Under(0));
    EXPECT_EQ((Vector2{20, 0}), module->GetLastPointerEventData(0)->delta);
    EXPECT_EQ((Vector2{560, 960}), module->GetLastPointerEventData(0)->position);
    EXPECT_EQ("<no record>", Under(3));

    // Off the lamp, onto the floor only; a finger put down on the reused id starts afresh.
    Touches({{.fingerId = 0, .position = {1000, 1900}, .phase = TouchPhase::Moved},
             {.fingerId = 3, .position = {540, 960}, .phase = TouchPhase::Began}});
    eventSystem->Update();
    EXPECT_EQ("floor", Under(0));
    EXPECT_EQ("lamp", Under(3));
    // The old finger 3 was last at (1000, 1900); a delta measured from there would be (-460,
    // -940).
    EXPECT_EQ(Vector2::zero(), module->GetLastPointerEventData(3)->delta);

    // A canceled finger loses its record; one that silently stopped reporting does too.
    Touches({{.fingerId = 0, .position = {1000, 1900}, .phase = TouchPhase::Canceled}});
    eventSystem->Update();
    EXPECT_EQ("<no record>", Under(0));
    EXPECT_EQ("<no record>", Under(3));
}

TEST_F(EventSystemTest, MouseIsPointerMinusOneWhileAButtonIsHeld)
{
    auto& device = scene.engine.engine().input();
    device.mousePosition = {100, 100};
    eventSystem->Update();
    EXPECT_EQ("<no record>", Under(-1));

    device.mouseButtons[0] = true;
    eventSystem->Update();
    EXPECT_EQ("toast", Under(-1));
    device.mousePosition = {540, 960};
    eventSystem->Update();
    EXPECT_EQ("lamp", Under(-1));
    // The test sets positions only, so the delta has to come from the two casts: 540 - 100 and 960
    // - 100.
    EXPECT_EQ((Vector2{440, 860}), module->GetLastPointerEventData(-1)->delta);

    // After the release the record keeps the last place it was cast at.
    device.mouseButtons[0] = false;
    device.mousePosition = {1000, 1900};
    eventSystem->Update();
    // A new cast at (1000, 1900) would give the floor.
    EXPECT_EQ("lamp", Under(-1));
}

} // namespace
