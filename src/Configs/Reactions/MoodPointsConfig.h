#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Its fields are the mood points each event gives, read by the mood systems; they come
// with that code.
class MoodPointsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
