/*
 * Feeds touches and mouse state into a test scene and checks what the input module reports under
 * each pointer. A frame runs through the event system's Update, which refreshes the pointer
 * records; object lookups, ray lists and mesh hits are then answered by pointer id. The scene
 * holds a UI button, a 3D crate, a mesh and a 2D floor that partly cover each other, so the
 * results also show which one comes first. Lookups need a preceding Frame, and a lifted finger has
 * its own lookup that casts again.
 */
#include "Services/InputService/ExtendedStandaloneInputModule.h"

#include "Platform/Input/EventSystem.h"
#include "Platform/Input/PickingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Input::EventSystem;
using Vorek::Platform::Input::RaycastResult;
using Vorek::Platform::Input::Touch;
using Vorek::Platform::Input::TouchPhase;
using Vorek::Platform::Physics::MeshCollider;
using Vorek::Platform::Physics::RaycastHit;
using Vorek::Services::InputService::ExtendedStandaloneInputModule;
using Vorek::Services::InputService::IInputService;
using Vorek::Testing::PickingScene;
using Names = std::vector<std::string>;

class ExtendedStandaloneInputModuleTest : public ::testing::Test {
protected:
    ExtendedStandaloneInputModuleTest()
    {
        SceneObject& canvas = scene.Canvas("Canvas", 0);
        scene.Graphic("button", canvas, {0, 0, 300, 300}, 0);
        scene.WorldCasters();
        scene.Square2D("floor", 0, 0, 0, 6);
        scene.Box("crate", {0, 0, -0.5f}); // front face at z = -1
        // An inscription mesh: a 2 x 2 quad at the right of the centre, 2D-pickable as well.
        SceneObject& mesh = scene.Make("mesh");
        mesh.transform().localPosition({2, 0, -2});
        mesh.AddPart<MeshCollider>().SetQuad(2, 2);
        SceneObject& system = scene.Make("EventSystem");
        eventSystem = &system.AddPart<EventSystem>();
        module = &system.AddPart<ExtendedStandaloneInputModule>();
        service = module;
    }

    void Frame(std::vector<Touch> touches)
    {
        // Touches must be set before Update, because Update reads them when it refreshes the
        // records.
        scene.engine.engine().input().SetTouches(std::move(touches));
        eventSystem->Update();
    }

    std::string Under(int pointerId)
    {
        const SceneObject* object = service->ObjectUnderPointer(pointerId);
        return object != nullptr ? object->name() : "<null>";
    }

    Names All(int pointerId)
    {
        // The list starts with two blank results, so a call that appended instead of clearing
        // would show up as extra names.
        std::vector<RaycastResult> results(2);
        service->RaycastAll(pointerId, results);
        return PickingScene::Names(results);
    }

    // Pixels of a world point on the screen's plane.
    static Vector2 Pixels(float x, float y) { return {540.0f + 192.0f * x, 960.0f + 192.0f * y}; }

    PickingScene scene;
    EventSystem* eventSystem = nullptr;
    ExtendedStandaloneInputModule* module = nullptr;
    IInputService* service = nullptr;
};

TEST_F(ExtendedStandaloneInputModuleTest, AnswersFromThePointerRecordsOfTheFrame)
{
    // Pixels(0, 0) is (540, 960), outside the 300 by 300 button but over the crate and the floor.
    // (100, 100) is inside the button, with the floor behind it, so the UI element comes first.
    Frame({{.fingerId = 0, .position = Pixels(0, 0), .phase = TouchPhase::Began},
           {.fingerId = 1, .position = {100, 100}, .phase = TouchPhase::Stationary}});
    EXPECT_EQ("crate", Under(0));
    EXPECT_EQ("button", Under(1));
    EXPECT_EQ("<null>", Under(2));
    EXPECT_EQ((Names{"crate", "floor"}), All(0));
    EXPECT_EQ((Names{"button", "floor"}), All(1));
    EXPECT_TRUE(All(2).empty()) << "no record: the list is cleared";

    EXPECT_EQ(nullptr, module->ObjectUnderPointer());
    scene.engine.engine().input().mouseButtons[1] = true;
    scene.engine.engine().input().mousePosition = Pixels(0, 0);
    // With no touches, the mouse at (540, 960) supplies the record, and the lookup without an id,
    // null after the touch frame, finds the crate.
    Frame({});
    EXPECT_EQ("crate", module->ObjectUnderPointer()->name());
}

