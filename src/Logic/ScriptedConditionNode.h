#pragma once

// The base of the predefined (scripted) conditions that condition graphs call
// through their ScriptedConditionNode nodes.

class Contexts;
class LogicConfigEntity;
class ScriptedConditionNodeParams;
enum class ScriptedConditionLogicType : int;

namespace Vorek::Logic {

class ScriptedConditionNode {
public:
    virtual ~ScriptedConditionNode() = default;

    // The kind of predefined condition this logic serves.
    virtual ScriptedConditionLogicType TypeType() const = 0;

    // The condition's verdict for one request, given the node's parameter record.
    // The container is null when the request names none.
    virtual bool Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                         LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest) = 0;
};

} // namespace Vorek::Logic
