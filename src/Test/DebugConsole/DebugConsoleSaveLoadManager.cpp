/*
 * Handles the save manager's three buttons. Save hands the contexts to the save service under the
 * typed name, while Load reads no game state at all: it checks that a file of that name exists and
 * leaves the name in the preferences for a later start. Both empty their input field whatever the
 * outcome and answer through its placeholder. The button and field pointers must be set before
 * Start, which skips the buttons that are null.
 */
#include "Test/DebugConsole/DebugConsoleSaveLoadManager.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Services/SaveLoadService/SaveFiles.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Systems/LoadMainStateSystem.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Test::DebugConsole {

using Vorek::Platform::Engine::Debug;
using Vorek::Platform::Engine::Engine;
namespace SaveFiles = Vorek::Services::SaveLoadService::SaveFiles;

namespace {

// Takes the typed name and empties the field.
std::string TakeName(Vorek::Platform::UI::InputField* input)
{
    if (input == nullptr) return {};
    std::string name = input->text();
    input->text("");
    return name;
}

void Show(Vorek::Platform::Text::TextComponent* placeholder, std::string_view text)
{
    if (placeholder != nullptr) placeholder->text(text);
}

} // namespace

void DebugConsoleSaveLoadManager::Start()
{
    if (saveButton != nullptr) saveButton->AddOnClick([this] { Save(); });
    if (loadButton != nullptr) loadButton->AddOnClick([this] { Load(); });
    if (showSaves != nullptr) showSaves->AddOnClick([this] { ShowSaves(); });
}

void DebugConsoleSaveLoadManager::Save()
{
    const std::string name = TakeName(saveInput);
    // The name is tested before it reaches the service, as it becomes part of a file path. An
    // empty name is refused without a log line.
    if (!SaveFiles::IsPlainName(name) || contexts == nullptr) {
        if (!name.empty()) Debug::LogError(SaveFiles::RefusedNameText(name));
        Show(saveInputPlaceholder, "not saved");
        return;
    }
    Vorek::Services::SaveLoadService::SaveLoadService::Save(name, *contexts);
    Show(saveInputPlaceholder, "saved");
}

void DebugConsoleSaveLoadManager::Load()
{
    const std::string name = TakeName(loadInput);
    auto& engine = Engine::Current();
    // A save of that name may still be on its way to the disk.
    if (contexts != nullptr && contexts->services->hasSaveLoadService()) {
        // The cast reaches WaitUntilWritten on the concrete service; any other implementation is
        // not waited for.
        if (auto* service = dynamic_cast<Vorek::Services::SaveLoadService::SaveLoadService*>(
                contexts->services->saveLoadService().Value.get()))
            service->WaitUntilWritten();
    }
    std::error_code error;
    // The name test comes first, so no path is built from a refused name. With the error code a
    // failed lookup gives false instead of throwing, and reads as a missing save.
    if (!SaveFiles::IsPlainName(name) ||
        !std::filesystem::is_regular_file(SaveFiles::FileOf(engine.persistentDataPath(), name), error)) {
        Show(loadInputPlaceholder, "dont exist");
        return;
    }
    auto& preferences = engine.preferences();
    preferences.SetString(Vorek::Systems::LoadMainStateSystem::LoadDebugSaveKey, name);
    if (!preferences.Save()) Debug::LogError("Could not write the preferences: the save is not armed.");
    Show(loadInputPlaceholder, "loaded");
}

void DebugConsoleSaveLoadManager::ShowSaves()
{
    const auto folder = SaveFiles::Folder(Engine::Current().persistentDataPath());
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.push_back(entry.path());
    // A directory is iterated in no set order, so the paths are sorted to keep the list stable.
    std::sort(files.begin(), files.end());
    std::string names;
    for (const auto& file : files) {
        const std::string fileName = file.filename().string();
        Debug::Log(file.string() + "; " + fileName);
        // The name is cut at its first dot, so "a.b.c" is listed as "a"; without a dot the whole
        // name stays.
        names.append(fileName.substr(0, fileName.find('.'))).append("\n");
    }
    Debug::Log("All saves: ");
    Debug::Log(names);
}

} // namespace Test::DebugConsole
