#pragma once

// The node logics that start, wait, act and end: what a script walk does at a start
// node, a trigger group, an actions group, an end node and a self-controlled node.

#include "Logic/ScriptLogicNode.h"
#include "Platform/Ecs/Group.h"

#include <memory>

class ServicesContext;
class ServicesEntity;

namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Logic {

// The base step; the walk goes on.
class StartScriptNode final : public ScriptLogicNode {
public:
    ScriptLogicNodeType NodeType() const override;
    bool MoveToNextNodeAfterExecute(Contexts& contexts) const override;
};

// The base step; the walk stops and the script waits on the group's triggers.
class TriggersGroupNode final : public ScriptLogicNode {
public:
    ScriptLogicNodeType NodeType() const override;
    bool MoveToNextNodeAfterExecute(Contexts& contexts) const override;
};

// The base step, then a command made by the node's RequestFactory for the walking
// command's process data, pushed for its triggered object under systemHash; the walk
// goes on. The command runs in a later pass, so nothing of it has taken effect while
// the walk still runs.
class ActionsGroupNode final : public ScriptLogicNode {
public:
    explicit ActionsGroupNode(int systemHash) : systemHash(systemHash) {}
    ScriptLogicNodeType NodeType() const override;
    void Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                 std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId) override;
    bool MoveToNextNodeAfterExecute(Contexts& contexts) const override;

    const int systemHash;

private:
    // The executor holder's group, found once per services context.
    ServicesContext* servicesContext_ = nullptr;
    Platform::Ecs::Group<ServicesEntity>* executorHolders_ = nullptr;
};

// The base step, then the end of the container's script: its LogicScriptMode, its
// sub-script containers and its GraphUserPriority go, and a new trigger entity
// (ScriptGraphUserType, ScriptEndTag, EndMessageData when the node has a message)
// gets two commands under systemHash, one that raises ScriptEnd for it and one that
// destroys it. A sub-script container is destroyed at once. The walk stops.
class EndScriptNode final : public ScriptLogicNode {
public:
    explicit EndScriptNode(int systemHash) : systemHash(systemHash) {}
    ScriptLogicNodeType NodeType() const override;
    void Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                 std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId) override;
    bool MoveToNextNodeAfterExecute(Contexts& contexts) const override;

    const int systemHash;
};

// A self-controlled node: the base step, then the ExecuteAction of the configuration
// bound to the node. The walk stops; the node's own reaction moves the script on.
class ScriptableObjectLogic final : public ScriptLogicNode {
public:
    ScriptableObjectLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : systemHash(systemHash), reactionsLogicConfig_(std::move(reactionsLogicConfig))
    {
    }
    ScriptLogicNodeType NodeType() const override;
    void Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                 std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId) override;
    bool MoveToNextNodeAfterExecute(Contexts& contexts) const override;

    const int systemHash;

private:
    std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig_;
};

} // namespace Vorek::Logic
