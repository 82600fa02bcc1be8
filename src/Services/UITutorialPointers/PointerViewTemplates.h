#pragma once

// The templates of the tutorial pointer widgets, the tap hint clip of inscriptions and
// the session-ended marker, described in the content folder's PointerViews.json and
// registered by name (TutorialPointerViews.json names them):
//
//     {"Templates": {
//        "TapHandWidget": {"View": "TapHand", "Clip": "TapHand"},
//        "ZoomHandWidget": {"View": "ZoomHand", "Type": "ZoomGesture"},
//        "PullScreenHandWidget": {"View": "PullScreenHand", "Up": "PullUp", "Down": "PullDown"},
//        "RubHandWidget": {"View": "RubHand", "SequenceDelay": 1,
//                          "Speeds": {"Slow": "RubSlow", "Fast": "RubFast"}},
//        "SwipeHandWidget": {"View": "SwipeHand", "DelayTimeFast": 0.5, "DelayTimeSlow": 0.8,
//                            "Directions": {"Left": {"Slow": "SwipeLeftSlow"}}},
//        "TapPointerClip": {"View": "PointerClip", "Clip": "TapPointer"},
//        "SessionEndedMarker": {"View": "SessionEndedMarker", "Clip": "SessionEnded"}}}
//
// "View" is required: TapHand, ZoomInHand and MultitapHand (each with a required
// "Clip"), ZoomHand (an optional pointer kind "Type", ZoomGesture by default),
// PullScreenHand ("Up" and "Down" required; the down clip is shown first), RubHand
// ("Speeds": the clip per ReactionSpeedType; "SequenceDelay", 1 by default), SwipeHand
// ("Directions": Left, Right, Up and Down, each the clip per speed; "DelayTimeFast" 0.5
// and "DelayTimeSlow" 0.8 by default), PointerClip and SessionEndedMarker (a required
// "Clip"). Delays are seconds, 0 or more. Every clip names an entry of Clips.json. The
// one-clip views, the pull hint, the pointer clip and the marker take an optional
// "Loop" (true by default); the rub and swipe hints play their clips once.
//
// Each distinct clip of a template is a child object of that name holding the
// VectorClip and its ClipController, hidden until the widget shows it (the marker's
// and the pointer clip's are shown). Any fault is a ContentError naming the file and
// the field path; then nothing of the file is registered.

#include "Platform/Clips/ClipCatalogue.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Services::UITutorialPointers {

class PointerViewTemplates {
public:
    static constexpr std::string_view FileName = "PointerViews.json";

    // Reads `folder`/PointerViews.json, with the content folder's clips, and registers
    // its templates; a folder without the file registers none.
    static void Load(const std::filesystem::path& folder, const Platform::Clips::ClipCatalogue& clips,
                     Configs::ViewTemplates& templates);
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates);
};

} // namespace Vorek::Services::UITutorialPointers
