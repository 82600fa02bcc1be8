#pragma once

// The clips of the content folder by name, read from its Clips.json:
//
//     {"Clips": {
//        "TapHand": {"FrameCount": 24, "FrameRate": 12},
//        "ZoomFrameIdle": {"FrameCount": 48, "FrameRate": 24}}}
//
// Both fields of a clip are required: "FrameCount" a whole number of at least 1,
// "FrameRate" frames a second above 0. Clips keep the file's order. The views that
// play a clip name it; their readers look the name up here.

#include "Platform/Clips/VectorClip.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Clips {

struct ClipDescription {
    std::string name;
    int frameCount = 1;
    float frameRate = 30.0f;
};

class ClipCatalogue {
public:
    static constexpr std::string_view FileName = "Clips.json";

    // Reads `folder`/Clips.json; a folder without the file gives an empty catalogue.
    // Any fault is a Configs::ContentError naming the file and the field (or the line
    // of broken JSON), and then nothing of the file is kept.
    static ClipCatalogue Load(const std::filesystem::path& folder);
    // The catalogue of an asset read from `file`, checked as Load checks it.
    static ClipCatalogue Read(const nlohmann::ordered_json& asset, const std::filesystem::path& file);

    // The clip of this name; null when the catalogue has none.
    const ClipDescription* Find(std::string_view name) const;
    // Gives `clip` the name, frames and rate of the named clip (its current frame
    // clamped to the new frames); false, and the clip untouched, for an unknown name.
    bool Apply(std::string_view name, VectorClip& clip) const;

    // In the file's order.
    const std::vector<ClipDescription>& clips() const { return clips_; }

private:
    std::vector<ClipDescription> clips_;
};

} // namespace Vorek::Platform::Clips
