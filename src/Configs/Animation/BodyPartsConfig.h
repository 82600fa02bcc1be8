#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Its fields are Vorek's body parts, read by the body part systems; they come with that
// code.
class BodyPartsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
