#pragma once

// The timers that count the engine's frame time.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Systems/CleanupSystems/GroupCleanupSystem.h"

class Contexts;
class GameContext;
class GameEntity;
class ServicesContext;
class ServicesEntity;

namespace Vorek::Systems {

// Moves the running vibration pattern on: counts the current step down by frame
// time, goes to the next step when it has run out, and stops the vibration (which
// clears VibratorActive) once the pattern is complete.
class VibratorTimerSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit VibratorTimerSystem(ServicesContext& servicesContext);

    void Execute() override;

private:
    Platform::Ecs::Group<ServicesEntity>& vibrators_;
};

// A countdown held in a float field of a game component, changed in place (no
// replace). The frame in which it reaches 0 or below calls the finish step.
class CountdownTimerSystem : public Platform::Ecs::IExecuteSystem {
public:
    void Execute() final;

protected:
    using TimeOf = float& (*)(GameEntity& entity);
    using Finish = void (*)(GameEntity& entity);

    CountdownTimerSystem(Platform::Ecs::Group<GameEntity>& timers, TimeOf timeOf, Finish finish);

private:
    Platform::Ecs::Group<GameEntity>& timers_;
    TimeOf timeOf_;
    Finish finish_;
};

// Timer: when it runs out, removes it and sets TimerComplete.
class DestructedTimerSystem final : public CountdownTimerSystem {
public:
    explicit DestructedTimerSystem(GameContext& gameContext);
};

// CrossSpriteExistingTimer: when it runs out, removes it and sets
// CrossSpriteExistingTimerComplete.
class CrossSpriteTimerSystem final : public CountdownTimerSystem {
public:
    explicit CrossSpriteTimerSystem(GameContext& gameContext);
};

// The story's timed game events. A timer whose time is at or below 0 raises its
// GameLogicEvent for the timer entity and is flagged GameEventTimerComplete;
// otherwise its time goes down by the frame time. The time is tested before it is
// decreased, so the event comes in the frame after the time reached 0. Cleanup
// destroys the completed timers.
class GameLogicEventTimerSystem final : public Platform::Ecs::IExecuteSystem, public GroupCleanupSystem<GameEntity> {
public:
    explicit GameLogicEventTimerSystem(Contexts& contexts);

    void Execute() override;

protected:
    void Clean(GameEntity& entity) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& timers_;
};

} // namespace Vorek::Systems
