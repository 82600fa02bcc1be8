#pragma once

// The systems at both ends of a logic pass. They reach the executor through the
// services context at every call, so they can be built before it is registered.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameContext;
class GameEntity;
class LogicConfigEntity;
class ServicesContext;
class ServicesEntity;

namespace Vorek::Logic::LogicCommandIterator {
class GameLogicCommandsExecutor;
}

namespace Vorek::Systems::LogicSystems {

// The services context's executor; throws std::logic_error when none is registered.
Logic::LogicCommandIterator::GameLogicCommandsExecutor& Executor(ServicesContext& services);
// The same from the holder's group of the services context, which a system that asks
// at every pass keeps (a group lives as long as its context).
Logic::LogicCommandIterator::GameLogicCommandsExecutor& Executor(Platform::Ecs::Group<ServicesEntity>& holders);
// The executor holder's group of the services context.
Platform::Ecs::Group<ServicesEntity>& ExecutorHolders(ServicesContext& services);

// The identifier service holder's group of the services context, for a system that
// draws ids at every pass (ServicesExtentions::NextUnsavableId takes it).
Platform::Ecs::Group<ServicesEntity>& IdentifierHolders(ServicesContext& services);

// First of every pass: takes one command from the top of every registered object's
// stack and flags it ExecuteReactionActions.
class ExecuteCommandsFromExecutorStackSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ExecuteCommandsFromExecutorStackSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<ServicesEntity>& holders_;
};

// For every taken command with TriggerGameEventAction, raises the game logic event
// for the game entity it names, when that entity still exists.
class TriggerGameEventActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit TriggerGameEventActionSystem(Contexts& contexts);
    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    GameContext& game_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

// After the systems that carry out the pass's commands: fills and merges the
// commands pushed in the pass; its cleanup ends the pass's bookkeeping.
class GameLogicIterationSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit GameLogicIterationSystem(Contexts& contexts);
    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<ServicesEntity>& holders_;
};

// Destroys every game entity with GameLogicEvent: the pass's one-pass events.
class CleanupGameLogicEvents final : public Platform::Ecs::ICleanupSystem {
public:
    explicit CleanupGameLogicEvents(GameContext& game);
    void Cleanup() override;

private:
    Platform::Ecs::Group<GameEntity>& events_;
};

// Destroys every logicConfig entity flagged ExecuteReactionActions: the commands
// taken in this pass, empty ones included.
class CleanupExecutedCommandsSystem final : public Platform::Ecs::ICleanupSystem {
public:
    explicit CleanupExecutedCommandsSystem(Contexts& contexts);
    void Cleanup() override;

private:
    Platform::Ecs::Group<LogicConfigEntity>& executed_;
};

} // namespace Vorek::Systems::LogicSystems
