#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// A configuration asset with a preparation step: Configure computes the asset's
// derived data from its authored data. The step runs when the content is authored;
// the assets ship prepared, and nothing calls it while the game runs.
class ConfigurableScriptableObject : public SerializedAsset {
public:
    virtual void Configure() = 0;
};

} // namespace Vorek::Configs
