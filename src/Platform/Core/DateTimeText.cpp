/*
 * Formats a date and time into a local buffer, with field order and clock chosen by culture.
 */
#include "Platform/Core/DateTimeText.h"

#include <cstdio>

namespace Vorek::Platform::Core {

std::string GeneralDateLongTime(const DateTime& value, DateCulture culture)
{
    char text[96];
    if (culture == DateCulture::Russian) {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %d:%02d:%02d", value.day(), value.month(), value.year(),
                      value.hour(), value.minute(), value.second());
    } else {
        // Hours 0 and 12 both leave remainder 0 and show as 12: 00:05:00 gives 12:05:00 AM,
        // 13:05:00 gives 1:05:00 PM.
        const int hour = value.hour() % 12 == 0 ? 12 : value.hour() % 12;
        std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", value.month(), value.day(), value.year(), hour,
                      value.minute(), value.second(), value.hour() < 12 ? "AM" : "PM");
    }
    return text;
}

} // namespace Vorek::Platform::Core
