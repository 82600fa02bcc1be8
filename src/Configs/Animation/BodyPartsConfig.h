#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Fields to come: Vorek's body parts, from the body part systems.
class BodyPartsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
