#pragma once

// The run-time logic of one kind of condition node. One instance serves every node
// entity of its kind; node entities carry only data.

class Contexts;
class LogicConfigEntity;
enum class ReactionConditionNodeType : int;

namespace Vorek::Logic::Nodes {

class ConditionNode {
public:
    virtual ~ConditionNode() = default;

    // The kind of node this logic serves.
    virtual ReactionConditionNodeType NodeType() const = 0;

    // Evaluates one node entity of a reaction for one condition request: reads its
    // inputs (parameters through the event data container's lookups, the results of
    // the nodes feeding it) and writes its own result onto the node entity (the
    // LogicBoolResult flag) or the request's verdict (CanCreateReactionLogicCommand).
    // The container is null when the request names none. Always returns null.
    virtual LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node,
                                       LogicConfigEntity* eventDataContainer,
                                       LogicConfigEntity& checkReactionRequest) = 0;
};

} // namespace Vorek::Logic::Nodes
