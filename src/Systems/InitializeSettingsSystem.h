#pragma once

#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Engine.h"

#include <vector>

class Contexts;

namespace Vorek::Systems {

// At start: makes the settings menu's savable entity when the save did not bring
// one, and picks the language the first time the game runs.
class InitializeSettingsSystem final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeSettingsSystem(Contexts& contexts);

    void Initialize() override;

private:
    Contexts& contexts_;
    // The device languages that start the game in Russian; any other starts it in English.
    std::vector<Platform::Engine::SystemLanguage> russianSystemLanguages_;
};

} // namespace Vorek::Systems
