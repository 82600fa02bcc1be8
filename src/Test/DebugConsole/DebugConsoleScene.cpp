/*
 * Builds the debug console as a tree of scene objects under one root and wires it by hand. Each
 * control is created as a named child, and its address is stored in the field of the part that
 * uses it. The parts hold plain pointers to each other, to the contexts and to services of the
 * bindings, so all of these must outlive the console. The fields have to be filled before the
 * engine calls Start on the parts, since that is where the console and the save manager bind their
 * buttons.
 */
#include "Test/DebugConsole/DebugConsoleScene.h"

#include "Installers/GameBindings.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Test/DebugConsole/DebugConsoleBugReport.h"
#include "Test/DebugConsole/DebugConsoleCommands.h"
#include "Test/DebugConsole/DebugConsoleSaveLoadManager.h"
#include "Test/DebugConsole/DebugConsoleUI.h"
#include "Test/DebugRuntimeTools/DebugRuntimeTools.h"

namespace Test::DebugConsole {

using Vorek::Platform::Engine::SceneObject;
namespace UI = Vorek::Platform::UI;

namespace {

// Creates a child object with a single part on it and returns that part, so a control takes one
// line to make and its address can be stored directly.
template <class Part>
Part& Child(SceneObject& parent, const char* name)
{
    return Vorek::Platform::Engine::Objects().CreateChild(parent.transform(), name).AddPart<Part>();
}

} // namespace

std::unique_ptr<DebugConsoleCommands> BuildDebugConsole(Vorek::Platform::Engine::Scene& scene, Contexts& contexts,
                                                        Vorek::Installers::GameBindings& bindings)
{
    SceneObject& root = scene.CreateObject("DebugConsole");
    auto& console = root.AddPart<DebugConsoleUI>();
    SceneObject& panel = Vorek::Platform::Engine::Objects().CreateChild(root.transform(), "Console");
    console.console = &panel;
    console.text = &Child<Vorek::Platform::Text::TextComponent>(panel, "Log");
    console.text->richText(true);
    // The toggle button hangs from the root and not from the panel: Start hides the panel, and the
    // button has to stay visible to bring it back.
    console.consoleButton = &Child<UI::Button>(root, "ConsoleButton");
    console.consoleButtonImage = &console.consoleButton->sceneObject().AddPart<UI::Image>();
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it convert to that type. Each entry holds the address of a console
    // field, so the assignment in the loop fills the field itself.
    for (auto [field, name] : {std::pair{&console.restartButton, "Restart"}, {&console.showLog, "ShowLog"},
                               {&console.speed1, "Speed1"}, {&console.speed3, "Speed3"}, {&console.speed10, "Speed10"},
                               {&console.notificationFactorButton, "NotificationFactor"},
                               {&console.scriptState, "ScriptState"}, {&console.skipIntervalPause, "SkipIntervalPause"},
                               {&console.setMoodPoints, "SetMoodPoints"}, {&console.SetLanguageButton, "SetLanguage"},
                               {&console.openBugReport, "OpenBugReport"}, {&console.test1, "Test1"},
                               {&console.test2, "Test2"}, {&console.test3, "Test3"}}) {
        *field = &Child<UI::Button>(panel, name);
    }
    console.notificationFactor = &Child<UI::InputField>(panel, "NotificationFactorInput");
    console.love = &Child<UI::InputField>(panel, "Love");
    console.shark = &Child<UI::InputField>(panel, "Shark");
    console.languages = &Child<UI::Dropdown>(panel, "Languages");
    // The order matters: SetLanguage turns the chosen entry into a language by adding one to its
    // position.
    console.languages->options = {"Russian", "English"};
    console.contexts = &contexts;
    console.routines = bindings.coroutineManager;
    console.remoteConfig = bindings.remoteConfigService.get();

    SceneObject& reportPanel = Vorek::Platform::Engine::Objects().CreateChild(root.transform(), "BugReport");
    auto& report = reportPanel.AddPart<DebugConsoleBugReport>();
    report.email = &Child<UI::InputField>(reportPanel, "Email");
    report.comment = &Child<UI::InputField>(reportPanel, "Comment");
    report.sendComment = &Child<UI::Button>(reportPanel, "Send");
    report.closeButton = &Child<UI::Button>(reportPanel, "Close");
    report.bot = bindings.botRequests.get();
    // The state is fetched when the report asks for it, not now. The lambda keeps its own copy of
    // the service pointer but only a reference to the contexts; without a service it gives an
    // empty byte vector.
    report.currentState = [service = bindings.saveLoadService, &contexts] {
        return service ? service->GetDebugSaves(contexts) : std::vector<std::uint8_t>();
    };
    console.bugReport = &report;

    SceneObject& savesObject = Vorek::Platform::Engine::Objects().CreateChild(root.transform(), "SaveLoadManager");
    auto& saves = savesObject.AddPart<DebugConsoleSaveLoadManager>();
    saves.contexts = &contexts;
    saves.saveInput = &Child<UI::InputField>(savesObject, "SaveInput");
    saves.saveInputPlaceholder = &Child<Vorek::Platform::Text::TextComponent>(savesObject, "SavePlaceholder");
    saves.saveButton = &Child<UI::Button>(savesObject, "Save");
    saves.loadInput = &Child<UI::InputField>(savesObject, "LoadInput");
    saves.loadInputPlaceholder = &Child<Vorek::Platform::Text::TextComponent>(savesObject, "LoadPlaceholder");
    saves.loadButton = &Child<UI::Button>(savesObject, "Load");
    saves.showSaves = &Child<UI::Button>(savesObject, "ShowSaves");

    auto& tools = Vorek::Platform::Engine::Objects().CreateChild(root.transform(), "DebugRuntimeTools")
                      .AddPart<DebugRuntimeTools>();
    tools.contexts = &contexts;

    // The caller owns the commands, while the parts they are built from stay with the scene's
    // objects.
    return std::make_unique<DebugConsoleCommands>(console, saves, report, &tools);
}

} // namespace Test::DebugConsole
