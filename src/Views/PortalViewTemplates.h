#pragma once

// The view templates of portals and of the two direction indicators, described in the
// content folder's PortalViews.json:
//
//     {"Templates": {
//        "Portal/Door": {"View": "Portal", "Sprite": "portal_door"},
//        "SomethingHere": {"View": "SomethingHere", "LeftClip": "ArrowLeft", "RightClip": "ArrowRight"},
//        "SomethingAbove": {"View": "SomethingAbove",
//                           "Up": [{"Rate": 20, "Lifetime": [0.3, 0.6], "Burst": 4}],
//                           "Down": [{"Rate": 20, "Lifetime": [0.3, 0.6]}]}}}
//
// "View" picks the kind. A portal names its sprite (required); the something-here view
// its two arrow clips (clips of the folder's Clips.json, looped); the something-above
// view its up and down emitters, each with a rate (particles a second, not below 0,
// default 10), a lifetime range [min, max] (0 < min <= max, default [1, 1]) and a
// burst on play (a whole number, not below 0, default 0). A broken file is a
// ContentError naming the field, and registers nothing.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}
namespace Vorek::Platform::Clips {
class ClipCatalogue;
}

namespace Vorek::Views {

class PortalViewTemplates {
public:
    static constexpr std::string_view FileName = "PortalViews.json";

    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates);
    // Reads `folder`/PortalViews.json with the content folder's clips; a folder
    // without the file registers nothing.
    static void Load(const std::filesystem::path& folder, const Platform::Clips::ClipCatalogue& clips,
                     Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views
