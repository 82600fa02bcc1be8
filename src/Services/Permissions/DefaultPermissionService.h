#pragma once

#include "Services/Permissions/IPermissionsService.h"

namespace Vorek::Services {

// Asks nothing; the game counts as exempt.
class DefaultPermissionService final : public ::IPermissionsService {
public:
    void RequestIgnoringBatteryOptimizations() override {}
    bool IsIgnoringBatteryOptimizations() override { return true; }
};

} // namespace Vorek::Services
