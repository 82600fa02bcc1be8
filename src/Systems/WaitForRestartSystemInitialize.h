#pragma once

#include "Platform/Ecs/Systems.h"

#include <string>

class Contexts;

namespace Vorek::Systems {

// Sets the restart wait (the calculations context's WaitForRestart): no restart,
// and ten days from now, until the remote configuration says otherwise. Its value
// "restartAvailableData" is applied when the remote values are ready, which may be
// long after start; a value that is empty or not such a record changes nothing.
class WaitForRestartSystemInitialize final : public Platform::Ecs::IInitializeSystem {
public:
    static constexpr double DefaultWaitSeconds = 10.0 * 24.0 * 60.0 * 60.0;

    explicit WaitForRestartSystemInitialize(Contexts& contexts) : contexts_(contexts) {}

    void Initialize() override;

    // Logs the remote value and applies it when it reads as a RestartAvailableData.
    static void ApplyRemoteValue(Contexts& contexts, const std::string& value);

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems
