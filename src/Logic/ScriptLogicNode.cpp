#include "Logic/ScriptLogicNode.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Logic {

void ScriptLogicNode::Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                              std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId)
{
    (void)contexts;
    (void)triggeredObjectId;
    (void)actionsExecutionProcessDataId;
    RecordNode(scriptModeContainerEntity, node);
}

bool ScriptLogicNode::RecordNode(GameEntity& scriptModeContainerEntity, LogicConfigEntity& node)
{
    if (!scriptModeContainerEntity.hasLogicScriptMode()) {
        Platform::Engine::Debug::LogError("Can't find script mode component at: " + scriptModeContainerEntity.ToString());
        return false;
    }
    if (!node.hasBindToLogicScript() || !node.hasLogicScriptNode()) {
        Platform::Engine::Debug::LogError("Script node without its script and id: " + node.ToString());
        return false;
    }
    // A node of another script moves the container into that script; the priority
    // set when the script started stays.
    const int priority = scriptModeContainerEntity.logicScriptMode().Prioriy;
    scriptModeContainerEntity.ReplaceLogicScriptMode(node.bindToLogicScript().ScriptName, node.logicScriptNode().ID,
                                                     priority);
    return true;
}

} // namespace Vorek::Logic
