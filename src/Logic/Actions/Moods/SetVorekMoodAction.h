#pragma once

#include "Logic/ILogicCommand.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"

namespace Vorek::ReactionConditionsEditor {

// Gives the VorekState entity the mood: every mood flag goes, then the one vorekMood
// names comes (none for None). Nothing without a VorekState entity.
class SetVorekMoodAction final : public ILogicCommand {
public:
    explicit SetVorekMoodAction(::VorekMood vorekMood) : vorekMood(vorekMood) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    ::VorekMood vorekMood;
};

} // namespace Vorek::ReactionConditionsEditor
