#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Metrics/Events/StoryMetricEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vorek::Metrics::Events;
using Vorek::Platform::Core::DateTime;

namespace {

struct Expected {
    std::string name;
    std::string params;
    std::vector<BeaconParam> beacon;
};

void ExpectEvent(const IMetricEvent& event, const Expected& expected)
{
    EXPECT_EQ(event.GetName(), expected.name);
    EXPECT_EQ(event.GetParams(), expected.params);
    EXPECT_EQ(event.GetBeaconParams(), expected.beacon);
}

TEST(StoryMetricEventsTest, EachEventNamesItselfAndWritesItsParametersForBothServices)
{
    const DateTime start = DateTime::FromParts(2026, 12, 1, 10, 0, 0);
    // 89 minutes round to 60, 91 to 120.
    ExpectEvent(StartMainGraphEvent("StartGame", start, start.AddSeconds(89 * 60)),
                {"StartMainGraph", R"({"StartGame":{"timeSinceStart":60.0}})", {{"name", "StartGame"}, {"timeSinceStart", 60.0}}});
    ExpectEvent(StartMainGraphEvent("Chapter1", start, start.AddSeconds(91 * 60)),
                {"StartMainGraph", R"({"Chapter1":{"timeSinceStart":120.0}})", {{"name", "Chapter1"}, {"timeSinceStart", 120.0}}});
    ExpectEvent(VorekReactionEvent("Chapter1", GestureType::Rub, ReactionSpeedType::Slow),
                {"VorekReaction", R"({"Chapter1":"Rub_Slow","allPlots":"Rub_Slow"})",
                 {{"plotId", "Chapter1"}, {"gesture", "Rub_Slow"}}});
    ExpectEvent(QuestionBranchEvent("Chapter1", "GoodBranch"),
                {"QuestionBranchEvent", R"({"Chapter1":"GoodBranch","common":"GoodBranch"})",
                 {{"plotId", "Chapter1"}, {"branch", "GoodBranch"}}});
    ExpectEvent(CounterBranchSelectorEvent("Chapter1", "doors", "red"),
                {"CounterBranchEvent", R"({"Chapter1":{"doors":"red"}})",
                 {{"plotId", "Chapter1"}, {"counterTag", "doors"}, {"maxKey", "red"}}});
    // Points round to the nearest multiple of 100; only the chosen side is reported.
    ExpectEvent(VorekMoodSelectorEvent("Chapter1", true, 3453.0f, 151.0f),
                {"VorekMoodSelector", R"({"Chapter1":{"good":3500.0},"good":3500.0})",
                 {{"plotId", "Chapter1"}, {"goodPoints", 3500.0}}});
    ExpectEvent(VorekMoodSelectorEvent("Chapter1", false, 149.0f, 151.0f),
                {"VorekMoodSelector", R"({"Chapter1":{"bad":200.0},"bad":200.0})",
                 {{"plotId", "Chapter1"}, {"badPoints", 200.0}}});
}

TEST(StoryMetricEventsTest, AScriptNameCannotChangeTheShapeOfTheParameters)
{
    EXPECT_EQ(QuestionBranchEvent(R"(a", "x": "y)", "GoodBranch").GetParams(),
              R"({"a\", \"x\": \"y":"GoodBranch","common":"GoodBranch"})");
}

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
    EXPECT_EQ(events[0].get(), first.get());
    EXPECT_EQ(events[1].get(), second.get());
}

} // namespace
