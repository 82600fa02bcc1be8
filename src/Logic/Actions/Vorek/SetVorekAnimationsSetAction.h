#pragma once

#include "Logic/ILogicCommand.h"

#include <string>

// Switches Vorek to the named animation set of the sequences configuration: both
// CurrentHandsSet and CurrentHeadsSet take the name, the head sequence becomes one
// drawn from the set's heads (a running Chorea stays, and no head is drawn for it),
// then the hand sequence one drawn from the set's hands. An empty name does
// nothing; a name the configuration lacks logs an error naming it and leaves Vorek
// as he was. Nothing without a VorekState entity.
class SetVorekAnimationsSetAction final : public ILogicCommand {
public:
    explicit SetVorekAnimationsSetAction(std::string setName) : setName(std::move(setName)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string setName;
};
