#pragma once

#include <vector>

namespace Vorek::Configs {

// A part of an interstitial pattern: appends its intervals, in minutes.
class INotificationPatternPart {
public:
    virtual ~INotificationPatternPart() = default;
    virtual void SetIntervalsToList(std::vector<float>& intervals) const = 0;
};

} // namespace Vorek::Configs
