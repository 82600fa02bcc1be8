/*
 * Sends a container to one selector of the "Selectors" script at a time and checks the node it
 * ends on, with the metrics, log lines and marks the visit leaves. The table tests build a case's
 * state through Make and the helpers on it, let Choose or Walk make the visit, and call Reset
 * before the next case. The contexts and the compiled nodes live as long as the test, so state
 * left by one case could reach the next. Later tests use just that: they visit a node twice, or
 * alter it, to show that an old link is not followed.
 */
#include "Logic/ScriptNodes/ScriptWalkWorld.h"

#include "Constants.h"
#include "Logic/NodeLogicData.h"
#include "Metrics/Events/StoryMetricEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Vorek::Metrics::Events::CounterBranchSelectorEvent;
using Vorek::Metrics::Events::QuestionBranchEvent;
using Vorek::Metrics::Events::VorekMoodSelectorEvent;
using Vorek::Platform::Core::OrderedMap;
using Names = std::vector<std::string>;

// Each selector of the fixture's "Selectors" script leads, through its connected
// ports, to a trigger group "<selector>-<port>" where the walk stops; the walk ends
// at the selector itself when it cannot choose.
class SelectorTest : public Vorek::Testing::ScriptNodes::ScriptWalkTest {
protected:
    // The walked containers run "Selectors", so the plot id "MainStory" expected in the metrics
    // has to come from the main script container set here. The base fixture must have made that
    // container already.
    SelectorTest() { game().logicMainScriptContainerEntity()->ReplaceLogicScriptMode("MainStory", "main-node", 0); }

    // A fresh container runs the selector: where it stands after the walk.
    std::string Choose(const std::string& selector)
    {
        // The container is kept for Reset as well. Tests that need the visited names, or look at a
        // container again later, call Container and Walk themselves; those containers are not in
        // `made` and outlive Reset.
        GameEntity& container = Container("Selectors", "sel-start");
        made.push_back(&container);
        Walk(container, selector);
        return StandsAt(container);
    }

    // The entity is listed for destruction, so the reference holds until Reset and must not be
    // used after it.
    GameEntity& Make()
    {
        GameEntity& entity = game().CreateEntity();
        made.push_back(&entity);
        return entity;
    }
    GameEntity& VorekState()
    {
        GameEntity& vorek = Make();
        vorek.isVorekState(true);
        return vorek;
    }
    // An empty list still makes the entity with its component, which is not the same as no entity:
    // a required count of 0 is met by the first and not by the second.
    GameEntity& CompletedBranches(std::vector<GameCompleteStateBranch> branches)
    {
        GameEntity& state = Make();
        state.AddTag(std::string(Vorek::Constants::Tags::GameCompleteStateTag));
        state.AddGameCompleteState(std::make_shared<std::vector<GameCompleteStateBranch>>(std::move(branches)));
        return state;
    }
    // The pairs go into the map in the order given, which the tie cases rely on. A name given
    // twice keeps its last value. The tag "fruit" comes back as the metric's counterTag.
    GameEntity& Counters(std::vector<std::pair<std::string, int>> values)
    {
        GameEntity& counters = Make();
        counters.AddTag("fruit");
        auto map = std::make_shared<OrderedMap<std::string, int>>();
        for (const auto& [name, value] : values) (*map)[name] = value;
        counters.AddCounterSelectorData(map);
        return counters;
    }

    // Between the cases of a table: the state made, the metrics and the log go.
    void Reset()
    {
        // Entities that a selector has marked destructed still exist here, since the mark alone
        // removes nothing. Clearing the list afterwards keeps the next Reset from destroying them
        // twice.
        for (GameEntity* entity : made) entity->Destroy();
        made.clear();
        // Without this the second case would find two events, and OnlyMetric would fail and return
        // null. Either entity may be absent, hence the null checks.
        if (CalculationsEntity* metrics = world.contexts.calculations->metricEventsEntity()) metrics->Destroy();
        if (CalculationsEntity* restart = world.contexts.calculations->waitForRestartEntity()) restart->Destroy();
        world.log().Clear();
    }

