/*
 * Follows the links between condition nodes, which are kept as CommonId numbers, and reads the
 * linked node's flag. InputResult builds on FindInputNode, which logs a broken link once and names
 * the node that has it, so callers need not log it again.
 */
#include "Logic/Nodes/NodeInputs.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Logic::Nodes {

LogicConfigEntity* FindInputNode(LogicConfigContext& logicConfig, const LogicConfigEntity& node,
                                 std::uint64_t inputId)
{
    LogicConfigEntity* input = ContextsExtensions::GetEntityWithCommonId(logicConfig, inputId);
    if (input == nullptr)
        Platform::Engine::Debug::LogError("No condition node with CommonId " + std::to_string(inputId) +
                                          " feeds node: " + node.ToString());
    return input;
}

std::optional<bool> InputResult(LogicConfigContext& logicConfig, const LogicConfigEntity& node,
                                std::uint64_t inputId)
{
    const LogicConfigEntity* input = FindInputNode(logicConfig, node, inputId);
    if (input == nullptr) return std::nullopt;
    // Nothing evaluates the input here; its flag is read as it stands, so the input must have run
    // before its reader.
    return input->LogicBoolResult();
}

void LogMalformedNode(const LogicConfigEntity& node, const char* what)
{
    Platform::Engine::Debug::LogError(std::string("Malformed condition node (") + what + "): " + node.ToString());
}

} // namespace Vorek::Logic::Nodes
