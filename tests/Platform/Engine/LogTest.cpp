/*
 * Writes more lines than a log can hold, then checks which records are left, their order and
 * levels, and that the sink received the dropped ones too.
 */
#include "Platform/Engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::Log;
using Vorek::Platform::Engine::LogLevel;

std::vector<std::string> Texts(const Log& log)
{
    std::vector<std::string> texts;
    for (const auto& record : log.records()) texts.push_back(record.text);
    return texts;
}

TEST(LogTest, PastItsCapacityTheLogDropsTheOldestAndReadsTheRestInOrder)
{
    Log log;
    std::vector<std::string> sunk;
    log.SetSink([&](LogLevel, std::string_view text) { sunk.emplace_back(text); });
    log.SetCapacity(4);
    // Eleven lines go into four places, so "7" to "10" stay. Multiples of three are errors: among
    // the kept lines that is "9" alone, at index 2.
    for (int index = 0; index < 11; ++index) log.Write(index % 3 == 0 ? LogLevel::Error : LogLevel::Info, std::to_string(index));

    EXPECT_EQ(Texts(log), (std::vector<std::string>{"7", "8", "9", "10"}));
    EXPECT_EQ(log.records().size(), 4u);
    EXPECT_EQ(log.records()[2].level, LogLevel::Error);
    EXPECT_EQ(log.records().front().text, "7");
    EXPECT_EQ(log.records().back().text, "10");
    EXPECT_EQ(std::count_if(log.records().begin(), log.records().end(),
                            [](const auto& record) { return record.level == LogLevel::Error; }),
              1);
    EXPECT_TRUE(log.Contains("9", LogLevel::Error));
    EXPECT_FALSE(log.Contains("6", LogLevel::Error)) << "dropped";
    EXPECT_EQ(sunk.size(), 11u) << "the sink sees every line";

    // A smaller capacity keeps the newest; the log goes on from there.
    log.SetCapacity(2);
    // Shrinking to two leaves "9" and "10"; this write then pushes out "9".
    log.Write(LogLevel::Info, "11");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"10", "11"}));
    log.Clear();
    // After a clear the log starts again from nothing, with none of the earlier lines coming back.
    log.Write(LogLevel::Info, "12");
    EXPECT_EQ(Texts(log), std::vector<std::string>{"12"});
}

} // namespace
