/*
 * Forwards the tag and event of each selected command to FireEventOnTag, together with this
 * system's hash as the lane. Nothing is raised directly in Execute, and no state is carried from
 * one command to the next.
 */
#include "Systems/LogicSystems/Actions/SimulateGameEventLogicEventSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::LogicSystems {

SimulateGameEventLogicEventSystem::SimulateGameEventLogicEventSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::SimulateGameEventLogicEvent()})))
{
}

// Taken from the identity of the object, not from its contents, so what one instance pushes shares
// a lane.
int SimulateGameEventLogicEventSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void SimulateGameEventLogicEventSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const SimulateGameEventLogicEventComponent& action = command->simulateGameEventLogicEvent();
        Logic::ReactionsLogicExtentions::FireEventOnTag(contexts_, action.Tag, action.GameLogicEvent, hash());
    }
}

} // namespace Vorek::Systems::LogicSystems
