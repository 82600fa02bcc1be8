#pragma once

// What the node logics share: finding the nodes that feed a node, by CommonId.

#include <cstdint>
#include <optional>

class LogicConfigContext;
class LogicConfigEntity;

namespace Vorek::Logic::Nodes {

// The node entity whose CommonId is `inputId`; null, with an error naming `node`,
// when the reaction has no such node.
LogicConfigEntity* FindInputNode(LogicConfigContext& logicConfig, const LogicConfigEntity& node,
                                 std::uint64_t inputId);

// The result (LogicBoolResult) of the node whose CommonId is `inputId`; none, with an
// error, when there is no such node: the node reading it then sets nothing.
std::optional<bool> InputResult(LogicConfigContext& logicConfig, const LogicConfigEntity& node, std::uint64_t inputId);

// Logs an error naming the node: its data do not fit its kind (a component its
// kind needs is missing, or its inputs yield values of another type).
void LogMalformedNode(const LogicConfigEntity& node, const char* what);

} // namespace Vorek::Logic::Nodes
