#pragma once

// The base of the gesture and game-event triggers: every pass, every game entity
// that holds the watched component and is not flagged Destructed is triggered.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::Systems::LogicSystems {

class EventTriggerBaseSystem : public Platform::Ecs::IExecuteSystem {
public:
    EventTriggerBaseSystem(GameContext& game, ServicesContext& services);

    // For every watched entity: gives it an UnsavableId when it has none and makes a
    // trigger entity (ReactionTrigger and a lookup of the watched component on the
    // entity), flagged Destructed at once.
    void Execute() override;

protected:
    // The game component whose holders are triggered.
    virtual int LoockupComponentIndex() = 0;

private:
    [[gnu::noinline]] void Trigger();

    GameContext& game_;
    ServicesContext& services_;
    Platform::Ecs::Group<GameEntity>* group_ = nullptr;
};

class ShakeEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    using EventTriggerBaseSystem::EventTriggerBaseSystem;

protected:
    int LoockupComponentIndex() override;
};

class TapEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    using EventTriggerBaseSystem::EventTriggerBaseSystem;

protected:
    int LoockupComponentIndex() override;
};

class RubEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    using EventTriggerBaseSystem::EventTriggerBaseSystem;

protected:
    int LoockupComponentIndex() override;
};

class SwipeEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    using EventTriggerBaseSystem::EventTriggerBaseSystem;

protected:
    int LoockupComponentIndex() override;
};

class MultitapEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    using EventTriggerBaseSystem::EventTriggerBaseSystem;

protected:
    int LoockupComponentIndex() override;
};

class MultiswipeEventTriggerSystem final : public EventTriggerBaseSystem {
public:
    using EventTriggerBaseSystem::EventTriggerBaseSystem;

protected:
    int LoockupComponentIndex() override;
};

// Triggers every object that has live game logic events (GameLogicEvents).
class GameLogicEventsTriggerSystem final : public EventTriggerBaseSystem {
public:
    using EventTriggerBaseSystem::EventTriggerBaseSystem;

protected:
    int LoockupComponentIndex() override;
};

} // namespace Vorek::Systems::LogicSystems
