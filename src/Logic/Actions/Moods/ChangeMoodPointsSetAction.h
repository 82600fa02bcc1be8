#pragma once

#include "Logic/ILogicCommand.h"

#include <string>

namespace Vorek::ReactionConditionsEditor {

// Replaces the unique MoodPoints of the calculations context with a copy of the
// named set of the mood points configuration; a name it lacks (or no configuration)
// gives a set of zeros.
class ChangeMoodPointsSetAction final : public ILogicCommand {
public:
    explicit ChangeMoodPointsSetAction(std::string setName) : setName(std::move(setName)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string setName;
};

} // namespace Vorek::ReactionConditionsEditor
