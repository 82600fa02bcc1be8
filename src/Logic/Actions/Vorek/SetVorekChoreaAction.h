#pragma once

#include "Logic/ILogicCommand.h"

// Starts (or restarts) Vorek's chorea countdown: VorekChoreaCondition on the
// VorekState entity with CurrentActions 0 and ChoreaCountActions drawn from
// [min, max) (min = max gives min). Nothing (and no draw) without a VorekState entity.
class SetVorekChoreaAction final : public ILogicCommand {
public:
    SetVorekChoreaAction(int min, int max) : min(min), max(max) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    int min;
    int max;
};
