// What the settings button's eyes cost a frame.
//
// BM_EyesFrame: one late step of the eyes of the settings view's template, in the
// wandering state (the one that moves the target every frame), so both pupils are
// placed by the nearest-point query at its settings (accuracy 100, 7 passes, extent
// 0.025). Args: the state (0 wandering, 1 following, with the pointer moving).
// The goal: under 20 µs a frame.

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Input/Input.h"
#include "Platform/Tween/TweenManager.h"
#include "Views/Settings/SettingsButtonEyes.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Settings/SettingsViewTemplates.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Vorek;

void BM_EyesFrame(benchmark::State& state)
{
    Platform::Engine::EngineSettings settings;
    settings.persistentDataPath = std::filesystem::temp_directory_path() / "vorek-eyes-benchmark";
    settings.randomSeed = 7;
    Platform::Engine::Engine engine(std::move(settings));
    Platform::Tween::TweenManager tweens;
    auto& root = Platform::Engine::Objects().Create("SettingsView");
    Views::Settings::SettingsViewTemplates::BuildSettingsView(root);
    auto* eyes = root.GetPart<Views::Settings::SettingsView>()->vorekButton;
    auto cameraObject = std::make_unique<Platform::Engine::SceneObject>("Camera");
    eyes->camera = &cameraObject->AddPart<Platform::Engine::Camera>();
    eyes->Init();
    const bool following = state.range(0) == 1;
    // Only the state under test is drawn, and it lasts long.
    eyes->stateWeights = {following ? 0.0f : 1.0f, following ? 1.0f : 0.0f, 0.0f};
    eyes->haywireStateTime = {1000.0f, 1000.0f};
    eyes->observerStateTime = {1000.0f, 1000.0f};
    eyes->pupilsState->stateTime = 0.0f;
    eyes->Step(1.0f / 60.0f);
    float x = 0.0f;
    for (auto _ : state) {
        if (following) {
            x = x > 1000.0f ? 0.0f : x + 3.0f;
            engine.input().mousePosition = {x, 1800.0f};
        }
        eyes->Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(eyes->pupilLeft->pupil->localPosition());
    }
}
BENCHMARK(BM_EyesFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
