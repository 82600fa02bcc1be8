/*
 * Recomputes part scales from the root's current Scale on each run. It starts from DefaultScale
 * and not from the part's own Scale, so repeated runs give the same result and do not compound.
 */
#include "Animations/BodyParts/ChangeBodyPartScaleSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

ChangeBodyPartScaleSystem::ChangeBodyPartScaleSystem(Contexts& contexts) : contexts_(contexts) {}

void ChangeBodyPartScaleSystem::Execute()
{
    GameContext& game = *contexts_.game;
    GameEntity* root = nullptr;
    // The first live root that has a Scale wins; a root still without one is passed over.
    for (GameEntity* candidate : BodyPartQueries::LiveParts(game, "Root"))
        if (candidate->hasScale()) {
            root = candidate;
            break;
        }
    if (root == nullptr) return;
    const Platform::Engine::Vector3 rootScale = root->scale().Value;
    auto& parts = game.GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::DefaultScale()})
                                    .AnyOf({&GameMatcher::NewBodyPart(), &GameMatcher::CheckBodyParts()}));
    for (GameEntity* part : parts.GetEntities()) {
        // The root is the source of the factor; scaling it by its own default would change that
        // factor from run to run.
        if (part == nullptr || part->bodyPart().Value == "Root") continue;
        const Platform::Engine::Vector3 own = part->defaultScale().Value;
        // A root scale of (2, 2, 1) and a default of (0.5, 1, 1) give (1, 2, 1).
        part->ReplaceScale({rootScale.x * own.x, rootScale.y * own.y, rootScale.z * own.z});
    }
}

} // namespace Vorek::Animations::BodyParts
