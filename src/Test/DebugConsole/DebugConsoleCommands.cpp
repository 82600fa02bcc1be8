/*
 * Turns a typed line into a call on the debug console, its save manager, its bug reporter or the
 * runtime tools. The constructor fills a table of commands, each with its argument limits and a
 * function; Run splits the line, finds the entry by name, checks the argument count and calls the
 * function. Many functions write their arguments into the input fields of the panel and then call
 * the method behind its button, so a typed command and a press take the same path.
 */
#include "Test/DebugConsole/DebugConsoleCommands.h"

#include "Platform/Core/PrintableText.h"
#include "Platform/Engine/Engine.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Test/DebugConsole/DebugConsoleBugReport.h"
#include "Test/DebugConsole/DebugConsoleSaveLoadManager.h"
#include "Test/DebugConsole/DebugConsoleUI.h"
#include "Test/DebugRuntimeTools/DebugRuntimeTools.h"

namespace Test::DebugConsole {

using Vorek::Platform::Engine::Debug;

namespace {

void Type(Vorek::Platform::UI::InputField* field, const std::string& text)
{
    // A panel without this field is accepted; the text is then dropped and the caller goes on.
    if (field != nullptr) field->text(text);
}

// Words separated by blanks; with `words` set, the last one takes the rest of the line.
std::vector<std::string> Split(std::string_view line, std::size_t words)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size()) break;
        // The last allowed word keeps its inner blanks: with a limit of 3, "report - It broke
        // here" gives "report", "-" and "It broke here". A limit of 0 never gets here, so it means
        // no limit.
        if (words != 0 && parts.size() + 1 == words) {
            std::string_view rest = line.substr(at);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
                rest.remove_suffix(1);
            parts.emplace_back(rest);
            break;
        }
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        parts.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return parts;
}

} // namespace

