#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs::Rooms::Graffiti {

// Fields to come: the image inscriptions by id, from the inscription views.
class GraffitiImages : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs::Rooms::Graffiti
