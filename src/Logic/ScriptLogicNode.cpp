/*
 * Gives the shared step of a script node its body for callers that go through the virtual call,
 * and logs the two errors that the inlined RecordNodeTexts raises when a component is missing.
 */
#include "Logic/ScriptLogicNode.h"

#include "Contexts/Contexts.h"
#include "Logic/ScriptNodes/RecordNodeTexts.h"
#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Logic {

void ScriptLogicNode::Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                              std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId)
{
    (void)contexts;
    (void)triggeredObjectId;
    (void)actionsExecutionProcessDataId;
    // The recorded texts are dropped here; a kind that needs them calls RecordNodeTexts itself.
    RecordNodeTexts(scriptModeContainerEntity, node);
}

void ScriptLogicNode::LogNoScriptMode(const GameEntity& scriptModeContainerEntity)
{
    Platform::Engine::Debug::LogError("Can't find script mode component at: " + scriptModeContainerEntity.ToString());
}

void ScriptLogicNode::LogNoScriptTexts(const LogicConfigEntity& node)
{
    Platform::Engine::Debug::LogError("Script node without its script and id: " + node.ToString());
}

} // namespace Vorek::Logic
