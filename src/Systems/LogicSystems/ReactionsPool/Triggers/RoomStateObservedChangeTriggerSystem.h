#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// An observed room state entity (one that holds RoomStateObserver) whose room
// changed from the one last seen: records the new room and raises RoomStateChanged
// on it.
class RoomStateObservedChangeTriggerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit RoomStateObservedChangeTriggerSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::LogicSystems
