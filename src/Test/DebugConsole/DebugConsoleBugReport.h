#pragma once

// The debug console's bug reporter: records the errors the engine logs, as the settings
// page does, and on a press of its send button always uploads the game state and the
// error page to the bug-report chat, then hides.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Scenes.h"
#include "Test/DebugConsole/DebugError.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Contexts;

namespace Vorek::Platform::UI {
class Button;
class InputField;
}
namespace Vorek::Services {
class CoroutineManagerService;
}
namespace Vorek::Views::Grades {
class BotRequests;
}

namespace Test::DebugConsole {

class DebugConsoleBugReport : public Vorek::Platform::Engine::Behaviour {
public:
    Vorek::Platform::UI::InputField* email = nullptr;
    Vorek::Platform::UI::InputField* comment = nullptr;
    Vorek::Platform::UI::Button* sendComment = nullptr;
    Vorek::Platform::UI::Button* closeButton = nullptr;
    // Injected: the bot's requests and the serialised current state.
    Vorek::Views::Grades::BotRequests* bot = nullptr;
    std::function<std::vector<std::uint8_t>()> currentState;

    ~DebugConsoleBugReport() override;

    // Set up by the console when it starts.
    void Init(Contexts& contexts, Vorek::Services::CoroutineManagerService* routines);
    void OnDestroy() override;

    void Send();
    void Close();
    const DebugErrorTable& errors() const { return errors_; }

private:
    void Unsubscribe();

    Vorek::Services::CoroutineManagerService* routines_ = nullptr;
    Contexts* contexts_ = nullptr;
    DebugErrorTable errors_;
    int subscription_ = -1; // the token of the log handler
};

} // namespace Test::DebugConsole
