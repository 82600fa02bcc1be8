#pragma once

#include "Logic/ILogicCommand.h"

// Starts Vorek's chorea: his head sequence becomes Chorea. Nothing without a
// VorekState entity.
class TriggerVorekChoreaAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};
