#pragma once

// The debug console's operations by name, for a console on standard input: one command
// a line ("speed 10", "mood 3 5", "save test", "saves", "help"). Each runs the handler
// of the console's or the save manager's button of that name.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class DebugConsoleUI;
class DebugRuntimeTools;

namespace Test::DebugConsole {

class DebugConsoleBugReport;
class DebugConsoleSaveLoadManager;

class DebugConsoleCommands {
public:
    struct Command {
        std::string name;
        std::string arguments; // as help shows them
        std::string help;
        std::size_t minArguments = 0;
        std::size_t maxArguments = 0; // words; the last may take the rest of the line
        std::function<void(const std::vector<std::string>&)> run;
    };

    DebugConsoleCommands(DebugConsoleUI& console, DebugConsoleSaveLoadManager& saves, DebugConsoleBugReport& report,
                         DebugRuntimeTools* tools = nullptr);

    // Runs one line; an unknown command or wrong arguments log an error and change nothing.
    void Run(std::string_view line);
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

} // namespace Test::DebugConsole
