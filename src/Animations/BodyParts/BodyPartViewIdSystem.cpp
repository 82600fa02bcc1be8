/*
 * Assigns newly created parts their first view id, then derives the hierarchy level and the parent
 * flag from that same id. The animation is looked up once per run, so the whole batch draws its
 * ids from one animation.
 */
#include "Animations/BodyParts/BodyPartViewIdSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

BodyPartViewIdSystem::BodyPartViewIdSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : ReactiveSystem(contexts.game->CreateCollector({Platform::Ecs::Added(GameMatcher::NewBodyPart())})),
      contexts_(contexts),
      config_(config)
{
}

bool BodyPartViewIdSystem::Filter(GameEntity& entity) { return entity.isNewBodyPart() && entity.hasBodyPart(); }

void BodyPartViewIdSystem::Execute(std::vector<GameEntity*>& entities)
{
    const Configs::AnimationConfig* animation = BodyPartQueries::CurrentAnimation(*contexts_.game, config_);
    // Without an animation even a "Root" part gets no id here, though its id comes from the config
    // alone.
    if (animation == nullptr) return;
    for (GameEntity* part : entities) {
        const std::string& type = part->bodyPart().Value;
        const int id = type == "Root" ? config_.RootId() : BodyPartQueries::RandomId(animation->GetParts(type));
        part->ReplaceBodyPartViewId(id);
        part->ReplaceHierarchyLevel(config_.GetBodyPartSortingLayer(id));
        // The id may be 0 when the animation lists none for the type; a null config then simply
        // leaves the parent flag untouched.
        const Configs::BodyPartConfig* partConfig = config_.GetBodyPartConfig(id);
        if (partConfig != nullptr && partConfig->IsChildsContainer) part->isBodyPartParent(true);
    }
}

} // namespace Vorek::Animations::BodyParts
