/*
 * Checks how EngineCamera turns a scene camera into the main camera entity and how the two stay in
 * step afterwards. Start reads the camera and its transform, fills the entity, binds the listener
 * parts midway, then hands the entity to the listed components and registers itself as the camera
 * service. Small fake parts write what the entity held at the moment they were called into a
 * shared log, which makes the order of these steps visible. Later tests move the entity and read
 * the viewport rectangle back.
 */
#include "Services/Camera/EngineCamera.h"

#include "Behaviours/IInitializableComponent.h"
#include "ComponentListeners/IEventListener.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ecs = Vorek::Platform::Ecs;
namespace Engine = Vorek::Platform::Engine;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// What the camera entity held when a part of the camera object was called.
struct Seen {
    std::string call;
    // Compared by address, so two entries match only when they speak of the same entity.
    GameEntity* entity;
    bool hasZoomLimit;
    bool isMainCamera;
    bool hasStartSwitchLimitPositions;
    bool operator==(const Seen&) const = default;
};

// Takes the flags at the moment of the call, as the entity goes on changing during Start and a
// later look would show a different state.
Seen Look(std::string call, GameEntity& entity)
{
    return {std::move(call), &entity, entity.hasCameraZoomLimit(), entity.isMainCamera(),
            entity.hasCameraStartSwitchLimitPositions()};
}

// A listener part like the camera's own: it keeps the camera's size on the entity's.
class SizeListener final : public Engine::ScenePart, public Vorek::ComponentListeners::IEventListener {
public:
    SizeListener(Engine::Camera& camera, std::vector<Seen>& log) : camera_(camera), log_(log) {}

    void RegisterListeners(Ecs::Entity& entity) override
    {
        // The cast holds only for a GameEntity. The pointer is kept because UpdateListeners gets
        // no entity, so registering has to come first.
        entity_ = &static_cast<GameEntity&>(entity);
        log_.push_back(Look("register", *entity_));
    }
    void UnregisterListeners(Ecs::Entity&) override {}
    void UpdateListeners() override
    {
        log_.push_back(Look("update", *entity_));
        // The doubling tells the listener's write apart from the size the camera already had: 4
        // becomes 8.
        camera_.orthographicSize = entity_->cameraOrthographicSize().Value * 2.0f;
    }

private:
    Engine::Camera& camera_;
    std::vector<Seen>& log_;
    GameEntity* entity_ = nullptr;
};

// Logs under the name it was given, so the order in which several of them are initialized can be
// read from the log.
class Initializable final : public Engine::ScenePart, public Vorek::Behaviours::IInitializableComponent {
public:
    Initializable(std::string name, std::vector<Seen>& log) : name_(std::move(name)), log_(log) {}
    void InitializeComponent(GameEntity& entity) override { log_.push_back(Look(name_, entity)); }

private:
    std::string name_;
    std::vector<Seen>& log_;
};

// A scene part without the IInitializableComponent interface, which Start has to pass over when it
// stands in the component list.
class NotInitializable final : public Engine::ScenePart {};

class EngineCameraTest : public testing::Test {
protected:
    EngineCameraTest()
    {
        // These numbers feed the expectations below: size 4 is half the visible height, and the
        // limiter is 20 by 8 units around the point (10, 0).
        camera_.orthographicSize = 4.0f;
        object_.transform().position({10.0f, 0.0f, -10.0f});
        engineCamera_.camera = &camera_;
        engineCamera_.limiterSize = {20.0f, 8.0f};
    }

    Vorek::Testing::TestEngine engine_;
    // 1000 by 2000 gives the aspect ratio of 0.5 that the tests expect. The screen is set before
    // the camera parts are built.
    Engine::Screen::Scope screen_{{1000, 2000, 420.0f}};
    Contexts contexts_;
    Engine::SceneObject object_{"Camera"};
    Engine::Camera& camera_ = object_.AddPart<Engine::Camera>();
    EngineCamera& engineCamera_ = object_.AddPart<EngineCamera>(*contexts_.game, *contexts_.services);
};

TEST_F(EngineCameraTest, LimiterIsCentredOnTheCameraWithTheLimiterSize)
{
    engineCamera_.Start();

    GameEntity* entity = engineCamera_.CameraEntity();
    ASSERT_NE(entity, nullptr);
    const Rect limit = entity->cameraMoveLimit().Limit;
    // The rectangle starts half its size away from the camera: 10 - 20 / 2 = 0 and 0 - 8 / 2 = -4.
    EXPECT_FLOAT_EQ(limit.x, 0.0f);
    EXPECT_FLOAT_EQ(limit.y, -4.0f);
    EXPECT_FLOAT_EQ(limit.width, 20.0f);
    EXPECT_FLOAT_EQ(limit.height, 8.0f);
    EXPECT_EQ(engineCamera_.DefaultLimiter(), limit);
}

