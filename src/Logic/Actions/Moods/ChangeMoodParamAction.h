#pragma once

#include "Logic/ILogicCommand.h"

namespace Vorek::ReactionConditionsEditor {

// Asks the mood systems to change one of Vorek's mood parameters: creates a
// logicConfig entity with ChangeMoodParamCommand (value, the parameter's game
// component index, the VorekState entity's UnsavableId, which it is given first when
// it has none). Nothing without a VorekState entity.
class ChangeMoodParamAction final : public ILogicCommand {
public:
    ChangeMoodParamAction(float value, int componentId) : value(value), componentId(componentId) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    float value;
    int componentId;
};

} // namespace Vorek::ReactionConditionsEditor
