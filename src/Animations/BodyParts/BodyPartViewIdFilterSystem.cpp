/*
 * Keeps each part's view id within what its parent and the current animation allow. Parts flagged
 * new or to be checked are visited parents first; one that no longer fits is replaced by a copy
 * with a randomly drawn compatible id, or destroyed when there is none. Those that remain take
 * their default scale and container role from their config.
 */
#include "Animations/BodyParts/BodyPartViewIdFilterSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/ServicesContext.h"

#include <algorithm>

namespace Vorek::Animations::BodyParts {

BodyPartViewIdFilterSystem::BodyPartViewIdFilterSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void BodyPartViewIdFilterSystem::Execute()
{
    GameContext& game = *contexts_.game;
    auto& group = game.GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::BodyPartViewId()})
                                    .AnyOf({&GameMatcher::NewBodyPart(), &GameMatcher::CheckBodyParts()})
                                    .NoneOf({&GameMatcher::AdditionalBodyPart(), &GameMatcher::Destructed()}));
    std::vector<GameEntity*> parts;
    for (GameEntity* part : group.GetEntities())
        if (part != nullptr && part->bodyPart().Value != "Root") parts.push_back(part);
    BodyPartQueries::SortByLevel(parts);

    const Configs::AnimationConfig* animation = BodyPartQueries::CurrentAnimation(game, config_);
    for (GameEntity* found : parts) {
        GameEntity* part = found;
        // The list is a snapshot taken before the loop, so the flag is read again here.
        if (part->isDestructed()) continue;
        GameEntity* parent = BodyPartQueries::ParentOf(*part, game);
        // Removal runs down the tree through this test: destroying a level 1 part sets its
        // children's parent id to 0, and a listed level 2 child then finds no parent and goes in
        // the same pass.
        if (parent == nullptr || parent->isDestructed()) {
            BodyPartQueries::DestroyPart(*part, game);
            continue;
        }
        // Without an animation the allowed list is empty.
        const std::vector<int> allowed =
            animation != nullptr ? animation->GetParts(part->bodyPart().Value) : std::vector<int>{};
        // A parent without a view id is looked up as 0.
        const int parentId = parent->hasBodyPartViewId() ? parent->bodyPartViewId().Value : 0;
        const std::vector<int> compatible = config_.GetCompatibleParts(parentId, allowed);
        // An id that is still compatible is kept, so a recheck does not reshuffle parts that fit.
        if (std::find(compatible.begin(), compatible.end(), part->bodyPartViewId().Value) == compatible.end()) {
            if (compatible.empty()) {
                BodyPartQueries::DestroyPart(*part, game);
                continue;
            }
            // From here on part means the copy, so the new id, scale and parent flag do not land
            // on the destroyed original.
            part = &EcsExtentions::GameContextBodyPartExtintions::CopyAndDestroyBodyPart(*part, game,
                                                                                         *contexts_.services);
            part->ReplaceBodyPartViewId(BodyPartQueries::RandomId(compatible));
        }
        // Reached by kept and replaced parts alike; an id without a config leaves both values as
        // they are.
        if (const Configs::BodyPartConfig* partConfig = config_.GetBodyPartConfig(part->bodyPartViewId().Value)) {
            part->ReplaceDefaultScale(partConfig->Data.DefaultScale);
            // The flag is only ever set here, not cleared. CandidateParents looks for it when it
            // gathers possible parents.
            if (partConfig->IsChildsContainer) part->isBodyPartParent(true);
        }
    }
}

} // namespace Vorek::Animations::BodyParts
