#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs::Rooms::Graffiti {

// Fields to come: the measured inscription texts and their places, from inscription spawning.
class GraffitiTextConfig : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs::Rooms::Graffiti
