#pragma once

// The base of the parameter records of the predefined conditions: made once per
// graph node when the story is compiled, owned by the compiled node's
// ScriptedConditionNode component and never changed afterwards.
class ScriptedConditionNodeParams {
public:
    virtual ~ScriptedConditionNodeParams() = default;
};
