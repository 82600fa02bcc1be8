#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Fields to come: the tutorial pointer and feedback view templates, from the tutorial pointers.
class TutorialPointerViews : public SerializedAsset {};

} // namespace Vorek::Configs
