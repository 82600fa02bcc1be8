/*
 * Runs logic commands through whole frames of a TestWorld and checks which events they raise and
 * what they leave in the contexts. A fixture test builds command objects, hands them to Run and
 * compares the returned pairs of event type and tag with the expected list. Tags, pulls and
 * counters live in the world and carry over from one Run to the next within a test, while the
 * probe's record is emptied at the start of each Run. The probe has to be put in before the world
 * starts. The last test does without the fixture and checks how graph nodes read JSON and build
 * commands.
 */
#include "Systems/LogicSystems/Actions/LogicEventProbe.h"

#include "Constants.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/LogicControl/LogicControlCommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/LogicControlActionNodes.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vorek::ReactionConditionsEditor::Sounds;
using Vorek::Testing::LogicEventProbe;
using Vorek::Testing::TestWorld;

namespace {

constexpr int Lane = 9;
constexpr std::uint64_t Caller = 500;

using Answers = std::vector<std::pair<GameLogicEvent, std::string>>;

// gtest makes a new fixture for each test, so no tag or counter passes from one test to another.
// Inside a test the state stays between Run calls, and several tests rely on that.
class LogicControlCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The replacement comes before Start, so the started world already has the probe in the
        // place of MoodsFeature. The fixture keeps only the address of the probe.
        probe = &world.ReplaceMember<LogicEventProbe>("MoodsFeature", world);
        world.Start();
    }

    // Runs the commands as the vertical list of one command, through a whole frame,
    // and gives the events raised meanwhile with the tags of their entities.
    Answers Run(std::vector<std::shared_ptr<ILogicCommand>> commands)
    {
        // The probe only appends, so without this the events of an earlier Run would be returned
        // again.
        probe->seen.clear();
        LogicConfigEntity& command = world.PushCommand(Caller, "vertical", Lane);
        // All the commands go onto one command entity, so a test can see what several of them do
        // together in the same frame.
        for (auto& logic : commands) Vorek::Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(command, logic);
        world.Frame();
        // Comes after the frame, when the probe has already copied type and tag. The answers can
        // therefore name entities that no longer exist, and a Find after Run sees only what
        // outlived the frame.
        Vorek::Testing::DestroyDestructed(world);
        Answers answers;
        // Only type and tag are passed on. A test that needs the frame, the pass or the iterator
        // flag reads probe->seen, which keeps these same events until the next Run.
        for (const auto& event : probe->seen) answers.emplace_back(event.type, event.tag);
        return answers;
    }
    // Takes a pointer to any concrete command, which converts to the interface pointer, and the
    // braces deduce a vector with that one element.
    Answers Run(std::shared_ptr<ILogicCommand> command) { return Run(std::vector{std::move(command)}); }

    GameEntity& Tagged(const std::string& tag)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddTag(tag);
        return entity;
    }
    // Gives null when no entity holds the tag; the tests use this to check that an entity is gone.
    GameEntity* Find(const std::string& tag) { return ContextsExtensions::GetEntityWithTag(*world.contexts.game, tag); }

    TestWorld world;
    LogicEventProbe* probe = nullptr;
};

// Builds the complete expected list, so an equal result also shows that no second event was raised
// in the frame.
Answers Answer(const std::string& tag) { return {{GameLogicEvent::LogicScriptControledEvent, tag}}; }

// Returns a copy of the list behind the component's pointer. The entity must already have a pull.
std::vector<std::string> Pull(GameEntity& entity) { return *entity.customActionsPull().Actions; }

