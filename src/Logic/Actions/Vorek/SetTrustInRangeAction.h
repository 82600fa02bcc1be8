#pragma once

#include "Logic/ILogicCommand.h"

namespace Vorek::ReactionConditionsEditor {

// Adds or replaces Trust on the VorekState entity with an integer drawn from
// [min, max): max itself never comes, and min = max gives min. Nothing (and no draw)
// without a VorekState entity.
class SetTrustInRangeAction final : public ILogicCommand {
public:
    SetTrustInRangeAction(int min, int max) : min(min), max(max) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    int min;
    int max;
};

} // namespace Vorek::ReactionConditionsEditor
