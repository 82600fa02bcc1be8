#include "Logic/ScriptLogicNode.h"

#include "Contexts/Contexts.h"
#include "Logic/ScriptNodes/HeldComponent.h"
#include "Logic/ScriptNodes/SameText.h"
#include "Platform/Engine/Engine.h"

#include <string>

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
    return RecordNodeTexts(scriptModeContainerEntity, node).nodeId != nullptr;
}

ScriptLogicNode::RecordedTexts ScriptLogicNode::RecordNodeTexts(GameEntity& scriptModeContainerEntity,
                                                                LogicConfigEntity& node)
{
    // Each component is read once, where a has-then-get pair would read it twice.
    const auto* held = HeldComponent<const ::LogicScriptMode>(scriptModeContainerEntity, GameComponentsLookup::LogicScriptMode);
    if (held == nullptr) {
        Platform::Engine::Debug::LogError("Can't find script mode component at: " + scriptModeContainerEntity.ToString());
        return {};
    }
    const auto* script =
        HeldComponent<const ::BindToLogicScriptComponent>(node, LogicConfigComponentsLookup::BindToLogicScript);
    const auto* id = HeldComponent<const ::LogicScriptNode>(node, LogicConfigComponentsLookup::LogicScriptNode);
    if (script == nullptr || id == nullptr) {
        Platform::Engine::Debug::LogError("Script node without its script and id: " + node.ToString());
        return {};
    }
    // A node of another script moves the container into that script; the priority
    // set when the script started stays.
    const int priority = held->Prioriy;
    const std::string& scriptId = script->ScriptName;
    const std::string& nodeId = id->ID;
    // The replace, made as ReplaceLogicScriptMode makes it, but a text the pooled
    // mode holds already (most often the script's, as the walk's replaces pass the
    // same few modes round) is not copied again.
    auto* mode = scriptModeContainerEntity.CreateComponent<::LogicScriptMode>(GameComponentsLookup::LogicScriptMode);
    if (!SameText(mode->ScriptId, scriptId)) mode->ScriptId = scriptId;
    if (!SameText(mode->ScriptNodeId, nodeId)) mode->ScriptNodeId = nodeId;
    mode->Prioriy = priority;
    scriptModeContainerEntity.ReplaceComponent(GameComponentsLookup::LogicScriptMode, mode);
    return {&scriptId, &nodeId};
}

} // namespace Vorek::Logic
