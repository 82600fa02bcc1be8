#pragma once

#include "Configs/SerializedAsset.h"

// Its fields are the gesture thresholds and feedback of touch recognition, read by the
// reaction systems; they come with that code.
class ReactionsConfig : public ::Vorek::Configs::SerializedAsset {};
