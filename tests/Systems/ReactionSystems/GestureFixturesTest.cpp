// Gestures replayed from recorded touch streams through the touch layer, the input
// feature and the gesture feature: what a player's fingers leave on the touched
// entities, frame by frame.

#include "Systems/AudioSystems/SoundUpdateLogics.h"
#include "support/TempFolder.h"
#include "support/TouchWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Engine::Rect;
using Platform::Engine::Vector3;
using FrictionState = Systems::AudioSystems::VorekFrictionSoundUpdateLogic::State;

// The centre box of the fixtures' layout: pixels 444..636 x 864..1056.
constexpr Rect kCentreBox{-0.5f, -0.5f, 1.0f, 1.0f};

// Replays the loaded stream, then `after` frames more. `look` sees every frame after
// the systems' Execute and before their Cleanup, with the frame's number from 0.
int Replay(TouchWorld& world, const std::function<void(int)>& look, int after = 0)
{
    int frame = 0;
    auto one = [&] {
        world.BeginFrame();
        look(frame++);
        world.EndFrame();
    };
    while (!world.replayed() && frame < 600) one();
    for (int i = 0; i < after; ++i) one();
    return frame;
}

int StoredTouches(TouchWorld& world) { return world.contexts().input->GetGroup(InputMatcher::StorageTouch()).count(); }

