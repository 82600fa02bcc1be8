#include "Platform/Core/DateTimeText.h"

#include <gtest/gtest.h>

namespace Vorek::Platform::Core {
namespace {

TEST(DateTimeText, EachLanguageWritesItsGeneralDateAndLongTime)
{
    struct Case {
        int year, month, day, hour, minute, second;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {2026, 12, 30, 13, 5, 7, "12/30/2026 1:05:07 PM", "30.12.2026 13:05:07"},
        {2024, 3, 1, 0, 0, 0, "3/1/2024 12:00:00 AM", "01.03.2024 0:00:00"},
        {2024, 3, 1, 12, 30, 59, "3/1/2024 12:30:59 PM", "01.03.2024 12:30:59"},
        {7, 1, 9, 9, 9, 9, "1/9/0007 9:09:09 AM", "09.01.0007 9:09:09"},
    };
    for (const Case& c : cases) {
        const DateTime value = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(GeneralDateLongTime(value, DateCulture::English), c.english);
        EXPECT_EQ(GeneralDateLongTime(value, DateCulture::Russian), c.russian);
    }
}

} // namespace
} // namespace Vorek::Platform::Core
