/*
 * Tests the counter that turns executed combos into Vorek's chorea. A condition on the Vorek state
 * entity holds a running count and a goal; when a combo brings the count to exactly the goal, one
 * story-action command is pushed and the condition is removed. The head sequence changes to Chorea
 * when that command runs in the next pass. ChoreaWorld puts a probe right behind the real actions
 * feature, so the command is seen in the pass that made it.
 */
#include "Systems/LogicSystems/MoodSystem/VorekChoreaSystem.h"

#include "Systems/LogicSystems/Actions/ActionsFeature.h"
#include "Systems/LogicSystems/MoodSystem/MoodWorld.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Systems::LogicSystems::MoodSystem::VorekChoreaSystem;
using Vorek::Testing::MoodWorld;

namespace {

// Counts, in each pass, the new commands that carry story actions: right after the
// chorea counter, those are its own.
class NewActionCommandsProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    // Commands that also carry ExecuteReactionActions are left out, so the commands of chosen
    // reactions do not raise the count.
    explicit NewActionCommandsProbe(Contexts& contexts)
        : waiting_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf({&LogicConfigMatcher::ExecuteCommandsAction()})
                                                       .NoneOf({&LogicConfigMatcher::ExecuteReactionActions()})))
    {
    }
    void Execute() override { perPass.push_back(waiting_.count()); }
    std::vector<int> perPass;

private:
    Vorek::Platform::Ecs::Group<LogicConfigEntity>& waiting_;
};

// The actions feature, whose last member is the chorea counter, and the probe after it.
class ChoreaWorld : public MoodWorld {
public:
    ChoreaWorld()
    {
        // An empty feature takes the ActionsFeature slot and receives the real feature first and
        // the probe second, so the probe runs after it within the same pass.
        auto& actions = ReplaceMember<Feature>("ActionsFeature");
        auto& feature = actions.Add<Vorek::Systems::LogicSystems::ActionsFeature>(contexts, configs);
        // The probe's counts belong to the chorea counter only while nothing runs between the two,
        // so this fails as soon as another system becomes the feature's last entry.
        EXPECT_NE(dynamic_cast<VorekChoreaSystem*>(feature.entries().back().get()), nullptr);
        probe = &actions.Add<NewActionCommandsProbe>(contexts);
    }
    // Needs AddVorek() first, because it reads through vorek, which starts as null.
    bool InChorea() { return vorek->hasHeadSequence() && vorek->headSequence().Sequence == HeadSequence::Chorea; }

    NewActionCommandsProbe* probe = nullptr;
};

} // namespace

TEST(VorekChorea, TheCountReachedExactlyStartsTheChoreaOnceAndRemovesTheCondition)
{
    struct Case {
        int current, count, combos;
        bool wantChorea;
        // Ignored in the cases that start the chorea, where the condition is gone.
        int wantCurrent; // when the condition stays
    };
    // The goal is met by equality after an increment. 2/3 with three combos reaches 3 on the
    // first, and the other two find no condition. 0/0 runs through 1, 2 and 3, and 5/3 goes to 6,
    // so neither matches.
    const Case cases[] = {
        {0, 1, 1, true, 0},  {2, 3, 3, true, 0},  {0, 3, 2, false, 2},
        {0, 0, 3, false, 3}, {0, -1, 2, false, 2}, {5, 3, 1, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.count) + " +" + std::to_string(c.combos));
        ChoreaWorld world;
        world.AddVorek();
        world.vorek->AddHeadSequence(HeadSequence::Neutral01);
        world.vorek->AddVorekChoreaCondition(c.current, c.count);
        world.Start();
        for (int combo = 0; combo < c.combos; ++combo) world.ExecutedCombo(ReactionSpeedType::Slow);
        world.Frame();

        EXPECT_EQ(world.InChorea(), c.wantChorea);
        EXPECT_EQ(world.vorek->hasVorekChoreaCondition(), !c.wantChorea);
        if (!c.wantChorea) {
            ASSERT_TRUE(world.vorek->hasVorekChoreaCondition());
            EXPECT_EQ(world.vorek->vorekChoreaCondition().CurrentActions, c.wantCurrent);
            EXPECT_EQ(world.vorek->vorekChoreaCondition().ChoreaCountActions, c.count);
        }
        // The combos' pass pushes one chorea command at most; it runs in the next pass.
        ASSERT_FALSE(world.probe->perPass.empty());
        EXPECT_EQ(world.probe->perPass.front(), c.wantChorea ? 1 : 0);
        EXPECT_EQ(world.passesOf(1).size(), c.wantChorea ? 2u : 1u);
    }
}

TEST(VorekChorea, EveryExecutedComboCountsWhateverTheMoodAndSpeedAcrossFrames)
{
    ChoreaWorld world;
    world.AddVorek(0.0f, 0.0f, VorekMood::None);
    world.vorek->AddVorekChoreaCondition(0, 4);
    // Points are set, so it is the missing mood alone that keeps Love at 0 below.
    world.SetPoints(1.0f, 1.0f);
    world.Start();

    world.ExecutedCombo(ReactionSpeedType::None, GestureType::Swipe);
    world.ExecutedCombo(ReactionSpeedType::Fast, GestureType::Tap, /*executed=*/false);
    world.Frame();
    EXPECT_EQ(world.vorek->vorekChoreaCondition().CurrentActions, 1);

    world.ExecutedCombo(ReactionSpeedType::Any, GestureType::Rub);
    world.ExecutedCombo(ReactionSpeedType::Slow, GestureType::Tap);
    world.Frame();
    EXPECT_EQ(world.vorek->vorekChoreaCondition().CurrentActions, 3);
    EXPECT_FALSE(world.InChorea());
    EXPECT_EQ(world.vorek->love().Value, 0.0f) << "without a mood no parameter changes";

    world.ExecutedCombo(ReactionSpeedType::Fast, GestureType::Swipe);
    world.Frame();
    EXPECT_TRUE(world.InChorea());
    EXPECT_FALSE(world.vorek->hasVorekChoreaCondition());

    // Once reached, later combos count nothing and start nothing.
    world.vorek->ReplaceHeadSequence(HeadSequence::Sad);
    world.ExecutedCombo(ReactionSpeedType::Fast, GestureType::Swipe);
    world.Frame();
    EXPECT_FALSE(world.InChorea());
    EXPECT_FALSE(world.vorek->hasVorekChoreaCondition());
}

TEST(VorekChorea, OnlyTheVorekStateEntityCounts)
{
    ChoreaWorld world;
    GameEntity& stranger = world.contexts.game->CreateEntity();
    // One combo would meet this condition, but the entity is not flagged as Vorek's state, so its
    // count stays at 0.
    stranger.AddVorekChoreaCondition(0, 1);
    world.Start();
    world.ExecutedCombo(ReactionSpeedType::Slow);
    world.Frame();
    EXPECT_EQ(stranger.vorekChoreaCondition().CurrentActions, 0);
    EXPECT_EQ(world.probe->perPass.front(), 0);
}
