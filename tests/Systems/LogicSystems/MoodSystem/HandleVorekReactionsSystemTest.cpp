/*
 * Checks how executed combos become mood changes and mood sounds. A combo's speed picks the
 * parameter, Slow for Love and Fast for Shark, and the current points set gives the amount. The
 * change travels as a command that is applied and destroyed within the frame, while the sound
 * commands stay in the logicConfig context, where SoundIndices reads them. Vorek, a points set and
 * a mood of Lyric or Aggro all have to be present for anything to happen.
 */
#include "Systems/LogicSystems/MoodSystem/HandleVorekReactionsSystem.h"

#include "Systems/LogicSystems/MoodSystem/MoodWorld.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Testing::MoodWorld;

namespace {


// Returns the indices in the group's order, so the tests compare the contents where at most one
// sound is expected and the size where there may be more.
std::vector<int> SoundIndices(MoodWorld& world)
{
    std::vector<int> indices;
    for (LogicConfigEntity* sound :
         world.contexts.logicConfig->GetGroup(LogicConfigMatcher::PlayMoodSoundCommand()).GetEntities())
        indices.push_back(sound->playMoodSoundCommand().MoodComponentIndex);
    return indices;
}

} // namespace

TEST(HandleVorekReactions, AnExecutedComboChangesTheMoodInTheSamePassByMoodAndSpeed)
{
    constexpr int love = GameComponentsLookup::Love;
    constexpr int shark = GameComponentsLookup::Shark;
    struct Case {
        VorekMood mood;
        ReactionSpeedType speed;
        float wantLove, wantShark;
        std::vector<int> wantSounds;
    };
    // From Love 2 and Shark 10 with points 1 and 2.5, Slow gives 2 + 1 = 3 and Fast gives 10 + 2.5
    // = 12.5. None and Any change nothing, and neither does any speed while the mood is None.
    const Case cases[] = {
        {VorekMood::Lyric, ReactionSpeedType::Slow, 3.0f, 10.0f, {love}},
        {VorekMood::Lyric, ReactionSpeedType::Fast, 2.0f, 12.5f, {shark}},
        {VorekMood::Lyric, ReactionSpeedType::None, 2.0f, 10.0f, {}},
        {VorekMood::Lyric, ReactionSpeedType::Any, 2.0f, 10.0f, {}},
        {VorekMood::Aggro, ReactionSpeedType::Slow, 3.0f, 10.0f, {love}},
        {VorekMood::Aggro, ReactionSpeedType::Fast, 2.0f, 12.5f, {shark}},
        {VorekMood::Aggro, ReactionSpeedType::None, 2.0f, 10.0f, {}},
        {VorekMood::Aggro, ReactionSpeedType::Any, 2.0f, 10.0f, {}},
        {VorekMood::None, ReactionSpeedType::Slow, 2.0f, 10.0f, {}},
        {VorekMood::None, ReactionSpeedType::Fast, 2.0f, 10.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mood) * 10 + static_cast<int>(c.speed));
        // Sound commands outlive the frame, so a world shared between cases would carry earlier
        // sounds into the next comparison.
        MoodWorld world;
        world.AddVorek(2.0f, 10.0f, c.mood);
        world.SetPoints(1.0f, 2.5f);
        world.Start();
        world.ExecutedCombo(c.speed, GestureType::Rub);
        world.Frame();
        // One pass proves that the change was requested and applied in the same pass; with the two
        // steps in the opposite order the new value would need another pass.
        ASSERT_EQ(world.passesOf(1).size(), 1u);
        EXPECT_EQ(world.vorek->love().Value, c.wantLove);
        EXPECT_EQ(world.vorek->shark().Value, c.wantShark);
        EXPECT_EQ(SoundIndices(world), c.wantSounds);
        EXPECT_EQ(world.CommandsAlive(), 0);
    }
}

TEST(HandleVorekReactions, OnlyExecutedCombosCountAndTheGestureDoesNotMatter)
{
    MoodWorld world;
    world.AddVorek();
    world.SetPoints(1.0f, 2.0f);
    world.Start();
    world.ExecutedCombo(ReactionSpeedType::Slow, GestureType::Tap);
    world.ExecutedCombo(ReactionSpeedType::Slow, GestureType::Swipe);
    // Adds neither points nor a sound: Love ends at 1 + 1 = 2 from the two executed Slow combos,
    // and the three sounds belong to the three executed ones.
    world.ExecutedCombo(ReactionSpeedType::Slow, GestureType::Rub, /*executed=*/false);
    world.ExecutedCombo(ReactionSpeedType::Fast, GestureType::Swipe);
    world.Frame();
    EXPECT_EQ(world.vorek->love().Value, 2.0f);
    EXPECT_EQ(world.vorek->shark().Value, 2.0f);
    EXPECT_EQ(SoundIndices(world).size(), 3u);
}

TEST(HandleVorekReactions, AmountsComeFromTheCurrentPointsSetAndNothingHappensWithoutVorekOrPoints)
{
    {
        MoodWorld world;
        world.AddVorek(5.0f);
        world.SetPoints(-2.0f, 0.0f);
        world.Start();
        world.ExecutedCombo(ReactionSpeedType::Slow);
        world.Frame();
        EXPECT_EQ(world.vorek->love().Value, 3.0f) << "a negative amount lowers the parameter";
        // The points in force when the combo runs: a new set changes the next one.
        world.contexts.calculations->ReplaceMoodPoints(std::make_shared<MoodPointsSet>());
        world.ExecutedCombo(ReactionSpeedType::Slow);
        world.Frame();
        EXPECT_EQ(world.vorek->love().Value, 3.0f);
        // Two counts the sound left from the first frame plus the one for the zero change, so the
        // sound does not depend on the parameter moving.
        EXPECT_EQ(SoundIndices(world).size(), 2u) << "a zero change is still a change";
    }
    {
        MoodWorld world;
        world.SetPoints(1.0f, 1.0f);
        world.Start();
        world.ExecutedCombo(ReactionSpeedType::Slow);
        world.Frame();
        EXPECT_EQ(world.CommandsAlive(), 0);
        EXPECT_TRUE(SoundIndices(world).empty());
    }
    {
        // No points are set here, which differs from a set full of zeros: the zero set above still
        // produced a sound, this world produces none.
        MoodWorld world;
        world.AddVorek(1.0f);
        world.Start();
        world.ExecutedCombo(ReactionSpeedType::Slow);
        world.Frame();
        EXPECT_EQ(world.vorek->love().Value, 1.0f);
        EXPECT_TRUE(SoundIndices(world).empty());
    }
}
