#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Fields to come: the colour maps of the rooms, from the room colouring.
class ColorMapsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