TEST(GestureFixtures, ADownAndUpOnOneEntityTapsItOnceInTheLiftFrame)
{
    struct Case {
        const char* fixture;
        std::vector<int> tapFrames;
    };
    // tap.touches lifts at 0.1 s (frame 6); slide-off.touches is lifted off the box.
    const Case cases[] = {{"tap.touches", {6}}, {"slide-off.touches", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TouchWorld world;
        const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
        const TouchWorld::Touchable other = world.AddTouchable({1.0f, 1.0f, 1.0f, 1.0f});
        world.Load(c.fixture);
        std::vector<int> tapFrames;
        Replay(
            world,
            [&](int frame) {
                if (box.entity.hasTapped()) tapFrames.push_back(frame);
                EXPECT_FALSE(other.entity.hasTapped());
            },
            3);
        EXPECT_EQ(tapFrames, c.tapFrames);
        EXPECT_FALSE(box.entity.hasPointerDownEventId());
        EXPECT_FALSE(box.entity.hasPointerUpEventId());
        EXPECT_EQ(StoredTouches(world), 0);
    }
}

TEST(GestureFixtures, ASeriesOfTapsIsOneMultitapOfItsMeanIntervalAndSpeedClass)
{
    TouchWorld world;
    world.reactions.multitapSpeedRanges.insert_or_assign(ReactionSpeedType::Fast,
                                                         ReactionSpeedRange{true, 0.0f, false, 0.25f});
    world.reactions.multitapSpeedRanges.insert_or_assign(ReactionSpeedType::Slow,
                                                         ReactionSpeedRange{false, 0.25f, true, 1.0f});
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    world.Load("taps-series.touches");

    std::vector<float> tapTimes;
    std::vector<ReactionSpeedType> tapSpeeds;
    int multitaps = 0;
    float lastTapAt = -1.0f;
    Replay(
        world,
        [&](int) {
            GameEntity& e = box.entity;
            if (e.hasTapped()) {
                tapTimes.push_back(world.now());
                tapSpeeds.push_back(e.hasReactionEventSpeed() ? e.reactionEventSpeed().Speed : ReactionSpeedType::None);
            }
            if (!e.hasMultitapEvent()) return;
            ++multitaps;
            EXPECT_EQ(e.multitapEvent().TapsTouch, 3);
            ASSERT_TRUE(e.hasMultitapSpeed());
            EXPECT_EQ(e.multitapSpeed().TapDeltaCount, 2);
            // Lifts at 0.05, 0.2 and 0.35 s: 0.15 s apart, within a frame.
            EXPECT_NEAR(e.multitapSpeed().MultitapSpeed, 0.15f, 1.0f / 60.0f);
            ASSERT_TRUE(e.hasReactionEventSpeed());
            EXPECT_EQ(e.reactionEventSpeed().Speed, ReactionSpeedType::Fast);
            lastTapAt = e.multitapSpeed().LastTapTime;
            // The multitap completes once the wait has run out after the last tap.
            EXPECT_GE(world.now() - lastTapAt, world.reactions.MultitapMaximumTime - 1.0f / 60.0f - 1e-4f);
        },
        40);
    ASSERT_EQ(tapTimes.size(), 3u);
    EXPECT_EQ(multitaps, 1);
    EXPECT_NEAR(lastTapAt, tapTimes.back(), 1e-5f);
    // The first tap has no interval yet; the later ones take the class of the mean so far.
    EXPECT_EQ(tapSpeeds[1], ReactionSpeedType::Fast);
    EXPECT_EQ(tapSpeeds[2], ReactionSpeedType::Fast);
    EXPECT_FALSE(box.entity.hasMultitapCount());
    EXPECT_FALSE(box.entity.hasMultitapSpeed());
}

struct StrokeCase {
    const char* fixture;
    std::optional<SwipeDirection> swipe;
    // A stream outside the fixtures' screen layout, written for the test.
    const char* text = nullptr;
};

// A screen that reports no density, and a stroke of 3 px to the right on the centre
// box: too short to be a swipe at any real density, endless without one.
constexpr const char* kNoDensity = "screen 1080 1920 0\n"
                                   "0.000 0 began 540 960\n"
                                   "0.050 0 moved 543 960\n"
                                   "0.100 0 ended 543 960\n";

class GestureStrokes : public ::testing::TestWithParam<StrokeCase> {};

// A stroke that ends on the box where it began swipes in its direction, or taps when
// it is shorter than the start threshold.
TEST_P(GestureStrokes, TheLiftSwipesTowardsItOrTapsWhenTheStrokeIsShort)
{
    const StrokeCase& c = GetParam();
    TouchWorld world;
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    if (c.text) {
        const std::filesystem::path folder = Vorek::Testing::FreshTempFolder("vorek-gesture-stroke");
        const std::filesystem::path file = folder / c.fixture;
        std::ofstream(file) << c.text;
        world.Load(file.string());
        std::filesystem::remove_all(folder);
    } else {
        world.Load(c.fixture);
    }
    std::vector<SwipeDirection> swipes;
    int taps = 0;
    bool finiteSpeeds = true;
    Replay(
        world,
        [&](int) {
            GameEntity& e = box.entity;
            if (e.hasSwipeEvent()) swipes.push_back(e.swipeEvent().Direction);
            taps += e.hasTapped() ? 1 : 0;
            if (e.hasRubSpeed())
                finiteSpeeds = finiteSpeeds && std::isfinite(e.rubSpeed().Value) && std::isfinite(e.rubSpeed().Distance);
        },
        2);
    if (c.swipe) {
        EXPECT_EQ(swipes, std::vector<SwipeDirection>{*c.swipe});
        EXPECT_EQ(taps, 0) << "a swipe outranks the tap";
    } else {
        EXPECT_TRUE(swipes.empty());
        EXPECT_EQ(taps, 1);
    }
    EXPECT_TRUE(finiteSpeeds);
    EXPECT_FALSE(box.entity.isSwipingObject());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GestureStrokes,
                         ::testing::Values(StrokeCase{"swipe-left.touches", SwipeDirection::Left},
                                           StrokeCase{"swipe-right.touches", SwipeDirection::Right},
                                           StrokeCase{"swipe-up.touches", SwipeDirection::Up},
                                           StrokeCase{"swipe-down.touches", SwipeDirection::Down},
                                           StrokeCase{"swipe-short.touches", std::nullopt},
                                           StrokeCase{"no-density.touches", std::nullopt, kNoDensity}),
                         [](const auto& info) {
                             std::string name = info.param.fixture;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

TEST(GestureFixtures, RubbingCountsItsReversalsAndPartsAndOutranksTheSwipeAndTheTap)
{
    TouchWorld world;
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    world.Load("rub.touches");
    std::optional<int> switches;
    int rubFrames = 0;
    int fastParts = 0;
    int slowParts = 0;
    bool otherEvents = false;
    std::optional<ReactionSpeedType> speed;
    Replay(
        world,
        [&](int) {
            GameEntity& e = box.entity;
            // The parts are cleared by the end of the lift frame's systems.
            if (e.hasRubPathData()) {
                fastParts = e.rubPathData().FastParts;
                slowParts = e.rubPathData().SlowParts;
            }
            if (!e.hasRubEvent()) return;
            ++rubFrames;
            switches = e.rubEvent().RubSwitches;
            otherEvents = e.hasTapped() || e.hasSwipeEvent();
            if (e.hasReactionEventSpeed()) speed = e.reactionEventSpeed().Speed;
        },
        2);
    EXPECT_EQ(rubFrames, 1);
    // Right, left, right, left: three reversals.
    EXPECT_EQ(switches, 3);
    EXPECT_FALSE(otherEvents) << "the rub drops the lift's tap and swipe";
    // Each of the eight 40 px steps is longer than a part: one part each.
    EXPECT_EQ(fastParts + slowParts, 8);
    // A tie of fast and slow parts is fast.
    EXPECT_EQ(speed, fastParts >= slowParts ? ReactionSpeedType::Fast : ReactionSpeedType::Slow);
    EXPECT_FALSE(box.entity.hasRubPathData());
    EXPECT_FALSE(box.entity.hasRubSpeed());
    EXPECT_FALSE(box.entity.hasRubSwitchDirectionCount());
}

TEST(GestureFixtures, SwipesCloseInTimeMakeAMultiswipeUpAndFarApartNone)
{
    struct Case {
        const char* fixture;
        int multiswipes;
    };
    // The multiswipe waits 0.4 s for the next swipe.
    const Case cases[] = {{"swipes-close.touches", 1}, {"swipes-apart.touches", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TouchWorld world;
        const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
        world.Load(c.fixture);
        int swipes = 0;
        int multiswipes = 0;
        Replay(
            world,
            [&](int) {
                GameEntity& e = box.entity;
                swipes += e.hasSwipeEvent() ? 1 : 0;
                if (!e.hasMultiswipeEvent()) return;
                ++multiswipes;
                EXPECT_EQ(e.multiswipeEvent().Swipes, 2);
                EXPECT_EQ(e.multiswipeEvent().Direction, SwipeDirection::Up);
            },
            40);
        EXPECT_EQ(swipes, 2);
        EXPECT_EQ(multiswipes, c.multiswipes);
        EXPECT_FALSE(box.entity.hasMultiswipeCount());
        EXPECT_FALSE(box.entity.hasMultiswipeTimer());
    }
}

TEST(GestureFixtures, EachDetectorShakesOnceASpikeOutsideTheCoolDown)
{
    TouchWorld world;
    GameEntity& first = world.contexts().game->CreateEntity();
    first.AddShakeDetector(Vector3{0.0f, 0.0f, -1.0f}, 0.0f);
    GameEntity& second = world.contexts().game->CreateEntity();
    second.AddShakeDetector(Vector3{0.0f, 0.0f, -1.0f}, 0.0f);
    world.Load("shake.touches");
    std::vector<float> firstShakes;
    std::vector<float> secondShakes;
    Replay(
        world,
        [&](int) {
            if (first.isShakedEvent()) firstShakes.push_back(world.now());
            if (second.isShakedEvent()) secondShakes.push_back(world.now());
        },
        5);
    EXPECT_FALSE(first.isShakedEvent()) << "the flag lasts its frame only";
    // Spikes at 0.5, 0.6 (within the 0.2 s cool-down) and 1.0 s; at rest before.
    ASSERT_EQ(firstShakes.size(), 2u);
    EXPECT_NEAR(firstShakes[0], 0.5f, 1.5f / 60.0f);
    EXPECT_NEAR(firstShakes[1], 1.0f, 1.5f / 60.0f);
    EXPECT_EQ(secondShakes, firstShakes);
    int logs = 0;
    for (const auto& record : world.frames.log().records())
        logs += record.level == Platform::Engine::LogLevel::Info && record.text == "ShakeEvent!!!" ? 1 : 0;
    EXPECT_EQ(logs, 4);
}

class VorekTouchFixtures : public ::testing::Test {
protected:
    VorekTouchFixtures()
    {
        vorek.isVorekState(true);
        vorek.isDrawAnimation(true);
        vorek.AddHeadSequence(HeadSequence::Fun);
    }
    std::vector<GameEntity*> FrictionSounds()
    {
        std::vector<GameEntity*> sounds;
        for (GameEntity* entity : world.contexts().game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            if (entity->audioSound().Path == "event:/Reactions/Frictions") sounds.push_back(entity);
        return sounds;
    }
    int PupilTargets()
    {
        return world.contexts().calculations->GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent()).count();
    }

    TouchWorld world;
    // Vorek stands on the centre box.
    TouchWorld::Touchable body = world.AddTouchable(kCentreBox);
    GameEntity& vorek = body.entity;
};

TEST_F(VorekTouchFixtures, RubbingVorekPlaysTheFrictionAndSetsHisHeadWhileHisPupilsFollow)
{
    world.Load("rub.touches");
    std::vector<HeadSequence> heads;
    std::vector<int> sounds;
    Replay(world, [&](int) {
        heads.push_back(vorek.headSequence().Sequence);
        sounds.push_back(static_cast<int>(FrictionSounds().size()));
    });
    // Down on him: the head is spared; the friction takes it over from the first move.
    EXPECT_EQ(heads.front(), HeadSequence::Fun);
    const auto rubbed = FrictionSounds();
    ASSERT_EQ(rubbed.size(), 1u) << "one friction sound, refreshed by every move frame";
    const FrictionState state = rubbed[0]->vorekFriction().State;
    EXPECT_TRUE(state == FrictionState::Negative || state == FrictionState::Positive);
    EXPECT_EQ(heads.back(), state == FrictionState::Negative ? HeadSequence::Evil : HeadSequence::FunPupilied);
    for (int count : sounds) EXPECT_LE(count, 1);
    EXPECT_GT(PupilTargets(), 0);
}

TEST_F(VorekTouchFixtures, ATouchBesideVorekTurnsHisHeadEvenFromAChoreaAndAimsThePupilsAtIt)
{
    body.object.transform().position({2.0f, 0.0f, 0.0f});
    vorek.ReplaceHeadSequence(HeadSequence::Chorea);
    world.Load("tap.touches");
    world.BeginFrame();
    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::Neutral01Pupilied);
    auto& targets = world.contexts().calculations->GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent());
    ASSERT_GE(targets.count(), 1);
    const Vector3 target = (*targets.GetEntities().begin())->updatePupilsPositionEvent().WorldPosition;
    // The screen's centre is the world's origin.
    EXPECT_NEAR(target.x, 0.0f, 1e-4f);
    EXPECT_NEAR(target.y, 0.0f, 1e-4f);
    world.EndFrame();
    EXPECT_TRUE(FrictionSounds().empty());
}

// Faults that only show when several fingers, slide-offs or ignored entities meet.

TEST(GestureFixtures, TwoFingersLiftedInOneFrameTapOnceAndLeaveNoStoredTouch)
{
    TouchWorld world;
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    world.Load("two-fingers.touches");
    int taps = 0;
    Replay(world, [&](int) { taps += box.entity.hasTapped() ? 1 : 0; }, 30);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(box.entity.hasMultitapCount()) << "a single tap ends no multitap";
    EXPECT_FALSE(box.entity.hasPointerDownEventId());
    EXPECT_FALSE(box.entity.hasPointerUpEventId());
    EXPECT_EQ(StoredTouches(world), 0);
}

TEST(GestureFixtures, ALiftOnAnIgnoredEntityLeavesNoIdThatTapsLater)
{
    TouchWorld world;
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    const TouchWorld::Touchable ignored = world.AddTouchable({0.7f, -0.5f, 1.0f, 1.0f});
    ignored.entity.isIgnoredByInputSystem(true);
    world.Load("ignored-lift.touches");
    int taps = 0;
    bool clearedAfterLift = false;
    Replay(world, [&](int frame) {
        taps += box.entity.hasTapped() || ignored.entity.hasTapped() ? 1 : 0;
        // The first lift comes at frame 6; the second stroke begins at frame 18.
        if (frame == 7) clearedAfterLift = !box.entity.hasPointerDownEventId() && StoredTouches(world) == 0;
    });
    EXPECT_TRUE(clearedAfterLift);
    EXPECT_EQ(taps, 0) << "the second stroke went down beside the box";
    EXPECT_EQ(StoredTouches(world), 0);
}

TEST(GestureFixtures, ASwipeEndsAtItsOwnFingersLiftNotAtAnotherFingers)
{
    TouchWorld world;
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    world.Load("swipe-other-lift.touches");
    std::vector<std::pair<int, SwipeDirection>> swipes;
    int swipingAfterOtherLift = -1;
    Replay(world, [&](int frame) {
        if (box.entity.hasSwipeEvent()) swipes.emplace_back(frame, box.entity.swipeEvent().Direction);
        // The other finger is lifted at 0.15 s (frame 9).
        if (frame == 10) swipingAfterOtherLift = box.entity.isSwipingObject() ? 1 : 0;
    });
    EXPECT_EQ(swipingAfterOtherLift, 1);
    // The swiping finger is lifted at 0.25 s, right of where it went down.
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].first, 15);
    EXPECT_EQ(swipes[0].second, SwipeDirection::Right);
}

TEST(GestureFixtures, AMoveCountsTowardsTheRubSpeedOnceAfterTheFingerSlidOff)
{
    TouchWorld world;
    world.reactions.rubPartDistance = 1000.0f; // no part is cut: the sum stays visible
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    world.Load("slide-off.touches");
    std::vector<float> distances;
    Replay(world, [&](int) {
        if (box.entity.hasRubSpeed()) distances.push_back(box.entity.rubSpeed().Distance);
    });
    // The one move on the box comes at 0.05 s (frame 3); the finger leaves at 0.1 s and
    // is lifted at 0.2 s (frame 12), which clears the sum.
    ASSERT_GE(distances.size(), 8u);
    EXPECT_GT(distances.front(), 0.0f);
    for (float distance : distances) EXPECT_EQ(distance, distances.front());
    EXPECT_FALSE(box.entity.hasRubSpeed());
}

} // namespace
} // namespace Vorek::Testing