// The two conditions differ on a tagged entity without a pull or with an empty one: the first
// counts both as complete and answers, the second stays silent.
TEST_F(LogicControlCommandsTest, PullConditionsAnswerByTheirDefaultTagsAndStayQuietWithoutAPull)
{
    CustomActionsPullEmptyConditionActionNode emptyNode;
    CustomActionsFiredConditionActionNode firedNode;
    firedNode.ActionName = emptyNode.PullTag = firedNode.PullTag = "bag";
    // The answer tags come from the nodes' own defaults, so the strings expected below check those
    // defaults as well as the commands.
    const auto empty = std::make_shared<CustomActionsPullEmptyConditionAction>(emptyNode.PullTag, emptyNode.PullEmptyTag,
                                                                               emptyNode.PullNotEmptyTag);
    const auto fired = std::make_shared<CustomActionsFiredConditionAction>(firedNode.PullTag, "hug", firedNode.FiredTag,
                                                                           firedNode.NotFiredTag);

    EXPECT_EQ(Run(empty), Answers{}) << "no entity tagged bag";
    GameEntity& bag = Tagged("bag");
    EXPECT_EQ(Run(empty), Answer("pull_complete"));
    EXPECT_TRUE(world.log().Contains("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! pull_complete",
                                     Vorek::Platform::Engine::LogLevel::Info));
    EXPECT_EQ(Run(fired), Answers{}) << "no pull";
    bag.AddCustomActionsPull(std::make_shared<std::vector<std::string>>());
    EXPECT_EQ(Run(empty), Answer("pull_complete"));
    EXPECT_EQ(Run(fired), Answers{}) << "an empty pull";

    bag.ReplaceCustomActionsPull(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"hug"}));
    EXPECT_EQ(Run(empty), Answer("pull_incomplete"));
    EXPECT_EQ(Run(fired), Answer("not_fired"));
    EXPECT_EQ(Run(fired), Answer("fired"));
    // Four runs of the fired condition leave a count of 2: the two that answered are counted, the
    // two without a filled pull are not.
    EXPECT_EQ((*bag.customActionsCounter().Counter)["hug"], 2);
}

TEST_F(LogicControlCommandsTest, PullsTakeDuplicatesAndADrawTakesOutTheFirstCopyOfTheDrawnName)
{
    GameEntity& bag = Tagged("bag");
    // The bag starts with a tag only, so the first add also has to give it its pull. False as the
    // last argument adds a name, true takes one out.
    Run({std::make_shared<AddActionToPullAction>("a", "bag", false), std::make_shared<AddActionToPullAction>("a", "bag", false),
         std::make_shared<AddActionToPullAction>("b", "bag", false)});
    EXPECT_EQ(Pull(bag), (std::vector<std::string>{"a", "a", "b"}));

    // With 1 scripted as the next random integer, the draw from a, a, b answers a and takes out
    // one copy, which leaves a, b.
    world.random.Ints({1});
    EXPECT_EQ(Run(std::make_shared<AddFireCustomEventFromPullAction>("bag")), Answer("a"));
    EXPECT_EQ(Pull(bag), (std::vector<std::string>{"a", "b"}));

    Run(std::make_shared<AddActionToPullAction>("a", "bag", true));
    EXPECT_EQ(Pull(bag), (std::vector<std::string>{"b"}));
    // Taking out a name that the pull does not hold leaves the list unchanged.
    Run(std::make_shared<AddActionToPullAction>("zzz", "bag", true));
    EXPECT_EQ(Pull(bag), (std::vector<std::string>{"b"}));
    // One number was scripted, so the draw must have used it.
    EXPECT_TRUE(world.random.exhausted());
}

TEST_F(LogicControlCommandsTest, AnActionsCounterAnswersIncompleteNTimesThenCompleteAndGoes)
{
    const auto change = std::make_shared<ChangeActionsCounterAction>("steps");
    // With a limit of 2, the first two changes bring the count to 1 and 2 and answer incomplete;
    // the third finds the limit reached and answers complete.
    Run(std::make_shared<SetActionsCounterAction>(2, "steps"));
    GameEntity* counter = Find("steps");
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->hasUnsavableId());
    EXPECT_TRUE(counter->isSavableEntity());

    EXPECT_EQ(Run(change), (Answers{{GameLogicEvent::ActionsCounterIncomplete, "steps"}}));
    EXPECT_EQ(Run(change), (Answers{{GameLogicEvent::ActionsCounterIncomplete, "steps"}}));
    // Read before the next Run, because that one completes the counter and destroys its entity,
    // after which this pointer must not be used.
    EXPECT_EQ(counter->logicActionsCounter().CurrentActions, 2);
    EXPECT_EQ(Run(change), (Answers{{GameLogicEvent::ActionsCounterComplete, "steps"}}));
    EXPECT_EQ(Find("steps"), nullptr);

    // With the counter gone, a change raises no event and logs an error that names the tag.
    EXPECT_EQ(Run(change), Answers{});
    EXPECT_TRUE(world.log().Contains("!!!!!!!!!!!!! Null counter with tag: steps", Vorek::Platform::Engine::LogLevel::Error));

    // A limit of 0 is already reached, so the very first change completes.
    Run(std::make_shared<SetActionsCounterAction>(0, "none"));
    EXPECT_EQ(Run(std::make_shared<ChangeActionsCounterAction>("none")),
              (Answers{{GameLogicEvent::ActionsCounterComplete, "none"}}));
}

