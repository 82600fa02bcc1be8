/*
 * Sets gesture components on entities by hand and checks which of them survive the priority rules
 * and which speed class the survivors get. No touches are involved: a test adds the components,
 * calls Execute, reads the entity, then calls Cleanup, which removes the class. Multitaps are
 * classed by comparing their mean interval with the configured ranges, rubs and swipes by
 * comparing their fast parts with their slow ones. Results must be read before Cleanup.
 */
#include "Configs/Reactions/ReactionsConfig.h"
#include "Systems/ReactionSystems/ReactionPrioritySystem.h"
#include "Systems/ReactionSystems/ReactionsSpeed/AddReactionSpeedFeature.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using Vorek::Systems::ReactionSystems::AddReactionSpeedFeature;
using Vorek::Systems::ReactionSystems::ReactionPrioritySystem;

namespace {

// The end of gesture recognition as the gesture feature runs it: the priority
// rules, then the speed classes; Cleanup ends the frame.
class ReactionSpeedTest : public ::testing::Test {
protected:
    // The two ranges meet at 0.25 s, so the intervals used below fall clearly on one side: 0.1 and
    // 0.2 are Fast, 0.3 is Slow. The priority system is added first, so that the classes are given
    // only to gestures that survived it.
    ReactionSpeedTest()
    {
        config.MultitapMaximumTime = 0.35f;
        config.multitapSpeedRanges.insert_or_assign(ReactionSpeedType::Fast,
                                                    ReactionSpeedRange{true, 0.0f, false, 0.25f});
        config.multitapSpeedRanges.insert_or_assign(ReactionSpeedType::Slow,
                                                    ReactionSpeedRange{false, 0.25f, true, 1.0f});
        systems.Add<ReactionPrioritySystem>(*contexts.game);
        systems.Add<AddReactionSpeedFeature>(contexts, config);
    }

    // Puts an entity into the middle of a multitap. A number of taps has one interval fewer, so
    // count 3 with a mean of 0.2 stores 2 intervals and a total of 0.4. Call it with a count of at
    // least 1.
    static void StartMultitap(GameEntity& entity, int count, float meanInterval)
    {
        entity.AddMultitapCount(count);
        entity.AddMultitapTimer(0.35f);
        entity.AddMultitapSpeed(count - 1, meanInterval * static_cast<float>(count - 1), meanInterval, 1.0f);
    }
    // Empty means that the entity has no class component at all. That differs from a stored
    // ReactionSpeedType::None, and the tests rely on the difference.
    static std::optional<ReactionSpeedType> Speed(const GameEntity& entity)
    {
        if (!entity.hasReactionEventSpeed()) return std::nullopt;
        return entity.reactionEventSpeed().Speed;
    }

