#include "Animations/BodyParts/SetBodyPartTimerSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

SetBodyPartTimerSystem::SetBodyPartTimerSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void SetBodyPartTimerSystem::Execute()
{
    const Configs::AnimationConfig* animation = BodyPartQueries::CurrentAnimation(*contexts_.game, config_);
    if (animation == nullptr) return;
    auto& parts = contexts_.game->GetGroup(
        GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::NewBodyPart(), &GameMatcher::BodyPartViewId()})
            .NoneOf({&GameMatcher::Destructed()}));
    for (GameEntity* part : parts.GetEntities()) {
        if (part == nullptr || part->bodyPart().Value == "Root") continue;
        const Configs::AnimationPartObjectConfig* look =
            animation->GetPartObjectConfig(part->bodyPart().Value, part->bodyPartViewId().Value);
        if (look == nullptr) continue;
        part->ReplaceTimer(Platform::Engine::Engine::Current().random().Range(look->minimumTime, look->maximumTime));
    }
}

} // namespace Vorek::Animations::BodyParts
