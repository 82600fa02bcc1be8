#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Its fields are the colour maps of the rooms, read by the room colouring; they come
// with that code.
class ColorMapsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
