#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::Systems::LogicSystems {

// While the screen-pull observer is set: every camera switch process whose progress
// reaches PullThreshold raises PullScreenEvent once and is flagged SwitchEventFired.
class RoomScreenPullTriggerSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    static constexpr float PullThreshold = 0.3f;

    explicit RoomScreenPullTriggerSystem(Contexts& contexts);
    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return observers_.members(); }

private:
    GameContext& game_;
    ServicesContext& services_;
    Platform::Ecs::Group<GameEntity>& observers_;
    Platform::Ecs::Group<GameEntity>& switches_;
};

} // namespace Vorek::Systems::LogicSystems
