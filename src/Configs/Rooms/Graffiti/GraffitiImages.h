#pragma once

// The catalogue of image inscriptions: each image's natural size and view, by id.

#include "Configs/ConfigurableScriptableObject.h"
#include "Configs/Rooms/Graffiti/GraffitiPlaces.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Configs::Rooms::Graffiti {

class GraffitiImages : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Where the authoring tools keep the images; not read by the game.
    std::string GraffitiImageEditorPath;
    // Image id -> image, in file order.
    Platform::Core::OrderedMap<std::string, GraffitiImage> Images;

    // Nothing to prepare.
    void Configure() override {}

    // Reads GraffitiImages.json:
    //
    //     {
    //       "GraffitiImageEditorPath": "Images/Graffiti",
    //       "Images": {"heart": {"Info": {"Width": 1.5, "Height": 1}, "View": "<view template>"}}
    //     }
    //
    // Both fields may be left out. Each image's Id is its key; its Info (Width and
    // Height, both required) and View (a RoomGraffitiImageView template) are required.
    // Every fault is a ContentError naming the file and the field path.
    static std::shared_ptr<GraffitiImages> Read(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                                                const ::Vorek::Configs::ViewTemplates* templates);
};

} // namespace Vorek::Configs::Rooms::Graffiti
