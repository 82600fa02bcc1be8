#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

// On every resume (and at start, which runs as a resume) rebuilds the batch of the
// start messages that are due, in order, and asks for the first one when there is any.
class StartMessagesPauseForegroundPauseSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit StartMessagesPauseForegroundPauseSystem(Contexts& contexts) : contexts_(contexts) {}

    void Execute() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
