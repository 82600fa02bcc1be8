#pragma once

// The authoring list of configurable assets: prepares each one's derived data, in
// list order, when the content is authored. The running game never calls it.

#include "Configs/ConfigurableScriptableObject.h"
#include "Configs/SerializedAsset.h"

#include <memory>
#include <vector>

namespace Vorek::Configs {

class ConfigurableObjects : public SerializedAsset {
public:
    std::vector<std::shared_ptr<ConfigurableScriptableObject>> Values;

    // Runs Configure on every asset of Values, in order; an empty slot is passed over.
    void ConfigureAll()
    {
        for (const auto& value : Values)
            if (value) value->Configure();
    }
};

} // namespace Vorek::Configs
