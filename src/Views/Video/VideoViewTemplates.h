#pragma once

// The video view templates, with the indicator views that share their file, described
// in the content folder's VideoViews.json and registered by name:
//
//     {"Templates": {
//        "StoryVideo": {"View": "VideoPlayerWithUIBlockBehaviour", "Clip": {"Name": "Intro", "Length": 3}},
//        "PortalVideo": {"View": "PortalTransitionVideoBehaviour", "Clip": {"Name": "Portal", "Length": 2},
//                        "StartColor": [0, 0, 0, 1]},
//        "ChoreaVideo": {"View": "ChoreaVideo", "Clips": [{"Name": "Chorea1", "Length": 4}]},
//        "FaceFlashView": {"View": "FaceFlashView"},
//        "FaceA": {"View": "FaceFlashSequence", "Clip": "FaceA"},
//        "CameraWebView": {"View": "CameraWebView"},
//        "PortalTunnel": {"View": "PortalTransitionAnimation", "Rings": ["RingA", "RingB", "RingC"],
//                         "Speed": 5, "NewSection": 0.3, "EndValue": 1, "Angle": 180, "MoveKoeff": 1},
//        "MoodValueTextIndicator": {"View": "MoodParamChangeValueView"},
//        "ReactionSpeed": {"View": "VorekReactionSpeedView", "BadSystems": 2, "GoodSystems": 2}}}
//
// A video clip has a name and a length in seconds (above 0); a face names a clip of
// the catalogue (Clips.json), played on a loop; a tunnel names the sprites of its
// rings, in the order they are drawn (its other values are the ones a run starts from,
// each optional); an indicator has from 0 to 16 emitters of each kind (1 unless given). Any fault is a ContentError naming
// the file and the field path; then nothing of the file is registered.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}
namespace Vorek::Platform::Clips {
class ClipCatalogue;
}

namespace Vorek::Views::Video {

class VideoViewTemplates {
public:
    static constexpr std::string_view FileName = "VideoViews.json";

    static void Load(const std::filesystem::path& folder, const Platform::Clips::ClipCatalogue& clips,
                     Configs::ViewTemplates& templates);
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views::Video
