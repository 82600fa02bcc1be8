#pragma once

#include <stdexcept>
#include <string>

namespace Vorek::Platform::Ecs {

// The one exception the entity layer throws on misuse. `message()` says what went
// wrong, `hint()` how to avoid it; `what()` joins both with a line break.
class EcsException : public std::runtime_error {
public:
    EcsException(std::string message, std::string hint);

    const std::string& message() const noexcept { return message_; }
    const std::string& hint() const noexcept { return hint_; }

private:
    std::string message_;
    std::string hint_;
};

} // namespace Vorek::Platform::Ecs
