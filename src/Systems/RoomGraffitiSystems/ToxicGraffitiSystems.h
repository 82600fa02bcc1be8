#pragma once

// The toxic inscriptions (the partial-rub kind), members of GraffitiLogicFeature.
//
// ToxicGraffitiLogicSystem, every frame for each inscription with ToxicGraffiti and
// PartialGraffitiLogic (not Destructed): first the parts that are no condition fade
// back (GraffitiPartsRestoration); then, when a step is due (CurrentTime >=
// ChangePointsTime), ChangePointsValue goes to the character's Love (GoodPoints) or
// Shark through a mood change command, with the positive or negative particle sound
// (neither without a character state entity, though the step still counts),
// CurrentTime restarts at 0, CurrentChangedPoints grows by one and the inscription's
// ToxicGraffitiSound sounds take the state of the points; after the last step its
// sounds stop, a drain never rubbed complete reports ToxicInscriptionEvent
// (self-completed), and two commands raise CompleteGraffitiLogic and destroy it.
// Otherwise CurrentTime grows by the frame time.
//
// ToxicGraffitiColorChangeSystem, whenever ToxicGraffiti is set on an entity with a
// Color: the drain's progress bar. Good points remove UITextProgress; otherwise it is
// (ChangePointsTime x CurrentChangedPoints + CurrentTime) / (ChangePointsTime x
// ChangePointsCount), clamped to [0, 1] (0 for a zero denominator).

#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomGraffitiSystems {

class ToxicGraffitiLogicSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ToxicGraffitiLogicSystem(Contexts& contexts);
    void Execute() override;

private:
    void Step(GameEntity& entity);

    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& toxic_;
    std::vector<GameEntity*> sounds_;
};

class ToxicGraffitiColorChangeSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ToxicGraffitiColorChangeSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::RoomGraffitiSystems
