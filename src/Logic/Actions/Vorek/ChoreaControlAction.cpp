/*
 * Starts a chorea video entity or ends those that exist, as one flag decides. The UnsavableId
 * given at the start links the two paths: sounds that carry it as their parent id are the ones the
 * stop path finds and silences.
 */
#include "Logic/Actions/Vorek/ChoreaControlAction.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Platform/Engine/Engine.h"

#include <vector>

namespace Vorek::ReactionConditionsEditor {

namespace {

constexpr int ChoreaSortingGroup = 22;

} // namespace

void ChoreaControlAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (stopAction) {
        for (GameEntity* video : game.GetGroup(GameMatcher::ChoreaVideo()).GetEntities()) {
            video->isDestructed(true);
            // Without an id there is nothing to look sounds up by, so the video is only flagged.
            if (!video->hasUnsavableId()) continue;
            // The result is copied into a vector, so the loop does not depend on the lookup's own
            // storage while it sets flags.
            const std::vector<GameEntity*> sounds =
                ContextsExtensions::GetEntitiesWithUnsavableParentId(game, video->unsavableId().Value).ToVector();
            for (GameEntity* sound : sounds) sound->isStopSound(true);
        }
        return;
    }

    Platform::Engine::Debug::Log("Chorea played");
    GameEntity& chorea = game.CreateEntity();
    chorea.isBindToCameraPosition(true);
    chorea.AddChoreaVideo(existTime);
    chorea.AddPosition({0.0f, 0.0f, 0.0f});
    chorea.AddSortingGroupMember(ChoreaSortingGroup);
    chorea.AddOrderInLayer(0, 0);
    chorea.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(*contexts.services));
    chorea.isSavableEntity(true);
    if (!tagId.empty()) Extentions::TagExtentions::TakeOverTag(game, chorea, tagId);
}

} // namespace Vorek::ReactionConditionsEditor