    // Gives null when the count is not one or the event has another class. The count check does
    // not stop the test, so callers assert on the pointer before reading it, and they finish with
    // it before Reset.
    template <class Event>
    const Event* OnlyMetric()
    {
        const auto metrics = Metrics();
        EXPECT_EQ(metrics.size(), 1u);
        return metrics.size() == 1 ? dynamic_cast<const Event*>(metrics.front().get()) : nullptr;
    }

    // Plain pointers, listed so that Reset can destroy the entities.
    std::vector<GameEntity*> made;
};

TEST_F(SelectorTest, MoodChoosesByLoveAgainstSharkAndReportsThePointsRounded)
{
    // An empty optional leaves the component off the entity, which has to count as 0.
    struct Case {
        std::optional<float> love, shark;
        const char* branch;
        bool isGood;
        double goodPoints, badPoints;
    };
    // The points are rounded to the nearest hundred, a half going to the even one: 149 gives 100,
    // 151 gives 200 and 351 gives 400, while 50 gives 0 and 250 gives 200. The branch is chosen on
    // the unrounded values: in the last case 0 against 10 takes the shark although both report 0.
    // Equal values take love.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "LoveBranch", true, 0, 0},
        {50, 50, "LoveBranch", true, 0, 0},
        {149, 151, "SharkBranch", false, 100, 200},
        {351, 250, "LoveBranch", true, 400, 200},
        {std::nullopt, 10, "SharkBranch", false, 0, 0},
    };
    for (const Case& c : cases) {
        // In the trace -1 stands for a missing component, to tell it from a value of 0.
        SCOPED_TRACE(c.branch + std::string(" ") + std::to_string(c.love.value_or(-1)) + "/" +
                     std::to_string(c.shark.value_or(-1)));
        GameEntity& vorek = VorekState();
        if (c.love) vorek.AddLove(*c.love);
        if (c.shark) vorek.AddShark(*c.shark);
        EXPECT_EQ(Choose("mood"), std::string("mood-") + c.branch);
        const auto* event = OnlyMetric<VorekMoodSelectorEvent>();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->plotId, "MainStory");
        EXPECT_EQ(event->isGood, c.isGood);
        EXPECT_EQ(event->goodPoints, c.goodPoints);
        EXPECT_EQ(event->badPoints, c.badPoints);
        Reset();
    }
    // Without Vorek's state entity both values are 0.
    EXPECT_EQ(Choose("mood"), "mood-LoveBranch");
}

TEST_F(SelectorTest, QuestionChoosesGoodOnlyWhenGoodAnswersOutnumberBadOnesAndUsesTheCounterUp)
{
    struct Case {
        int good, bad;
        const char* branch;
    };
    // A tie goes to the bad branch. A rule of "at least as many good ones" would pass the first
    // and the last case and fail on 1 against 1.
    for (const Case& c : {Case{2, 1, "GoodBranch"}, Case{1, 1, "BadBranch"}, Case{0, 3, "BadBranch"}}) {
        SCOPED_TRACE(std::to_string(c.good) + " good, " + std::to_string(c.bad) + " bad");
        GameEntity& counter = Make();
        counter.AddTag("quiz");
        counter.AddQuestionCounter(c.good, c.bad);
        EXPECT_EQ(Choose("question"), std::string("question-") + c.branch);
        // Used up means marked, not yet gone: the entity can still be read here, and Reset
        // destroys it.
        EXPECT_TRUE(counter.isDestructed());
        const auto* event = OnlyMetric<QuestionBranchEvent>();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->plotId, "MainStory");
        // The metric carries the port's name, "GoodBranch", not the id of the node behind it,
        // "question-GoodBranch".
        EXPECT_EQ(event->branch, c.branch);
        Reset();
    }
}

