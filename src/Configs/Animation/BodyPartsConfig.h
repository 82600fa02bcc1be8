#pragma once

// Vorek's body parts: the touchable view of his state entity, and the model of sprite
// body parts that no running list uses.

#include "Configs/SerializedAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>

namespace Vorek::Views {
class VorekStateInputEventObjectView;
}

namespace Vorek::Configs {

class ViewTemplates;

class BodyPartsConfig : public SerializedAsset {
public:
    // The VorekState entity's touchable view template.
    std::shared_ptr<Views::VorekStateInputEventObjectView> vorekEventObjectView;
    const std::shared_ptr<Views::VorekStateInputEventObjectView>& VorekEventObjectView() const
    {
        return vorekEventObjectView;
    }

    // Reads the asset object of `file` and builds its lookup tables from the recorded
    // lists; view templates are named and found in `templates`. Every fault is a
    // ContentError naming the file and the field path.
    static std::shared_ptr<BodyPartsConfig> Read(const nlohmann::ordered_json& asset,
                                                 const std::filesystem::path& file,
                                                 const ViewTemplates* templates);
};

} // namespace Vorek::Configs
