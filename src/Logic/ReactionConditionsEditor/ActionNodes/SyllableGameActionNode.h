#pragma once

// Field "Key" (string, the localization key of the word-part text); builds
// SetSyllableGameAction(Key).

#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>

namespace Vorek::ReactionConditionsEditor {

class SetSyllableGameActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set syllable game: " + Key; }

    std::string Key;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

} // namespace Vorek::ReactionConditionsEditor
