/*
 * Requests a view for live parts that have a view id but nothing to show yet. It only attaches the
 * sample and loads nothing itself.
 */
#include "Animations/BodyParts/LoadBodyPartViewSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Animations/BodyParts/BodyPartView.h"

namespace Vorek::Animations::BodyParts {

LoadBodyPartViewSystem::LoadBodyPartViewSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void LoadBodyPartViewSystem::Execute()
{
    // Excluding PoolObjectSample means a part already waiting for its view is not asked for twice,
    // and it lets the loop use Add, since the component cannot be present yet.
    auto& waiting = contexts_.game->GetGroup(
        GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::BodyPartViewId()})
            .NoneOf({&GameMatcher::Destructed(), &GameMatcher::View(), &GameMatcher::PoolObject(),
                     &GameMatcher::PoolObjectSample()}));
    for (GameEntity* part : waiting.GetEntities()) {
        if (part == nullptr) continue;
        const Configs::BodyPartConfig* partConfig = config_.GetBodyPartConfig(part->bodyPartViewId().Value);
        // A part passed over here stays in the group, so it is served later if its view id changes
        // to one with a view.
        if (partConfig == nullptr || !partConfig->View) continue;
        part->AddPoolObjectSample(partConfig->View, nullptr);
    }
}

} // namespace Vorek::Animations::BodyParts
