#include "Systems/LogicSystems/Actions/SimulateGameEventLogicEventSystem.h"

#include "Contexts/Contexts.h"
#include "Extentions/TagExtentions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::LogicSystems {

SimulateGameEventLogicEventSystem::SimulateGameEventLogicEventSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::SimulateGameEventLogicEvent()})))
{
}

int SimulateGameEventLogicEventSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void SimulateGameEventLogicEventSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const SimulateGameEventLogicEventComponent& action = command->simulateGameEventLogicEvent();
        GameEntity& trigger = contexts_.game->CreateEntity();
        Logic::ReactionsLogicExtentions::EnsureUnsavableId(trigger, *contexts_.services);
        if (!action.Tag.empty()) Extentions::TagExtentions::TakeOverTag(*contexts_.game, trigger, action.Tag);
        Logic::ReactionsLogicExtentions::FireEventAndDestroy(contexts_, trigger, action.GameLogicEvent, hash());
    }
}

} // namespace Vorek::Systems::LogicSystems
