#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs {

// Its fields are the rooms: camera areas, walls, root points and inscription places,
// read by the rooms and inscriptions code; they come with that code.
class RoomsConfig : public ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs
