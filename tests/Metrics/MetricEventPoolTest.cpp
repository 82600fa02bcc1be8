// Analytics events made in reused blocks: an event lives as long as its holders and a
// released one leaves its block to the next event of its size.

#include "Components/FieldTypes.h"
#include "Metrics/Events/MetricEventPool.h"
#include "Metrics/Events/StoryMetricEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Metrics::Events::MakeMetricEvent;

// An event that counts the events of its class alive.
class CountedEvent final : public IMetricEvent {
public:
    explicit CountedEvent(std::string text) : text(std::move(text)) { ++alive; }
    ~CountedEvent() override { --alive; }
    std::string GetName() const override { return "Counted"; }
    std::string GetParams() const override { return text; }
    std::vector<Vorek::Metrics::Events::BeaconParam> GetBeaconParams() const override { return {}; }

    std::string text;
    static inline int alive = 0;
};

TEST(MetricEventPoolTest, AReleasedEventIsDestroyedAndItsBlockTakenByTheNextEventItsSize)
{
    std::shared_ptr<IMetricEvent> first = MakeMetricEvent<CountedEvent>("first");
    const IMetricEvent* firstAt = first.get();
    std::shared_ptr<IMetricEvent> held = first; // a second holder keeps it alive
    first.reset();
    EXPECT_EQ(CountedEvent::alive, 1);
    EXPECT_EQ(held->GetParams(), "first");

    // While it is held, another event gets a block of its own.
    auto other = MakeMetricEvent<CountedEvent>("other");
    EXPECT_NE(other.get(), firstAt);
    EXPECT_EQ(CountedEvent::alive, 2);

    held.reset();
    EXPECT_EQ(CountedEvent::alive, 1);
    auto next = MakeMetricEvent<CountedEvent>("next");
    EXPECT_EQ(next.get(), firstAt);
    EXPECT_EQ(next->GetParams(), "next");
    EXPECT_EQ(other->GetParams(), "other");
    other.reset();
    next.reset();
    EXPECT_EQ(CountedEvent::alive, 0);
}

TEST(MetricEventPoolTest, AStoryEventMadeInAReusedBlockCarriesItsOwnValues)
{
    // Made and released as a frame's events are: the list holds them until it is emptied.
    std::vector<std::shared_ptr<IMetricEvent>> list;
    for (int round = 0; round < 3; ++round) {
        list.push_back(MakeMetricEvent<Vorek::Metrics::Events::VorekReactionEvent>("Intro", GestureType::Tap,
                                                                                   ReactionSpeedType::Slow));
        list.push_back(MakeMetricEvent<Vorek::Metrics::Events::VorekReactionEvent>("Forest", GestureType::Rub,
                                                                                   ReactionSpeedType::Fast));
        const auto& tap = static_cast<const Vorek::Metrics::Events::VorekReactionEvent&>(*list[0]);
        const auto& rub = static_cast<const Vorek::Metrics::Events::VorekReactionEvent&>(*list[1]);
        EXPECT_EQ(tap.plotId, "Intro");
        EXPECT_EQ(tap.Gesture(), "Tap_Slow");
        EXPECT_EQ(rub.plotId, "Forest");
        EXPECT_EQ(rub.Gesture(), "Rub_Fast");
        list.clear();
    }
}

} // namespace
