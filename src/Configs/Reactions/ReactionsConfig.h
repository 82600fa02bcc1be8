#pragma once

#include "Configs/SerializedAsset.h"

// Fields to come: the gesture thresholds and feedback, from the reaction systems.
class ReactionsConfig : public ::Vorek::Configs::SerializedAsset {};