TEST_F(SelectorTest, CounterChoosesTheLargestCounterWithTiesToTheLaterOne)
{
    struct Case {
        std::vector<std::pair<std::string, int>> counters;
        const char* chosen;
    };
    // The cases fit one scan in map order whose maximum starts at 0 and gives way to an equal
    // value. For 2 and 2 the second replaces the first; a lone 0 equals the start and is chosen;
    // -1 stays below it, so the 0 after it wins.
    const Case cases[] = {
        {{{"apples", 1}, {"pears", 3}}, "pears"},
        {{{"apples", 2}, {"pears", 2}}, "pears"},
        {{{"pears", 2}, {"apples", 2}}, "apples"},
        {{{"apples", 0}}, "apples"},
        {{{"pears", -1}, {"apples", 0}}, "apples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        GameEntity& counters = Counters(c.counters);
        EXPECT_EQ(Choose("counter"), std::string("counter-") + c.chosen);
        EXPECT_TRUE(counters.isDestructed());
        const auto* event = OnlyMetric<CounterBranchSelectorEvent>();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->plotId, "MainStory");
        EXPECT_EQ(event->counterTag, "fruit");
        // maxKey is the winning counter's name, which is also the port followed: "pears" leads to
        // "counter-pears".
        EXPECT_EQ(event->maxKey, c.chosen);
        EXPECT_TRUE(world.Errors().empty());
        Reset();
    }
}

TEST_F(SelectorTest, CountersAllBelowZeroChooseNothingAndStillReportAnEmptyKey)
{
    // Neither -1 nor -3 reaches 0, so there is no winner; -1 is not taken as the larger of the
    // two.
    GameEntity& counters = Counters({{"apples", -1}, {"pears", -3}});
    EXPECT_EQ(Choose("counter"), "counter");
    // The counters are used up when a branch is found. Here they stay as they were, although the
    // metric has gone out.
    EXPECT_FALSE(counters.isDestructed());
    EXPECT_EQ(world.Errors(), (Names{"Cant find connection with param: "}));
    const auto* event = OnlyMetric<CounterBranchSelectorEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->maxKey, "");
}

