/*
 * Stops, re-fires or creates face flashes, testing for the three cases in that order. A new flash
 * gets a drawn delay, its sequence settings and an UnsavableId, by which the stop path later finds
 * its sounds. An endless flash also makes sure that a blackout is up before the flash itself is
 * created.
 */
#include "Logic/Actions/Vorek/FaceflashesControlAction.h"

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Configs.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Platform/Engine/Engine.h"

#include <vector>

namespace Vorek::ReactionConditionsEditor {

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
        // Only existing flashes are reset; with none up, this does nothing.
        for (GameEntity* flash : game.GetGroup(GameMatcher::FaceFlash()).GetEntities()) flash->ReplaceFaceFlash(0.0f, false);
        return;
    }
    // An endless flash fires after one second every time; the shared command keeps its
    // authored range.
    const float fromTime = IsInfinite ? 1.0f : minTime;
    // Equal ends make the draw below give exactly 1. With minTime 2 and maxTime 5, a flash that is
    // not endless gets a delay between 2 and 5.
    const float toTime = IsInfinite ? 1.0f : maxTime;

    ServicesContext& services = *contexts.services;
    // A borrowed pointer, null when the service or its value is missing; both uses below check for
    // that.
    const Configs::Configs* configs =
        services.hasConfigsService() && services.configsService().Value ? services.configsService().Value.get() : nullptr;
    // A blackout that is already up is left as it is, so repeated endless flashes do not stack
    // them.
    if (IsInfinite && !game.hasBlackout()) {
        GameEntity& blackout = game.CreateEntity();
        blackout.AddBlackout(2.0f, 0.0f, true);
        blackout.AddFogTextureIndex(1);
        blackout.AddColor(Platform::Engine::Color::black());
        blackout.AddPosition({0.0f, 0.0f, 0.0f});
        blackout.isBindToCameraPosition(true);
        blackout.AddOrderInLayer(0, 0);
        blackout.AddSortingGroupMember(Constants::SortingOrder::Blackout);
        // Without a rooms config the blackout entity is still created, with a null sample.
        blackout.AddPoolObjectSample(configs != nullptr && configs->RoomsConfig ? configs->RoomsConfig->BlackoutView
                                                                                 : nullptr,
                                     nullptr);
        blackout.AddSizeScaleAnchor(Platform::Engine::Vector2{1.0f, 1.0f});
    }

    const Configs::FaceFlashesConfig* config = configs != nullptr ? configs->FaceFlashesConfig.get() : nullptr;
    // Without a flashes config the interval is 0, and the flash is still created. The same value
    // fills two fields of the sequence.
    const float changeTime = config != nullptr ? config->GetChangeTime(layersChangeTime) : 0.0f;

    GameEntity& flash = game.CreateEntity();
    flash.AddFaceFlash(Platform::Engine::Engine::Current().random().Range(fromTime, toTime), false);
    flash.AddFaceFlashSequence(existTime, LayersCount, changeTime, changeTime, IsInfinite);
    flash.isBindToCameraPosition(true);
    flash.AddPosition({0.0f, 0.0f, 0.0f});
    flash.AddSortingGroupMember(Constants::SortingOrder::FaceFlashes);
    flash.AddOrderInLayer(0, 0);
    flash.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    flash.isSavableEntity(true);
    if (!tagId.empty()) Extentions::TagExtentions::TakeOverTag(game, flash, tagId);
}

} // namespace Vorek::ReactionConditionsEditor
