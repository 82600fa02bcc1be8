/*
 * Appends Minutes to the end of the caller's list Cycles times, leaving earlier entries in place;
 * Cycles 3 and Minutes 5 add 5, 5, 5.
 */
#pragma once

#include "Configs/Notifications/INotificationPatternPart.h"

namespace Vorek::Configs {

// The same interval Cycles times.
class SimpleCycle final : public INotificationPatternPart {
public:
    void SetIntervalsToList(std::vector<float>& intervals) const override
    {
        // Zero or negative Cycles adds nothing.
        for (int cycle = 0; cycle < Cycles; ++cycle) intervals.push_back(Minutes);
    }

    int Cycles = 1;
    float Minutes = 0.0f;
};

} // namespace Vorek::Configs
