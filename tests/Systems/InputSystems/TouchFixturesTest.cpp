// Recorded touch streams replayed through the device, the event system's casters,
// the input pipeline and the gesture systems: what the touched entities and the
// camera's data entities hold frame by frame.

#include "support/TouchWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Input/InputMatcher.h"
#include "Platform/Engine/Layers.h"
#include "Views/IGraffitiMesh.h"
#include "Views/VorekStateInputEventObjectView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// The centre box of the fixtures' layout: pixels 444..636 x 864..1056.
constexpr Rect kCentreBox{-0.5f, -0.5f, 1.0f, 1.0f};

// The touch entities made in the current frame (stored or not), in the order made.
std::vector<InputEntity*> FrameTouches(TouchWorld& world)
{
    std::vector<InputEntity*> touches;
    for (InputEntity* entity : world.contexts().input->GetEntities()) {
        if (entity->hasEventType() && entity->hasEventTime() && entity->eventTime().Value == world.now())
            touches.push_back(entity);
    }
    return touches;
}

const InputSystem::IInputEventObject* ObjectOf(const InputEntity& touch)
{
    return touch.hasEventObject() ? touch.eventObject().Value.get() : nullptr;
}

// The game entities holding a down id.
std::vector<GameEntity*> DownPointed(TouchWorld& world)
{
    std::vector<GameEntity*> pointed;
    for (GameEntity* entity : world.contexts().game->GetEntities()) {
        if (entity->hasPointerDownEventId()) pointed.push_back(entity);
    }
    return pointed;
}

int StoredCount(TouchWorld& world)
{
    return world.contexts().input->GetGroup(InputMatcher::StorageTouch()).count();
}

// A touchable inscription mesh: a flat quad whose texture coordinates name a point of
// the inscription camera's picture.
class TestGraffitiTouchable final : public TestTouchable, public Views::IGraffitiMesh {
public:
    using TestTouchable::TestTouchable;
};

