#pragma once

// A world for replaying recorded touch streams through the whole touch input: the
// frame world's engine and contexts, a 1080 x 1920 screen at 400 dpi, the main camera
// (orthographic size 5 at (0, 0, -10): 1 world unit is 192 px and the screen's centre
// (540, 960) is the world origin) with its 2D and 3D ray casters, an overlay UI
// canvas with its graphic caster, and the "EventSystem" object whose input module is
// the services' InputService. Touchable objects bound to new game entities are made
// with AddTouchable / AddUITouchable. Frame() replays one frame of the loaded stream,
// runs the event system, then the input feature, the gesture feature and the touch
// cleanups, built at the first frame from `reactions`.

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "ComponentListeners/ViewController.h"
#include "Contexts/Contexts.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/InputService/ExtendedStandaloneInputModule.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Systems/CleanupSystems/CleanRubSpeed.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Systems/InputSystems/InputFeature.h"
#include "Systems/ReactionSystems/ReactionsFeature.h"
#include "support/FrameTestWorld.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Vorek::Testing {

// A touchable part that stands for the game entity its object's view controller is
// bound to.
class TestTouchable : public Platform::Engine::ScenePart, public InputSystem::IInputEventObject {
public:
    explicit TestTouchable(ComponentListeners::IViewController* controller) : controller_(controller) {}
    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override { return controller_; }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override
    {
        return std::make_shared<InputSystem::InputEventObjectData>();
    }

private:
    ComponentListeners::IViewController* controller_;
};

// The same on a UI element, drawn at its graphic's depth.
class TestUITouchable final : public TestTouchable, public Services::UITextHud::IInputUIElement {
public:
    TestUITouchable(ComponentListeners::IViewController* controller, const Platform::UI::Graphic& graphic)
        : TestTouchable(controller), graphic_(graphic)
    {
    }
    int Depth() const override { return graphic_.depth; }

private:
    const Platform::UI::Graphic& graphic_;
};

// The main camera as the services reach it.
class TestMainCamera final : public IEngineCamera {
public:
    explicit TestMainCamera(Platform::Engine::Camera& camera) : camera_(camera) {}
    Platform::Engine::Camera& Camera() override { return camera_; }
    Platform::Engine::Rect GetCameraViewportRect() override { return camera_.ViewportWorldRect(); }

private:
    Platform::Engine::Camera& camera_;
};

class TouchWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Pixels per world unit of the main camera.
    static constexpr float kPixelsPerUnit = 192.0f;

    enum class Collision { Box, Polygon2D };

    struct Touchable {
        Platform::Engine::SceneObject& object;
        GameEntity& entity;
        TestTouchable& part;
    };

    TouchWorld() : ownFrames_(std::make_unique<FrameTestWorld>()), frames(*ownFrames_) { Setup(); }
    // Over a frame world the test already has (a story world, say): its engine, clock
    // and contexts are shared, and the test runs its own systems around BeginFrame and
    // EndFrame.
    explicit TouchWorld(FrameTestWorld& shared) : frames(shared) { Setup(); }
    ~TouchWorld()
    {
        if (systems_) systems_->TearDown();
    }
    TouchWorld(const TouchWorld&) = delete;
    TouchWorld& operator=(const TouchWorld&) = delete;

