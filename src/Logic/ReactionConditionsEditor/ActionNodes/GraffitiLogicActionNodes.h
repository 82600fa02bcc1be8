#pragma once

// The action nodes of inscription logic.

#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <string>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Runs one phase of the target inscription (by default the trigger object): writes
// ExecuteGraffitiLogicStepAction with "Step" (Initialize, GraffitiLogic, EndLogic).
class ExecuteGraffitiLogicStepActionNode final : public ActionLogicNode {
public:
    ExecuteGraffitiLogicStepActionNode();

    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    ::GraffitiLogicStep Step = ::GraffitiLogicStep::Initialize;
};

void RegisterGraffitiLogicActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
