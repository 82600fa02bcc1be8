/*
 * Covers the interval pause node from its content to its exit, along with the data entity and
 * condition store it relies on. Arrive creates the pause's data with its start, end and action
 * times; Gesture then offers an event, whose accepted conditions are stored on that data, and lets
 * the node spawn, wait or leave. The tests steer this through the simulated clock, scripted random
 * draws and direct changes to the stored state, and read the result from Pushed. Because Pushed
 * empties what it returns, several tests call it just to drop the arrival's steps.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledWorld.h"

#include "Configs/ContentError.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/IntervalPauseConfig.h"
#include "Configs/Logic/StoryLoader.h"
#include "Platform/Input/Input.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Vorek;
using namespace Vorek::Testing::SelfControlled;
using Configs::IntervalPauseConfig;
using Configs::ScriptableObjectLogicConfig;
using ::testing::HasSubstr;

// Keeps the Info records in log order and skips other levels, so errors and warnings don't disturb
// a comparison of the whole list.
std::vector<std::string> InfoLines(Platform::Engine::Log& log)
{
    std::vector<std::string> lines;
    for (const auto& record : log.records())
        if (record.level == Platform::Engine::LogLevel::Info) lines.push_back(record.text);
    return lines;
}

// Swaps in a new event map, dropping what the entity reported before. The entity must already have
// its unsavable id, since that is stored with each event.
void GiveEvents(GameEntity& entity, const std::vector<GameLogicEvent>& events)
{
    auto map = std::make_shared<Platform::Core::OrderedMap<GameLogicEvent, std::uint64_t>>();
    for (GameLogicEvent event : events) map->insert_or_assign(event, entity.unsavableId().Value);
    entity.ReplaceGameLogicEvents(map);
}

TEST(ScriptableObjectLogicConfig, TheRuntimeDataIdJoinsTheContainerIdAndTheNodeId)
{
    EXPECT_EQ(ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(42, "abc"), "42_abc");
    // The largest unsigned 64-bit value: an id passed through a signed type would come out as -1
    // here.
    EXPECT_EQ(ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(18446744073709551615ull, "n"),
              "18446744073709551615_n");
}

TEST(ScriptableObjectLogicConfig, TheRuntimeDataIdKeepsEveryDigitAndCharacterOfBothParts)
{
    struct Case {
        std::uint64_t container;
        std::string node;
        std::string id;
    };
    const std::vector<Case> cases{
        {0, "", "0_"},
        {9, "_", "9__"},
        {10, "node with spaces", "10_node with spaces"},
        {1234567890123ull, "a node name longer than a short string",
         "1234567890123_a node name longer than a short string"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(c.container, c.node), c.id) << c.node;
}

class IntervalPauseTest : public SelfControlledTest {
protected:
    GameEntity& container = Container("PauseScript", "pause");
};

TEST_F(IntervalPauseTest, TheConditionStoreKeepsNamedResultsUntilItIsCleared)
{
    GameEntity& data = game().CreateEntity();
    // A null entity, an entity without the store and a name never written read as false alike, so
    // callers can ask without checking first.
    EXPECT_FALSE(ScriptableObjectLogicConfig::GetConditionResult(nullptr, "a"));
    EXPECT_FALSE(ScriptableObjectLogicConfig::GetConditionResult(&data, "a"));
    ScriptableObjectLogicConfig::AddConditionResultToDataEntity(data, "a", true);
    ScriptableObjectLogicConfig::AddConditionResultToDataEntity(data, "b", false);
    EXPECT_TRUE(ScriptableObjectLogicConfig::GetConditionResult(&data, "a"));
    EXPECT_FALSE(ScriptableObjectLogicConfig::GetConditionResult(&data, "b"));
    EXPECT_FALSE(ScriptableObjectLogicConfig::GetConditionResult(&data, "c"));
    // Writing a name again overwrites its result instead of keeping the first one.
    ScriptableObjectLogicConfig::AddConditionResultToDataEntity(data, "a", false);
    EXPECT_FALSE(ScriptableObjectLogicConfig::GetConditionResult(&data, "a"));

    // Clearing removes the whole component, not just its entries; the next write has to create it
    // again.
    ScriptableObjectLogicConfig::ClearConditionDataEntity(&data);
    EXPECT_FALSE(data.hasScriptableObjectLogicConditionResults());
    ScriptableObjectLogicConfig::AddConditionResultToDataEntity(data, "b", true);
    EXPECT_TRUE(ScriptableObjectLogicConfig::GetConditionResult(&data, "b"));
    EXPECT_FALSE(ScriptableObjectLogicConfig::GetConditionResult(&data, "a"));
}

TEST_F(IntervalPauseTest, AFinishedOrDyingDataEntityIsReplacedByAFreshOneThatTakesItsTag)
{
    const auto& config = Config("pause");
    bool created = false;
    GameEntity& first = config.GetOrCreateDataEntity(created, world.contexts, container);
    EXPECT_TRUE(created);
    EXPECT_EQ(first.tag().Value, "42_pause");
    EXPECT_TRUE(first.isSavableEntity());
    // While the data is live the same entity comes back, and the flag is reset to false, so one
    // variable can serve repeated calls.
    EXPECT_EQ(&config.GetOrCreateDataEntity(created, world.contexts, container), &first);
    EXPECT_FALSE(created);

    for (const char* mark : {"processed", "destructed"}) {
        // Fetched anew in each pass: the entity retired as destructed in the second pass is the
        // fresh one made in the first.
        GameEntity& old = *Data(container);
        if (std::string(mark) == "processed") old.isProcessedScriptableLogicData(true);
        else old.isDestructed(true);
        GameEntity& fresh = config.GetOrCreateDataEntity(created, world.contexts, container);
        EXPECT_TRUE(created) << mark;
        EXPECT_NE(&fresh, &old) << mark;
        // The old entity has to give up its tag, since Data finds the current one by it and two
        // holders of 42_pause would make that ambiguous.
        EXPECT_FALSE(old.hasTag()) << mark;
        EXPECT_EQ(Data(container), &fresh) << mark;
    }
}

TEST_F(IntervalPauseTest, ArrivalDividesThePauseAndWritesTheDiaryPageAndASecondArrivalDoesNothing)
{
    const Platform::Core::DateTime start = world.clock().Now();
    Arrive(container);

    GameEntity* data = Data(container);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasUnsavableId());
    EXPECT_TRUE(data->isSavableEntity());
    EXPECT_TRUE(data->isApplicationPauseObserver());
    const IntervalPauseStateDataComponent& state = data->intervalPauseStateData();
    EXPECT_EQ(state.StartTime, start);
    EXPECT_EQ(state.EndTime, start.AddSeconds(60));
    ASSERT_TRUE(state.ActionsTime);
    // Two inscriptions split the 60 seconds into three equal parts, 60 / (2 + 1) = 20, so the
    // action times are 20 and 40 and neither falls on the start or the end.
    EXPECT_EQ(std::vector<Platform::Core::DateTime>(state.ActionsTime->begin(), state.ActionsTime->end()),
              (std::vector<Platform::Core::DateTime>{start.AddSeconds(20), start.AddSeconds(40)}));
    EXPECT_EQ(state.State, IntervalPauseState::SpawnInscription);
    EXPECT_TRUE(state.HasFog);
    EXPECT_FALSE(state.IsPaused);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"AddDiaryNote page_1", "DiaryNotifications on"}}));

    // The clock moves on so that a second arrival that rewrote the start time would show.
    world.clock().AdvanceSeconds(5);
    Arrive(container);
    EXPECT_EQ(Data(container), data);
    EXPECT_EQ(data->intervalPauseStateData().StartTime, start);
    EXPECT_TRUE(Pushed().empty());
    // Each arrival logs one line: True for the one that made the data, False for the one that
    // found it.
    EXPECT_EQ(InfoLines(world.log()), (std::vector<std::string>{"True", "False"}));
}

TEST_F(IntervalPauseTest, APauseWithoutInscriptionsOrDiaryPageQueuesNoTimesAndPushesNothing)
{
    GameEntity& gyro = Container("GyroScript", "gyro", 43);
    Arrive(gyro);
    const IntervalPauseStateDataComponent& state = Data(gyro)->intervalPauseStateData();
    // The list of times exists but is empty, so code walking it needs no null check for this kind
    // of pause.
    EXPECT_TRUE(state.ActionsTime && state.ActionsTime->empty());
    EXPECT_FALSE(state.HasFog);
    EXPECT_EQ(state.EndTime, world.clock().Now().AddSeconds(60));
    EXPECT_TRUE(Pushed().empty());
}

// Offers each event to one shared data entity and compares both the verdict and the stored
// results. An event may be accepted without any of the three keys reading true, as the plain pause
// event shows.
TEST_F(IntervalPauseTest, TheConditionAcceptsThePausesEventsAndStoresWhatTheyWere)
{
    struct Case {
        const char* name;
        std::vector<GameLogicEvent> events;
        bool diaryStart;
        const char* tag;
        bool accepted;
        std::vector<std::string> results; // the stored keys that read true
    };
    const std::vector<Case> cases = {
        {"pause event", {GameLogicEvent::IntervalPauseEvent}, false, nullptr, true, {}},
        {"gyro caught", {GameLogicEvent::GyroEventComplete}, false, nullptr, true, {"IsGyroEvent"}},
        {"diary start", {GameLogicEvent::UnpauseGame}, true, nullptr, true, {"IsDiaryStartGame"}},
        {"other unpause", {GameLogicEvent::UnpauseGame}, false, nullptr, true, {}},
        {"diary closed", {GameLogicEvent::LogicScriptControledEvent}, false, "closeDiary", true, {"IsCloseDiaryEvent"}},
        {"someone else's event", {GameLogicEvent::SimpleTap}, false, nullptr, false, {}},
    };
    Arrive(container);
    GameEntity& data = *Data(container);
    std::uint64_t id = 6000;
    for (const Case& c : cases) {
        GameEntity& eventTrigger = game().CreateEntity();
        eventTrigger.AddUnsavableId(id++);
        GiveEvents(eventTrigger, c.events);
        eventTrigger.isDiaryStartGame(c.diaryStart);
        if (c.tag != nullptr) eventTrigger.AddTag(c.tag);
        EXPECT_EQ(Offer(container, eventTrigger), c.accepted) << c.name;
        std::vector<std::string> results;
        // The keys are read in a fixed order, which the expected lists must follow if a case ever
        // names more than one.
        for (const char* key : {"IsGyroEvent", "IsDiaryStartGame", "IsCloseDiaryEvent"})
            if (ScriptableObjectLogicConfig::GetConditionResult(&data, key)) results.push_back(key);
        EXPECT_EQ(results, c.results) << c.name;
        // The cases share the data entity, so the store is emptied to keep one case's results out
        // of the next.
        ScriptableObjectLogicConfig::ClearConditionDataEntity(&data);
    }

    // Without the pause's data the same event is refused.
    GameEntity& other = Container("PauseScript", "pause", 44);
    // This container was never arrived at and so has no data; the event itself is one the first
    // case shows to be accepted.
    GiveEvents(*trigger, {GameLogicEvent::IntervalPauseEvent});
    EXPECT_FALSE(Offer(other, *trigger));
}

TEST_F(IntervalPauseTest, TheFirstAcceptedEventSpawnsAnInscriptionBeforeTheFirstActionTime)
{
    Arrive(container);
    Pushed();
    GiveEvents(*trigger, {GameLogicEvent::IntervalPauseEvent});
    // The draws of the spawn step, then those of the spawn itself.
    world.random.Ints({1, 0, 0, 1});
    ASSERT_TRUE(Gesture(container, *trigger));

    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"ClearScene"}, {"ClearScene", "SpawnText key_a at door tag key_a"}}));
    EXPECT_TRUE(world.random.exhausted());
    // The step is spent once the inscription is out, and the results stored for this event are
    // cleared with it, so the next event starts from an empty store.
    EXPECT_EQ(Data(container)->intervalPauseStateData().State, IntervalPauseState::None);
    EXPECT_FALSE(Data(container)->hasScriptableObjectLogicConditionResults());

    // Until the next action time falls due an event spawns nothing more.
    ASSERT_TRUE(Gesture(container, *trigger));
    EXPECT_TRUE(Pushed().empty());
}

TEST_F(IntervalPauseTest, TheEndLeavesByAfterPauseOnlyForAPauseThatWasInTheBackground)
{
    struct Case {
        const char* script;
        const char* node;
        bool paused;
        const char* expectedMove;
    };
    const std::vector<Case> cases = {
        {"PauseScript", "pause", false, "Move PauseScript to pause-next"},
        {"PauseScript", "pause", true, "Move PauseScript to pause-after"},
        {"GyroScript", "gyro", true, "Move GyroScript to gyro-next"},
    };
    std::uint64_t id = 50;
    for (const Case& c : cases) {
        // A new container id for each case, 50 to 52, gives each its own data entity and keeps the
        // end of one pause from touching another.
        GameEntity& at = Container(c.script, c.node, id++);
        Arrive(at);
        Pushed();
        GameEntity& data = *Data(at);
        GameEntity& clock = game().CreateEntity();
        // The sound is tied to the pause through the data entity's id, which is how leaving finds
        // it and marks it to stop.
        clock.AddSoundOwner(data.unsavableId().Value);
        // The end is written into the state by hand, so the test needs neither to advance the
        // clock nor to go through the inscriptions.
        data.intervalPauseStateData().State = IntervalPauseState::Ended;
        data.intervalPauseStateData().IsPaused = c.paused;
        data.isProcessedScriptableLogicData(true);
        GiveEvents(*trigger, {GameLogicEvent::IntervalPauseEvent});
        ASSERT_TRUE(Gesture(at, *trigger)) << c.node;
        // The move and the clean-up form one command, with the move first. The gyro node leaves by
        // next even though it was paused.
        EXPECT_EQ(Pushed(), (std::vector<Steps>{{c.expectedMove, "DiaryNotifications off", "ClearScene"}})) << c.node;
        EXPECT_TRUE(clock.isStopSound()) << c.node;
    }
}

TEST_F(IntervalPauseTest, OnADeviceWithAGyroscopeTheInscriptionHidesAndItsCatchSpawnsAFreshOne)
{
    GameEntity& gyro = Container("GyroScript", "gyro", 43);
    world.engine().input().gyro.present = true;
    Arrive(gyro);
    GiveEvents(*trigger, {GameLogicEvent::IntervalPauseEvent});
    // With a gyroscope two draws are enough: 1 picks key_b and 0 the wall.
    world.random.Ints({1, 0});
    ASSERT_TRUE(Gesture(gyro, *trigger));
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"ClearScene", "SpawnGyro key_b at wall"}}));
    int screams = 0;
    // The comparison adds 1 for a match and 0 otherwise, so the sum counts the sounds with this
    // path.
    for (GameEntity* sound : game().GetGroup(GameMatcher::AudioSound()).GetEntities())
        screams += sound->audioSound().Path == "event:/AR_Inscription";
    EXPECT_EQ(screams, 1);

    // The catch view reports the turn: an ordinary inscription, freshly drawn.
    GameEntity& caught = game().CreateEntity();
    caught.AddUnsavableId(6100);
    GiveEvents(caught, {GameLogicEvent::GyroEventComplete});
    // The catch draws again instead of showing the hidden key_b: the first 0 gives key_a, the
    // second the wall.
    world.random.Ints({0, 0});
    ASSERT_TRUE(Gesture(gyro, caught));
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"ClearScene", "SpawnText key_a at wall tag key_a"}}));

    // Without a gyroscope the same pause shows the inscription at once.
    world.engine().input().gyro.present = false;
    GameEntity& plain = Container("GyroScript", "gyro", 45);
    Arrive(plain);
    // Without the gyroscope four draws are used, as in an ordinary pause; the last two, 1 and 0,
    // give key_b at the wall. The trigger still carries the pause event set above.
    world.random.Ints({0, 0, 1, 0});
    ASSERT_TRUE(Gesture(plain, *trigger));
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"ClearScene"}, {"ClearScene", "SpawnText key_b at wall tag key_b"}}));
    EXPECT_TRUE(world.random.exhausted());
}

TEST_F(IntervalPauseTest, TheInactiveMarkStaysOnlyForTheDiaryStartOfTheGame)
{
    struct Case {
        const char* name;
        GameLogicEvent event;
        bool diaryStart;
        const char* tag;
        bool staysInactive;
    };
    const std::vector<Case> cases = {
        {"diary start", GameLogicEvent::UnpauseGame, true, nullptr, true},
        {"other unpause", GameLogicEvent::UnpauseGame, false, nullptr, false},
        {"diary closed", GameLogicEvent::LogicScriptControledEvent, false, "closeDiary", false},
        {"pause event", GameLogicEvent::IntervalPauseEvent, false, nullptr, false},
    };
    Arrive(container);
    GameEntity& data = *Data(container);
    std::uint64_t id = 6200;
    for (const Case& c : cases) {
        // State and mark are set again in each pass, since the case before may have changed both.
        data.intervalPauseStateData().State = IntervalPauseState::None;
        data.isIntervalPauseInactive(true);
        GameEntity& eventTrigger = game().CreateEntity();
        eventTrigger.AddUnsavableId(id++);
        GiveEvents(eventTrigger, {c.event});
        eventTrigger.isDiaryStartGame(c.diaryStart);
        if (c.tag != nullptr) eventTrigger.AddTag(c.tag);
        ASSERT_TRUE(Gesture(container, eventTrigger)) << c.name;
        // Being accepted is not enough to keep the mark: an unpause without the diary flag clears
        // it just as closing the diary does.
        EXPECT_EQ(data.isIntervalPauseInactive(), c.staysInactive) << c.name;
    }
}

TEST_F(IntervalPauseTest, AnEmptyKeyOrPlaceListAtRunTimeSpawnsNothingAndSaysSo)
{
    // As a config built by code, not read from content, may be.
    IntervalPauseConfig empty;
    empty.name = "Empty";
    empty.time = std::make_shared<Configs::EditorConstants::IntervalPauseExistTime>(30.0f);
    empty.inscriptionsCount = std::make_shared<Configs::EditorConstants::IntervalPauseInscriptionsCount>(1);
    // The action has to run first, because it creates the data entity without which the condition
    // below refuses the event.
    empty.ExecuteAction(container, world.contexts, NodeEntity("pause"), TriggerId, ProcessDataId(container), Lane);
    GiveEvents(*trigger, {GameLogicEvent::IntervalPauseEvent});
    LogicConfigEntity& events = logic().CreateEntity();
    // The condition receives an entity that points to the trigger by id and not the trigger
    // itself, so the events given above are reached through this id.
    events.AddTriggeredObjectId(TriggerId);
    LogicConfigEntity& request = logic().CreateEntity();
    request.AddGraphEntityId(ContainerId);
    ASSERT_TRUE(empty.CanExecuteCondition(world.contexts, NodeEntity("pause"), &events, request));
    // A hand-built command that names the node, its script, the trigger and the data id, which the
    // node uses to find its way back to this pause.
    LogicConfigEntity& command = logic().CreateEntity();
    command.AddDefineNextScriptableObjectLogicMove("pause");
    command.AddBindToLogicScript("PauseScript");
    command.AddTriggeredObjectId(TriggerId);
    command.AddActionsExecutionProcessDataId(ProcessDataId(container));
    empty.DefineNextNode(world.contexts, command, Lane);

    // The scene is still cleared before the empty lists are noticed; the spawn step is then
    // missing, and the error names the config.
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"ClearScene"}}));
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"Interval pause Empty has no inscription key or place to spawn"}));
}

TEST(IntervalPauseContent, AnEmptyKeyPoolOrPlaceListIsAContentErrorNamingTheField)
{
    struct Case {
        const char* pool;
        const char* places;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"[]", R"(["wall"])", "LogicConfigs.Bad.fields.tagsPool"},
        {R"(["key"])", "[]", "LogicConfigs.Bad.fields.graffitiPlaces"},
    };
    // Leaves one list empty at a time while the other is filled, so the field named in the error
    // can only come from the empty one.
    for (const Case& c : cases) {
        const auto folder = Vorek::Testing::FreshTempFolder("vorek-interval-pause");
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the loader opens it.
        std::ofstream(folder / "ReactionsLogicConfig.json")
            << R"({"Constants": {"T": {"type": "IntervalPauseExistTime", "value": 5},
                    "N": {"type": "IntervalPauseInscriptionsCount", "value": 1},
                    "K": {"type": "IntervalPauseInscriptionsPool", "value": )"
            << c.pool << R"(}},
                 "LogicConfigs": {"Bad": {"type": "IntervalPauseConfig", "fields": {
                    "time": "@T", "inscriptionsCount": "@N", "tagsPool": "@K", "graffitiPlaces": )"
            << c.places << "}}}}";
        try {
            Configs::LoadReactionsLogicConfig(folder);
            // Reached only if loading did not throw; without it a config that was accepted would
            // let the test pass unnoticed.
            ADD_FAILURE() << c.field << " was taken";
        } catch (const Configs::ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("ReactionsLogicConfig.json")) << c.field;
            // The message must hold the file name and the full path of the field, so that whoever
            // edits the content can find the place.
            EXPECT_THAT(error.what(), HasSubstr(c.field));
        }
        std::error_code ignored;
        // The overload with an error code does not throw on a file system error, so a failed
        // clean-up does not fail the test.
        std::filesystem::remove_all(folder, ignored);
    }
}

} // namespace