TEST_F(ExtendedStandaloneInputModuleTest, EndingTouchIsCastAgainWhereTheFingerLeft)
{
    Frame({{.fingerId = 0, .position = Pixels(0, 0), .phase = TouchPhase::Began}});
    ASSERT_EQ("crate", Under(0));

    // The finger slid off the crate in the frame it was lifted: the module dropped its
    // record, and the lift is looked up at its own position.
    const Touch lift{.fingerId = 0, .position = Pixels(0, 3), .phase = TouchPhase::Ended};
    // Three units up is pixel 960 + 192 * 3 = 1536 at the same x, above the crate but still on the
    // floor.
    Frame({lift});
    EXPECT_EQ("<null>", Under(0));
    const SceneObject* under = service->ObjectUnderUpTouch(lift);
    ASSERT_NE(nullptr, under);
    EXPECT_EQ("floor", under->name());
    EXPECT_EQ("floor", Under(0)) << "the rebuilt record is the pointer's last one";
    EXPECT_EQ((Names{"floor"}), All(0));
    EXPECT_EQ(lift.position, module->GetLastPointerEventData(0)->position);

    Frame({});
    EXPECT_EQ("<null>", Under(0)) << "the next frame drops it";
}

TEST_F(ExtendedStandaloneInputModuleTest, RaycastHitReportsTheTextureCoordinateOnTheCurrentObject)
{
    // Three quarters across and a quarter up the mesh, which spans x 1..3 and y -1..1.
    Frame({{.fingerId = 4, .position = Pixels(2.5f, -0.5f), .phase = TouchPhase::Began},
           {.fingerId = 5, .position = {100, 100}, .phase = TouchPhase::Began},
           {.fingerId = 6, .position = Pixels(-3, 3), .phase = TouchPhase::Began}});
    ASSERT_EQ("mesh", Under(4));

    RaycastHit hit;
    ASSERT_TRUE(service->GetRaycastHit(4, hit));
    ASSERT_NE(nullptr, hit.collider);
    EXPECT_EQ("mesh", hit.collider->sceneObject().name());
    // The mesh is 2 wide from x = 1 and 2 high from y = -1, so the point (2.5, -0.5) gives (2.5 -
    // 1) / 2 = 0.75 and (-0.5 + 1) / 2 = 0.25.
    EXPECT_NEAR(0.75f, hit.textureCoord.x, 1e-4f);
    EXPECT_NEAR(0.25f, hit.textureCoord.y, 1e-4f);
    EXPECT_NEAR(0.5f, hit.distance, 1e-4f) << "from half a unit in front";

    struct Miss {
        std::string name;
        int pointerId;
    };
    const std::vector<Miss> misses = {
        {"no record", 9}, {"a UI element has no 3D collider", 5}, {"a 2D collider only", 6}};
    for (const Miss& miss : misses) {
        // Each miss starts with a filled hit, because a fresh one could not tell a cleared buffer
        // from an untouched one.
        RaycastHit stale;
        stale.collider = hit.collider;
        stale.textureCoord = {0.3f, 0.3f};
        stale.distance = 4.0f;
        EXPECT_FALSE(service->GetRaycastHit(miss.pointerId, stale)) << miss.name;
        EXPECT_EQ(nullptr, stale.collider) << miss.name << ": the buffer is cleared";
        EXPECT_EQ(Vector2::zero(), stale.textureCoord) << miss.name;
        EXPECT_EQ(0.0f, stale.distance) << miss.name;
    }

    // A collider switched off since the cast is not hit.
    scene.Make("spare");
    // No frame runs after this, so the record for pointer 4 still comes from the earlier cast; the
    // hit must be tested against the collider's current state.
    hit.collider->enabled = false;
    RaycastHit after;
    EXPECT_FALSE(service->GetRaycastHit(4, after));
}

} // namespace
