#pragma once

#include "Configs/Notifications/INotificationPatternPart.h"

#include <memory>
#include <vector>

namespace Vorek::Configs {

// The intervals between interstitial notifications: the parts run Cycles times.
class NotificationPattern {
public:
    // A new list of minutes: Cycles times, each part's intervals in order.
    std::vector<float> GetIntervals() const
    {
        std::vector<float> intervals;
        for (int cycle = 0; cycle < Cycles; ++cycle)
            for (const auto& part : PatternParts)
                if (part) part->SetIntervalsToList(intervals);
        return intervals;
    }

    int Cycles = 1;
    std::vector<std::shared_ptr<INotificationPatternPart>> PatternParts;
};

} // namespace Vorek::Configs