TEST_F(EngineCameraTest, CameraEntityHoldsTheCamerasValues)
{
    // Set before Start, which copies the rotation to the entity. The -90 degrees come back as -90
    // + 360 = 270.
    object_.transform().localEulerAngles({0.0f, 0.0f, -90.0f});
    engineCamera_.Start();

    GameEntity& entity = *engineCamera_.CameraEntity();
    EXPECT_EQ(contexts_.game->mainCameraEntity(), &entity);
    EXPECT_EQ(entity.position().Value, (Vector3{10.0f, 0.0f, -10.0f}));
    const Vector3 rotation = entity.rotation().Value;
    EXPECT_FLOAT_EQ(rotation.x, 0.0f);
    EXPECT_FLOAT_EQ(rotation.y, 0.0f);
    EXPECT_NEAR(rotation.z, 270.0f, 1e-3f) << "angles are kept in [0, 360)";
    EXPECT_EQ(entity.screenPosition().Value, (Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(entity.isIsDragable());
    EXPECT_TRUE(entity.isDragableCamera());
    EXPECT_FLOAT_EQ(entity.cameraAspectRatio().Value, 0.5f);
    EXPECT_FLOAT_EQ(entity.cameraZoomModifier().Value, 0.006f);
    EXPECT_FLOAT_EQ(entity.cameraOrthographicSize().Value, 4.0f);
    EXPECT_FLOAT_EQ(entity.cameraZoomLimit().Minimum, 0.0f);
    EXPECT_FLOAT_EQ(entity.cameraZoomLimit().Maximum, 5.0f);
    EXPECT_EQ(entity.cameraMoveLimitPositions().Minimum, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(entity.cameraMoveLimitPositions().Maximum, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(entity.cameraStartSwitchLimitPositions().Minimum, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(entity.cameraStartSwitchLimitPositions().Maximum, (Vector2{0.0f, 0.0f}));
    EXPECT_FALSE(entity.isSavableEntity()) << "built anew at every start";
}

TEST_F(EngineCameraTest, ComponentsArriveInTheirOrderWithTheListenersBoundBeforeMainCamera)
{
    // The wanted order of arrival. Each index is watched through a group of its own, and the names
    // are what gets compared.
    const std::vector<std::pair<std::string, int>> expected{
        {"Position", GameComponentsLookup::Position},
        {"Rotation", GameComponentsLookup::Rotation},
        {"ScreenPosition", GameComponentsLookup::ScreenPosition},
        {"IsDragable", GameComponentsLookup::IsDragable},
        {"DragableCamera", GameComponentsLookup::DragableCamera},
        {"CameraAspectRatio", GameComponentsLookup::CameraAspectRatio},
        {"CameraZoomModifier", GameComponentsLookup::CameraZoomModifier},
        {"CameraOrthographicSize", GameComponentsLookup::CameraOrthographicSize},
        {"CameraMoveLimit", GameComponentsLookup::CameraMoveLimit},
        {"CameraZoomLimit", GameComponentsLookup::CameraZoomLimit},
        {"MainCamera", GameComponentsLookup::MainCamera},
        {"CameraMoveLimitPositions", GameComponentsLookup::CameraMoveLimitPositions},
        {"CameraStartSwitchLimitPositions", GameComponentsLookup::CameraStartSwitchLimitPositions},
    };
    std::vector<std::string> added;
    // A group on a single component reports an entity when that component arrives, so the handlers
    // together record the order in which Start adds them. They must be in place before Start runs.
    for (const auto& [name, index] : expected)
        contexts_.game->GetGroup(GameMatcher::AllOf({index}))
            .OnEntityAdded.Add([&added, name = name](Ecs::GroupBase&, Ecs::Entity&, int, Ecs::IComponent*) {
                // The name is copied into the handler, while the shared list is captured by
                // reference and has to outlive Start.
                added.push_back(name);
            });
    std::vector<Seen> log;
    // Added before Start, so that it is among the parts of the camera object when the listeners
    // are bound.
    object_.AddPart<SizeListener>(camera_, log);
    // The listener marks its place among the additions.
    contexts_.game->GetGroup(GameMatcher::CameraZoomLimit())
        .OnEntityAdded.Add([&](Ecs::GroupBase&, Ecs::Entity&, int, Ecs::IComponent*) {
            // With the flags checked below, this pins the moment of binding from both sides: the
            // log is still empty when CameraZoomLimit arrives, and MainCamera is not yet set when
            // the listener registers.
            EXPECT_TRUE(log.empty()) << "listeners are bound after the last of the first components";
        });

    engineCamera_.Start();

    std::vector<std::string> want;
    for (const auto& entry : expected) want.push_back(entry.first);
    EXPECT_EQ(added, want);
    GameEntity* entity = engineCamera_.CameraEntity();
    // True, false, false reads as zoom limit present, main camera and start switch positions still
    // to come. Registering comes first and one update follows at once.
    EXPECT_EQ(log, (std::vector<Seen>{{"register", entity, true, false, false}, {"update", entity, true, false, false}}));
    // The entity took 4 from the camera, and the listener wrote back 4 * 2 = 8.
    EXPECT_FLOAT_EQ(camera_.orthographicSize, 8.0f) << "the listener applied the entity's values at once";
}

TEST_F(EngineCameraTest, InitializableComponentsGetTheFinishedEntityInListOrder)
{
    std::vector<Seen> log;
    auto& first = object_.AddPart<Initializable>("first", log);
    auto& second = object_.AddPart<Initializable>("second", log);
    auto& other = object_.AddPart<NotInitializable>();
    // The list runs against the order in which the parts were added, so the log shows which of the
    // two orders counts. The part without the interface and the null entry must be skipped without
    // ending the walk.
    engineCamera_.components = {&second, &other, nullptr, &first};

    engineCamera_.Start();

    GameEntity* entity = engineCamera_.CameraEntity();
    // All three flags are true here, unlike for the listeners, because these components are called
    // after the last group of components has been added.
    EXPECT_EQ(log, (std::vector<Seen>{{"second", entity, true, true, true}, {"first", entity, true, true, true}}));
}

TEST_F(EngineCameraTest, StartRegistersTheCameraAsTheMainCameraServiceReplacingAnEarlierOne)
{
    Engine::SceneObject earlierObject("Earlier");
    auto& earlier = earlierObject.AddPart<EngineCamera>(*contexts_.game, *contexts_.services);
    // An earlier camera holds the service slot, so Start has to replace a value that exists rather
    // than add a first one.
    contexts_.services->ReplaceEngineMainCamera(Engine::SharedPart<IEngineCamera>(earlier));

    engineCamera_.Start();

    ASSERT_TRUE(contexts_.services->hasEngineMainCamera());
    // The cast brings the concrete camera to the interface type, so both sides compare the same
    // subobject.
    EXPECT_EQ(contexts_.services->engineMainCamera().Value.get(), static_cast<IEngineCamera*>(&engineCamera_));
    EXPECT_EQ(&contexts_.services->engineMainCamera().Value->Camera(), &camera_);
}

TEST_F(EngineCameraTest, ViewportRectFollowsTheCameraEntitysPosition)
{
    engineCamera_.Start();
    // Moves the entity, not the transform. By the time the rectangle has been read, the transform
    // must stand where the entity does.
    engineCamera_.CameraEntity()->ReplacePosition(Vector3{3.0f, 4.0f, -10.0f});

    const Rect rect = engineCamera_.GetCameraViewportRect();

    EXPECT_EQ(object_.transform().position(), (Vector3{3.0f, 4.0f, -10.0f}));
    // 2 x 4 units high, half as wide on a 1000 x 2000 screen, centred on (3, 4).
    EXPECT_FLOAT_EQ(rect.width, 4.0f);
    EXPECT_FLOAT_EQ(rect.height, 8.0f);
    // The corner is the centre less half the size: 3 - 4 / 2 = 1 and 4 - 8 / 2 = 0.
    EXPECT_FLOAT_EQ(rect.x, 1.0f);
    EXPECT_FLOAT_EQ(rect.y, 0.0f);
}

TEST(EngineCameraRigTest, ACameraOnAChildObjectFollowsTheCameraObject)
{
    Vorek::Testing::TestEngine engine;
    Engine::Screen::Scope screen({1000, 2000, 420.0f});
    Contexts contexts;
    Engine::SceneObject rig("Camera");
    Engine::SceneObject lens("Lens");
    lens.transform().SetParent(&rig.transform(), false);
    rig.transform().position({2.0f, 1.0f, -10.0f});
    auto& camera = lens.AddPart<Engine::Camera>();
    // Half the visible height, so the view is 2 units high and, at an aspect of 0.5, 1 unit wide.
    camera.orthographicSize = 1.0f;
    auto& engineCamera = rig.AddPart<EngineCamera>(*contexts.game, *contexts.services);
    engineCamera.camera = &camera;

    engineCamera.Start();
    EXPECT_EQ(engineCamera.CameraEntity()->position().Value, (Vector3{2.0f, 1.0f, -10.0f}));
    engineCamera.CameraEntity()->ReplacePosition(Vector3{-6.0f, 5.0f, -10.0f});
    const Rect rect = engineCamera.GetCameraViewportRect();

    EXPECT_EQ(rig.transform().position(), (Vector3{-6.0f, 5.0f, -10.0f}));
    // The rig takes the new position and the lens follows as its child. Writing the position to
    // the lens instead would give it a local offset.
    EXPECT_EQ(lens.transform().localPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
    // Around the centre (-6, 5) a view of 1 by 2 units starts at -6 - 0.5 = -6.5 and 5 - 1 = 4.
    EXPECT_FLOAT_EQ(rect.x, -6.5f);
    EXPECT_FLOAT_EQ(rect.y, 4.0f);
}

TEST_F(EngineCameraTest, WithoutACameraStartFailsBeforeMakingAnEntity)
{
    engineCamera_.camera = nullptr;
    // The camera is needed for the values of the entity, so its absence must be noticed first.
    // Otherwise a half-filled main camera entity could stay in the context.
    EXPECT_THROW(engineCamera_.Start(), std::logic_error);
    EXPECT_EQ(contexts_.game->mainCameraEntity(), nullptr);
}

} // namespace
