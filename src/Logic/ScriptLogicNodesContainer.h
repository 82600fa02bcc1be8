#pragma once

// The node-logic registry of script walks: one logic object per ScriptLogicNodeType.

#include "Logic/ScriptLogicNode.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Logic {

class ScriptLogicNodesContainer {
public:
    // The hash of the owning system, under which the logics push their commands; the
    // story's configuration, which the selectors and self-controlled nodes read (may
    // be null: no story).
    ScriptLogicNodesContainer(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig);
    ScriptLogicNodesContainer(const ScriptLogicNodesContainer&) = delete;
    ScriptLogicNodesContainer& operator=(const ScriptLogicNodesContainer&) = delete;

    // Creates one logic of each kind and keys it by its NodeType. Once, after
    // construction.
    void Initialize();

    // The logic registered for the kind; null when there is none.
    ScriptLogicNode* GetNodeLogic(ScriptLogicNodeType type) const
    {
        const auto at = static_cast<std::size_t>(type);
        return at < logicsByType_.size() ? logicsByType_[at].get() : nullptr;
    }

    // Gives every logic the count of node changes the walk keeps (see
    // ScriptLogicNode::WatchNodeChanges). After Initialize.
    void WatchNodeChanges(const std::uint64_t* changes)
    {
        for (const auto& logic : logicsByType_)
            if (logic) logic->WatchNodeChanges(changes);
    }

    const int systemHash;

private:
    std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig_;
    // By the kind's value (the kinds are a few small numbers): a walk asks at every
    // node it runs.
    std::vector<std::unique_ptr<ScriptLogicNode>> logicsByType_;
};

} // namespace Vorek::Logic
