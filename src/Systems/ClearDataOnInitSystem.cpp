/*
 * Wipes the saved states once at start when a preference asks for it: the folder goes first, then
 * the two keys, then the preferences are written.
 */
#include "Systems/ClearDataOnInitSystem.h"

#include "Platform/Engine/Engine.h"
#include "Services/SaveLoadService/SaveFiles.h"
#include "Systems/LoadMainStateSystem.h"

#include <filesystem>
#include <system_error>

namespace Vorek::Systems {

void ClearDataOnInitSystem::Initialize()
{
    using Platform::Engine::Debug;
    auto& engine = Platform::Engine::Engine::Current();
    auto& preferences = engine.preferences();
    // An absent key reads as 0, so an ordinary start ends here.
    if (preferences.GetInt(ClearDataOnNextInitKey, 0) != 1) return;

    const std::filesystem::path folder = Services::SaveLoadService::SaveFiles::Folder(engine.persistentDataPath());
    std::error_code error;
    // With an error_code this overload reports a file-system failure instead of throwing, and a
    // folder that does not exist is no error. The keys below go even after a failure, so the wipe
    // is not tried again at the next start.
    std::filesystem::remove_all(folder, error);
    if (error) Debug::LogError("Could not delete the saves folder '" + folder.string() + "': " + error.message() + ".");

    preferences.DeleteKey(ClearDataOnNextInitKey);
    preferences.DeleteKey(LoadMainStateSystem::LoadDebugSaveKey);
    // Written at once: a start that ends early must not wipe again the saves made after it.
    if (!preferences.Save()) Debug::LogError("Could not write the preferences after clearing the saves.");
}

} // namespace Vorek::Systems
