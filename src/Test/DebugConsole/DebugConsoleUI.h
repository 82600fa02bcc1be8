#pragma once

// The developer's debug console: mirrors the engine log (its toggle button turns red on
// an error until the panel is toggled), and offers buttons for the time speed, the
// notification time factor, the character's mood points, the language, the script
// state, ending interval pauses, wiping the saves at the next start, the console's bug
// reporter and a remote-configuration probe. It is no part of the game's systems.

#include "Platform/Core/RingBuffer.h"
#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scenes.h"

#include <string>

class Contexts;

namespace Vorek::Ads {
class RemoteConfigService;
}
namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::UI {
class Button;
class Dropdown;
class Image;
class InputField;
}
namespace Vorek::Services {
class CoroutineManagerService;
}
namespace Test::DebugConsole {
class DebugConsoleBugReport;
}

class DebugConsoleUI : public Vorek::Platform::Engine::Behaviour {
public:
    static constexpr const char* ClearDataOnNextInit = "ClearDataOnNextInit";
    static constexpr const char* LoadDebugSave = "LoadDebugSave";
    // The log keeps this many lines (the oldest go first).
    static constexpr std::size_t kKeptLines = 2000;

    Vorek::Platform::Text::TextComponent* text = nullptr;
    Vorek::Platform::Engine::SceneObject* console = nullptr;
    Vorek::Platform::UI::Button* consoleButton = nullptr;
    Vorek::Platform::UI::Image* consoleButtonImage = nullptr;
    Vorek::Platform::UI::Button* restartButton = nullptr;
    Vorek::Platform::UI::Button* showLog = nullptr;
    Vorek::Platform::UI::Button* speed1 = nullptr;
    Vorek::Platform::UI::Button* speed3 = nullptr;
    Vorek::Platform::UI::Button* speed10 = nullptr;
    Vorek::Platform::UI::Button* notificationFactorButton = nullptr;
    Vorek::Platform::UI::InputField* notificationFactor = nullptr;
    Vorek::Platform::UI::Button* scriptState = nullptr;
    Vorek::Platform::UI::Button* skipIntervalPause = nullptr;
    Vorek::Platform::UI::Button* setMoodPoints = nullptr;
    Vorek::Platform::UI::InputField* love = nullptr;
    Vorek::Platform::UI::InputField* shark = nullptr;
    Vorek::Platform::UI::Button* SetLanguageButton = nullptr;
    Vorek::Platform::UI::Dropdown* languages = nullptr;
    Vorek::Platform::UI::Button* openBugReport = nullptr;
    Contexts* contexts = nullptr;
    Vorek::Services::CoroutineManagerService* routines = nullptr;
    Vorek::Ads::RemoteConfigService* remoteConfig = nullptr;
    Vorek::Platform::UI::Button* test1 = nullptr;
    Vorek::Platform::UI::Button* test2 = nullptr;
    Vorek::Platform::UI::Button* test3 = nullptr;
    Test::DebugConsole::DebugConsoleBugReport* bugReport = nullptr;
    int Depth = 0;

    ~DebugConsoleUI() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnDebugLog(Vorek::Platform::Engine::LogLevel level, std::string_view message);

    // The buttons' handlers.
    void ToggleConsole();
    void ShowLog();
    void Restart();
    void SetSpeed(float scale);
    void SetNotificationFactor();
    void CopyScriptState();
    void SkipIntervalPause();
    void SetMoodPoints();
    void SetLanguage();
    void OpenBugReport();
    void ProbeRemoteConfig();

    // The mirrored lines as the text shows them, oldest first.
    std::string LogText() const;
    std::size_t keptLines() const { return lines_.size(); }

private:
    void Unsubscribe();

    Vorek::Platform::Core::RingBuffer<std::string> lines_{kKeptLines};
    bool textDirty_ = false;
    int subscription_ = -1; // the token of the log handler
};
