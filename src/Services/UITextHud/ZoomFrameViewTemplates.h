#pragma once

// The view templates of the zoom frame and the portal transition, described in the
// content folder's ZoomFrameViews.json:
//
//     {"Templates": {
//        "UIZoomFrame": {"View": "UIZoomFrame", "IdleClip": "ZoomFrameIdle", "ZoomClip": "ZoomFrameZoom"},
//        "PortalTransition": {"View": "PortalTransition", "Clip": "PortalTransition", "FadeOutTime": 1}}}
//
// "View" picks the kind. A zoom frame names its idle loop and its zoom clip, a portal
// its clip (clips of the folder's Clips.json); "FadeOutTime" (seconds, not below 0) is
// optional and 1 by default. A broken file is a ContentError naming the field, and
// registers nothing.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}
namespace Vorek::Platform::Clips {
class ClipCatalogue;
}

namespace Vorek::Services::UITextHud {

class ZoomFrameViewTemplates {
public:
    static constexpr std::string_view FileName = "ZoomFrameViews.json";

    // Registers the templates of `asset`, read from `file`, with clips from `clips`.
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates);
    // Reads `folder`/ZoomFrameViews.json with the content folder's clips; a folder
    // without the file registers nothing.
    static void Load(const std::filesystem::path& folder, const Platform::Clips::ClipCatalogue& clips,
                     Configs::ViewTemplates& templates);
};

} // namespace Vorek::Services::UITextHud