DebugConsoleCommands::DebugConsoleCommands(DebugConsoleUI& console, DebugConsoleSaveLoadManager& saves,
                                           DebugConsoleBugReport& report, DebugRuntimeTools* tools)
{
    // The functions keep references to the console, the saves and the report, and a pointer to the
    // tools, so these must all outlive this object. The two numbers are the least and the most
    // arguments, not counting the name.
    auto add = [this](std::string name, std::string arguments, std::string help, std::size_t min, std::size_t max,
                      std::function<void(const std::vector<std::string>&)> run) {
        commands_.push_back(Command{std::move(name), std::move(arguments), std::move(help), min, max, std::move(run)});
    };
    // The table is read when the command runs, so entries added further down are listed too. The
    // function holds this object's address, so a copied or moved object would still list the
    // commands of the first one.
    add("help", "", "lists the commands", 0, 0, [this](const auto&) {
        for (const auto& command : commands_) {
            Debug::Log(command.name + (command.arguments.empty() ? "" : " " + command.arguments) + ": " + command.help);
        }
    });
    add("console", "", "shows or hides the console panel", 0, 0, [&console](const auto&) { console.ToggleConsole(); });
    add("speed", "1|3|10", "sets the time scale", 1, 1, [&console](const auto& args) {
        // The text itself is compared, so only these three spellings reach the number conversion;
        // "10.0" or "fast" ends in the error message instead of an exception.
        if (args[0] == "1" || args[0] == "3" || args[0] == "10") console.SetSpeed(std::stof(args[0]));
        else Debug::LogError("speed takes 1, 3 or 10");
    });
    add("notifications", "FACTOR", "sets the notification time factor", 1, 1, [&console](const auto& args) {
        Type(console.notificationFactor, args[0]);
        console.SetNotificationFactor();
    });
    add("state", "", "copies the script state to the clipboard and logs it", 0, 0,
        [&console](const auto&) { console.CopyScriptState(); });
    add("skip-pause", "", "ends the interval pauses now", 0, 0, [&console](const auto&) { console.SkipIntervalPause(); });
    add("mood", "LOVE SHARK", "sets the character's mood points", 2, 2, [&console](const auto& args) {
        Type(console.love, args[0]);
        Type(console.shark, args[1]);
        console.SetMoodPoints();
    });
    add("language", "1|2", "sets the language (1 Russian, 2 English)", 1, 1, [&console](const auto& args) {
        if (args[0] != "1" && args[0] != "2") {
            Debug::LogError("language takes 1 (Russian) or 2 (English)");
            return;
        }
        // The dropdown counts from 0 while the command counts from 1: "1" selects entry 0 and "2"
        // entry 1.
        if (console.languages != nullptr) console.languages->value = args[0] == "1" ? 0 : 1;
        console.SetLanguage();
    });
    add("remote", "", "logs the remote configuration's hasBanner", 0, 0,
        [&console](const auto&) { console.ProbeRemoteConfig(); });
    add("restart", "", "wipes the saves at the next start and quits", 0, 0,
        [&console](const auto&) { console.Restart(); });
    add("save", "NAME", "saves the state under a name", 1, 1, [&saves](const auto& args) {
        Type(saves.saveInput, args[0]);
        saves.Save();
    });
    add("load", "NAME", "loads a named save at the next start", 1, 1, [&saves](const auto& args) {
        Type(saves.loadInput, args[0]);
        saves.Load();
    });
    add("saves", "", "lists the saves", 0, 0, [&saves](const auto&) { saves.ShowSaves(); });
    add("report", "EMAIL|- [COMMENT]", "sends a bug report with the state and the errors", 1, 2,
        [&report](const auto& args) {
            // The address comes first and cannot be left out, so "-" stands for an empty one. Both
            // fields are written each time, so a comment left from an earlier report is not sent
            // again.
            Type(report.email, args[0] == "-" ? std::string() : args[0]);
            Type(report.comment, args.size() > 1 ? args[1] : std::string());
            report.Send();
        });
    // Without runtime tools "debug" is never registered, so help does not list it and Run reports
    // it as unknown.
    if (tools == nullptr) return;
    add("debug", "OPERATION [ARGS]", "runs an operation of the runtime tools (debug help lists them)", 1, 2,
        [tools](const auto& args) {
            if (args[0] == "help") {
                for (const auto& operation : tools->operations())
                    Debug::Log("debug " + operation.name + (operation.arguments.empty() ? "" : " " + operation.arguments));
                return;
            }
            // Run leaves everything after the operation in one argument, which is split again here
            // without a limit: "debug OP A B" arrives as "OP" and "A B" and is passed on as OP
            // with "A" and "B".
            tools->Run(args[0], args.size() > 1 ? Split(args[1], 0) : std::vector<std::string>());
        });
}

void DebugConsoleCommands::Run(std::string_view line)
{
    const auto words = Split(line, 0);
    // A line of blanks does nothing and logs nothing.
    if (words.empty()) return;
    const std::string name = words[0];
    for (const auto& command : commands_) {
        if (command.name != name) continue;
        // The limit counts the name too, hence the added 1. A command without arguments is split
        // without a limit so that surplus words show up: "help me" leaves one argument and is
        // refused, while a limit of 1 would take the whole line as the name and let it run. For
        // the other commands surplus words join the last argument, so "save a b" saves under "a
        // b".
        auto args = Split(line, command.maxArguments == 0 ? 0 : command.maxArguments + 1);
        // The first element is the command's name; it exists because the line was found not to be
        // blank.
        args.erase(args.begin());
        if (args.size() < command.minArguments || args.size() > command.maxArguments) {
            Debug::LogError("usage: " + command.name + " " + command.arguments);
            return;
        }
        command.run(args);
        return;
    }
    Debug::LogError("Unknown console command: " + Vorek::Platform::Core::PrintableText(name) + " (help lists them)");
}

} // namespace Test::DebugConsole
