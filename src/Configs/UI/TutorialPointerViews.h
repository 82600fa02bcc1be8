#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Its fields are the tutorial pointer and gesture feedback view templates, read by the
// tutorial pointers; they come with that code.
class TutorialPointerViews : public SerializedAsset {};

} // namespace Vorek::Configs
