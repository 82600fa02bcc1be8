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
    ~TestTouchable() override;
    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override { return controller_; }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override;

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
    ~TestUITouchable() override;
    int Depth() const override { return graphic_.depth; }

private:
    const Platform::UI::Graphic& graphic_;
};

// The main camera as the services reach it.
class TestMainCamera final : public IEngineCamera {
public:
    explicit TestMainCamera(Platform::Engine::Camera& camera) : camera_(camera) {}
    ~TestMainCamera() override;
    Platform::Engine::Camera& Camera() override { return camera_; }
    Platform::Engine::Rect GetCameraViewportRect() override;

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

    TouchWorld();
    // Over a frame world the test already has (a story world, say): its engine, clock
    // and contexts are shared, and the test runs its own systems around BeginFrame and
    // EndFrame.
    explicit TouchWorld(FrameTestWorld& shared);
    ~TouchWorld();
    TouchWorld(const TouchWorld&) = delete;
    TouchWorld& operator=(const TouchWorld&) = delete;

private:
    void Setup();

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
                           const std::string& name = "Touchable");

    // A UI element over the screen rectangle (pixels) at a drawing depth, bound like
    // AddTouchable's objects.
    Touchable AddUITouchable(Platform::Engine::Rect screen, int depth, const std::string& name = "UITouchable");

    // A fixture of tests/support/touches, replayed from the next frame on.
    void Load(const std::string& fixture);
    static std::filesystem::path FixturesFolder();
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
    void BeginFrame(float seconds = kFrame);
    void EndFrame() { systems_->Cleanup(); }
    // The time the touch entities of this frame carry as their EventTime.
    float now() { return static_cast<float>(frames.engine().time().timeSinceStart()); }
    // Frames until the stream has been replayed (at most `limit` frames); the number run.
    int ReplayAll(int limit = 600);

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
    void Build();

    std::unique_ptr<Platform::Ecs::Systems> systems_;
    std::optional<Platform::Input::TouchStreamPlayer> player_;
    std::optional<double> streamStart_;
};

} // namespace Vorek::Testing
