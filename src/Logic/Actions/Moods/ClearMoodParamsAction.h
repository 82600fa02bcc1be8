#pragma once

#include "Logic/ILogicCommand.h"

namespace Vorek::ReactionConditionsEditor {

// Clears Vorek's mood values. With a VorekState entity: sends PointsOnClearEvent
// (the running main script's id, or "", with the Love and Shark values before the
// reset; an absent parameter counts 0), sets Love and Shark to 0 where present, and
// destroys at once every calculations entity with ParamsDelta (the mood bars'
// pending animations), then gives every mood bar (OutscreenGraffiti) the text of
// MoodParamsBarSystem.BarText for the value 0: its localized name, ": " and 0 (with
// no localization registered the texts stay).
class ClearMoodParamsAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

} // namespace Vorek::ReactionConditionsEditor
