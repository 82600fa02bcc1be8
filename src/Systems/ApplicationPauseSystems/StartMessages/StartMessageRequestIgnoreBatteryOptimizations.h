#pragma once

#include "Systems/ApplicationPauseSystems/StartMessages/IStarmMessageLogic.h"

namespace Vorek::Systems::ApplicationPauseSystems {

// The request to exempt the game from battery optimisation, shown once per saved
// state and only while the device does not exempt the game.
class StartMessageRequestIgnoreBatteryOptimizations final : public ::IStarmMessageLogic {
public:
    static constexpr const char* MessageId = "IgnoreBatteryOptimizations";

    // No game entity is tagged with the message id, the permission service says the
    // game is not exempt, and the id is not yet in ShownMessages. Without a
    // permission service there is nothing to request: not due.
    bool CanBeExecuted(Contexts& contexts) override;
    void Execute(Contexts& contexts) override;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
