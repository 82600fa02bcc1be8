/*
 * Creates one HUD text entity for each selected command. Execute only gathers the values from the
 * command; CreateHudText does the building and is static, so the same kind of text can be made
 * without a command or an instance of the system. Tags are handed over last, once the entity has
 * its other components.
 */
#include "Systems/LogicSystems/Actions/ShowHudTextActionSystem.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Services/UITextHud/UITextHudServices.h"

namespace Vorek::Systems::LogicSystems {

ShowHudTextActionSystem::ShowHudTextActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::ShowHudTextAction()})))
{
}

void ShowHudTextActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        // CreateHudText takes its strings by reference, so the action is copied first: the strings
        // then stay valid whatever happens to the command's component while the entity is built
        // and tags change hands.
        const ShowHudTextAction action = command->showHudTextAction();
        // A command outside a batch passes an empty id, which makes CreateHudText leave
        // GraffitiBatchInfo off.
        const std::string batchId = command->hasGraffitiBatchInfo() ? command->graffitiBatchInfo().GraffitiBatchId : "";
        CreateHudText(contexts_, action.Text, action.IsInteractable, action.TagId, batchId, action.ProcessingTag);
    }
}

GameEntity& ShowHudTextActionSystem::CreateHudText(Contexts& contexts, const std::string& textKey,
                                                   bool isInteractable, const std::string& tagId,
                                                   const std::string& graffitiBatchId,
                                                   const std::string& processingTag)
{
    // Copied once, into the Text component, not into a string of its own first.
    const std::string& text = Services::UITextHud::LocalizedText(contexts, textKey);
    GameContext& game = *contexts.game;
    GameEntity& entity = game.CreateEntity();
    entity.AddText(text);
    entity.isInNeedView(true);
    entity.isUIText(true);
    entity.isSavableEntity(true);
    entity.isInteractable(isInteractable);
    entity.AddScale({1.0f, 1.0f, 1.0f});
    // The key is kept beside the localized text, because the key cannot be recovered from the
    // text.
    entity.AddLocalizationKey(textKey);
    entity.AddColor(Platform::Engine::Color::white());
    entity.AddColorMapUnit(::ColorUnit::Text, false);
    if (!graffitiBatchId.empty()) entity.AddGraffitiBatchInfo(graffitiBatchId);
    entity.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(*contexts.services));
    // With an empty tag no takeover is made, so present holders of tags are left as they are; the
    // same goes for the processing tag below.
    if (!tagId.empty()) Extentions::TagExtentions::TakeOverTag(game, entity, tagId);
    if (!processingTag.empty()) Extentions::TagExtentions::TakeOverActionProcessingTag(game, entity, processingTag);
    return entity;
}

} // namespace Vorek::Systems::LogicSystems