TEST_F(LogicControlCommandsTest, NamedCountersPlotConditionsAndBranchesChangeInPlace)
{
    // None of these names exists yet, so each command also has to create the entity that holds its
    // data. A new counter name starts from 0, so the change of -2 gives -2.
    Run({std::make_shared<ChangeCounterSelectorAction>("mood", "sad", -2),
         std::make_shared<ChangePlotLogicConditionAction>("met", false),
         std::make_shared<SetBranchCompleteAction>(GameCompleteStateBranch::Love),
         std::make_shared<SetBranchCompleteAction>(GameCompleteStateBranch::Love)});
    GameEntity* mood = Find("mood");
    ASSERT_NE(mood, nullptr);
    EXPECT_TRUE(mood->isSavableEntity());
    EXPECT_EQ(mood->counterSelectorData().Counters->at("sad"), -2);
    ASSERT_TRUE(world.contexts.game->hasPlotLogicConditions());
    // Setting an unknown condition to false creates the holder but stores no entry.
    EXPECT_TRUE(world.contexts.game->plotLogicConditions().Conditions->empty());
    EXPECT_TRUE(world.contexts.game->plotLogicConditionsEntity()->isSavableEntity());
    GameEntity* state = Find("GameCompleteStateEntity_38945978348939304503");
    ASSERT_NE(state, nullptr);
    // Both commands land on the one entity with this tag, and the list keeps the duplicate.
    EXPECT_EQ(*state->gameCompleteState().CompleteBranches,
              (std::vector<GameCompleteStateBranch>{GameCompleteStateBranch::Love, GameCompleteStateBranch::Love}));

    Run({std::make_shared<ChangeCounterSelectorAction>("mood", "sad", 5),
         std::make_shared<ChangePlotLogicConditionAction>("met", true)});
    // The pointer from the first Run is still good, as the counter changes on the same entity: -2
    // + 5 = 3.
    EXPECT_EQ(mood->counterSelectorData().Counters->at("sad"), 3);
    EXPECT_TRUE(world.contexts.game->plotLogicConditions().GetResult("met"));
}

TEST_F(LogicControlCommandsTest, AnIteratorAnswersItsNamesInTurnAndStartsOverAfterItsEndOrItsGroupsRemoval)
{
    const auto events = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
    const auto iterate = std::make_shared<IterateEventsAction>("it", events, "chapter");
    std::vector<std::string> answered;
    // Four runs over three names, so that the last one shows the return to the first name.
    for (int run = 0; run < 4; ++run) {
        const auto answers = Run(iterate);
        // Must hold before the two index accesses below, which would read past the end of an empty
        // list.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(probe->seen[0].iteratorAnswer);
        answered.push_back(answers[0].second);
    }
    EXPECT_EQ(answered, (std::vector<std::string>{"a", "b", "c", "a"}));
    GameEntity* iterator = Find("it");
    ASSERT_NE(iterator, nullptr);
    EXPECT_EQ(iterator->logicEntityGroup().LogicGroupTag, "chapter");

    // The position is lost with the iterator entity. After a, b, c, a the next answer would have
    // been b; a new iterator begins at a.
    Run(std::make_shared<RemoveLogicGroupAction>("chapter"));
    EXPECT_EQ(Find("it"), nullptr);
    EXPECT_EQ(Run(iterate), Answer("a"));
}

TEST_F(LogicControlCommandsTest, ATagGivenTwiceMovesToTheNewEntityAndTheOldKeepsTheRest)
{
    const auto create = std::make_shared<CreateTaggedEntityAction>("door", false);
    Run(create);
    GameEntity* first = Find("door");
    ASSERT_NE(first, nullptr);
    Run(create);
    GameEntity* second = Find("door");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The tag has moved to the second entity. The first is not destroyed, so its pointer may still
    // be read, and it stays savable and enabled.
    EXPECT_FALSE(first->hasTag());
    EXPECT_TRUE(first->isSavableEntity());
    EXPECT_TRUE(first->isEnabled());

    EXPECT_EQ(Run(std::make_shared<CreateTaggedEntityAction>("knock", true)), Answer("knock"));
}

