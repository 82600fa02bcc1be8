/*
 * Builds a syllable game entity out of a localized text. Everything that can fail, from the key
 * check to the parsing, comes before CreateEntity, so a rejected text leaves no half-made game
 * behind.
 */
#include "Logic/Actions/MiniGames/SetSyllableGameAction.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITextHud/UITextHudServices.h"
#include "Views/Syllable/WordPartJsonInfo.h"

#include <memory>
#include <vector>

namespace Vorek::Logic::Actions::MiniGames {

void SetSyllableGameAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (Key.empty()) {
        Platform::Engine::Debug::LogError("Empty key for syllable game");
        return;
    }
    const std::string source = Services::UITextHud::Localize(contexts, Key);
    if (source.empty()) {
        Platform::Engine::Debug::LogError("Empty source for key: " + Key);
        return;
    }
    auto parts = std::make_shared<std::vector<std::shared_ptr<::WordPart>>>();
    try {
        // Each part is copied into its own shared object, so the game does not depend on the
        // parsed result. An error thrown midway discards the parts collected so far, because the
        // list is still local.
        for (const ::WordPart& part : Views::Syllable::ReadWordParts(source, Key))
            parts->push_back(std::make_shared<::WordPart>(part));
    } catch (const Views::Syllable::WordPartTextError& error) {
        Platform::Engine::Debug::LogError(error.what());
        return;
    }
    GameEntity& game = contexts.game->CreateEntity();
    game.AddSyllableGame(0, Attempts, source, std::make_shared<std::vector<int>>(), parts);
    ReactionsLogicExtentions::EnsureUnsavableId(game, *contexts.services);
    game.isSavableEntity(true);
}

} // namespace Vorek::Logic::Actions::MiniGames
