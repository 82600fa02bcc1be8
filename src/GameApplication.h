#pragma once

// The composition root: what a dependency-injection container and the scene data
// would do. It loads the content, makes the engine, the services and the two scenes
// (boot, index 0; game, index 1) and hands every consumer what it needs.

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tween/TweenManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class Contexts;
class EcsController;

namespace Vorek::Tools {
class StoryTranscript;
}

namespace Test::DebugConsole {
class DebugConsoleCommands;
}

namespace Vorek {

struct GameOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::optional<std::uint64_t> seed; // from the clock when empty
    std::unique_ptr<Platform::Engine::Clock> clock; // the system clock when empty
    Platform::Engine::RuntimePlatform platform = Platform::Engine::RuntimePlatform::Desktop;
    Platform::Engine::SystemLanguage systemLanguage = Platform::Engine::SystemLanguage::English;
    // Forward the engine log to the terminal.
    bool logToTerminal = true;
    // A recorded touch stream replayed as the device's input, from the first frame.
    std::optional<Platform::Input::TouchStream> touches;
    // The game is opened by a tap on the shown notification of this id (the data
    // folder's notifications.json); its first start sees it as the launching one.
    std::optional<int> openedFromNotification;
    // Keep a transcript of the story (events, commands, HUD texts, Vorek's changes,
    // sounds), one line per happening, led by the frame number.
    bool transcript = false;
    // Also write the transcript to this file, at the end of every frame.
    std::filesystem::path transcriptFile;
    // Put the debug console into the game scene, for RunConsoleCommand.
    bool console = false;
};

class GameApplication {
public:
    // Fails with Configs::ContentError when the content cannot be trusted.
    explicit GameApplication(GameOptions options);
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // A frame longer than this is time the process did not run (stopped from
    // outside, a suspended machine), not play.
    static constexpr float kLongestFrame = 5.0f;

    // One engine frame that lasted `deltaTime` seconds. A longer frame than
    // kLongestFrame is taken as a pause and a resume, as when a phone wakes the app,
    // followed by a frame of no time, so that the time away fires no timer at once.
    void Frame(float deltaTime);
    void Pause(bool paused);
    // The engine's quit: the pause handling runs as a pause (the state is saved) and
    // the scene is destroyed; the last save is on the disk when this returns. What
    // fails on the way is logged, and the rest of the quit still runs.
    void Quit();

    Platform::Engine::Engine& engine() { return *engine_; }
    Platform::Engine::SceneManager& scenes() { return scenes_; }
    // The game's root; readable after Quit, it goes with the application, before
    // the engine.
    Contexts& contexts();
    // Null until the game scene is loaded.
    EcsController* controller() { return controller_; }
    // Null when no touch stream is replayed.
    const Platform::Input::TouchStreamPlayer* touchPlayer() const { return touchPlayer_.get(); }
    // Null unless the options asked for a transcript.
    const Tools::StoryTranscript* transcript() const { return transcript_.get(); }

    // Whether the debug console of GameOptions::console is in the loaded game scene.
    bool consoleReady() const { return consoleCommands_ != nullptr; }
    // Runs one debug console command line ("help" lists them).
    void RunConsoleCommand(std::string_view line);

private:
    struct Services;
    void BuildBootScene(Platform::Engine::Scene& scene);
    void BuildGameScene(Platform::Engine::Scene& scene);

    std::unique_ptr<Platform::Engine::Engine> engine_;
    std::unique_ptr<Platform::Tween::TweenManager> tweens_;
    // The content's resources (its "Resources" folder), loaded asynchronously.
    std::unique_ptr<Platform::Resources::Resources> resources_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Platform::Input::TouchStreamPlayer> touchPlayer_;
    std::unique_ptr<Tools::StoryTranscript> transcript_;
    Platform::Engine::SceneManager scenes_;
    EcsController* controller_ = nullptr;
    bool console_ = false;
    std::unique_ptr<Test::DebugConsole::DebugConsoleCommands> consoleCommands_;
    // The root this application made; released when the application goes.
    Contexts* contexts_ = nullptr;
    std::optional<int> openedFromNotification_;
    bool paused_ = false;
    bool quit_ = false;
};

} // namespace Vorek
