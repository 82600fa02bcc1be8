#pragma once

// The HUD text commands that self-controlled nodes and story nodes build: a HUD text
// with inscription logic, and the clearing of every HUD text.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <string>

namespace Vorek::ReactionConditionsEditor {

// A HUD text (ShowHudTextActionSystem::CreateHudText) with the group, the 25th-frame
// key and the inscription logic of scriptType attached; an empty tag takes the key.
class ShowHudTextWithLogicAction final : public ILogicCommand {
public:
    ShowHudTextWithLogicAction(::InscriptionScriptType scriptType, std::string textKey, bool isInteractable,
                               std::string tagId, std::string graffitiBatchId, std::string processingTag,
                               std::string groupId, std::string text25Key)
        : textKey(std::move(textKey)),
          text25key(std::move(text25Key)),
          isInteractable(isInteractable),
          tagId(tagId.empty() ? this->textKey : std::move(tagId)),
          graffitiBatchId(std::move(graffitiBatchId)),
          processingTag(std::move(processingTag)),
          scriptType(scriptType),
          groupId(std::move(groupId))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string textKey;
    const std::string text25key;
    const bool isInteractable;
    const std::string tagId;
    const std::string graffitiBatchId;
    const std::string processingTag;
    const ::InscriptionScriptType scriptType;
    const std::string groupId;
};

// Every HUD text goes (ClearHudAnimationActionSystem::ExecuteAction).
class ClearHudAnimationActionExecute final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

} // namespace Vorek::ReactionConditionsEditor
