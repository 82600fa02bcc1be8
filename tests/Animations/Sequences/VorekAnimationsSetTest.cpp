// The animation sets' draws of the next sequence and the per-room sequence positions,
// as the sequences configuration holds them (its reading is in
// VorekSequencesConfigTest.cpp).

#include "Configs/Animation/VorekSequencesConfig.h"

#include "Services/TestEngine.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Vorek::Platform::Engine::Vector3;

// Compares exactly, without a tolerance, because the values are only stored and read back, never
// calculated.
void ExpectVector(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// A change takes one float draw and, if that is within the chance, one index into the set. The
// current sequence, Fun, is not in the set, so keeping it cannot be mistaken for drawing it.
TEST(VorekAnimationsSet, TheNextSequenceChangesWhenTheDrawIsWithinTheChance)
{
    Vorek::Testing::TestEngine engine;
    Vorek::Testing::ScriptedRandom random;
    engine.engine().random().SetSource(&random);
    Vorek::Configs::VorekAnimationsSet set;
    set.headSequences = {::HeadSequence::Evil, ::HeadSequence::Sad, ::HeadSequence::Cry};
    set.headChangeChance = 0.5f;
    set.handSequences = {::HandsSequence::Idle0, ::HandsSequence::Hi};
    set.handChangeChance = 1.0f;

    struct Case {
        float draw;
        int index; // -1: no index drawn
        ::HeadSequence expected;
    };
    // At the chance itself the sequence still changes; above it, it stays.
    for (const Case test : {Case{0.0f, 2, ::HeadSequence::Cry}, Case{0.5f, 1, ::HeadSequence::Sad},
                            Case{0.5000001f, -1, ::HeadSequence::Fun}, Case{1.0f, -1, ::HeadSequence::Fun}}) {
        SCOPED_TRACE(test.draw);
        random.Floats({test.draw});
        // No index is scripted for draws above 0.5, where the sequence stays as it is.
        if (test.index >= 0) random.Ints({test.index});
        EXPECT_EQ(set.GetNextHeadSequence(::HeadSequence::Fun), test.expected);
        // Shows that the call used up exactly what was scripted, the index included.
        EXPECT_TRUE(random.exhausted());
    }
    // Chance 1 always draws, the same sequence included.
    random.Floats({1.0f});
    // Index 0 is Idle0, the current sequence: the draw does not leave it out.
    random.Ints({0});
    EXPECT_EQ(set.GetNextHandsSequence(::HandsSequence::Idle0), ::HandsSequence::Idle0);
    // Only an index is scripted here, as this draw has no chance to pass first.
    random.Ints({1});
    EXPECT_EQ(set.GetRandomHand(), ::HandsSequence::Hi);
    EXPECT_TRUE(random.exhausted());
    // `random` is destroyed before `engine`, so the engine must let go of it first.
    engine.engine().random().SetSource(nullptr);
}

TEST(RoomSequencesPositionConfig, SetConfigMakesTheMapAndReplacesARecord)
{
    Vorek::Configs::RoomSequencesPositionConfig room;
    Vorek::Configs::HandSequenceConfig record;
    record.HeadTransform.Position = {1.0f, 2.0f, 3.0f};
    room.SetConfig(::HandsSequence::Hi, record);
    ASSERT_NE(room.HandsConfig, nullptr);
    ExpectVector(room.GetConfig(::HandsSequence::Hi).HeadTransform.Position, {1.0f, 2.0f, 3.0f});
    record.HeadTransform.Position = {4.0f, 5.0f, 6.0f};
    room.SetConfig(::HandsSequence::Hi, record);
    // Still one entry after two calls for Hi: the second record took the place of the first.
    EXPECT_EQ(room.HandsConfig->size(), 1u);
    ExpectVector(room.GetConfig(::HandsSequence::Hi).HeadTransform.Position, {4.0f, 5.0f, 6.0f});
}

} // namespace
