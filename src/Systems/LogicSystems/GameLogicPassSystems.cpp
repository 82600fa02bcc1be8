/*
 * Opens and closes a logic pass. Commands are flagged ExecuteReactionActions at the start, the
 * systems in between act on that flag, and the iteration system then handles what they pushed. The
 * Cleanup methods finally drop the pass's events and its flagged commands. The systems share no
 * members; they meet through the executor and the entity groups of the contexts.
 */
#include "Systems/LogicSystems/GameLogicPassSystems.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"

#include <stdexcept>

namespace Vorek::Systems::LogicSystems {

namespace {

// The one place that names the executor's matcher, so lookups by context and by kept group use the
// same group.
Platform::Ecs::Group<ServicesEntity>& Holders(ServicesContext& services)
{
    return services.GetGroup(ServicesMatcher::GameLogicCommandsExecutor());
}

} // namespace

Platform::Ecs::Group<ServicesEntity>& ExecutorHolders(ServicesContext& services) { return Holders(services); }

Platform::Ecs::Group<ServicesEntity>& IdentifierHolders(ServicesContext& services)
{
    return services.GetGroup(ServicesMatcher::Identifier());
}

Logic::LogicCommandIterator::GameLogicCommandsExecutor& Executor(ServicesContext& services)
{
    return Executor(Holders(services));
}

Logic::LogicCommandIterator::GameLogicCommandsExecutor& Executor(Platform::Ecs::Group<ServicesEntity>& holders)
{
    // One look at the holder: every pass asks several times.
    ServicesEntity* holder = holders.GetSingleEntity();
    // A missing holder and a holder with an empty value both end in the exception, so the
    // dereference below has an executor.
    if (holder == nullptr || !holder->gameLogicCommandsExecutor().Value)
        throw std::logic_error("No GameLogicCommandsExecutor is registered in the services context.");
    return *holder->gameLogicCommandsExecutor().Value;
}

ExecuteCommandsFromExecutorStackSystem::ExecuteCommandsFromExecutorStackSystem(Contexts& contexts)
    : holders_(Holders(*contexts.services))
{
}

void ExecuteCommandsFromExecutorStackSystem::Execute() { Executor(holders_).ExecuteCommands(); }

// Both components are required: a command that carries the action but hasn't been taken yet isn't
// matched.
TriggerGameEventActionSystem::TriggerGameEventActionSystem(Contexts& contexts)
    : game_(*contexts.game),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::TriggerGameEventAction(), &LogicConfigMatcher::ExecuteReactionActions()})))
{
}

void TriggerGameEventActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const TriggerGameEventActionComponent& action = command->triggerGameEventAction();
        // The command holds an id and not a pointer, because the target may be gone by the time
        // the command is taken; such a command is skipped.
        GameEntity* target = ContextsExtensions::GetEntityWithUnsavableId(game_, action.TriggeredEntityId);
        if (target == nullptr) continue;
        // The event gets an entity of its own, so two commands for one target raise two events
        // instead of overwriting each other.
        game_.CreateEntity().AddGameLogicEvent(action.GameEvent, target->unsavableId().Value);
    }
}

GameLogicIterationSystem::GameLogicIterationSystem(Contexts& contexts) : holders_(Holders(*contexts.services)) {}

// Spaces are filled before the commands go to the common stack. ClearIteration waits for Cleanup,
// when this step is done.
void GameLogicIterationSystem::Execute()
{
    auto& executor = Executor(holders_);
    executor.FillMultieventSpaces();
    executor.AddNewCommandsToAllCommandsStack();
}

void GameLogicIterationSystem::Cleanup() { Executor(holders_).ClearIteration(); }

CleanupGameLogicEvents::CleanupGameLogicEvents(GameContext& game)
    : events_(game.GetGroup(GameMatcher::GameLogicEvent()))
{
}

// Done in Cleanup and not in Execute, so the events last through the pass's Execute calls.
void CleanupGameLogicEvents::Cleanup()
{
    for (GameEntity* event : events_.GetEntities()) event->Destroy();
}

CleanupExecutedCommandsSystem::CleanupExecutedCommandsSystem(Contexts& contexts)
    : executed_(contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()))
{
}

void CleanupExecutedCommandsSystem::Cleanup()
{
    for (LogicConfigEntity* command : executed_.GetEntities()) command->Destroy();
}

} // namespace Vorek::Systems::LogicSystems
