/*
 * Plays gestures on a trigger marked as Vorek and checks how the fast-slow and the conditional
 * reaction nodes answer. A test sets the trigger's gesture components, and Play offers them to the
 * node and fires it when they are accepted. Arrive has to come first where runtime data matters,
 * since it creates the entity that holds pack indices and counters. Random draws are queued before
 * the call that consumes them, and pushed moves and metrics are read afterwards.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledWorld.h"

#include "Configs/Logic/ScriptableObjectLogicConfigs/VorekFastSlowReactionsConfig.h"

namespace {

using namespace Vorek;
using namespace Vorek::Testing::SelfControlled;

// The helpers are public because the gesture lambdas below call them through a VorekReactionsTest
// reference, which protected access would not allow from a derived test class.
class VorekReactionsTest : public SelfControlledTest {
public:
    VorekReactionsTest() { trigger->isVorekState(true); }

    // The trigger's gesture components for one frame.
    void Clear()
    {
        // VorekState is not in this list, so the trigger remains Vorek between cases.
        for (int index : {GameComponentsLookup::Tapped, GameComponentsLookup::MultitapCount,
                          GameComponentsLookup::SwipeEvent, GameComponentsLookup::MultiswipeCount,
                          GameComponentsLookup::RubEvent, GameComponentsLookup::ReactionEventSpeed})
            if (trigger->HasComponent(index)) trigger->RemoveComponent(index);
    }
    // Replaces the tap components and the speed but leaves swipe and rub alone. Calling two
    // gesture helpers in a row therefore gives a frame with both gestures and the speed of the
    // later call.
    void Taps(int count, ReactionSpeedType speed)
    {
        trigger->ReplaceTapped(0.1f);
        trigger->ReplaceMultitapCount(count);
        trigger->ReplaceReactionEventSpeed(speed);
    }
    void Swipes(int count, ReactionSpeedType speed)
    {
        trigger->ReplaceSwipeEvent(SwipeDirection::Left);
        trigger->ReplaceMultiswipeCount(count);
        trigger->ReplaceReactionEventSpeed(speed);
    }
    void Rubs(ReactionSpeedType speed)
    {
        trigger->ReplaceRubEvent(4);
        trigger->ReplaceReactionEventSpeed(speed);
    }
    // Type and speed as numbers joined by a slash, the same form ComboText builds. Reads the
    // request of the last Offer, so one must have been made.
    std::string Combo() const
    {
        if (!lastRequest->hasVorekComboEvent()) return "none";
        const auto& combo = lastRequest->vorekComboEvent();
        return std::to_string(static_cast<int>(combo.Type)) + "/" + std::to_string(static_cast<int>(combo.Speed));
    }
    // Offered and fired; the steps appended to the executing command.
    Steps Play(GameEntity& container)
    {
        // "refused" differs from an empty list, which means the node accepted the gesture but
        // added no steps.
        if (!Offer(container, *trigger)) return {"refused"};
        return StepsOf(Fire(container, *trigger));
    }

    // Uses the default container id 42, which is why the data's NodeId reads "42_fs".
    GameEntity& fs = Container("ReactScript", "fs");
};

constexpr auto Tap = GestureType::Tap;
constexpr auto Rub = GestureType::Rub;
constexpr auto Swipe = GestureType::Swipe;
constexpr auto Slow = ReactionSpeedType::Slow;
constexpr auto Fast = ReactionSpeedType::Fast;

std::string ComboText(GestureType type, ReactionSpeedType speed)
{
    return std::to_string(static_cast<int>(type)) + "/" + std::to_string(static_cast<int>(speed));
}

TEST_F(VorekReactionsTest, TheFastSlowConditionTakesTheLastMatchingGestureAndRefusesAnUnknownSpeed)
{
    struct Case {
        const char* name;
        std::function<void(VorekReactionsTest&)> gesture;
        std::string combo; // "refused" when refused
    };
    // With two gestures in one frame the expected winner is the tap over the rub and the swipe
    // over the tap. Counts must fit too: two taps or two swipes are refused where three taps or
    // one swipe pass.
    const std::vector<Case> cases = {
        {"triple tap", [](auto& t) { t.Taps(3, Fast); }, ComboText(Tap, Fast)},
        {"double tap", [](auto& t) { t.Taps(2, Fast); }, "refused"},
        {"rub", [](auto& t) { t.Rubs(Slow); }, ComboText(Rub, Slow)},
        {"triple tap that is a rub", [](auto& t) { t.Rubs(Slow), t.Taps(3, Slow); }, ComboText(Tap, Slow)},
        {"swipe that is a tap", [](auto& t) { t.Taps(3, Fast), t.Swipes(1, Fast); }, ComboText(Swipe, Fast)},
        {"double swipe", [](auto& t) { t.Swipes(2, Fast); }, "refused"},
        {"speed none", [](auto& t) { t.Taps(3, ReactionSpeedType::None); }, "refused"},
    };
    Arrive(fs);
    for (const Case& c : cases) {
        Clear();
        c.gesture(*this);
        const bool accepted = Offer(fs, *trigger);
        EXPECT_EQ(accepted ? Combo() : "refused", c.combo) << c.name;
        // A refusal must also leave the request without a combo, so the flag and the component are
        // checked against each other.
        EXPECT_EQ(accepted, lastRequest->hasVorekComboEvent()) << c.name;
    }

    // Gestures on anything but Vorek are not this node's.
    Clear();
    // The same triple tap that passes in the first case, so the refusal can come just from the
    // missing VorekState.
    Taps(3, Fast);
    trigger->isVorekState(false);
    EXPECT_FALSE(Offer(fs, *trigger));
}

TEST_F(VorekReactionsTest, FastGesturesCycleTheirPacksCountAndLeaveByTheLastFastBranch)
{
    // The reference is taken after Arrive because the data does not exist before the node's action
    // has run.
    Arrive(fs);
    GameEntity& data = *Data(fs);
    EXPECT_EQ(data.vorekFastSlowStateData().NodeId, "42_fs");
    EXPECT_EQ(data.vorekFastSlowCounter().MaxCount, 3);

    Taps(3, Fast);
    world.random.Ints({0});
    EXPECT_EQ(Play(fs), (Steps{"HudText fast_1", "AnimationsSet angry_set"}));
    EXPECT_EQ(data.vorekFastSlowStateData().FastIndex, 1);
    // The second pack consumes two draws where the first took one, and it adds a room step. Its
    // end wraps FastIndex from 1 back to 0 while the counter goes on to 2.
    world.random.Ints({0, 0});
    EXPECT_EQ(Play(fs), (Steps{"HudText fast_2", "AnimationsSet angry_set", "VorekRoom kitchen"}));
    EXPECT_EQ(data.vorekFastSlowStateData().FastIndex, 0);
    EXPECT_EQ(data.vorekFastSlowCounter().CurrentCount, 2);
    EXPECT_TRUE(Pushed().empty());
    EXPECT_FALSE(data.isDestructed());

    // The third fast reaction plays the first pack again and brings the counter to its maximum of
    // 3. That pushes the move to the last fast branch and destructs the data.
    world.random.Ints({0});
    EXPECT_EQ(Play(fs), (Steps{"HudText fast_1", "AnimationsSet angry_set"}));
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Move ReactScript to fs-lastfast"}}));
    EXPECT_TRUE(data.isDestructed());
    // One metric for each of the three reactions, collected here in a single read.
    EXPECT_EQ(MetricParams(), (std::vector<std::string>(3, R"(VorekSlowFastEnd {"FastSlow": "counter", "common": "counter"})")));
    EXPECT_TRUE(world.random.exhausted());

    // The next visit starts afresh.
    Arrive(fs);
    // The container still stands at fs, so arriving again makes a new data entity with its counter
    // at 0.
    EXPECT_NE(Data(fs), &data);
    EXPECT_EQ(Data(fs)->vorekFastSlowCounter().CurrentCount, 0);
}

TEST_F(VorekReactionsTest, SlowPacksNameBranchesThatMoveOrStayWithoutCounting)
{
    Arrive(fs);
    GameEntity& data = *Data(fs);
    Taps(3, Slow);
    // No draw is queued for the slow packs. The branch name "calm" leads to node fs-calm, and the
    // metric joins node and branch as fs_calm.
    EXPECT_EQ(Play(fs), (Steps{"HudText slow_1"}));
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Move ReactScript to fs-calm"}}));
    EXPECT_TRUE(data.isDestructed());
    EXPECT_EQ(MetricParams(), (std::vector<std::string>{R"(VorekSlowFastEnd {"FastSlow": "fs_calm", "common": "fs_calm"})"}));

    // A branch the node does not connect keeps the script here, and still reports it.
    Arrive(fs);
    GameEntity& again = *Data(fs);
    // Set by hand to reach the second slow pack, whose branch has no link. Playing it wraps the
    // index to 0 and leaves the fast counter untouched.
    again.vorekFastSlowStateData().SlowIndex = 1;
    EXPECT_EQ(Play(fs), Steps{});
    EXPECT_TRUE(Pushed().empty());
    EXPECT_FALSE(again.isDestructed());
    EXPECT_EQ(again.vorekFastSlowCounter().CurrentCount, 0);
    EXPECT_EQ(again.vorekFastSlowStateData().SlowIndex, 0);
    EXPECT_EQ(MetricParams(),
              (std::vector<std::string>{R"(VorekSlowFastEnd {"FastSlow": "fs_unlinked", "common": "fs_unlinked"})"}));
}

TEST_F(VorekReactionsTest, ASavedIndexPastAShortenedListStartsAgainFromTheFirstPack)
{
    Arrive(fs);
    // 7 lies beyond the fast packs. The node falls back to the first pack instead of indexing past
    // the end, then steps on to 1.
    Data(fs)->vorekFastSlowStateData().FastIndex = 7;
    Taps(3, Fast);
    world.random.Ints({0});
    EXPECT_EQ(Play(fs), (Steps{"HudText fast_1", "AnimationsSet angry_set"}));
    EXPECT_EQ(Data(fs)->vorekFastSlowStateData().FastIndex, 1);
}

TEST_F(VorekReactionsTest, WithoutItsDataTheFastSlowNodeAcceptsButPlaysNothing)
{
    // Arrive is left out on purpose, so no data entity exists. The result is an empty list and not
    // "refused": the condition accepts without data, and the firing finds nothing to play.
    Taps(3, Fast);
    EXPECT_EQ(Play(fs), Steps{});
    EXPECT_TRUE(Pushed().empty());
}

class ConditionalReactionsTest : public VorekReactionsTest {
protected:
    // Id 43 keeps this container's data apart from that of fs, which the base fixture made with
    // 42.
    GameEntity& cond = Container("CondScript", "cond", 43);
};

TEST_F(ConditionalReactionsTest, TheFirstHoldingSetPlaysItsListAndAnyMarksTheCombo)
{
    Arrive(cond);
    GameEntity& data = *Data(cond);

    Taps(3, Fast);
    // A successful offer stores the condition results on the data and the fire consumes them, so
    // the component is gone afterwards.
    EXPECT_TRUE(Offer(cond, *trigger));
    EXPECT_EQ(Combo(), ComboText(Tap, Fast));
    EXPECT_EQ(StepsOf(Fire(cond, *trigger)), (Steps{"HudText c1"}));
    EXPECT_FALSE(data.hasScriptableObjectLogicConditionResults());
    EXPECT_EQ(data.vorekFastSlowStateData().FastIndex, 0);
    EXPECT_TRUE(Pushed().empty());
    EXPECT_EQ(MetricParams(), (std::vector<std::string>{R"(VorekSlowFastEnd {"Conditional": "c_", "common": "c_"})"}));

    // The rub set accepts either speed. The request then carries Any and not the speed of the
    // gesture, which is what both rounds compare.
    for (ReactionSpeedType speed : {Slow, Fast}) {
        Clear();
        Rubs(speed);
        EXPECT_TRUE(Offer(cond, *trigger));
        EXPECT_EQ(Combo(), ComboText(Rub, ReactionSpeedType::Any));
        EXPECT_EQ(StepsOf(Fire(cond, *trigger)), Steps{});
        EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Move CondScript to cond-rubbed"}}));
        // Unlike the fast-slow node, this one keeps its data when it pushes a move, so the second
        // round works without another Arrive.
        EXPECT_FALSE(data.isDestructed());
    }
    EXPECT_EQ(MetricParams(), (std::vector<std::string>(2, R"(VorekSlowFastEnd {"Conditional": "c_rubbed", "common": "c_rubbed"})")));
}

TEST_F(ConditionalReactionsTest, GesturesNoSetHoldsAndNodesWithoutDataAreRefused)
{
    Arrive(cond);
    Taps(3, Slow);
    EXPECT_FALSE(Offer(cond, *trigger));
    Clear();
    // A rub set that takes any speed still refuses the speed None.
    Rubs(ReactionSpeedType::None);
    EXPECT_FALSE(Offer(cond, *trigger));

    Clear();
    Taps(3, Fast);
    // This container never arrived and so has no data. The conditional node refuses here, while
    // the fast-slow node accepts in the same situation.
    GameEntity& fresh = Container("CondScript", "cond", 44);
    EXPECT_FALSE(Offer(fresh, *trigger));
    EXPECT_FALSE(lastRequest->hasVorekComboEvent());
}

TEST_F(ConditionalReactionsTest, AFireWithoutStoredResultsIsLoggedAndDoesNothing)
{
    Arrive(cond);
    Taps(3, Fast);
    // Fired without an Offer, so the data exists but holds no results. The node logs its id, adds
    // no steps and sends no metric.
    EXPECT_EQ(StepsOf(Fire(cond, *trigger)), Steps{});
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"Cant find results: cond"}));
    EXPECT_TRUE(MetricParams().empty());
}

TEST_F(VorekReactionsTest, TheBranchesOfBothKindsAreTheirPacksNamesThenTheLastActionOnes)
{
    // The last action branches come after the names from the packs. The conditional node lists
    // just "rubbed": its unnamed list, reported as "c_" in the metrics, gives no branch.
    EXPECT_EQ(Config("fs").GetBranches(),
              (std::vector<std::string>{"calm", "unlinked", "lastActionFast", "lastActionSlow"}));
    EXPECT_EQ(Config("cond").GetBranches(), (std::vector<std::string>{"rubbed"}));
    EXPECT_EQ(Config("fs").ComponentIndices, (std::set<int>{GameComponentsLookup::VorekState}));
}

} // namespace
