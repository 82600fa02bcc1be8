#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs::CommonViewsConfig {

// Fields to come: the view templates loaded by name, from the view loading systems.
class CommonViewsConfig : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs::CommonViewsConfig
