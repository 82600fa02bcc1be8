#pragma once

#include "Platform/Ecs/Systems.h"
#include "Services/SaveLoadService/ISaveLoadService.h"

class Contexts;

namespace Vorek::Systems {

// At start, loads the state named by the preference "LoadDebugSave" once (then
// deletes the key), else the main state "MainState". Runs before the service
// registry, so it is handed the save service directly.
class LoadMainStateSystem final : public Platform::Ecs::IInitializeSystem {
public:
    static constexpr const char* LoadDebugSaveKey = "LoadDebugSave";

    LoadMainStateSystem(Contexts& contexts, Services::SaveLoadService::ISaveLoadService& saveLoadService)
        : contexts_(contexts), saveLoadService_(saveLoadService)
    {
    }

    void Initialize() override;

private:
    Contexts& contexts_;
    Services::SaveLoadService::ISaveLoadService& saveLoadService_;
};

} // namespace Vorek::Systems
