#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems {

// Moves entities with MoveTo in a straight line toward its end point at its speed
// (world units per second of frame time). The frame that finds an entity past the
// plane through the end point across the direction of travel removes MoveTo and
// raises MoveToActionComplete for it; the position stays where it is. The test
// comes before the step, so a step past the end completes in the next frame. A
// move whose start and end coincide has no direction and completes at once; one
// that has landed exactly on its end point completes in the next frame.
class MoveToSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit MoveToSystem(Contexts& contexts);

    void Execute() override;

private:
    void Complete(GameEntity& entity);

    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& movers_;
};

} // namespace Vorek::Systems
