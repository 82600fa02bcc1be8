#pragma once

// The registry of the predefined conditions, one logic object per
// ScriptedConditionLogicType.

#include "Logic/ScriptedConditionNode.h"

#include <map>
#include <memory>

namespace Vorek::Logic {

class ScriptedConditionLogicContainer {
public:
    // Creates one instance of each predefined condition and keys it by its TypeType.
    void Initialize();

    // The logic registered for the type; null when there is none.
    ScriptedConditionNode* GetNodeLogic(ScriptedConditionLogicType type) const;

    // Registers a condition under its TypeType, replacing one of the same type.
    void Register(std::unique_ptr<ScriptedConditionNode> condition);

private:
    std::map<ScriptedConditionLogicType, std::unique_ptr<ScriptedConditionNode>> conditionNodes;
};

} // namespace Vorek::Logic