private:
    void Setup()
    {
        Platform::Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.transform().position({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddPart<Platform::Engine::Camera>();
        camera->orthographicSize = 5.0f;
        physics2DRaycaster = &cameraObject.AddPart<Platform::Input::Physics2DRaycaster>();
        physics2DRaycaster->eventCamera = camera;
        physicsRaycaster = &cameraObject.AddPart<Platform::Input::PhysicsRaycaster>();
        physicsRaycaster->eventCamera = camera;
        mainCamera = std::make_shared<TestMainCamera>(*camera);
        contexts().services->ReplaceEngineMainCamera(mainCamera);

        Platform::Engine::SceneObject& canvasObject = scene.CreateObject("UIRoot");
        canvas = &canvasObject.AddPart<Platform::UI::Canvas>();
        graphicRaycaster = &canvasObject.AddPart<Platform::Input::GraphicRaycaster>();

        Platform::Engine::SceneObject& eventSystemObject = scene.CreateObject("EventSystem");
        eventSystem = &eventSystemObject.AddPart<Platform::Input::EventSystem>();
        inputModule = &eventSystemObject.AddPart<Services::InputService::ExtendedStandaloneInputModule>();
        contexts().services->ReplaceInputService(Platform::Engine::SharedPart(*inputModule));

        reactions.MultitapMaximumTime = 0.35f;
    }

public:

    ::Contexts& contexts() { return frames.contexts; }
    Platform::Input::InputDevice& device() { return frames.engine().input(); }

    // The centre of a world point on the screen, in pixels.
    static Platform::Engine::Vector2 ScreenPoint(Platform::Engine::Vector2 world)
    {
        return {540.0f + world.x * kPixelsPerUnit, 960.0f + world.y * kPixelsPerUnit};
    }

    // A scene object over the world rectangle at depth z, with a view controller bound
    // to a new game entity, a collider of the rectangle and a touchable part.
    Touchable AddTouchable(Platform::Engine::Rect world, Collision collision = Collision::Box, float z = 0.0f,
                           const std::string& name = "Touchable")
    {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        const Platform::Engine::Vector2 centre = world.center();
        object.transform().position({centre.x, centre.y, z});
        if (collision == Collision::Box) {
            auto& box = object.AddPart<Platform::Physics::BoxCollider>();
            box.size = {world.width, world.height, 0.1f};
        } else {
            auto& polygon = object.AddPart<Platform::Physics::PolygonCollider2D>();
            const float w = world.width * 0.5f;
            const float h = world.height * 0.5f;
            polygon.points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        }
        GameEntity& entity = contexts().game->CreateEntity();
        auto& controller = object.AddPart<ComponentListeners::ViewController>();
        controller.InitializeView(*contexts().game, entity);
        auto& part = object.AddPart<TestTouchable>(&controller);
        return {object, entity, part};
    }

    // A UI element over the screen rectangle (pixels) at a drawing depth, bound like
    // AddTouchable's objects.
    Touchable AddUITouchable(Platform::Engine::Rect screen, int depth, const std::string& name = "UITouchable")
    {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        object.transform().SetParent(&canvas->transform(), false);
        auto& rect = object.AddPart<Platform::UI::RectTransform>();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {0.0f, 0.0f};
        rect.offsetMin = {screen.x, screen.y};
        rect.offsetMax = {screen.xMax(), screen.yMax()};
        auto& graphic = object.AddPart<Platform::UI::Graphic>();
        graphic.depth = depth;
        GameEntity& entity = contexts().game->CreateEntity();
        auto& controller = object.AddPart<ComponentListeners::ViewController>();
        controller.InitializeView(*contexts().game, entity);
        auto& part = object.AddPart<TestUITouchable>(&controller, graphic);
        return {object, entity, part};
    }

    // A fixture of tests/support/touches, replayed from the next frame on.
    void Load(const std::string& fixture)
    {
        player_.emplace(Platform::Input::TouchStream::Load(FixturesFolder() / fixture));
        streamStart_.reset();
    }
    static std::filesystem::path FixturesFolder()
    {
        return std::filesystem::path(__FILE__).parent_path() / "touches";
    }
    bool replayed() const { return player_ && player_->finished(); }

    // One frame of `seconds`: the stream's touches of the frame, the event system's
    // pointer records, then the systems' Execute and Cleanup.
    void Frame(float seconds = kFrame)
    {
        BeginFrame(seconds);
        EndFrame();
    }
    // The frame up to the systems' Execute, so a test can look at the frame's touch
    // entities before the cleanups destroy them; EndFrame runs the Cleanup.
    void BeginFrame(float seconds = kFrame)
    {
        if (!systems_) Build();
        frames.Advance(seconds);
        const double now = frames.engine().time().timeSinceStart();
        if (player_) {
            if (!streamStart_) streamStart_ = now;
            player_->Step(device(), static_cast<float>(now - *streamStart_));
        }
        eventSystem->Update();
        systems_->Execute();
    }
    void EndFrame() { systems_->Cleanup(); }
    // The time the touch entities of this frame carry as their EventTime.
    float now() { return static_cast<float>(frames.engine().time().timeSinceStart()); }
    // Frames until the stream has been replayed (at most `limit` frames); the number run.
    int ReplayAll(int limit = 600)
    {
        int count = 0;
        while (count < limit && !replayed()) {
            Frame();
            ++count;
        }
        return count;
    }

private:
    std::unique_ptr<FrameTestWorld> ownFrames_;

public:
    // Declared first: the engine, the contexts and the identifiers outlive the scene.
    FrameTestWorld& frames;
    Platform::Engine::Screen::Scope screenScope{{1080, 1920, 400.0f}};
    // Read when the systems are built, at the first frame.
    ReactionsConfig reactions;
    Configs::ReactionsLogicConfig logicConfig;
    Platform::Engine::Scene scene{1, "Touch"};

    Platform::Engine::Camera* camera = nullptr;
    Platform::Input::Physics2DRaycaster* physics2DRaycaster = nullptr;
    Platform::Input::PhysicsRaycaster* physicsRaycaster = nullptr;
    Platform::UI::Canvas* canvas = nullptr;
    Platform::Input::GraphicRaycaster* graphicRaycaster = nullptr;
    Platform::Input::EventSystem* eventSystem = nullptr;
    Services::InputService::ExtendedStandaloneInputModule* inputModule = nullptr;
    std::shared_ptr<TestMainCamera> mainCamera;

private:
    void Build()
    {
        systems_ = std::make_unique<Platform::Ecs::Systems>();
        systems_->Add<Systems::InputSystems::InputFeature>(contexts());
        systems_->Add<Systems::ReactionSystems::ReactionsFeature>(contexts(), reactions, logicConfig);
        systems_->Add<Systems::CleanRubSpeed>(*contexts().input, *contexts().game);
        systems_->Add<Systems::CleanupInputTouchesSystem>(*contexts().input);
        systems_->Initialize();
    }

    std::unique_ptr<Platform::Ecs::Systems> systems_;
    std::optional<Platform::Input::TouchStreamPlayer> player_;
    std::optional<double> streamStart_;
};

} // namespace Vorek::Testing
