#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Arms a timer: a savable game entity with GameEventTimer(Timer, LogicEvent), and the
// action's ProcessingTag and Tag when they are not empty (taken over from a live
// holder). The frame timers count it down and raise the event when it runs out.
class SetGameLogicEventTimerActionSystem final : public Platform::Ecs::IExecuteSystem,
                                                 public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit SetGameLogicEventTimerActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    GameContext& game_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