TEST_F(SelectorTest, HudTextCountsOnlyTextsThatAreNotOutscreenInscriptions)
{
    struct Case {
        const char* name;
        int hudTexts, inscriptions;
        const char* branch;
    };
    // The "only inscriptions" case tells the rule apart from a plain count of UI texts: two
    // entities are UI texts there, and the answer is still that none exists.
    const Case cases[] = {
        {"nothing", 0, 0, "HudTextNotExist"},
        {"one HUD text", 1, 0, "HudTextExist"},
        {"only inscriptions", 0, 2, "HudTextNotExist"},
        {"both", 1, 1, "HudTextExist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.hudTexts; ++i) Make().isUIText(true);
        for (int i = 0; i < c.inscriptions; ++i) {
            // An inscription carries the UI text flag as well; the outscreen component is what
            // sets it apart.
            GameEntity& inscription = Make();
            inscription.isUIText(true);
            inscription.AddOutscreenGraffiti(OutscreenGraffitiValueType::Love, i);
        }
        EXPECT_EQ(Choose("hud"), std::string("hud-") + c.branch);
        Reset();
    }
}

TEST_F(SelectorTest, PlotConditionFollowsTheNamedCondition)
{
    struct Case {
        const char* name;
        std::optional<std::vector<std::pair<std::string, bool>>> conditions;
        const char* branch;
    };
    // False has three sources with one outcome: no entity with conditions, the condition stored as
    // false, and a map without its name. The last case also shows that another condition's true is
    // not taken for it.
    const Case cases[] = {
        {"no conditions entity", std::nullopt, "ConditionFalse"},
        {"set", std::vector<std::pair<std::string, bool>>{{"metCat", true}}, "ConditionTrue"},
        {"cleared", std::vector<std::pair<std::string, bool>>{{"metCat", false}}, "ConditionFalse"},
        {"another one set", std::vector<std::pair<std::string, bool>>{{"metDog", true}}, "ConditionFalse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No value means no entity at all, not an entity with an empty map.
        if (c.conditions) {
            auto map = std::make_shared<OrderedMap<std::string, bool>>();
            for (const auto& [name, value] : *c.conditions) (*map)[name] = value;
            Make().AddPlotLogicConditions(map);
        }
        EXPECT_EQ(Choose("plot-condition"), std::string("plot-condition-") + c.branch);
        Reset();
    }
}

TEST_F(SelectorTest, GenderFollowsThePlayersGenderAndTheyOtherwise)
{
    struct Case {
        const char* name;
        bool vorek;
        std::optional<GenderType> gender;
        const char* branch;
    };
    // The gender can be missing in two ways, with the state entity or on it, and both fall back to
    // the branch of an explicit They.
    const Case cases[] = {
        {"no state entity", false, std::nullopt, "TheyBranch"},
        {"no gender", true, std::nullopt, "TheyBranch"},
        {"he", true, GenderType::He, "MaleBranch"},
        {"she", true, GenderType::She, "FemaleBranch"},
        {"they", true, GenderType::They, "TheyBranch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.vorek) {
            GameEntity& vorek = VorekState();
            if (c.gender) vorek.AddPlayerGender(*c.gender);
        }
        EXPECT_EQ(Choose("gender"), std::string("gender-") + c.branch);
        Reset();
    }
}

TEST_F(SelectorTest, PlotBranchLeadsToTheBranchNotYetCompleted)
{
    using B = GameCompleteStateBranch;
    struct Case {
        const char* name;
        // Run inside the loop, not while the table is built: otherwise the states of the cases
        // would exist side by side and the first Reset would destroy them together.
        std::function<void()> state;
        const char* branch;
    };
    // Nothing completed, in its three forms, leads to the selector. One branch done leads to the
    // other one. With both done the way leads to love, as it does after shark alone.
    const Case cases[] = {
        {"no state entity", [] {}, "ToSelector"},
        {"no component", [&] { Make().AddTag(std::string(Vorek::Constants::Tags::GameCompleteStateTag)); },
         "ToSelector"},
        {"empty list", [&] { CompletedBranches({}); }, "ToSelector"},
        {"love done", [&] { CompletedBranches({B::Love}); }, "ToSharkBranch"},
        {"shark done", [&] { CompletedBranches({B::Shark}); }, "ToLoveBranch"},
        {"both done", [&] { CompletedBranches({B::Love, B::Shark}); }, "ToLoveBranch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.state();
        EXPECT_EQ(Choose("plot"), std::string("plot-") + c.branch);
        Reset();
    }
}

TEST_F(SelectorTest, CompleteGameCountComparesTheCompletedBranchesWithItsCount)
{
    using B = GameCompleteStateBranch;
    struct Case {
        const char* selector;
        std::optional<std::vector<B>> completed;
        const char* branch;
        // The first line gives the number completed and the number required, the second comes with
        // the branch reached. Without a list there is no comparison to log, and one line remains.
        Names info;
    };
    // The required count is a minimum: "2; 2" and "3; 2" both pass. The list's length is what
    // counts, so Love, Shark, Love makes three although it names two branches. Without a list even
    // a required count of 0 fails.
    const Case cases[] = {
        {"count-zero", std::vector<B>{}, "HasCount", {"0; 0", "has"}},
        {"count-zero", std::nullopt, "HasNotCount", {"not"}},
        {"count-two", std::vector<B>{B::Love}, "HasNotCount", {"1; 2", "not"}},
        {"count-two", std::vector<B>{B::Love, B::Shark}, "HasCount", {"2; 2", "has"}},
        {"count-two", std::vector<B>{B::Love, B::Shark, B::Love}, "HasCount", {"3; 2", "has"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + " " + c.branch);
        if (c.completed) CompletedBranches(*c.completed);
        EXPECT_EQ(Choose(c.selector), std::string(c.selector) + "-" + c.branch);
        EXPECT_EQ(InfoLines(), c.info);
        Reset();
    }
}

TEST_F(SelectorTest, RestartFollowsWhetherARestartIsAvailable)
{
    // The three states follow one another without Reset: no component, the component set to false,
    // then the same one set to true. It exists after the second step, which is why the third
    // replaces it.
    EXPECT_EQ(Choose("restart"), "restart-No");
    world.contexts.calculations->SetWaitForRestart(false, {});
    EXPECT_EQ(Choose("restart"), "restart-No");
    world.contexts.calculations->ReplaceWaitForRestart(true, {});
    EXPECT_EQ(Choose("restart"), "restart-Yes");
}

TEST_F(SelectorTest, ALoopSelectorWaitsOnTheGroupBehindItsLoopBranch)
{
    GameEntity& container = Container("Selectors", "sel-start");
    EXPECT_EQ(Walk(container, "loop"), (Names{"loop", "loop-wait"}));
    EXPECT_EQ(StandsAt(container), "loop-wait");
    EXPECT_EQ(InfoLines(), (Names{"loop-wait"}));

    // This selector has nothing behind its loop branch: it is visited, an error is logged and the
    // container stays on it. The log is not cleared between the halves, so the single error also
    // shows that the first walk logged none.
    GameEntity& open = Container("Selectors", "sel-start");
    EXPECT_EQ(Walk(open, "loop-open"), (Names{"loop-open"}));
    EXPECT_EQ(StandsAt(open), "loop-open");
    EXPECT_EQ(world.Errors(), (Names{"Node without connection: loop-open"}));
}

// The compiled selector node is shared by every container that runs the script.
TEST_F(SelectorTest, EachVisitDecidesAfreshForItsOwnContainer)
{
    GameEntity& first = Container("Selectors", "sel-start");
    Walk(first, "hud");
    // Made between the two visits: a node that kept its first answer would send the second
    // container to "hud-HudTextNotExist" too.
    Make().isUIText(true);
    GameEntity& second = Container("Selectors", "sel-start");
    Walk(second, "hud");
    // Read after both walks. The second visit rewrites the link on the shared node, and the first
    // container has to keep its place all the same.
    EXPECT_EQ(StandsAt(first), "hud-HudTextNotExist");
    EXPECT_EQ(StandsAt(second), "hud-HudTextExist");
    EXPECT_EQ(Node("hud").nextScriptNode().Id, "hud-HudTextExist");
}

TEST_F(SelectorTest, ASelectorNodeThatTakesAnotherSelectorsIdFollowsThatSelectorsPorts)
{
    // Both selectors are visited first, so that anything remembered from these visits for either
    // node would show in the last walk.
    EXPECT_EQ(Choose("gender"), "gender-TheyBranch");
    EXPECT_EQ(Choose("hud"), "hud-HudTextNotExist");
    // The compiled gender node becomes the HUD text selector; the former one goes.
    LogicConfigEntity& hud = Node("hud");
    LogicConfigEntity& gender = Node("gender");
    // Destroyed before the gender node takes the id, so that two nodes do not share "hud". Both
    // were looked up beforehand, while each still had its own id.
    hud.Destroy();
    gender.ReplaceLogicScriptNode("hud");
    gender.ReplaceScriptNodeType(ScriptLogicNodeType::HasHudTextOnScreenBranchSelector);
    // The id decides the ports and the type decides the choice. Had the node kept the gender
    // ports, there would be no HudTextNotExist among them to follow.
    EXPECT_EQ(Choose("hud"), "hud-HudTextNotExist");
    EXPECT_EQ(world.Errors(), Names{});
}

TEST_F(SelectorTest, AVisitThatFindsNoConnectionEndsAtTheSelectorInsteadOfFollowingAnEarlierVisitsBranch)
{
    GameEntity& counters = Counters({{"apples", 5}});
    EXPECT_EQ(Choose("counter"), "counter-apples");
    // Without a link left on the shared node the rest would prove nothing, so the test stops here.
    ASSERT_TRUE(Node("counter").hasNextScriptNode());

    // "plums" is one of the selector's outputs, but leads nowhere.
    counters.ReplaceCounterSelectorData(std::make_shared<OrderedMap<std::string, int>>());
    (*counters.counterSelectorData().Counters)["plums"] = 9;
    // The first visit marked the entity. The mark is taken off so that the check after the second
    // visit speaks of that visit alone.
    counters.isDestructed(false);
    GameEntity& second = Container("Selectors", "sel-start");
    EXPECT_EQ(Walk(second, "counter"), (Names{"counter"}));
    EXPECT_EQ(StandsAt(second), "counter");
    // The old link to "counter-apples" has to be gone, or the walk would go on to a branch that
    // this visit did not choose.
    EXPECT_FALSE(Node("counter").hasNextScriptNode());
    EXPECT_FALSE(counters.isDestructed());
    EXPECT_EQ(world.Errors(), (Names{"Cant find connection with param: plums"}));
}

TEST_F(SelectorTest, MissingOrWrongSelectorDataIsLoggedWithTheNodeAndScriptAndEndsTheWalkThere)
{
    struct Case {
        const char* selector;
        // Takes away or swaps what the selector needs. The change is made on the shared compiled
        // node and Reset does not undo it, so a case that needs the node intact has to come before
        // the one that spoils it.
        std::function<void(LogicConfigEntity&)> spoil;
        const char* error;
    };
    // Node data of a class the counting selector does not expect: the component is present, and it
    // has to be refused just like missing data.
    class OtherData final : public NodeLogicData {};
    const Case cases[] = {
        // Tags that name no entity come first: the later cases spoil the shared nodes.
        {"question", [](LogicConfigEntity&) {}, "Wrong data name in questionSelector Node Logic: question; Selectors"},
        {"counter", [](LogicConfigEntity&) {}, "Wrong data name in counterSelectorNode Logic: counter; Selectors"},
        {"question", [](LogicConfigEntity& node) { node.RemoveQuestionLogicNodeData(); },
         "Wrong data name in questionSelector Node Logic: question; Selectors"},
        {"counter", [](LogicConfigEntity& node) { node.ReplaceCounterSelectorNodeData("", nullptr); },
         "Wrong data name in counterSelectorNode Logic: counter; Selectors"},
        {"plot-condition", [](LogicConfigEntity& node) { node.RemovePlotLogicConditionParam(); },
         "Wrong data name in PlotLogicConditionSelectorBranch: plot-condition; Selectors"},
        {"count-two", [](LogicConfigEntity& node) { node.ReplaceLogicNodeData(std::make_shared<OtherData>()); },
         "Wrong data name in selector Node Logic: count-two; Selectors"},
        {"count-zero", [](LogicConfigEntity& node) { node.RemoveLogicNodeData(); },
         "Wrong data name in selector Node Logic: count-zero; Selectors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LogicConfigEntity& node = Node(c.selector);
        // A link an earlier visit left.
        node.ReplaceNextScriptNode("sel-end");
        c.spoil(node);
        GameEntity& container = Container("Selectors", "sel-start");
        // The planted link to "sel-end" must not be followed, so the list of visited nodes ends
        // with the selector.
        EXPECT_EQ(Walk(container, c.selector), (Names{c.selector}));
        EXPECT_EQ(StandsAt(container), c.selector);
        EXPECT_EQ(world.Errors(), (Names{c.error}));
        // No metric goes out, unlike with counters below zero, where the data was found and merely
        // gave no winner.
        EXPECT_TRUE(Metrics().empty());
        Reset();
    }
}

TEST_F(SelectorTest, ASelectorNodeWithoutItsScriptNamesTheNodeTheContainerStillStandsOn)
{
    // The base step cannot record such a node, so the visit looks for the selector of
    // the container's former node (a start node, which has no selector's ports) and
    // names it with the former script.
    for (const char* selector : {"question", "counter", "gender"}) {
        SCOPED_TRACE(selector);
        LogicConfigEntity& node = Node(selector);
        node.RemoveBindToLogicScript();
        node.ReplaceNextScriptNode("sel-end");
        GameEntity& container = Container("Selectors", "sel-start");
        EXPECT_EQ(Walk(container, selector), (Names{selector}));
        // Visited but not recorded: the walk lists the selector, yet the container still stands
        // where it started, which is why the second error names "sel-start". The planted link is
        // dropped even so.
        EXPECT_EQ(StandsAt(container), "sel-start");
        EXPECT_FALSE(node.hasNextScriptNode());
        const Names errors = world.Errors();
        ASSERT_EQ(errors.size(), 2u);
        // Searching backwards from position 0 finds the text at the very start or not at all, so
        // this is a prefix check; the rest of the message is left open.
        EXPECT_EQ(errors[0].rfind("Script node without its script and id: ", 0), 0u) << errors[0];
        EXPECT_EQ(errors[1], "Cant find selector node with connections: sel-start; Selectors");
        Reset();
    }
}

} // namespace
