#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Raises a game event as if it had happened: makes a trigger entity with a new
// UnsavableId and the action's Tag, then pushes, in this system's lane, one
// horizontal command that raises the event for the trigger and one that destroys it.
// When a live entity holds the tag, that entity keeps it and the event is raised for
// it instead (ReactionsLogicExtentions::FireEventOnTag). The event fires in the next
// pass.
class SimulateGameEventLogicEventSystem final : public Platform::Ecs::IExecuteSystem,
                                                public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit SimulateGameEventLogicEventSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // The lane of the commands it pushes.
    int hash() const;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
