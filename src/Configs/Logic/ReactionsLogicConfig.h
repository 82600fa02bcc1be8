#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs {

// Its fields are the story graphs (scripts, triggers, conditions and reaction pools),
// read by the story logic; they come with that code.
class ReactionsLogicConfig : public ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs
