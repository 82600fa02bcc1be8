#include "Systems/LogicSystems/Actions/ExecuteCommandsActionSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ILogicCommand.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/TypeNames.h"
#include "Platform/Engine/Engine.h"

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vorek::Systems::LogicSystems {

using Logic::ReactionsLogicExtentions;
using Platform::Engine::Debug;

namespace {

std::string TriggeredObjectText(const LogicConfigEntity& command)
{
    return command.hasTriggeredObjectId() ? std::to_string(command.triggeredObjectId().Value) : "none";
}

void LogFailure(const ILogicCommand& step, const LogicConfigEntity& command, const std::string& reason)
{
    Debug::LogError("Vertical command " + Platform::Core::ShortTypeName(typeid(step)) +
                    " failed for triggered object " + TriggeredObjectText(command) + ": " + reason);
}

} // namespace

ExecuteCommandsActionSystem::ExecuteCommandsActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::ExecuteCommandsAction()})))
{
}

int ExecuteCommandsActionSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void ExecuteCommandsActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities())
        Run(*command);
}

void ExecuteCommandsActionSystem::Run(LogicConfigEntity& command)
{
    // Held here as well, so that a vertical command that appends to or replaces its
    // own container's list cannot pull the list away under the loop.
    std::shared_ptr<ReactionsLogicExtentions::VerticalCommandList> list = command.executeCommandsAction().Commands;
    if (!list) return;
    const int lane = hash();
    // By index: a vertical command may append to the list it runs from, and what it
    // appends runs after it in the same pass. A step is read without a count of its
    // own: lists are only ever appended to, and one held here is not handed back to
    // the pool (which clears only lists nobody else holds), so the list keeps every
    // step alive while it runs, even when an append moves the list's storage.
    for (std::size_t i = 0; i < list->size(); ++i) {
        ILogicCommand* const step = (*list)[i].get();
        if (step == nullptr) {
            Debug::LogError("Null vertical command at " + std::to_string(i) + " for triggered object " +
                            TriggeredObjectText(command));
            continue;
        }
        // Stamped again only when a step took the lane away or changed it: nothing
        // watches the component, and a replace per step costs a pooled object each.
        if (!command.hasExecuteActionsSystemHashCode() || command.executeActionsSystemHashCode().HashCode != lane)
            command.ReplaceExecuteActionsSystemHashCode(lane);
        try {
            step->ExecuteCommand(contexts_, command);
        } catch (const std::exception& failure) {
            LogFailure(*step, command, failure.what());
        } catch (...) {
            LogFailure(*step, command, "unknown failure");
        }
    }
    // The component lets go of the list before the pool takes it back.
    if (command.hasExecuteCommandsAction() && command.executeCommandsAction().Commands == list)
        command.executeCommandsAction().Commands.reset();
    ReactionsLogicExtentions::VerticalCommandListPool().Despawn(list);
}

} // namespace Vorek::Systems::LogicSystems
