/*
 * Keeps a running mean of the time between taps. It wakes on MultitapCount rather than on the tap
 * itself, since the count tells the first tap from later ones and gives the divisor; the sum and
 * the last tap time live in MultitapSpeed on the entity.
 */
#include "Systems/ReactionSystems/MultitapSystems/CalculateMultitapSpeed.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::ReactionSystems {

CalculateMultitapSpeed::CalculateMultitapSpeed(GameContext& gameContext, const ReactionsConfig& reactionsConfig)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::MultitapCount())), config_(reactionsConfig)
{
}

bool CalculateMultitapSpeed::Filter(GameEntity& entity) { return entity.hasMultitapCount() && !entity.isDestructed(); }

void CalculateMultitapSpeed::Execute(std::vector<GameEntity*>& entities)
{
    const auto now = static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart());
    for (GameEntity* entity : entities) {
        const int count = entity->multitapCount().Value;
        if (count < 2 || !entity->hasMultitapSpeed()) {
            entity->ReplaceMultitapSpeed(0, 0.0f, 0.0f, now);
            continue;
        }
        // Taps at 10.0, 10.2 and 10.6 give the intervals 0.2 and 0.4: the sum is 0.6, the divisor
        // 3 - 1 = 2 and the mean 0.3. The count is at least 2 here, so the divisor cannot be 0.
        const int deltas = count - 1;
        const float allDelta = entity->multitapSpeed().AllTapDelta + (now - entity->multitapSpeed().LastTapTime);
        entity->ReplaceMultitapSpeed(deltas, allDelta, allDelta / static_cast<float>(deltas), now);
        // Resets a timer that is still present; none is created here.
        if (entity->hasMultitapTimer()) entity->ReplaceMultitapTimer(config_.MultitapMaximumTime);
    }
}

} // namespace Vorek::Systems::ReactionSystems
