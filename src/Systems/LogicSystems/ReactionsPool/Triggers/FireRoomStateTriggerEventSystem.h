#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// When the room state changed: every entity whose RoomStateEventTrigger names the
// new room raises RoomTriggerEvent, and a command on this system's lane flags it
// Destructed once the reactions to that event have run.
class FireRoomStateTriggerEventSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit FireRoomStateTriggerEventSystem(Contexts& contexts);

    // Fires one trigger: gives it an UnsavableId when it has none, raises
    // RoomTriggerEvent for it and pushes, on `orderHash`'s lane, the command that
    // destroys it once the reactions to that event have run.
    static void FireRoomStateTriggerEvent(GameEntity& trigger, Contexts& contexts, int orderHash);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    std::vector<GameEntity*> triggers_;
};

} // namespace Vorek::Systems::LogicSystems
