#pragma once

#include "Extentions/TimeSpanExtentions.h"

namespace Vorek::Configs::Notifications {

// A span of time as the editor shows it: whole seconds, minutes, hours and days.
struct EditorTimeSpan {
    int Seconds = 0;
    int Minutes = 0;
    int Hours = 0;
    int Days = 0;

    Extentions::TimeSpan GetTimeSpan() const
    {
        using namespace std::chrono;
        return duration_cast<Extentions::TimeSpan>(
            seconds{Seconds} + minutes{Minutes} + hours{Hours} + hours{24LL * Days});
    }

    // The span times the factor, truncated to whole ticks; throws std::overflow_error
    // when the product does not fit.
    Extentions::TimeSpan GetTimeSpanWithModifier(float modifier) const
    {
        return Extentions::TimeSpanExtentions::Multiply(GetTimeSpan(), modifier);
    }
};

// The span in seconds.
inline double TotalSeconds(Extentions::TimeSpan span)
{
    return std::chrono::duration<double>(span).count();
}

} // namespace Vorek::Configs::Notifications
