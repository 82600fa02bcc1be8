#pragma once

// Starts a syllable game from the story: reads the localized text of `key` in the
// settings language as a word-part text and creates a game entity with SyllableGame
// (no attempts made, 3 allowed, the text, nothing assembled, the parts), a fresh
// UnsavableId and SavableEntity. It logs "Empty key for syllable game", or "Empty
// source for key: " followed by the key, and starts nothing when the key or its text
// is empty; a text that is not a word-part text is logged with the key and the
// faulty element, and starts nothing. The game has no LocalizationKey.

#include "Logic/ILogicCommand.h"

#include <string>

namespace Vorek::Logic::Actions::MiniGames {

class SetSyllableGameAction final : public ILogicCommand {
public:
    static constexpr int Attempts = 3;

    explicit SetSyllableGameAction(std::string key) : Key(std::move(key)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string Key;
};

} // namespace Vorek::Logic::Actions::MiniGames
