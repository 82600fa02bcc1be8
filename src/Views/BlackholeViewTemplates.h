#pragma once

// The templates of the black-hole things, described in the content folder's
// BlackholeViews.json and registered by name (BlackholeThingsConfig.json names them):
//
//     {"Templates": {"EyeThing": {"View": "BlackholeThing", "Clip": "Eye", "Collider": [0.6, 0.4]}}}
//
// "View" is BlackholeThing; "Clip" (required) names an entry of Clips.json, made a
// child object holding the VectorClip and its ClipController (looped); "Collider"
// ([width, height], 1 by 1 unless given) is the 2D box, centred on the view, that
// touches hit. Any fault is a ContentError naming the file and the field path; then
// nothing of the file is registered.

#include "Platform/Clips/ClipCatalogue.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views {

class BlackholeViewTemplates {
public:
    static constexpr std::string_view FileName = "BlackholeViews.json";

    // Reads `folder`/BlackholeViews.json, with the content folder's clips, and
    // registers its templates; a folder without the file registers none.
    static void Load(const std::filesystem::path& folder, const Platform::Clips::ClipCatalogue& clips,
                     Configs::ViewTemplates& templates);
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views
