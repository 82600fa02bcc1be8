/*
 * Brings the set of live body parts in line with the part types the current animation asks for.
 * The triggering entities only start a run; the work is done on the game context as a whole.
 * Missing types are created first, then surplus ones are marked Destructed. Filling a type up to
 * more than one part is left to CheckBodyPartSlotsFilled.
 */
#include "Animations/BodyParts/BodyPartsExistControlSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>

namespace Vorek::Animations::BodyParts {

BodyPartsExistControlSystem::BodyPartsExistControlSystem(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::Added(GameMatcher::AnimationState()),
          Platform::Ecs::Added(GameMatcher::Destructed()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::DrawAnimation()),
      })),
      contexts_(contexts),
      config_(config)
{
}

bool BodyPartsExistControlSystem::Filter(GameEntity&) { return true; }

void BodyPartsExistControlSystem::Execute(std::vector<GameEntity*>&)
{
    GameContext& game = *contexts_.game;
    auto& parts = game.GetGroup(GameMatcher::BodyPart().NoneOf({&GameMatcher::Destructed()}));
    if (!game.isDrawAnimation()) {
        for (GameEntity* part : parts.GetEntities())
            if (part != nullptr) part->isDestructed(true);
        return;
    }
    // A null animation gives an empty list, so nothing is created and the last loop marks every
    // live part Destructed.
    const Configs::AnimationConfig* animation = BodyPartQueries::CurrentAnimation(game, config_);
    const std::vector<std::string> needed = animation != nullptr ? animation->GetBodyPartTypes()
                                                                 : std::vector<std::string>{};
    // One live part is enough to satisfy a type. With A and B needed and A and C live, one B is
    // created here and C is destructed below.
    for (const std::string& type : needed)
        if (BodyPartQueries::LiveParts(game, type).empty())
            EcsExtentions::GameContextBodyPartExtintions::CreateBodyPart(game, *contexts_.services, type);
    for (GameEntity* part : parts.GetEntities()) {
        if (part == nullptr) continue;
        if (std::find(needed.begin(), needed.end(), part->bodyPart().Value) == needed.end()) part->isDestructed(true);
    }
}

} // namespace Vorek::Animations::BodyParts
