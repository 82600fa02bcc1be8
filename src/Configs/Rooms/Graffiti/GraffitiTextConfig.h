#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs::Rooms::Graffiti {

// Its fields are the measured shapes of inscription texts and their places, read by the
// inscription spawning; they come with that code.
class GraffitiTextConfig : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs::Rooms::Graffiti
