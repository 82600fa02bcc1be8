/*
 * Adds up how far and how long a finger has moved on an entity and derives RubSpeed from the two
 * sums. The entity's move id leads to the stored touch that holds the step, and one mark shared by
 * all entities, seenUpTo_, keeps a touch from being added again in later frames.
 */
#include "Systems/ReactionSystems/RubSystems/CalculateRubSpeed.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"
#include "Tools/ScreenResolution.h"

#include <algorithm>

namespace Vorek::Systems::ReactionSystems {

CalculateRubSpeed::CalculateRubSpeed(GameContext& gameContext, InputContext& inputContext)
    : inputContext_(inputContext),
      pointed_(gameContext.GetGroup(GameMatcher::AnyOf({&GameMatcher::PointerMoveEventId(), &GameMatcher::PointerHoldEventId()})
                                        .NoneOf({GameComponentsLookup::Destructed})))
{
}

void CalculateRubSpeed::Execute()
{
    // Fixed before the loop because seenUpTo_ rises inside it. With 7 seen before and ids 9 and 8
    // in this frame, a test against the rising mark would drop 8 after 9.
    const std::uint64_t seenBefore = seenUpTo_;
    const float dpi = Tools::ScreenResolution::Dpi();
    for (GameEntity* entity : pointed_.GetEntities()) {
        // The group also holds entities with just a hold id, which have no step to add.
        if (!entity->hasPointerMoveEventId()) continue;
        const std::uint64_t id = entity->pointerMoveEventId().Value;
        InputEntity* move = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, id);
        if (move == nullptr) continue;
        seenUpTo_ = std::max(seenUpTo_, id);
        if (id <= seenBefore) continue;

        if (!entity->hasRubSpeed()) entity->AddRubSpeed(0.0f, 0.0f, 0.0f);
        const Platform::Engine::Vector2 step = move->hasEventDeltaPosition() ? move->eventDeltaPosition().Value
                                                                             : Platform::Engine::Vector2{};
        // The step is squared before the division: (3, 4) pixels at 100 dots per inch add 25 / 100
        // = 0.25.
        const float distance = entity->rubSpeed().Distance + step.sqrMagnitude() / dpi;
        const float time = entity->rubSpeed().Time + (move->hasEventDeltaTime() ? move->eventDeltaTime().Value : 0.0f);
        entity->ReplaceRubSpeed(time > 0.0f ? distance / time : 0.0f, distance, time);
    }
}

} // namespace Vorek::Systems::ReactionSystems