    // The systems are built from the contexts and the config, so these two are declared first and
    // destroyed last. Tests also change the config after construction, and the systems see the
    // change.
    Contexts contexts;
    ReactionsConfig config;
    Vorek::Platform::Ecs::Systems systems;
};

// The gestures an entity holds after the priority rules.
struct Held {
    // The last field stands for the count, the timer and the speed of a multitap together. It is
    // true if at least one of them is present, so a false after the rules proves that all three
    // are gone.
    bool rub, swipe, tapped, multitapEvent, multitapProcess;
    bool operator==(const Held&) const = default;
};

// gtest finds this function by argument lookup, so it must stay in the namespace of Held. Without
// it a failed comparison would print raw bytes.
void PrintTo(const Held& held, std::ostream* out)
{
    *out << "{rub " << held.rub << ", swipe " << held.swipe << ", tapped " << held.tapped << ", multitap event "
         << held.multitapEvent << ", multitap process " << held.multitapProcess << "}";
}

TEST_F(ReactionSpeedTest, ARubOutranksASwipeAndATapAndASwipeOutranksATap)
{
    struct Case {
        std::string name;
        Held given;
        Held kept;
    };
    // The rows pair what an entity starts with and what it keeps. The last two show that nothing
    // is dropped without a rub or a swipe: a completing multitap lives beside its own tap.
    const std::vector<Case> cases{
        {"rub, swipe, tap and a completing multitap", {true, true, true, true, true}, {true, false, false, false, false}},
        {"rub and a running multitap", {true, false, false, false, true}, {true, false, false, false, false}},
        {"swipe, tap and a running multitap", {false, true, true, false, true}, {false, true, false, false, false}},
        {"swipe and a completing multitap", {false, true, false, true, true}, {false, true, false, false, false}},
        {"a completing multitap and its tap", {false, false, true, true, true}, {false, false, true, true, true}},
        {"a lone tap", {false, false, true, false, false}, {false, false, true, false, false}},
    };
    for (const Case& test : cases) {
        GameEntity& entity = contexts.game->CreateEntity();
        if (test.given.rub) entity.AddRubEvent(2);
        if (test.given.swipe) entity.AddSwipeEvent(SwipeDirection::Left);
        if (test.given.tapped) entity.AddTapped(0.0f);
        if (test.given.multitapProcess) StartMultitap(entity, 3, 0.2f);
        if (test.given.multitapEvent) entity.AddMultitapEvent(3);
        systems.Execute();
        // Read between Execute and Cleanup, so the end of the frame cannot hide a gesture that the
        // rules failed to remove.
        const Held kept{entity.hasRubEvent(), entity.hasSwipeEvent(), entity.hasTapped(), entity.hasMultitapEvent(),
                        entity.hasMultitapCount() || entity.hasMultitapTimer() || entity.hasMultitapSpeed()};
        EXPECT_EQ(kept, test.kept) << test.name;
        systems.Cleanup();
        entity.Destroy();
    }
}

TEST_F(ReactionSpeedTest, ARubOrSwipeIsSlowOnlyWithFewerFastPartsThanSlowOnes)
{
    struct Case {
        std::string name;
        bool rub;
        // Empty leaves the path data off the entity, which is not the same as zero parts: {0, 0}
        // is a tie and gives Fast, no data gives no class.
        std::optional<std::pair<int, int>> parts; // fast, slow
        std::optional<ReactionSpeedType> speed;
    };
    const std::vector<Case> cases{
        {"rub with more fast parts", true, {{3, 1}}, ReactionSpeedType::Fast},
        {"rub with more slow parts", true, {{1, 3}}, ReactionSpeedType::Slow},
        {"rub with a tie", true, {{2, 2}}, ReactionSpeedType::Fast},
        {"swipe with more slow parts", false, {{0, 1}}, ReactionSpeedType::Slow},
        {"swipe with a tie", false, {{0, 0}}, ReactionSpeedType::Fast},
        {"swipe too short for one part", false, std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        GameEntity& entity = contexts.game->CreateEntity();
        // A rub ends together with a swipe: the rub alone keeps its class.
        entity.AddSwipeEvent(SwipeDirection::Up);
        entity.AddTapped(0.0f);
        if (test.rub) entity.AddRubEvent(1);
        if (test.parts) entity.AddRubPathData(test.parts->first, test.parts->second);
        systems.Execute();
        EXPECT_EQ(Speed(entity), test.speed) << test.name;
        // The swipe is dropped just in the rub rows, while the tap is dropped in all rows, since
        // either gesture outranks it.
        EXPECT_EQ(entity.hasSwipeEvent(), !test.rub) << test.name;
        EXPECT_FALSE(entity.hasTapped()) << test.name;
        systems.Cleanup();
        EXPECT_FALSE(entity.hasReactionEventSpeed()) << test.name << ": the class outlived its frame";
        entity.Destroy();
    }
}

TEST_F(ReactionSpeedTest, ATapThatContinuesAMultitapGetsTheClassOfTheMeanIntervalSoFar)
{
    struct Case {
        std::string name;
        // Empty stands for a multitap that has just completed: its count is gone while the speed
        // data is still there.
        std::optional<int> count;
        float meanInterval;
        std::optional<ReactionSpeedType> speed;
    };
    const std::vector<Case> cases{
        {"second tap 0.3 s after the first", 2, 0.3f, ReactionSpeedType::Slow},
        {"third tap, quick", 3, 0.1f, ReactionSpeedType::Fast},
        {"the first tap", 1, 0.0f, std::nullopt},
        {"a tap whose multitap completed this frame", std::nullopt, 0.1f, std::nullopt},
    };
    for (const Case& test : cases) {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddTapped(0.0f);
        // One interval whose total equals its mean. The first-tap row gets this data too, so its
        // missing class must come from the count of 1 and not from missing data.
        entity.AddMultitapSpeed(1, test.meanInterval, test.meanInterval, 0.5f);
        if (test.count) entity.AddMultitapCount(*test.count);
        systems.Execute();
        EXPECT_EQ(Speed(entity), test.speed) << test.name;
        systems.Cleanup();
        entity.Destroy();
    }

    // Stored the other way round the ranges still give the one class that matches.
    config.multitapSpeedRanges.erase(ReactionSpeedType::Fast);
    config.multitapSpeedRanges.insert_or_assign(ReactionSpeedType::Fast, ReactionSpeedRange{true, 0.0f, false, 0.25f});
    GameEntity& second = contexts.game->CreateEntity();
    second.AddTapped(0.0f);
    StartMultitap(second, 2, 0.3f);
    systems.Execute();
    EXPECT_EQ(Speed(second), ReactionSpeedType::Slow);
}

TEST_F(ReactionSpeedTest, AMultitapGetsTheClassOfItsMeanIntervalNoneWithoutAMatchAndADestructedOneNothing)
{
    GameEntity& quick = contexts.game->CreateEntity();
    StartMultitap(quick, 3, 0.2f);
    quick.AddMultitapEvent(3);
    GameEntity& slow = contexts.game->CreateEntity();
    StartMultitap(slow, 3, 0.3f);
    slow.AddMultitapEvent(3);
    // Its mean of 0.2 would be Fast, as for the first entity, so the Destructed flag alone
    // explains the missing class.
    GameEntity& destructed = contexts.game->CreateEntity();
    StartMultitap(destructed, 3, 0.2f);
    destructed.AddMultitapEvent(3);
    destructed.isDestructed(true);

    systems.Execute();
    EXPECT_EQ(Speed(quick), ReactionSpeedType::Fast);
    EXPECT_EQ(Speed(slow), ReactionSpeedType::Slow);
    EXPECT_EQ(Speed(destructed), std::nullopt);
    systems.Cleanup();

    // The ranges are read at each use; an interval that no range takes is stored as None.
    config.multitapSpeedRanges.erase(ReactionSpeedType::Slow);
    // The mean is still 0.3, but the one range left ends at 0.25. The class must therefore be
    // stored as None, not be absent.
    slow.ReplaceMultitapEvent(4);
    systems.Execute();
    EXPECT_EQ(Speed(slow), ReactionSpeedType::None);
}

TEST_F(ReactionSpeedTest, FromTheSecondSwipeOfAMultiswipeTheLatestStrokesPartsDecide)
{
    // The two sets of parts disagree on purpose. The path data (0, 3) would give Slow, but at
    // count 2 the multiswipe data (2, 2) decides, and a tie is Fast.
    GameEntity& second = contexts.game->CreateEntity();
    second.AddSwipeEvent(SwipeDirection::Right);
    second.AddRubPathData(0, 3);
    second.AddMultiswipeCount(2);
    second.AddMultiswipeRubPathData(2, 2);
    // The mirror case: at count 1 the multiswipe data (3, 0), which would give Fast, is ignored
    // and the path data (0, 3) gives Slow.
    GameEntity& first = contexts.game->CreateEntity();
    first.AddSwipeEvent(SwipeDirection::Right);
    first.AddRubPathData(0, 3);
    first.AddMultiswipeCount(1);
    first.AddMultiswipeRubPathData(3, 0);

    systems.Execute();
    EXPECT_EQ(Speed(second), ReactionSpeedType::Fast);
    EXPECT_EQ(Speed(first), ReactionSpeedType::Slow);
}

} // namespace
