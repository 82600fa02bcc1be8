#include "Systems/LogicSystems/ScriptLogic/ClearTriggersGraphData.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/HappenedScriptTriggersPools.h"

#include <memory>
#include <string>
#include <utility>

namespace Vorek::Systems::LogicSystems {

ClearTriggersGraphData::ClearTriggersGraphData(Contexts& contexts)
    : game_(*contexts.game),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ClearTriggersGroupData(), &LogicConfigMatcher::ExecuteReactionActions()}))),
      pools_(ReactionConditionsEditor::HappenedScriptTriggersPools::Shared())
{
}

void ClearTriggersGraphData::Execute()
{
    if (commands_.count() == 0) return;
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        if (command == nullptr) continue;
        const std::string& hash = command->clearTriggersGroupData().ClearHash;
        if (hash.empty()) continue;
        const auto& holders = ContextsExtensions::GetEntitiesWithHappenedScriptTriggers(game_, hash);
        if (holders.empty()) continue;
        holders_.assign(holders.begin(), holders.end());
        for (GameEntity* holder : holders_) {
            auto records = std::move(holder->happenedScriptTriggers().TriggersByTriggersGroup);
            holder->RemoveHappenedScriptTriggers();
            pools_.PushMap(std::move(records));
            // An entity made only to hold another key's records has nothing left to keep.
            // A holder with an id (a graph user's object, nearly always) keeps two at
            // least when it is savable: told by one read instead of counting them all.
            if (!holder->hasUnsavableId() && holder->isSavableEntity() && holder->componentCount() == 1)
                holder->Destroy();
        }
    }
}

} // namespace Vorek::Systems::LogicSystems
