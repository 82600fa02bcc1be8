#include "Logic/Actions/Graffiti/SceneGraffitiCommands.h"

#include "Configs/Configs.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/TagExtentions.h"
#include "Logic/ScriptGraphPriority.h"
#include "Services/UITextHud/UITextHudServices.h"
#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"
#include "Systems/RoomSystems/GraffitiPlaces/SetPlaceSystemBase.h"

#include <vector>

namespace Vorek::Logic::Actions::Graffiti {

namespace {

const Configs::RoomsConfig* RoomsOf(Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    if (!services.hasConfigsService() || !services.configsService().Value) return nullptr;
    return services.configsService().Value->RoomsConfig.get();
}

// The inscription logic of the kind attached to the entity holding `tag`; nothing for
// an empty tag or a kind without an asset.
void AttachLogic(Contexts& contexts, LogicConfigEntity& command, const std::string& tag, ::InscriptionScriptType type)
{
    if (tag.empty()) return;
    const Configs::RoomsConfig* rooms = RoomsOf(contexts);
    Configs::InscriptionScriptLogic* logic = rooms != nullptr ? rooms->GetInscriptionType(type) : nullptr;
    if (logic == nullptr) return;
    ::ActionTargetInfo target;
    target.TargetType = ::ActionTargetType::TagId;
    target.Tag = tag;
    Systems::LogicSystems::SetEntityLogicScriptActionSystem::ExecuteAction(
        contexts, target, logic->GetEntityScriptLogicRuntime(),
        command.hasActionsExecutionProcessDataId() ? command.actionsExecutionProcessDataId().Value : 0,
        Constants::LogicReactionsPriority::GetScriptGraphUserPriority(::ScriptGraphUserType::Object),
        Constants::LogicReactionsPriority::GetScriptGraphPriority(ScriptGraphPriority::Default),
        command.hasTriggeredObjectId() ? command.triggeredObjectId().Value : 0,
        command.hasExecuteActionsSystemHashCode() ? command.executeActionsSystemHashCode().HashCode : 0);
}

} // namespace

void ClearSceneGraffitiesAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    std::vector<GameEntity*> cleared;
    for (GameEntity* entity :
         game.GetGroup(GameMatcher::AnyOf({&GameMatcher::GraffitiText(), &GameMatcher::GyroHiddenGraffiti()}))
             .GetEntities())
        if (!entity->hasOutscreenGraffiti()) cleared.push_back(entity);
    for (GameEntity* entity : cleared) {
        entity->isDestructed(true);
        if (entity->hasTag()) entity->RemoveTag();
        if (entity->hasActionProcessingTag()) entity->RemoveActionProcessingTag();
    }
}

void SpawnGraffitiTextWithLogicAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    RoomsConfigEntity* place = ::ContextsExtensions::GetEntityWithPlaceId(*contexts.roomsConfig, pointId);
    if (place == nullptr) return;
    GameContext& game = *contexts.game;
    GameEntity& inscription = Systems::RoomSystems::SetPlaceSystemBase::CreateGraffitiLogic(game, *contexts.services,
                                                                                           *place);
    inscription.AddLocalizationKey(keyId);
    inscription.AddColorMapUnit(::ColorUnit::Text, false);
    if (!groupId.empty()) inscription.AddGroupId(groupId);
    if (!graffitiBatchInfo.empty()) inscription.AddGraffitiBatchInfo(graffitiBatchInfo);
    if (!tagId.empty()) Extentions::TagExtentions::TakeOverTag(game, inscription, tagId);
    inscription.isGraffitiText(true);
    inscription.ReplaceText(Services::UITextHud::Localize(contexts, keyId));
    AttachLogic(contexts, commandContainer, tagId, scriptType);
}

void SpawnGyroHiddenGraffiti::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity& entity = contexts.game->CreateEntity();
    entity.AddGyroHiddenGraffiti(key, tag, placeId, type);
    entity.AddPoolObjectSamplePath(ViewPath);
    entity.isSavableEntity(true);
}

} // namespace Vorek::Logic::Actions::Graffiti