TEST_F(LogicControlCommandsTest, AnAnswerOnTheTagOfALiveEntityIsHeardThereAndTheEntityKeepsItsTag)
{
    GameEntity& knock = Tagged("knock");
    // A lasting holder of the tag. Here the command's answer goes to this entity and the tag does
    // not move, unlike the door above.
    knock.isSavableEntity(true);
    EXPECT_EQ(Run(std::make_shared<CreateTaggedEntityAction>("knock", true)), Answer("knock"));
    EXPECT_EQ(Find("knock"), &knock);

    // An iterator's answer does not flag the holder, whose later events would pass for
    // the iterator's: it is heard as a plain answer, and said.
    const auto events = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"knock"});
    EXPECT_EQ(Run(std::make_shared<IterateEventsAction>("it", events, "")), Answer("knock"));
    EXPECT_FALSE(knock.isLogicActionIterator());
    EXPECT_EQ(Find("knock"), &knock);
    EXPECT_TRUE(world.log().Contains(
        "IterateEvents: the event knock is the tag of a live entity, which hears it as a plain answer; onIterator: it",
        Vorek::Platform::Engine::LogLevel::Error));
}

TEST_F(LogicControlCommandsTest, MoveToStoreAsksToOpenTheMakersSite)
{
    Vorek::Constants::Links::Settings links;
    links.FullGameLink = "https://example.test/vorek";
    Vorek::Constants::Links::Set(links);
    Run(std::make_shared<MoveToStoreAction>());
    // The link settings live outside the world and would reach other tests, so they are reset
    // here, but only after Run, as the command needs them. The request checked below must
    // therefore carry the link itself.
    Vorek::Constants::Links::Set({});
    // The link system is not part of the logic world: the request stays.
    const auto requests = world.contexts.logicConfig->GetGroup(LogicConfigMatcher::OpenLink()).GetEntities();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->openLink().Link, "https://example.test/vorek");
}

TEST(LogicControlActionNodesTest, NodesReadTheirFieldsAndBuildOneCommandForAllTheirCommands)
{
    TestWorld world;
    world.Start();
    Contexts& contexts = world.contexts;
    // The outer braces become a JSON object because each element is a pair that starts with a
    // string; the inner x and y are plain strings, so they become an array.
    const nlohmann::json json{{"IteratorTagId", "it"}, {"Events", {"x", "y"}}};
    IterateEventsActionNode node;
    Vorek::Platform::Graph::NodeFields fields(json, "Story.json", "iter", nullptr);
    node.ReadFields(fields);
    EXPECT_EQ(node.DisplayName(), "IterateEvents: x; y onIterator: it");

    LogicConfigEntity& one = contexts.logicConfig->CreateEntity();
    LogicConfigEntity& two = contexts.logicConfig->CreateEntity();
    node.InitializeAction(one);
    node.InitializeAction(two);
    ASSERT_EQ(one.executeCommandsAction().Commands->size(), 1u);
    // Compares pointers: both entities share the one command object of the node, so any state kept
    // in a command would be shared between them too.
    EXPECT_EQ(one.executeCommandsAction().Commands->front(), two.executeCommandsAction().Commands->front());
    const auto* command = dynamic_cast<const IterateEventsAction*>(one.executeCommandsAction().Commands->front().get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->events, node.Events);
    EXPECT_EQ(command->markAs, "");

    // A missing Events list is refused with an error, while the missing tags in the next case fall
    // back to their defaults.
    const nlohmann::json noEvents{{"IteratorTagId", "it"}};
    IterateEventsActionNode empty;
    Vorek::Platform::Graph::NodeFields emptyFields(noEvents, "Story.json", "iter", nullptr);
    EXPECT_THROW(empty.ReadFields(emptyFields), Vorek::Platform::Graph::GraphFormatError);

    const nlohmann::json defaults = nlohmann::json::object();
    CustomActionsFiredConditionActionNode fired;
    Vorek::Platform::Graph::NodeFields firedFields(defaults, "Story.json", "f", nullptr);
    fired.ReadFields(firedFields);
    EXPECT_EQ(fired.FiredTag, "fired");
    EXPECT_EQ(fired.NotFiredTag, "not_fired");
}

} // namespace