// Picking through the whole layer: the object under the finger, chosen again among
// every hit, then the entity that is given the finger's down id.
TEST(TouchFixtures, PickingChoosesTheTouchedEntityAmongTheSceneHits)
{
    struct Expected {
        const InputSystem::IInputEventObject* object = nullptr;
        // The entity given the down id; null: none.
        GameEntity* pointed = nullptr;
        bool makesTouch = true;
    };
    struct Case {
        std::string name;
        std::function<Expected(TouchWorld&)> build;
    };
    const int graffiti = Platform::Engine::LayerMask::NameToLayer("Graffiti");
    // The inscription camera's picture: a square of half size 2 around (100, 50).
    const auto graffitiCamera = [](TouchWorld& w) {
        GameEntity& camera = w.contexts().game->CreateEntity();
        camera.isGraffitiCamera(true);
        camera.AddPosition(Vector3{100.0f, 50.0f, -10.0f});
        camera.AddCameraOrthographicSize(2.0f);
    };
    // A 2 x 2 inscription quad centred at `centre`, its texture running from -0.5 at
    // the bottom left to 1.5 at the top right, so that its border reads outside [0, 1].
    const auto mesh = [](TouchWorld& w, Vector2 centre) -> TestGraffitiTouchable& {
        Platform::Engine::SceneObject& object = w.scene.CreateObject("inscription mesh");
        object.transform().position({centre.x, centre.y, 0.0f});
        auto& collider = object.AddPart<Platform::Physics::MeshCollider>();
        collider.SetQuad(2.0f, 2.0f);
        collider.uv = {{-0.5f, -0.5f}, {-0.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, -0.5f}};
        GameEntity& entity = w.contexts().game->CreateEntity();
        auto& controller = object.AddPart<ComponentListeners::ViewController>();
        controller.InitializeView(*w.contexts().game, entity);
        return object.AddPart<TestGraffitiTouchable>(&controller);
    };
    // A touchable inscription of the inscription world, a small box around `at`.
    const auto inscription = [](TouchWorld& w, Vector2 at, int layer) -> TouchWorld::Touchable {
        TouchWorld::Touchable made =
            w.AddTouchable({at.x - 0.1f, at.y - 0.1f, 0.2f, 0.2f}, TouchWorld::Collision::Box, 5.0f, "inscription");
        made.object.layer(layer);
        return made;
    };

    const std::vector<Case> cases = {
        {"a UI element wins over a game object drawn far above it",
         [](TouchWorld& w) {
             TouchWorld::Touchable high = w.AddTouchable(kCentreBox);
             high.entity.AddOrderInLayer(1000, 1000);
             TouchWorld::Touchable ui = w.AddUITouchable({500.0f, 900.0f, 100.0f, 100.0f}, 0);
             return Expected{&ui.part, &ui.entity};
         }},
        {"a higher order behind the nearest hit wins, across the 2D and 3D casters",
         [](TouchWorld& w) {
             TouchWorld::Touchable nearBox = w.AddTouchable(kCentreBox, TouchWorld::Collision::Box, 0.0f);
             nearBox.entity.AddOrderInLayer(1, 1);
             TouchWorld::Touchable farPolygon = w.AddTouchable(kCentreBox, TouchWorld::Collision::Polygon2D, 2.0f);
             farPolygon.entity.AddOrderInLayer(7, 7);
             return Expected{&farPolygon.part, &farPolygon.entity};
         }},
        {"equal orders keep the earlier, nearer hit",
         [](TouchWorld& w) {
             TouchWorld::Touchable farBox = w.AddTouchable(kCentreBox, TouchWorld::Collision::Box, 3.0f);
             farBox.entity.AddOrderInLayer(4, 4);
             TouchWorld::Touchable nearBox = w.AddTouchable(kCentreBox, TouchWorld::Collision::Box, 1.0f);
             nearBox.entity.AddOrderInLayer(4, 4);
             TouchWorld::Touchable lower = w.AddTouchable(kCentreBox, TouchWorld::Collision::Polygon2D, 2.0f);
             lower.entity.AddOrderInLayer(3, 3);
             return Expected{&nearBox.part, &nearBox.entity};
         }},
        {"a front-most hit without a touchable part gives a touch without object",
         [](TouchWorld& w) {
             Platform::Engine::SceneObject& plain = w.scene.CreateObject("plain");
             plain.transform().position({0.0f, 0.0f, -1.0f});
             plain.AddPart<Platform::Physics::BoxCollider>().size = {1.0f, 1.0f, 0.1f};
             TouchWorld::Touchable behind = w.AddTouchable(kCentreBox);
             behind.entity.AddOrderInLayer(9, 9);
             return Expected{};
         }},
        {"a front-most ignored entity makes no touch at all",
         [](TouchWorld& w) {
             TouchWorld::Touchable ignored = w.AddTouchable(kCentreBox, TouchWorld::Collision::Box, -1.0f);
             ignored.entity.isIgnoredByInputSystem(true);
             TouchWorld::Touchable behind = w.AddTouchable(kCentreBox);
             behind.entity.AddOrderInLayer(9, 9);
             return Expected{.makesTouch = false};
         }},
        {"an inscription mesh is cast again from its clamped texture coordinate",
         [=](TouchWorld& w) {
             graffitiCamera(w);
             // The screen's centre is 0.05 of the quad in from its bottom-left corner:
             // texture (-0.4, -0.4), clamped to (0, 0), the picture's corner (98, 48).
             mesh(w, {0.9f, 0.9f});
             TouchWorld::Touchable corner = inscription(w, {98.0f, 48.0f}, graffiti);
             // Where the unclamped coordinate would point.
             inscription(w, {96.4f, 46.4f}, graffiti);
             return Expected{&corner.part, &corner.entity};
         }},
        {"an inscription re-cast that finds nothing on the inscription layer leaves no object",
         [=](TouchWorld& w) {
             graffitiCamera(w);
             mesh(w, {0.0f, 0.0f});
             // The picture's centre holds an inscription of another layer only.
             inscription(w, {100.0f, 50.0f}, 0);
             return Expected{};
         }},
        {"a touch on a sequence of Vorek is re-aimed at his state view",
         [](TouchWorld& w) {
             TouchWorld::Touchable head = w.AddTouchable(kCentreBox);
             head.entity.isVorekSequence(true);
             GameEntity& state = w.contexts().game->CreateEntity();
             state.isVorekState(true);
             Platform::Engine::SceneObject& stateObject = w.scene.CreateObject("state view");
             auto& view = stateObject.AddPart<Views::VorekStateInputEventObjectView>();
             EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(
                 Platform::Engine::SharedPart<IPoolObject>(view), *w.contexts().game, state);
             return Expected{&view, &state};
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchWorld world;
        const Expected expected = c.build(world);
        world.Load("tap.touches");
        // Down and held for five frames: the same choice every frame.
        for (int frame = 0; frame < 6; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            world.BeginFrame();
            const std::vector<InputEntity*> touches = FrameTouches(world);
            if (!expected.makesTouch) {
                EXPECT_TRUE(touches.empty());
            } else {
                ASSERT_EQ(touches.size(), 1u);
                EXPECT_EQ(ObjectOf(*touches[0]), expected.object);
            }
            const std::vector<GameEntity*> pointed = DownPointed(world);
            EXPECT_EQ(pointed, expected.pointed != nullptr ? std::vector<GameEntity*>{expected.pointed}
                                                           : std::vector<GameEntity*>{});
            world.EndFrame();
        }
    }
}

// The finger marks on both camera data entities and the drag and zoom data, replayed
// from streams of one, two and three fingers. Each step holds from its frame until the
// next one; the marks are set in a step's own frame only.
TEST(TouchFixtures, CameraDataFollowsOneTwoAndThreeFingers)
{
    struct Step {
        int frame;
        bool moveActive;
        Vector2 movePosition;
        Vector2 moveLastPosition;
        float distance;
        float lastDistance;
        bool added = false;
        bool removed = false;
    };
    struct Case {
        std::string fixture;
        std::vector<Step> steps;
    };
    const Vector2 off{0.0f, 0.0f};
    const float spread = 72.11103f; // (520, 960) to (580, 1000)
    const std::vector<Case> cases = {
        {"three-fingers.touches",
         {
             {0, true, {300, 960}, {300, 960}, 0.0f, 0.0f, true},
             // The second finger: no drag, the zoom starts from the present distance.
             {3, false, {300, 960}, {300, 960}, 400.0f, 400.0f, true},
             // The third: the distance keeps its value, also while a finger moves.
             {6, false, {300, 960}, {300, 960}, 400.0f, 400.0f, true},
             {12, false, {300, 960}, {300, 960}, 400.0f, 400.0f, false, true},
             // Two again: the distance of the moved finger.
             {13, false, {300, 960}, {300, 960}, 500.0f, 400.0f},
             // One of two lifted: the distance is taken once more, the other drags.
             {15, true, {300, 960}, {300, 960}, 500.0f, 400.0f, false, true},
             {18, true, {320, 960}, {300, 960}, 500.0f, 400.0f},
             {21, false, {320, 960}, {320, 960}, 500.0f, 400.0f, false, true},
         }},
        {"pinch.touches",
         {
             {0, false, off, off, 200.0f, 200.0f, true},
             {3, false, off, off, 250.0f, 200.0f},
             {6, false, off, off, 300.0f, 200.0f},
             {9, false, off, off, 350.0f, 200.0f},
             {12, false, off, off, 400.0f, 200.0f},
             {15, false, off, off, 400.0f, 200.0f, false, true},
         }},
        {"two-fingers.touches",
         {
             {0, true, {520, 960}, {520, 960}, 0.0f, 0.0f, true},
             {3, false, {520, 960}, {520, 960}, spread, spread, true},
             // Both lifted together: nobody drags.
             {12, false, {520, 960}, {520, 960}, spread, spread, false, true},
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TouchWorld world;
        // Whether a finger lands on a touchable entity or on nothing, the data is the same.
        world.AddTouchable(kCentreBox);
        world.Load(c.fixture);
        const int last = c.steps.back().frame + 2;
        std::size_t step = 0;
        for (int frame = 0; frame <= last; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            world.BeginFrame();
            if (step + 1 < c.steps.size() && c.steps[step + 1].frame == frame) ++step;
            const Step& now = c.steps[step];
            const bool own = now.frame == frame;
            InputEntity& move = *world.contexts().input->cameraMoveDataEntity();
            InputEntity& zoom = *world.contexts().input->cameraZoomDataEntity();
            EXPECT_EQ(move.isActive(), now.moveActive);
            EXPECT_EQ(move.eventPosition().Value, now.movePosition);
            EXPECT_EQ(move.eventLastPosition().Value, now.moveLastPosition);
            EXPECT_FLOAT_EQ(zoom.eventDistance().Value, now.distance);
            EXPECT_FLOAT_EQ(zoom.eventLastDistance().Value, now.lastDistance);
            for (InputEntity* data : {&move, &zoom}) {
                EXPECT_EQ(data->isContainsAddFingerEvent(), own && now.added);
                EXPECT_EQ(data->isContainsRemoveFingerEvent(), own && now.removed);
            }
            world.EndFrame();
        }
        EXPECT_TRUE(world.replayed());
    }
}

// The pointer ids an entity holds, as a word list: "down move hold up cancelled".
std::string Ids(const GameEntity& entity)
{
    std::string ids;
    const auto add = [&ids](bool has, const char* name) {
        if (!has) return;
        if (!ids.empty()) ids += ' ';
        ids += name;
    };
    add(entity.hasPointerDownEventId(), "down");
    add(entity.hasPointerMoveEventId(), "move");
    add(entity.hasPointerHoldEventId(), "hold");
    add(entity.hasPointerUpEventId(), "up");
    add(entity.hasPointerCanceledEventId(), "cancelled");
    return ids;
}

// Every id an entity holds names a stored touch of `finger`.
void ExpectIdsNameStoredTouchesOf(TouchWorld& world, const GameEntity& entity, int finger)
{
    InputContext& input = *world.contexts().input;
    const auto check = [&](bool has, std::uint64_t id) {
        if (!has) return;
        InputEntity* stored = ContextsExtensions::GetEntityWithStorageTouch(input, id);
        ASSERT_NE(stored, nullptr) << "id " << id;
        EXPECT_FALSE(stored->isTouch());
        EXPECT_EQ(stored->eventId().Value, finger);
    };
    check(entity.hasPointerDownEventId(), entity.hasPointerDownEventId() ? entity.pointerDownEventId().Value : 0);
    check(entity.hasPointerMoveEventId(), entity.hasPointerMoveEventId() ? entity.pointerMoveEventId().Value : 0);
    check(entity.hasPointerHoldEventId(), entity.hasPointerHoldEventId() ? entity.pointerHoldEventId().Value : 0);
    check(entity.hasPointerUpEventId(), entity.hasPointerUpEventId() ? entity.pointerUpEventId().Value : 0);
}

// One finger's ids on the centre box A and on a box B right of it (pixels 694..828),
// seen after each frame's gestures ran; each step holds until the next one.
TEST(TouchFixtures, PointerIdsFollowTheFingerThroughDownMoveHoldSlideOffAndLift)
{
    struct Step {
        int frame;
        std::string a;
        std::string b;
        int stored;
    };
    struct Case {
        std::string fixture;
        std::vector<Step> steps;
        // The frame in which A is tapped; -1: never.
        int tapFrame;
    };
    const std::vector<Case> cases = {
        {"hold.touches",
         {
             {0, "down", "", 1},
             {1, "down hold", "", 2},
             {18, "down move", "", 2},
             {19, "down hold", "", 2},
             // Down and up on the same entity, after holding and moving on it, taps.
             {30, "down hold up", "", 3},
         },
         30},
        {"slide-off.touches",
         {
             {0, "down", "", 1},
             {1, "down hold", "", 2},
             {3, "down move", "", 2},
             {4, "down hold", "", 2},
             // Off the box over nothing: nothing is stored, A keeps what it had.
             {6, "down hold", "", 2},
             {9, "down hold", "move", 3},
             {10, "down hold", "hold", 3},
             // Down on A and up on B: no tap.
             {12, "down hold", "hold up", 4},
         },
         -1},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TouchWorld world;
        TouchWorld::Touchable a = world.AddTouchable(kCentreBox);
        TouchWorld::Touchable b = world.AddTouchable({0.8f, -0.5f, 0.7f, 1.0f});
        world.Load(c.fixture);
        std::size_t step = 0;
        int frame = 0;
        for (; !world.replayed(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            ASSERT_LT(frame, 100);
            world.BeginFrame();
            if (step + 1 < c.steps.size() && c.steps[step + 1].frame == frame) ++step;
            EXPECT_EQ(Ids(a.entity), c.steps[step].a);
            EXPECT_EQ(Ids(b.entity), c.steps[step].b);
            EXPECT_EQ(StoredCount(world), c.steps[step].stored);
            ExpectIdsNameStoredTouchesOf(world, a.entity, 0);
            ExpectIdsNameStoredTouchesOf(world, b.entity, 0);
            EXPECT_EQ(a.entity.hasTapped(), frame == c.tapFrame);
            EXPECT_FALSE(b.entity.hasTapped());
            world.EndFrame();
        }
        EXPECT_EQ(frame - 1, c.steps.back().frame);
        // The lift cleared every id of the finger and every touch stored for it.
        EXPECT_EQ(Ids(a.entity), "");
        EXPECT_EQ(Ids(b.entity), "");
        EXPECT_EQ(StoredCount(world), 0);
        EXPECT_FALSE(a.entity.hasTapped());
    }
}

// While the camera zoom is active, the fingers' touches clear every pointer id and
// store nothing, so a pinch that went down on two entities taps neither.
TEST(TouchFixtures, AnActiveZoomClearsThePinchingFingersIds)
{
    TouchWorld world;
    // The pinch's fingers go down at x 440 and 640, either side of the centre.
    TouchWorld::Touchable left = world.AddTouchable({-2.0f, -0.5f, 1.9f, 1.0f});
    TouchWorld::Touchable right = world.AddTouchable({0.1f, -0.5f, 1.9f, 1.0f});
    world.Load("pinch.touches");

    world.Frame();
    InputEntity& zoom = *world.contexts().input->cameraZoomDataEntity();
    EXPECT_EQ(Ids(left.entity), "down");
    EXPECT_EQ(Ids(right.entity), "down");

    // The camera control found a zoom allowed.
    zoom.isActive(true);
    for (int frame = 1; frame < 9; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        world.BeginFrame();
        EXPECT_EQ(Ids(left.entity), "");
        EXPECT_EQ(Ids(right.entity), "");
        EXPECT_EQ(StoredCount(world), 0);
        world.EndFrame();
    }

    // The zoom ends while the fingers are still down: their later touches give ids
    // again, the lift no tap.
    zoom.isActive(false);
    bool tapped = false;
    for (int frame = 9; !world.replayed(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_LT(frame, 100);
        world.BeginFrame();
        tapped = tapped || left.entity.hasTapped() || right.entity.hasTapped();
        if (frame == 9) {
            EXPECT_EQ(Ids(left.entity), "move");
            EXPECT_EQ(Ids(right.entity), "move");
        }
        world.EndFrame();
    }
    EXPECT_FALSE(tapped);
    EXPECT_EQ(Ids(left.entity), "");
    EXPECT_EQ(Ids(right.entity), "");
    EXPECT_EQ(StoredCount(world), 0);
}

} // namespace
} // namespace Vorek::Testing
