/*
 * Builds the what() text once, at construction, from the two parts.
 */
#include "Platform/Ecs/EcsException.h"

namespace Vorek::Platform::Ecs {

namespace {
std::string Join(const std::string& message, const std::string& hint)
{
    return hint.empty() ? message : message + "\n" + hint;
}
} // namespace

// The base is initialised before the members, so Join reads both strings before they are moved
// from.
EcsException::EcsException(std::string message, std::string hint)
    : std::runtime_error(Join(message, hint)), message_(std::move(message)), hint_(std::move(hint))
{
}

} // namespace Vorek::Platform::Ecs
