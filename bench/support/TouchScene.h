#pragma once

// What the touch benchmarks share: the thread's processor clock, the sample's gesture
// configuration with rubs and swipes classed on the taps' ranges, and a scene that
// picks touches as the game does (a main camera at (0, 0, -10) with the 2D and 3D
// casters, a UI canvas, the event system with the game's input module).

#include "Configs/Reactions/ReactionsConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/UI/Canvas.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/InputService/ExtendedStandaloneInputModule.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <time.h>

namespace Vorek::Bench {

inline double ThreadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline std::shared_ptr<ReactionsConfig> SampleReactions()
{
    const std::filesystem::path file = std::filesystem::path(VOREK_SAMPLE_CONTENT_DIR) / "ReactionsConfig.json";
    std::ifstream in(file);
    nlohmann::ordered_json asset = nlohmann::ordered_json::parse(in);
    // Rubs and swipes classed as well, on the ranges of the taps.
    asset["rubSpeedRanges"] = asset["multitapSpeedRanges"];
    asset["swipeSpeedRanges"] = asset["multitapSpeedRanges"];
    return ReactionsConfig::Read(asset, file);
}

class BenchMainCamera final : public IEngineCamera {
public:
    explicit BenchMainCamera(Platform::Engine::Camera& camera) : camera_(camera) {}
    Platform::Engine::Camera& Camera() override { return camera_; }
    Platform::Engine::Rect GetCameraViewportRect() override { return camera_.ViewportWorldRect(); }

private:
    Platform::Engine::Camera& camera_;
};

struct TouchScene {
    Platform::Input::EventSystem* eventSystem = nullptr;
    std::shared_ptr<BenchMainCamera> mainCamera;

    // Builds the picking objects in `scene` and registers the camera and the input
    // module as the services' main camera and input service.
    TouchScene(Platform::Engine::Scene& scene, ::Contexts& contexts)
    {
        Platform::Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.transform().position({0.0f, 0.0f, -10.0f});
        auto& camera = cameraObject.AddPart<Platform::Engine::Camera>();
        camera.orthographicSize = 5.0f;
        cameraObject.AddPart<Platform::Input::Physics2DRaycaster>().eventCamera = &camera;
        cameraObject.AddPart<Platform::Input::PhysicsRaycaster>().eventCamera = &camera;
        mainCamera = std::make_shared<BenchMainCamera>(camera);
        contexts.services->ReplaceEngineMainCamera(mainCamera);

        Platform::Engine::SceneObject& canvasObject = scene.CreateObject("UIRoot");
        canvasObject.AddPart<Platform::UI::Canvas>();
        canvasObject.AddPart<Platform::Input::GraphicRaycaster>();

        Platform::Engine::SceneObject& eventSystemObject = scene.CreateObject("EventSystem");
        eventSystem = &eventSystemObject.AddPart<Platform::Input::EventSystem>();
        auto& module = eventSystemObject.AddPart<Services::InputService::ExtendedStandaloneInputModule>();
        contexts.services->ReplaceInputService(Platform::Engine::SharedPart(module));
    }
};

} // namespace Vorek::Bench
