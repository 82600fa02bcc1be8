#pragma once

#include "Systems/ApplicationPauseSystems/StartMessages/IStarmMessageLogic.h"

namespace Vorek::Systems::ApplicationPauseSystems {

// The consent notice on personalised ads, shown once per saved state.
class StartMessageGDPR final : public ::IStarmMessageLogic {
public:
    static constexpr const char* MessageId = "GDPR_revision_2";

    // Not yet in ShownMessages.
    bool CanBeExecuted(Contexts& contexts) override;
    void Execute(Contexts& contexts) override;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
