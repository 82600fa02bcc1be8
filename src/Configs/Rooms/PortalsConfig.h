#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs {

// Its fields are the portals between rooms, read by the portal systems; they come with
// that code.
class PortalsConfig : public ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs
