#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Animations::Sequences {

// Copies the state's drawing order to every sequence clip entity whenever the
// state's OrderInLayer or SortingGroupMember comes, changes or goes.
class SequencesOrderControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SequencesOrderControlSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.isVorekState(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Platform::Ecs::Group<GameEntity>& sequences_;
};

} // namespace Vorek::Animations::Sequences
