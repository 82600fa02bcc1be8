#include "Logic/Actions/Vorek/FaceflashesControlAction.h"

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Platform/Engine/Engine.h"

#include <vector>

namespace Vorek::ReactionConditionsEditor {

namespace {

constexpr int FaceFlashSortingGroup = 11;

} // namespace

void FaceflashesControlAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (stopAction) {
        for (GameEntity* flash : game.GetGroup(GameMatcher::FaceFlash()).GetEntities()) {
            flash->isDestructed(true);
            if (!flash->hasUnsavableId()) continue;
            const std::vector<GameEntity*> sounds =
                ContextsExtensions::GetEntitiesWithUnsavableParentId(game, flash->unsavableId().Value).ToVector();
            for (GameEntity* sound : sounds) sound->isStopSound(true);
        }
        return;
    }
    if (executeAction) {
        for (GameEntity* flash : game.GetGroup(GameMatcher::FaceFlash()).GetEntities()) flash->ReplaceFaceFlash(0.0f, false);
        return;
    }
    if (IsInfinite) {
        minTime = 1.0f;
        maxTime = 1.0f;
    }

    ServicesContext& services = *contexts.services;
    const Configs::FaceFlashesConfig* config =
        services.hasConfigsService() && services.configsService().Value
            ? services.configsService().Value->FaceFlashesConfig.get()
            : nullptr;
    const float changeTime = config != nullptr ? config->GetChangeTime(layersChangeTime) : 0.0f;

    GameEntity& flash = game.CreateEntity();
    flash.AddFaceFlash(Platform::Engine::Engine::Current().random().Range(minTime, maxTime), false);
    flash.AddFaceFlashSequence(existTime, LayersCount, changeTime, changeTime, IsInfinite);
    flash.isBindToCameraPosition(true);
    flash.AddPosition({0.0f, 0.0f, 0.0f});
    flash.AddSortingGroupMember(FaceFlashSortingGroup);
    flash.AddOrderInLayer(0, 0);
    flash.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    flash.isSavableEntity(true);
    if (!tagId.empty()) Extentions::TagExtentions::TakeOverTag(game, flash, tagId);
}

} // namespace Vorek::ReactionConditionsEditor
