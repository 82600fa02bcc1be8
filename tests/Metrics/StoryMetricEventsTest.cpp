/*
 * Checks the two forms in which metric events describe themselves: the JSON text from GetParams
 * and the typed list from GetBeaconParams. A table of plain cases fixes the exact output, then the
 * same kinds of events are built from strings that would break careless JSON, and the result has
 * to parse and still hold the string. Separate tests cover bytes that are not UTF-8 and numbers at
 * the edges of what JSON can write. The last test checks that sent events wait in the calculations
 * context in the order they were sent.
 */
#include "Components/FieldTypes.h"
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Platform/Core/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Vorek::Metrics::Events;
using Vorek::Platform::Core::DateTime;

namespace {

// One event with the three outputs expected of it. params is compared as text, not as parsed JSON,
// so spacing counts and differs between events: "isDisabled":"True" has no space after the colon,
// "p1" : {...} has one on both sides. It must not be tidied up.
struct Case {
    std::shared_ptr<IMetricEvent> event;
    std::string name;
    std::string params;
    // Compared as a vector, so the order counts too, and it need not follow the text:
    // PointsOnClearEvent writes good first in params but lists bad first here. Counts are given as
    // std::int64_t, times and points as double.
    std::vector<BeaconParam> beacon;
};

// A fixed start from which the cases derive their end with AddSeconds, so that the results do not
// depend on the clock.
const DateTime kStart = DateTime::FromParts(2026, 12, 1, 10, 0, 0);
using End = VorekDreamEndTypeEvent::VorekDreamEndType;

// Several classes appear more than once because a flag or a range selects another template.
// RateUsMetricEvent adds reviewCloseType only for a bad rating, "comment" or "closeButton" by its
// second flag. HiddenInscriptions and ToxicInscriptionEvent write either "incomplete" or a time,
// and with the flag set the time given is left out: 3.0 does not appear in the output.
std::vector<Case> PlainCases()
{
    // Rounding differs by event. StartMainGraphEvent goes to the nearest 60 minutes: 89 / 60 =
    // 1.48 gives 60, 91 / 60 = 1.52 gives 120. VorekMoodSelectorEvent goes to the nearest 100 and
    // its flag picks the value: true takes the first, 3453 / 100 = 34.53 -> 3500; false takes the
    // second, 151 / 100 = 1.51 -> 200, where the first, 149, would have given 100. Inscription
    // times go to whole seconds, 7.6 -> 8. SyllableCompleteEvent passes its count on unchanged,
    // even -1.
    return {
        {std::make_shared<AdButtonEvent>(true), "AdButtonEvent", R"({"isDisabled":"True"})", {{"isDisabled", "True"}}},
        {std::make_shared<AdClickedEvent>(), "AdRequestStatus", R"({"isClicked":"True"})", {{"isClicked", "True"}}},
        {std::make_shared<AdRequestStatusEvent>(false), "AdRequestStatus", R"({"isLoaded":"False"})",
         {{"isLoaded", "False"}}},
        {std::make_shared<StartMessageBatteryEvent>("battery_optimizations_accept"), "StartMessageAcceptBattery",
         R"({"startMessageId":"battery_optimizations_accept"})", {{"startMessageId", "battery_optimizations_accept"}}},
        {std::make_shared<StartMessageEvent>("gdpr_accept", false), "StartMessageAccept",
         R"({"startMessageId":"gdpr_accept", "adsPersonalized":"False"})",
         {{"startMessageId", "gdpr_accept"}, {"adsPersonalized", "False"}}},
        // 89 minutes round to 60, 91 to 120.
        {std::make_shared<StartMainGraphEvent>("StartGame", kStart, kStart.AddSeconds(89 * 60)), "StartMainGraph",
         R"({"StartGame": {"timeSinceStart":60}})", {{"name", "StartGame"}, {"timeSinceStart", 60.0}}},
        {std::make_shared<StartMainGraphEvent>("Chapter1", kStart, kStart.AddSeconds(91 * 60)), "StartMainGraph",
         R"({"Chapter1": {"timeSinceStart":120}})", {{"name", "Chapter1"}, {"timeSinceStart", 120.0}}},
        {std::make_shared<VorekReactionEvent>("Chapter1", GestureType::Rub, ReactionSpeedType::Slow), "VorekReaction",
         R"({"Chapter1": "Rub_Slow", "allPlots":"Rub_Slow"})", {{"plotId", "Chapter1"}, {"gesture", "Rub_Slow"}}},
        // Halves go to the even multiple: 545 / 50 = 10.9 -> 550; 625 / 50 = 12.5 -> 600.
        {std::make_shared<PointsOnClearEvent>("p1", 545.0f, 625.0f), "PointsOnClear",
         R"({"p1" : {"good": 550, "bad": 600}, "good": 550, "bad": 600})",
         {{"plotId", "p1"}, {"bad", 600.0}, {"good", 550.0}}},
        {std::make_shared<VorekSlowFastEndEvent>("slowFast1", "fast"), "VorekSlowFastEnd",
         R"({"slowFast1": "fast", "common": "fast"})", {{"configName", "slowFast1"}, {"branch", "fast"}}},
        {std::make_shared<InscriptionLogicEndEvent>("wall_1"), "InscriptionLogicEnd", R"({"keys":"wall_1"})",
         {{"key", "wall_1"}}},
        {std::make_shared<QuestionBranchEvent>("Chapter1", "GoodBranch"), "QuestionBranchEvent",
         R"({"Chapter1": "GoodBranch", "common": "GoodBranch"})", {{"plotId", "Chapter1"}, {"branch", "GoodBranch"}}},
        {std::make_shared<CounterBranchSelectorEvent>("Chapter1", "doors", "red"), "CounterBranchEvent",
         R"({"Chapter1":{"doors": "red"}})", {{"plotId", "Chapter1"}, {"counterTag", "doors"}, {"maxKey", "red"}}},
        {std::make_shared<VorekMoodSelectorEvent>("Chapter1", true, 3453.0f, 151.0f), "VorekMoodSelector",
         R"({"Chapter1": {"good": 3500}, "good": 3500})", {{"plotId", "Chapter1"}, {"goodPoints", 3500.0}}},
        {std::make_shared<VorekMoodSelectorEvent>("Chapter1", false, 149.0f, 151.0f), "VorekMoodSelector",
         R"({"Chapter1": {"bad": 200}, "bad": 200})", {{"plotId", "Chapter1"}, {"badPoints", 200.0}}},
        {std::make_shared<QuestionResponseEvent>("q1", QuestionResponseType::No), "QuestionResponseEvent",
         R"({"q1": "No"})", {{"key", "q1"}, {"responseType", "No"}}},
        {std::make_shared<VorekDreamEndTypeEvent>("dream1", End::InRange), "VorekDreamEndType",
         R"({"dream1" : "InRange", "common": "InRange"})", {{"endType", "InRange"}, {"configName", "dream1"}}},
        {std::make_shared<SyllableCompleteEvent>("syl", -1), "SyllableComplete", R"({ "syl":-1, "allPlots":-1})",
         {{"syllableKey", "syl"}, {"count", std::int64_t{-1}}}},
        {std::make_shared<RateUsMetricEvent>(true, false, 5), "RateUs", R"({"rate": "5", "rateType":"good"})",
         {{"rate", std::int64_t{5}}, {"rateType", "good"}}},
        {std::make_shared<RateUsMetricEvent>(false, false, 2), "RateUs",
         R"({"rate": "2", "rateType":"bad", "reviewCloseType":"closeButton"})",
         {{"rate", std::int64_t{2}}, {"rateType", "bad"}, {"reviewCloseType", "closeButton"}}},
        {std::make_shared<RateUsMetricEvent>(false, true, 1), "RateUs",
         R"({"rate": "1", "rateType":"bad", "reviewCloseType":"comment"})",
         {{"rate", std::int64_t{1}}, {"rateType", "bad"}, {"reviewCloseType", "comment"}}},
        {std::make_shared<HiddenInscriptions>("h1", true, 3.0f), "HiddenInscriptionComplete",
         R"({"h1": "incomplete", "allIncomplete":"incomplete"})", {{"key", "h1"}, {"incomplete", "true"}}},
        // 12.5 seconds round to the even 12.
        {std::make_shared<HiddenInscriptions>("h1", false, 12.5f), "HiddenInscriptionComplete",
         R"({"h1": {"completeTime":12}, "completeTime":12})", {{"key", "h1"}, {"completedInTime", 12.0}}},
        {std::make_shared<ToxicInscriptionEvent>("t1", false, 7.6f), "ToxicInscriptionComplete",
         R"({"t1": {"completeTime":8}, "completeTime":8})", {{"key", "t1"}, {"completedInTime", 8.0}}},
        {std::make_shared<ToxicInscriptionEvent>("t1", true, 0.0f), "ToxicInscriptionComplete",
         R"({"t1": "incomplete", "allIncomplete":"incomplete"})", {{"key", "t1"}, {"incomplete", "true"}}},
        // The JSON text rounds to 10, the parameter keeps the time.
        {std::make_shared<EnterTimeAfterNotificationSheduledEvent>(34.0), "EnterTimeAfterNotificationSheduled",
         R"({"time": 30})", {{"time", 34.0}}},
        {std::make_shared<EnterTimeAfterNotificationSheduledEvent>(1234.5), "EnterTimeAfterNotificationSheduled",
         R"({"time": 1230})", {{"time", 1234.5}}},
        {std::make_shared<TestEvent>(), "TestEvent2", "testEventParamValue", {{"key", "testValue"}}},
    };
}

TEST(StoryMetricEventsTest, EachEventWritesItsTemplateExactlyOnPlainValues)
{
    for (const Case& c : PlainCases()) {
        // The expected text identifies the failing case, since several cases share a name.
        SCOPED_TRACE(c.params);
        EXPECT_EQ(c.event->GetName(), c.name);
        EXPECT_EQ(c.event->GetParams(), c.params);
        EXPECT_EQ(c.event->GetBeaconParams(), c.beacon);
    }
}

// Values that break a text pasted into JSON unescaped, and a placeholder that a
// second substitution pass would expand.
const std::vector<std::string> kHostile = {
    R"(a", "x": "y)", "back\\slash\\", "line\nfeed\r\ttab", std::string("nul\0byte", 8), "\x01\x1f control",
    "{1}{0}{2}", "}}{{\"", "caf\xc3\xa9 \xe2\x80\x94 ok",
};

// Puts the given string into every text argument of these events. Classes whose template depends
// on a flag, such as VorekMoodSelectorEvent and HiddenInscriptions, are made once for each
// setting, so both templates meet the string. The numbers are arbitrary; the test that uses this
// does not check them.
std::vector<std::shared_ptr<IMetricEvent>> EventsWith(const std::string& v)
{
    return {
        std::make_shared<StartMessageBatteryEvent>(v),
        std::make_shared<StartMessageEvent>(v, true),
        std::make_shared<StartMainGraphEvent>(v, kStart, kStart.AddSeconds(3600)),
        std::make_shared<VorekReactionEvent>(v, GestureType::Tap, ReactionSpeedType::Any),
        std::make_shared<PointsOnClearEvent>(v, 10.0f, 20.0f),
        std::make_shared<VorekSlowFastEndEvent>(v, v),
        std::make_shared<InscriptionLogicEndEvent>(v),
        std::make_shared<QuestionBranchEvent>(v, v),
        std::make_shared<CounterBranchSelectorEvent>(v, v + "tag", v),
        std::make_shared<VorekMoodSelectorEvent>(v, true, 1.0f, 2.0f),
        std::make_shared<VorekMoodSelectorEvent>(v, false, 1.0f, 2.0f),
        std::make_shared<QuestionResponseEvent>(v, QuestionResponseType::Yes),
        std::make_shared<VorekDreamEndTypeEvent>(v, End::Early),
        std::make_shared<SyllableCompleteEvent>(v, 3),
        std::make_shared<HiddenInscriptions>(v, false, 2.0f),
        std::make_shared<HiddenInscriptions>(v, true, 2.0f),
        std::make_shared<ToxicInscriptionEvent>(v, false, 2.0f),
    };
}

TEST(StoryMetricEventsTest, HostileValuesStillGiveValidJsonThatKeepsTheValue)
{
    // One of the values contains a zero byte, which survives only because its length, 8, is passed
    // to the std::string constructor. The comparisons below are between std::string objects, so
    // they cover the part after that byte as well.
    for (const std::string& value : kHostile) {
        for (const auto& event : EventsWith(value)) {
            const std::string text = event->GetParams();
            SCOPED_TRACE(event->GetName() + ": " + text);
            // ordered_json keeps the keys in the order written. Plain json sorts them, and begin()
            // could then return "common" in place of the value: for "{1}{0}{2}" it would, as 'c'
            // sorts before '{'.
            nlohmann::ordered_json parsed;
            ASSERT_NO_THROW(parsed = nlohmann::ordered_json::parse(text));
            ASSERT_TRUE(parsed.is_object());
            // The value is the first key or the first string value, as it was given.
            const auto first = parsed.begin();
            // The value is a key in templates like {"<plot>": "Tap_Any", ...} and a value in those
            // like {"startMessageId": "<id>"}, so either is accepted.
            const bool asKey = first.key() == value;
            // is_string has to be tested first, because get<std::string>() throws on other types
            // and the first value may be an object, as it is for StartMainGraphEvent.
            const bool asValue = first.value().is_string() && first.value().get<std::string>() == value;
            EXPECT_TRUE(asKey || asValue);
        }
    }
}

// Each of the two bad bytes turns into its own U+FFFD, which is EF BF BD in UTF-8. Left as they
// were, they would make the parser throw.
TEST(StoryMetricEventsTest, BytesThatAreNotUtf8BecomeReplacementCharacters)
{
    const std::string text = QuestionBranchEvent("bad\xff\xfe", "x").GetParams();
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_TRUE(parsed.contains("bad\xef\xbf\xbd\xef\xbf\xbd")) << text;
}

// All values pass through the rounding to 10 first: -44 / 10 = -4.4 -> -4 -> -40. 1e7 is written
// out in full, while 1e20 gets an exponent, which JSON also allows. JSON has no way to write NaN,
// so null stands in for it and the text stays valid.
TEST(StoryMetricEventsTest, NumbersAreWrittenInPlainDecimalAndNonFiniteAsNull)
{
    EXPECT_EQ(EnterTimeAfterNotificationSheduledEvent(1e7).GetParams(), R"({"time": 10000000})");
    EXPECT_EQ(EnterTimeAfterNotificationSheduledEvent(-44.0).GetParams(), R"({"time": -40})");
    const std::string nan = EnterTimeAfterNotificationSheduledEvent(std::nan("")).GetParams();
    EXPECT_EQ(nan, R"({"time": null})");
    // accept reports whether the text is valid JSON without throwing, so a bad text fails just
    // this expectation.
    EXPECT_TRUE(nlohmann::json::accept(nan));
    const std::string large = EnterTimeAfterNotificationSheduledEvent(1e20).GetParams();
    EXPECT_EQ(large, R"({"time": 1E+20})");
    EXPECT_TRUE(nlohmann::json::accept(large));
}

// No metrics system runs here, so nothing takes the events out of the list before it is examined.
TEST(StoryMetricEventsTest, SentEventsWaitInTheCalculationsListInOrder)
{
    Contexts contexts;
    CalculationsContext& calculations = *contexts.calculations;
    auto first = std::make_shared<QuestionBranchEvent>("p", "GoodBranch");
    auto second = std::make_shared<CounterBranchSelectorEvent>("p", "doors", "red");
    Vorek::Extentions::CalculationsExtensions::SendMetricEvent(calculations, first);
    Vorek::Extentions::CalculationsExtensions::SendMetricEvent(calculations, second);

    ASSERT_TRUE(calculations.hasMetricEvents());
    const auto& events = *calculations.metricEvents().Events;
    ASSERT_EQ(events.size(), 2u);
    // Comparing addresses shows that the list holds the very objects that were sent, not copies.
    EXPECT_EQ(events[0].get(), first.get());
    EXPECT_EQ(events[1].get(), second.get());
}

} // namespace
