#pragma once

#include "Logic/ILogicCommand.h"

// Takes Vorek out of every room: removes CurrentVorekRoom and then SomethingHereEvent
// from the VorekState entity, each when present. Nothing without a VorekState entity.
class RemoveVorekAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};
