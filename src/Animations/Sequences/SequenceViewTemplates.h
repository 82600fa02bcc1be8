#pragma once

// Vorek's clip view templates, described in the content folder's SequenceViews.json
// and registered by name before the rest of the content is read (the sequences
// configuration names them):
//
//     {"Templates": {
//        "HeadNeutral01": {
//          "View": "HeadPupilied",                  // Head, HeadPupilied or Hand
//          "Sequence": "Neutral01Pupilied",         // a HeadSequence or HandsSequence name
//          "Clip": {"FrameCount": 24, "FrameRate": 12},
//          "Colliders": [
//            {"Center": [0, 0, 0], "Size": [1.4, 1.6, 0.2],
//             "Frames": {"0": {"Position": [0, 0, 0], "Rotation": [0, 0, 0], "Scale": [1, 1, 1]}}}],
//          "Target": [0, 0, -1],                    // HeadPupilied only: where the pupils look first
//          "Pupils": [                              // HeadPupilied only
//            {"Splines": [{"Points": [[-0.2, 0, 0], [0, 0.2, 0], [0.2, 0, 0], [0, -0.2, 0]], "Closed": true}],
//             "Frames": {"0": {"Position": [-0.3, 0.2, 0], "Scale": [1, 1, 1], "Rotation": [0, 0, 0],
//                              "Spline": 0, "PupilCenterPosition": [0, 0, 0], "IsActive": true}}}]}}}
//
// Frames are keyed by frame number (0 up to FrameCount - 1); a frame's "Spline" is an
// index into the pupil's own "Splines". Vectors are 3 numbers, all in the view's local
// space; every field but "Colliders", "Target" and "Pupils" is required.
//
// A template object holds the view part (with its ClipColliders and, for a pupilied
// head, its PupilsViewControl) and, as children, "Clip" (VectorClip and ClipController),
// one "Collider <n>" per collider (BoxCollider and ClipCollider), and for each pupil an
// "Eye <n>" (PupilObserver) with its "Pupil" (SpriteRenderer), a "Center <n>" and its
// splines "Spline <n>.<k>"; the pupils' common "Target" comes last.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Animations::Sequences {

class SequenceViewTemplates {
public:
    static constexpr std::string_view FileName = "SequenceViews.json";

    // Reads `folder`/SequenceViews.json and registers its templates; a folder without
    // the file registers none. Any fault is a ContentError naming the file and the
    // field path, and then nothing of the file is registered.
    static void Load(const std::filesystem::path& folder, Configs::ViewTemplates& templates);
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         Configs::ViewTemplates& templates);
};

} // namespace Vorek::Animations::Sequences
