#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Its fields are the diary notes, read by the diary; they come with that code.
class DiaryConfig : public SerializedAsset {};

} // namespace Vorek::Configs
