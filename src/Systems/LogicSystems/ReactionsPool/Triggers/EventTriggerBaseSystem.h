#pragma once

// The base of the gesture and game-event triggers: every pass, every game entity
// that holds the watched component and is not flagged Destructed is triggered. The
// system lists pass a trigger over while no entity is watched (most passes).

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::Systems::LogicSystems {

class EventTriggerBaseSystem : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    // For every watched entity: gives it an UnsavableId when it has none and makes a
    // trigger entity (ReactionTrigger and a lookup of the watched component on the
    // entity), flagged Destructed at once.
    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return watched_.members(); }

protected:
    // `watched`: the game component whose holders are triggered.
    EventTriggerBaseSystem(GameContext& game, ServicesContext& services, int watched);

private:
    GameContext& game_;
    ServicesContext& services_;
    const int watchedIndex_;
    Platform::Ecs::Group<GameEntity>& watched_;
};

class ShakeEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    ShakeEventTriggerSystem(GameContext& game, ServicesContext& services);
};

class TapEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    TapEventTriggerSystem(GameContext& game, ServicesContext& services);
};

class RubEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    RubEventTriggerSystem(GameContext& game, ServicesContext& services);
};

class SwipeEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    SwipeEventTriggerSystem(GameContext& game, ServicesContext& services);
};

class MultitapEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    MultitapEventTriggerSystem(GameContext& game, ServicesContext& services);
};

class MultiswipeEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    MultiswipeEventTriggerSystem(GameContext& game, ServicesContext& services);
};

// Triggers every object that has live game logic events (GameLogicEvents).
class GameLogicEventsTriggerSystem final : public EventTriggerBaseSystem {
public:
    GameLogicEventsTriggerSystem(GameContext& game, ServicesContext& services);
};

} // namespace Vorek::Systems::LogicSystems
