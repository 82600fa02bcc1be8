#include "Systems/LoadMainStateSystem.h"

#include "Platform/Engine/Engine.h"
#include "Services/SaveLoadService/SaveFiles.h"
#include "Services/SaveLoadService/SaveLoadService.h"

#include <string>

namespace Vorek::Systems {

void LoadMainStateSystem::Initialize()
{
    using Platform::Engine::Debug;
    using Services::SaveLoadService::SaveLoadService;
    auto& preferences = Platform::Engine::Engine::Current().preferences();
    const std::string debugSave = preferences.GetString(LoadDebugSaveKey);
    if (debugSave.empty()) {
        saveLoadService_.LoadState(contexts_, SaveLoadService::MainState);
        return;
    }

    Debug::Log(debugSave);
    if (Services::SaveLoadService::SaveFiles::IsPlainName(debugSave)) {
        saveLoadService_.LoadState(contexts_, debugSave);
    } else {
        // A name that could reach outside the saves folder is not read; the player's
        // own state is, so a bad key costs nothing.
        Debug::LogError(Services::SaveLoadService::SaveFiles::RefusedNameText(debugSave));
        saveLoadService_.LoadState(contexts_, SaveLoadService::MainState);
    }
    preferences.DeleteKey(LoadDebugSaveKey);
    if (!preferences.Save()) Debug::LogError("Could not write the preferences after reading the debug save.");
}

} // namespace Vorek::Systems
