/*
 * Turns each selected command into a new game entity that asks for a place for an inscription.
 * Execute reads the language, looks up the measured shape of the text for it, then copies the
 * shape, the wished location, the tags and the text onto the request. A missing measurement or
 * localization service does not stop the request from being made.
 */
#include "Systems/LogicSystems/Actions/SpawnGraffitiTextActionSystem.h"

#include "Configs/Configs.h"
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"

#include <stdexcept>

namespace Vorek::Systems::LogicSystems {

using Configs::Rooms::Graffiti::GraffitiTextPlaceInfo;

// The text config is held through a shared pointer of its own, so it stays alive independently of
// the configs object.
SpawnGraffitiTextActionSystem::SpawnGraffitiTextActionSystem(Contexts& contexts, const Configs::Configs& configs)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::SpawnGraffitiTextAction()}))),
      graffitiTextConfig_(configs.GraffitiTextConfig)
{
}

void SpawnGraffitiTextActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        ServicesContext& services = *contexts_.services;
        const ::ILocalization* localization =
            services.hasLocalization() ? services.localization().Value.get() : nullptr;

        const auto& action = command->spawnGraffitiTextAction();
        // Read once per command and used for both the measurement and the localized text, so the
        // two belong to the same language.
        const ::Vorek::Language language = ::Vorek::Settings::Language();
        // Keeps its default values when there is no config or no entry for this key and language,
        // so the four shape components below are added in either case.
        GraffitiTextPlaceInfo shape;
        if (graffitiTextConfig_)
            if (const auto measured = graffitiTextConfig_->GetTextPlaceInfo(language, action.Key)) shape = *measured;

        GameEntity& request = contexts_.game->CreateEntity();
        request.AddCharacters(shape.Characters);
        request.AddMaxCharactersInWord(shape.MaxCharactersInWord);
        request.AddWords(shape.Words);
        request.AddLineBreaks(shape.LineBreaks);
        // Room, place and tags are optional. An empty value adds no component, so the presence of
        // the component tells whether the action asked for it.
        if (!action.AtRoom.empty()) request.AddRoomId(action.AtRoom);
        if (!action.AtPoint.empty()) request.AddGraffitiPlaceId(action.AtPoint);
        if (!action.Tag.empty()) request.AddMarkAsTag(action.Tag);
        if (!action.ProcessingTag.empty()) request.AddMarkAsActionProcessingTag(action.ProcessingTag);
        if (localization == nullptr)
            // Without the service the story still runs: the inscription shows its key.
            Platform::Engine::Debug::LogError("No localization service: the text " + action.Key + " shows its key");
        request.AddText(localization != nullptr ? localization->Get(action.Key, language) : action.Key);
        request.AddLocalizationKey(action.Key);
        request.GetGraffitiPlace(true);
        // The batch id is copied from the command, so the request still knows its batch without a
        // link back to the command.
        if (command->hasGraffitiBatchInfo()) request.AddGraffitiBatchInfo(command->graffitiBatchInfo().GraffitiBatchId);
    }
}

} // namespace Vorek::Systems::LogicSystems
