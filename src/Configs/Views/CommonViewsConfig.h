#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs::CommonViewsConfig {

// Its fields are the view templates loaded by name, read by the view loading systems;
// they come with that code.
class CommonViewsConfig : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs::CommonViewsConfig
