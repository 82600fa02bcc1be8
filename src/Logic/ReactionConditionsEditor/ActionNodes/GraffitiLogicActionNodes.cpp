#include "Logic/ReactionConditionsEditor/ActionNodes/GraffitiLogicActionNodes.h"

#include "Components/EnumNames.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Graph/NodeFields.h"
#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

ExecuteGraffitiLogicStepActionNode::ExecuteGraffitiLogicStepActionNode()
{
    HasActionTarget = true;
    TargetType = ActionTargetType::TriggerObject;
}

void ExecuteGraffitiLogicStepActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Step = fields.Enum<::GraffitiLogicStep>("Step", Step);
}

std::string ExecuteGraffitiLogicStepActionNode::DisplayName() const
{
    return "Execute graffiti logic step: " + std::string(Platform::Core::EnumName(Step));
}

void ExecuteGraffitiLogicStepActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    entity.AddExecuteGraffitiLogicStepAction(Step, GetActionTargetInfo());
}

void RegisterGraffitiLogicActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<ExecuteGraffitiLogicStepActionNode>("ExecuteGraffitiLogicStepActionNode");
}

} // namespace Vorek::ReactionConditionsEditor
