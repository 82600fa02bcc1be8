/*
 * Covers the mood helpers on bare Contexts: the table from mood to flag component, SetMood, and
 * access to the points set. SetMood is tried from different starting flags, since it has to clear
 * the old mood as well as set the new one. MoodPoints hands out the shared set itself, so a write
 * through it reaches everyone who reads the component.
 */
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

TEST(MoodExtentions, VorekMoodComponentsMapsEachMoodToItsFlagAggroFirst)
{
    std::vector<std::pair<VorekMood, int>> entries;
    // The vector keeps the order of iteration, so swapping the two entries fails the test even
    // with the same pairs. None has no entry, as it stands for no flag.
    for (const auto& [mood, index] : MoodExtentions::VorekMoodComponents()) entries.emplace_back(mood, index);
    EXPECT_EQ(entries, (std::vector<std::pair<VorekMood, int>>{{VorekMood::Aggro, GameComponentsLookup::AggroMood},
                                                                {VorekMood::Lyric, GameComponentsLookup::LyricMood}}));
}

TEST(MoodExtentions, SetMoodLeavesExactlyTheNamedFlagAndKeepsEverythingElse)
{
    struct Case {
        bool lyric, aggro;
        VorekMood mood;
        bool wantLyric, wantAggro;
    };
    // The starts include both flags set at once, which SetMood has to repair to one. The value 7
    // names no enumerator and ends like None, with both flags cleared.
    const Case cases[] = {
        {false, false, VorekMood::Lyric, true, false},  {false, false, VorekMood::Aggro, false, true},
        {true, false, VorekMood::Aggro, false, true},   {false, true, VorekMood::Lyric, true, false},
        {true, true, VorekMood::Lyric, true, false},    {true, false, VorekMood::Lyric, true, false},
        {true, true, VorekMood::None, false, false},    {false, true, static_cast<VorekMood>(7), false, false},
    };
    Contexts contexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mood) * 100 + c.lyric * 10 + c.aggro);
        GameEntity& vorek = contexts.game->CreateEntity();
        vorek.AddLove(4.0f);
        vorek.isVorekState(true);
        vorek.isLyricMood(c.lyric);
        vorek.isAggroMood(c.aggro);

        MoodExtentions::SetMood(vorek, c.mood);

        EXPECT_EQ(vorek.isLyricMood(), c.wantLyric);
        EXPECT_EQ(vorek.isAggroMood(), c.wantAggro);
        EXPECT_TRUE(vorek.hasLove());
        EXPECT_EQ(vorek.love().Value, 4.0f);
        EXPECT_TRUE(vorek.isVorekState());
        // Love and the state flag make the fixed 2, so Lyric or Aggro gives 3 and None gives 2; a
        // stray component would show here.
        EXPECT_EQ(vorek.componentCount(), 2 + (c.wantLyric ? 1 : 0) + (c.wantAggro ? 1 : 0));
        vorek.Destroy();
    }
}

TEST(MoodExtentions, MoodPointsIsTheHeldRecordItselfOrNull)
{
    Contexts contexts;
    EXPECT_EQ(MoodExtentions::MoodPoints(contexts), nullptr);

    auto set = std::make_shared<MoodPointsSet>();
    set->LyricVorek = 2.0f;
    contexts.calculations->SetMoodPoints(set);
    ASSERT_EQ(MoodExtentions::MoodPoints(contexts), set.get());
    // The pointer does not own the set. It is null while no points exist, as checked above, so a
    // caller has to test it before writing like this.
    MoodExtentions::MoodPoints(contexts)->AggroVorek = 3.0f;
    EXPECT_EQ(contexts.calculations->moodPoints().MoodPointsSet->AggroVorek, 3.0f);
}
