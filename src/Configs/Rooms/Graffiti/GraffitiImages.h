#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs::Rooms::Graffiti {

// Its fields are the image inscriptions by id, read by the inscription views; they come
// with that code.
class GraffitiImages : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs::Rooms::Graffiti
