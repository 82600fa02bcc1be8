/*
 * Hangs new or rechecked body parts under a parent and sets their draw level. BodyPartQueries
 * supplies the candidate parents for a part's type, and the hierarchy register makes the binding.
 */
#include "Animations/BodyParts/SetBodyPartParentsSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IHierarchyRegister.h"
#include "Services/ServicesContext.h"

namespace Vorek::Animations::BodyParts {

SetBodyPartParentsSystem::SetBodyPartParentsSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void SetBodyPartParentsSystem::Execute()
{
    GameContext& game = *contexts_.game;
    auto& parts = game.GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::BodyPartViewId()})
                                    .AnyOf({&GameMatcher::NewBodyPart(), &GameMatcher::CheckBodyParts()})
                                    .NoneOf({&GameMatcher::AdditionalBodyPart(), &GameMatcher::Destructed()}));
    for (GameEntity* part : parts.GetEntities()) {
        // The loop itself marks parts Destructed, so the flag is tested again here and not only in
        // the group's matcher.
        if (part == nullptr || part->isDestructed()) continue;
        const std::string& type = part->bodyPart().Value;
        const std::vector<GameEntity*> candidates = BodyPartQueries::CandidateParents(game, config_, type);
        if (!candidates.empty()) {
            // An id of 0 counts as no parent, just like a missing component. A part with any other
            // id keeps its parent, even if that is not the first candidate.
            if (!part->hasUnsavableParentId() || part->unsavableParentId().Value == 0)
                contexts_.services->hierarchyRegister().Value->BindUnsavable(*candidates.front(), *part);
        } else if (type != "Root") {
            part->isDestructed(true);
        }
        // The level is looked up by view id, which is why the group requires BodyPartViewId.
        part->ReplaceHierarchyLevel(config_.GetBodyPartSortingLayer(part->bodyPartViewId().Value));
    }
}

} // namespace Vorek::Animations::BodyParts
