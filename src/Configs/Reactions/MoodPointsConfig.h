#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Fields to come: the mood points each event gives, from the mood systems.
class MoodPointsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
