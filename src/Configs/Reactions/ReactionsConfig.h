#pragma once

// The gesture configuration: how long multitaps and multiswipes wait, when a moving
// finger counts as swiping, how rubbing is cut into fast and slow parts, and the
// speed classes of the mean tap interval. Every value is read at each use.

#include "Components/FieldTypes.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>

// A closed range of values, open at either end on request.
class ReactionSpeedRange {
public:
    bool LessThanMinimum() const { return lessThanMinimum; }
    float Minimum() const { return minimum; }
    bool LargerThanMaximum() const { return largerThanMaximum; }
    float Maximum() const { return maximum; }

    // Values at or below `minimum` also match.
    bool lessThanMinimum = false;
    float minimum = 0.0f;
    // Values at or above `maximum` also match.
    bool largerThanMaximum = false;
    float maximum = 0.0f;
};

class ReactionsConfig : public ::Vorek::Configs::SerializedAsset {
public:
    using SpeedRanges = ::Vorek::Platform::Core::OrderedMap<::ReactionSpeedType, ReactionSpeedRange>;

    // The first range, in stored order, that the value falls in gives its class;
    // None when no range does.
    ::ReactionSpeedType GetMultitapSpeedType(float speed) const;
    ::ReactionSpeedType GetRubSpeedType(float speed) const;
    ::ReactionSpeedType GetSwipeSpeedType(float speed) const;

    // Reads the asset object of `file`, its fields named as here:
    //     {"MultitapMaximumTime": 0.35, "SwipeStartThreshold": 0.03,
    //      "multitapSpeedRanges": {"Fast": {"lessThanMinimum": true, "minimum": 0, "maximum": 0.25}}}
    // A range map is keyed by the names of ReactionSpeedType and keeps the order in
    // which the file gives them, since the first matching range wins; a range's
    // fields left out are false and 0. Every field but MultitapMaximumTime may be
    // left out (its default); MultitapMaximumTime must be above 0. An unknown field,
    // a value of the wrong kind or an unknown class name is a ContentError naming
    // the field.
    static std::shared_ptr<ReactionsConfig> Read(const nlohmann::ordered_json& asset,
                                                 const std::filesystem::path& file);

    float MultitapMinimumTime = 0.0f;
    // Seconds a multitap waits for the next tap; the content must give a positive value.
    float MultitapMaximumTime = 0.0f;
    // Seconds a multiswipe waits for the next swipe.
    float MultiswipeMaximumTime = 0.4f;
    // Inches from the down point beyond which a moving finger is swiping.
    float SwipeStartThreshold = 0.03f;
    SpeedRanges multitapSpeedRanges;
    SpeedRanges rubSpeedRanges;
    SpeedRanges swipeSpeedRanges;
    // Rub-speed distance of one part, and the speed at or above which a part is fast.
    float rubPartDistance = 0.005f;
    float rubFastSpeedEdge = 500.0f;
};
