#pragma once

// The cases of the predefined conditions' editor nodes, for the table test of
// ScriptedConditionEditorNodesTest.cpp: a node type and its story fields, to the caption,
// the kind, the component it pools on and a check of the record it compiles to. The
// cases are made once, in support/ScriptedConditionEditorCases.cpp.

#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionParams.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ScriptedConditionEditorTesting {

using Kind = ScriptedConditionLogicType;

struct EditorCase {
    const char* type;
    const char* fields;
    std::string caption;
    Kind kind;
    int componentIndex;
    // Checks the record the compiled node carries (null for none).
    std::function<void(const ScriptedConditionNodeParams*)> checkRecord;
};

inline std::ostream& operator<<(std::ostream& out, const EditorCase& c) { return out << c.type << " " << c.fields; }

// Every kind's cases, in the table's order.
const std::vector<EditorCase>& EditorCases();

} // namespace ScriptedConditionEditorTesting
