#pragma once

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

namespace Vorek::ReactionConditionsEditor {

// Adds or replaces PlayerGender on the VorekState entity; nothing without one.
class SetPlayerGenderAction final : public ILogicCommand {
public:
    explicit SetPlayerGenderAction(::GenderType playerGender) : playerGender(playerGender) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    ::GenderType playerGender;
};

} // namespace Vorek::ReactionConditionsEditor
