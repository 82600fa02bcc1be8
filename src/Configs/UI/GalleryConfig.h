#pragma once

// The gallery's pictures, read from GalleryConfig.json:
//
//     {"GalleryObject": "GalleryObject",
//      "pathesByDirectory": {"GalleryArt/Base": [{"Path": "GalleryArt/Base/Owl", "Size": [1024, 768]}]}}
//
// "GalleryObject" names the template of one page (a GalleryObject); each key of
// "pathesByDirectory" is one of the six art sets and holds its pictures in page
// order: the resource path of the sprite and the picture's width and height. Both
// fields may be left out. An art set that is not one of the six, a picture without a
// path or with a size that is not two numbers above zero, an unknown field, and a
// template name that is not a GalleryObject's are ContentErrors naming the file and
// the field. A path the resources do not hold is no error: its page shows white.

#include "Components/FieldTypes.h"
#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Views::Gallery {
class GalleryObject;
}

namespace Vorek::Configs {

class ViewTemplates;

class GalleryConfig : public ConfigurableScriptableObject {
public:
    static constexpr std::string_view rootPath = "Assets/Art/Resources/";
    static constexpr std::string_view baseSetPath = "GalleryArt/Base";
    static constexpr std::string_view baseSet2Path = "Frames/Base";
    static constexpr std::string_view facesConceptsSetPath = "GalleryArt/Faces";
    static constexpr std::string_view oldRoomsSetPath = "GalleryArt/OldRooms";
    static constexpr std::string_view oldRoomsSet2Path = "Frames/OldRooms";
    static constexpr std::string_view ostraneSetPath = "GalleryArt/Ostrane";
    // The art sets in page order.
    static constexpr std::array<std::string_view, 6> SetsInPageOrder{
        baseSetPath, baseSet2Path, facesConceptsSetPath, oldRoomsSetPath, oldRoomsSet2Path, ostraneSetPath};

    std::shared_ptr<::Vorek::Views::Gallery::GalleryObject> GalleryObject;
    Platform::Core::OrderedMap<std::string, std::vector<std::shared_ptr<::GalleryObjectData>>> pathesByDirectory;

    // Every picture, set by set in page order; a set without an entry adds none.
    std::vector<std::shared_ptr<::GalleryObjectData>> ItemsInPageOrder() const;

    // The authoring hook that fills the sets from the art folders: nothing to do while
    // the game runs.
    void Configure() override {}

    static std::shared_ptr<GalleryConfig> Read(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                                               const ViewTemplates* templates);
};

} // namespace Vorek::Configs
