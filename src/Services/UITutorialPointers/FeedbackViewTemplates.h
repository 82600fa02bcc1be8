#pragma once

// The touch-feedback widget templates, described in the content folder's
// FeedbackViews.json and registered by name (TutorialPointerViews names them):
//
//     {"Templates": {
//        "TapFeedbackWidget": {"View": "TapFeedback", "Common": "TapFeedbackCommon",
//                              "Fast": "TapFeedbackFast", "Slow": "TapFeedbackSlow"},
//        "SwipeFeedbackViewWidget": {"View": "SwipeFeedback", "Common": "SwipeFeedbackCommon", ...},
//        "RubFeedbackViewWidget": {"View": "RubFeedback", "Common": ["RubFeedbackCommon", "RubDust"],
//                                  "Fast": ["RubFeedbackFast"], "Slow": ["RubFeedbackSlow"],
//                                  "LayerOrder": 0}}}
//
// "View" is TapFeedback, SwipeFeedback or RubFeedback. "Common", "Fast" and "Slow" are
// required and name clips of the catalogue (Clips.json): one clip each for the tap and
// swipe widgets, a list of at least one clip each for the rub widget. "LayerOrder" is
// the clips' first sorting order (0 unless given). A template object carries the
// widget and a TransformListener; each clip is an inactive child object (named after
// its speed and the clip) with the VectorClip and its ClipController, played once.
// Any fault is a ContentError naming the file and the field path; then nothing of the
// file is registered.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Platform::Clips {
class ClipCatalogue;
}

namespace Vorek::Services::UITutorialPointers {

class FeedbackViewTemplates {
public:
    static constexpr std::string_view FileName = "FeedbackViews.json";

    // Reads `folder`/FeedbackViews.json, with the content folder's clips, and registers
    // its templates; a folder without the file registers none.
    static void Load(const std::filesystem::path& folder, const Platform::Clips::ClipCatalogue& clips,
                     Configs::ViewTemplates& templates);
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates);
};

} // namespace Vorek::Services::UITutorialPointers
