#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Fields to come: the diary notes, from the diary.
class DiaryConfig : public SerializedAsset {};

} // namespace Vorek::Configs
