/*
 * Runs two independent checks at start, one for the settings menu entity in the game context and
 * one for the language key in the preferences, and fills in just what is absent. What a save or an
 * earlier run left is kept.
 */
#include "Systems/InitializeSettingsSystem.h"

#include "Contexts/Contexts.h"
#include "Services/Localization/Language.h"
#include "Services/Settings.h"

#include <algorithm>
#include <string>

namespace Vorek::Systems {

namespace {

constexpr int settingsSortingOrder = 179;
constexpr const char* settingsViewPath = "SettingsView";

} // namespace

InitializeSettingsSystem::InitializeSettingsSystem(Contexts& contexts)
    : contexts_(contexts),
      russianSystemLanguages_{Platform::Engine::SystemLanguage::Russian, Platform::Engine::SystemLanguage::Belarusian}
{
}

void InitializeSettingsSystem::Initialize()
{
    using Platform::Engine::Engine;

    GameContext& game = *contexts_.game;
    if (!game.hasSettingsMenu()) {
        Platform::Engine::Debug::Log("New settings entity");
        GameEntity& entity = game.CreateEntity();
        entity.AddSettingsMenu(SettingsState::None, false, false);
        entity.AddSortingGroupMember(settingsSortingOrder);
        entity.AddOrderInLayer(0, 0);
        entity.AddPoolObjectSamplePath(settingsViewPath);
        entity.isSavableEntity(true);
        entity.isIgnoredByInputSystem(true);
    }

    Engine& engine = Engine::Current();
    // The test is for the key, not its value, so a language stored earlier outlasts a change of
    // the device language.
    if (!engine.preferences().HasKey(std::string(Settings::LanguageKey))) {
        // A Belarusian device gives Russian, a German one English.
        const bool russian = std::find(russianSystemLanguages_.begin(), russianSystemLanguages_.end(),
                                       engine.systemLanguage()) != russianSystemLanguages_.end();
        Settings::SetLanguage(russian ? Language::Russian : Language::English);
    }
}

} // namespace Vorek::Systems
