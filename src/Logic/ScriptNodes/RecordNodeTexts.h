#pragma once

// The base step of every script node, made inside the step that records: every node
// a walk runs records itself in the container's LogicScriptMode, and the call to a
// step of a few reads around the replace cost a good part of the step.

#include "Contexts/Contexts.h"
#include "Logic/ScriptLogicNode.h"
#include "Logic/ScriptNodes/HeldComponent.h"
#include "Logic/ScriptNodes/SameText.h"

#include <string>

namespace Vorek::Logic {

[[gnu::always_inline]] inline ScriptLogicNode::RecordedTexts
ScriptLogicNode::RecordNodeTexts(GameEntity& scriptModeContainerEntity, LogicConfigEntity& node)
{
    // Each component is read once, where a has-then-get pair would read it twice.
    auto* held = HeldComponent<::LogicScriptMode>(scriptModeContainerEntity, GameComponentsLookup::LogicScriptMode);
    if (held == nullptr) [[unlikely]] {
        LogNoScriptMode(scriptModeContainerEntity);
        return {};
    }
    const auto* script =
        HeldComponent<const ::BindToLogicScriptComponent>(node, LogicConfigComponentsLookup::BindToLogicScript);
    const auto* id = HeldComponent<const ::LogicScriptNode>(node, LogicConfigComponentsLookup::LogicScriptNode);
    if (script == nullptr || id == nullptr) [[unlikely]] {
        LogNoScriptTexts(node);
        return {};
    }
    const std::string& scriptId = script->ScriptName;
    const std::string& nodeId = id->ID;
    // The usual step, to another node of the script the container runs: the held mode
    // takes the node's id in place and is replaced with itself, which raises the same
    // events without taking an object from the pool and giving the held one back. A
    // step that changes the script, or records the node the container stands on (whose
    // replace a listener comparing the two modes would pass over), takes a new object.
    if (SameText(held->ScriptId, scriptId) && !SameText(held->ScriptNodeId, nodeId)) [[likely]] {
        CopyText(held->ScriptNodeId, nodeId);
        scriptModeContainerEntity.ReplaceComponent(GameComponentsLookup::LogicScriptMode, held);
        return {&scriptId, &nodeId};
    }
    // A node of another script moves the container into that script; the priority
    // set when the script started stays.
    const int priority = held->Prioriy;
    // The replace, made as ReplaceLogicScriptMode makes it, but a text the pooled
    // mode holds already is not copied again, and a node id over one of its length is
    // written in place.
    auto* mode = scriptModeContainerEntity.CreateComponent<::LogicScriptMode>(GameComponentsLookup::LogicScriptMode);
    if (!SameText(mode->ScriptId, scriptId)) CopyText(mode->ScriptId, scriptId);
    CopyText(mode->ScriptNodeId, nodeId);
    mode->Prioriy = priority;
    scriptModeContainerEntity.ReplaceComponent(GameComponentsLookup::LogicScriptMode, mode);
    return {&scriptId, &nodeId};
}

} // namespace Vorek::Logic
