#include "Systems/MoveToSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems {

MoveToSystem::MoveToSystem(Contexts& contexts)
    : contexts_(contexts),
      movers_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::MoveTo(), &GameMatcher::Position()})))
{
}

void MoveToSystem::Execute()
{
    using Platform::Engine::Vector3;
    const float frameTime = Platform::Engine::Engine::Current().time().deltaTime();

    for (GameEntity* entity : movers_.GetEntities()) {
        const MoveToComponent& move = entity->moveTo();
        const Vector3 position = entity->position().Value;
        // Zero when the points are 1e-5 or less apart.
        const Vector3 direction = (move.EndPosition - move.StartPosition).normalized();

        // Zero when the entity stands on the end point.
        const Vector3 step = (move.EndPosition - position).normalized();

        // Without a direction no plane can be passed, and standing on the end point no
        // step leads on: either way the move would never finish.
        if (direction == Vector3::zero() || step == Vector3::zero() ||
            Vector3::Dot(direction, position) - Vector3::Dot(direction, move.EndPosition) > 0.0f) {
            Complete(*entity);
            continue;
        }

        entity->ReplacePosition(position + step * move.Speed * frameTime);
    }
}

void MoveToSystem::Complete(GameEntity& entity)
{
    entity.RemoveMoveTo();
    Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(entity, *contexts_.game, *contexts_.services,
                                                          GameLogicEvent::MoveToActionComplete);
}

} // namespace Vorek::Systems
