/*
 * Tops up each part type of the current animation with extra parts until its maximum is reached.
 * The parts made here have no parent yet; they carry the flags by which RebindAdditionalBodyParts
 * finds them and either binds them or marks them Destructed.
 */
#include "Animations/BodyParts/CheckBodyPartSlotsFilled.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/ServicesContext.h"

namespace Vorek::Animations::BodyParts {

CheckBodyPartSlotsFilled::CheckBodyPartSlotsFilled(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::Added(GameMatcher::AnimationState()),
          Platform::Ecs::Added(GameMatcher::Destructed()),
      })),
      contexts_(contexts),
      config_(config)
{
}

bool CheckBodyPartSlotsFilled::Filter(GameEntity&) { return true; }

void CheckBodyPartSlotsFilled::Execute(std::vector<GameEntity*>&)
{
    GameContext& game = *contexts_.game;
    if (!game.isDrawAnimation()) return;
    const Configs::AnimationConfig* animation = BodyPartQueries::CurrentAnimation(game, config_);
    if (animation == nullptr) return;
    const std::string& name = game.animationState().Value;
    for (const std::string& type : animation->GetBodyPartTypes()) {
        const Configs::AnimationPartTypeConfig* record = config_.GetAnimationPartTypesConfig(name, type);
        const int maximum = record != nullptr ? record->MaximumObjectsAtTime : 1;
        // Live parts are counted once and the loop then counts its own creations. With a maximum
        // of 3 and 1 live part, two are made; at or above the maximum nothing is made, and nothing
        // is removed either.
        for (int live = static_cast<int>(BodyPartQueries::LiveParts(game, type).size()); live < maximum; ++live) {
            GameEntity& part =
                EcsExtentions::GameContextBodyPartExtintions::CreateBodyPart(game, *contexts_.services, type);
            part.isAdditionalBodyPart(true);
            part.isRebindAdditionaBodyPart(true);
            // The level comes from the type, not from a view id as in BodyPartViewIdSystem, and
            // gives RebindAdditionalBodyParts a level to sort by.
            part.ReplaceHierarchyLevel(Configs::BodyPartsConfig::BodyPartSortingLayerConst(type));
        }
    }
}

} // namespace Vorek::Animations::BodyParts
