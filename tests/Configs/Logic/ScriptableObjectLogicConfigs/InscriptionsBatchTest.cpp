/*
 * Drives two kinds of script node, the inscription batch and the notification shake pause, through
 * a simulated world and compares the commands they push with expected steps. Arrive runs a node's
 * action, Offer puts an event entity to its condition, and Fire runs the command that follows an
 * accepted event. Pushed hands over the steps gathered since its last call, so a skipped call
 * leaves older steps in the next result. Progress between visits lives in a data entity fetched by
 * Data, and the tests follow when it is kept, marked destructed or made anew.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledWorld.h"

#include "Configs/Logic/ScriptableObjectLogicConfigs/InscriptionsBatch.h"

namespace {

using namespace Vorek;
using namespace Vorek::Testing::SelfControlled;
using Configs::NotificationShakePauseConfig;

// Replaces the entity's whole event map, so earlier events are gone afterwards. Each event carries
// the entity's own unsavable id, which must therefore be added before this is called.
void GiveEvents(GameEntity& entity, std::initializer_list<GameLogicEvent> events)
{
    auto map = std::make_shared<Platform::Core::OrderedMap<GameLogicEvent, std::uint64_t>>();
    for (GameLogicEvent event : events) map->insert_or_assign(event, entity.unsavableId().Value);
    entity.ReplaceGameLogicEvents(map);
}

class InscriptionsBatchTest : public SelfControlledTest {
protected:
    // An inscription of a batch reporting its completion, maybe with event data.
    GameEntity& Completed(const std::string& batchId, const std::string& eventData = {})
    {
        GameEntity& inscription = game().CreateEntity();
        inscription.AddUnsavableId(nextId_++);
        inscription.AddGraffitiBatchInfo(batchId);
        // With empty data the component is left off altogether, so the node sees a completion
        // without event data rather than one with an empty string.
        if (!eventData.empty()) inscription.AddEventStringData(eventData);
        GiveEvents(inscription, {GameLogicEvent::CompleteGraffitiLogic});
        return inscription;
    }
    // The completion's command; the script walk then runs the node again when it stays.
    Steps Complete(GameEntity& inscription)
    {
        // The condition must accept the event before the command may run; a refusal becomes a step
        // of its own, so tests can compare both outcomes the same way.
        if (!Offer(batch, inscription)) return {"refused"};
        return StepsOf(Fire(batch, inscription));
    }

    GameEntity& batch = Container("BatchScript", "batch");

private:
    // Counts up from 7000, so the first inscription gets 7000 and the second 7001, apart from the
    // ids the fixture uses elsewhere.
    std::uint64_t nextId_ = 7000;
};

TEST_F(InscriptionsBatchTest, EachCompletionSpawnsTheNextAndABranchLeavesKeepingTheIndex)
{
    Arrive(batch);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Inscription k1 of batch 42_batch"}}));
    GameEntity& data = *Data(batch);
    // The index already names the next entry once an inscription is spawned: 1 after k1, 2 after
    // k2.
    EXPECT_EQ(data.graffitiIterator().GraffitiIndex, 1);

    // Entries remain and no branch is reported, so the node moves to itself and the next arrival
    // spawns k2.
    EXPECT_EQ(Complete(Completed("42_batch")), (Steps{"Move BatchScript to batch"}));
    Arrive(batch);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Inscription k2 of batch 42_batch", "EventData B"}}));

    // k2 reports the branch its description names, and the node connects it.
    EXPECT_EQ(Complete(Completed("42_batch", "B")), (Steps{"Move BatchScript to batch-b"}));
    // Leaving by a branch keeps the data entity; its index of 2 is what lets a later visit start
    // at k3 instead of k1.
    EXPECT_FALSE(data.isDestructed());
    EXPECT_EQ(data.graffitiIterator().GraffitiIndex, 2);

    // A later visit goes on with the third; its completion uses the list up.
    Arrive(batch);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Inscription k3 of batch 42_batch"}}));
    EXPECT_EQ(Complete(Completed("42_batch")), (Steps{"Move BatchScript to batch-next"}));
    EXPECT_TRUE(data.isDestructed());

    // The used-up data was marked destructed, so this visit makes another data entity and starts
    // over at k1.
    Arrive(batch);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Inscription k1 of batch 42_batch"}}));
    EXPECT_NE(Data(batch), &data);
}

TEST_F(InscriptionsBatchTest, OnlyCompletionsOfThisNodesBatchCount)
{
    Arrive(batch);
    EXPECT_EQ(Complete(Completed("43_batch")), Steps{"refused"});
    GameEntity& tapped = Completed("42_batch");
    // This overwrites the completion event, leaving an inscription of the right batch that reports
    // something else.
    GiveEvents(tapped, {GameLogicEvent::SimpleTap});
    EXPECT_EQ(Complete(tapped), Steps{"refused"});
    // The same node in container 43 has the batch id 43_batch, so a completion of 42_batch is
    // refused although the node name matches.
    GameEntity& elsewhere = Container("BatchScript", "batch", 43);
    Arrive(elsewhere);
    EXPECT_FALSE(Offer(elsewhere, Completed("42_batch")));
}

TEST_F(InscriptionsBatchTest, AnIndexPastTheListCountsAsUsedUpAndLeavesByTheTriggersBranchOrNext)
{
    struct Case {
        const char* name;
        const char* eventData;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no event data", "", "Move BatchScript to batch-next"},
        {"connected branch", "B", "Move BatchScript to batch-b"},
        {"unconnected branch", "Z", "Move BatchScript to batch-next"},
    };
    for (const Case& c : cases) {
        Arrive(batch);
        Pushed();
        // The reference is taken before the second arrival, because that arrival marks this entity
        // destructed and the check below is about this one.
        GameEntity& data = *Data(batch);
        // As a save of a longer list may leave it.
        data.ReplaceGraffitiIterator(9);
        // The cases share one trigger, so the event data of the case before has to go before the
        // next is set; the first case then runs with none.
        if (trigger->hasEventStringData()) trigger->RemoveEventStringData();
        if (*c.eventData != '\0') trigger->AddEventStringData(c.eventData);
        Arrive(batch);
        // The second arrival spawns nothing and leaves at once: B has a connection and is
        // followed, while Z has none and falls back to next.
        EXPECT_EQ(Pushed(), (std::vector<Steps>{{c.expected}})) << c.name;
        EXPECT_TRUE(data.isDestructed()) << c.name;
    }
}

TEST_F(InscriptionsBatchTest, AnEmptyBatchMovesOnAtOnceAndItsBranchesAreItsEventData)
{
    Configs::InscriptionsBatch empty;
    // The action is called directly on a default-built config, with the ids of the existing batch
    // node, so the move still resolves through that node's connections.
    empty.ExecuteAction(batch, world.contexts, NodeEntity("batch"), TriggerId, ProcessDataId(batch), Lane);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Move BatchScript to batch-next"}}));
    EXPECT_EQ(empty.GetBranches(), std::vector<std::string>{});
    EXPECT_EQ(Config("batch").GetBranches(), std::vector<std::string>{"B"});
}

// Sets up the vorek entity and a sleeping node. The constructor body runs after the member
// initialisers, so vorek already exists there although it is declared further down.
class SleepPauseTest : public SelfControlledTest {
protected:
    SleepPauseTest()
    {
        vorek.AddUnsavableId(5100);
        vorek.isVorekState(true);
        vorek.AddTag("vorek");
    }

    // Collects matching sounds whether or not they are marked to stop, so a test can still find a
    // sound after the pause has ended and look at its stop mark.
    std::vector<GameEntity*> Sounds(const std::string& path)
    {
        std::vector<GameEntity*> sounds;
        for (GameEntity* sound : game().GetGroup(GameMatcher::AudioSound()).GetEntities())
            if (sound->audioSound().Path == path) sounds.push_back(sound);
        return sounds;
    }

    // The game opened from a notification, as the pause list reports it.
    GameEntity& Answer(NotificationResponseType type)
    {
        GameEntity& start = game().CreateEntity();
        start.AddUnsavableId(nextId_++);
        start.AddNotificationEventResponseType(type);
        // The early answer has a start event of its own; the other response types share the event
        // for a start after the notification.
        GiveEvents(start, {type == NotificationResponseType::Early ? GameLogicEvent::EarlyGameStart
                                                                   : GameLogicEvent::AfterNotificationGameStart});
        return start;
    }

    GameEntity& vorek = game().CreateEntity();
    GameEntity& sleep = Container("SleepScript", "sleep");

private:
    std::uint64_t nextId_ = 7500;
};

// The steps that end a pause, in the order they are pushed. One command can hold them twice when a
// shake and an answer arrive together.
const Steps ClearPause = {"ClearHud", "SessionEndedMarker remove", "ShakeDetector remove vorek",
                          "ClearNotificationBatch"};

TEST_F(SleepPauseTest, FallingAsleepSchedulesShowsAndSoundsOnceForAContainer)
{
    Arrive(sleep);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"SetNotificationBatch sleep_batch", "SessionEndedMarker add",
                                              "ShakeDetector add vorek", "HudText dream_custom interactable"}}));
    ASSERT_EQ(Sounds("event:/Dream_Screen").size(), 1u);
    EXPECT_TRUE(Sounds("event:/Dream_Screen")[0]->isDreamSoundLayer());

    // The data entity from the first arrival is still live, so arriving again neither reschedules
    // nor starts a second dream sound.
    Arrive(sleep);
    EXPECT_TRUE(Pushed().empty());
    EXPECT_EQ(Sounds("event:/Dream_Screen").size(), 1u);
}

TEST(NotificationShakePause, TheDreamTextIsTheHintWhenItHasOneElseItsKeyOrTheDefault)
{
    struct Case {
        bool hint;
        const char* key;
        const char* expected;
    };
    // The hint wins even over a key that is set, the key comes next, and an empty key gives the
    // default text.
    for (const Case& c : {Case{true, "mine", "dream_pull_hint_another_time"}, Case{false, "mine", "mine"},
                          Case{false, "", "tutorial_its_all_sleeps"}}) {
        NotificationShakePauseConfig config;
        config.hasShakeHint = c.hint;
        config.dreamKey = c.key;
        EXPECT_EQ(config.DreamTextKey(), c.expected);
    }
}

TEST_F(SleepPauseTest, AnEarlyAnswerShowsAPullTextAndTheScriptStays)
{
    Arrive(sleep);
    GameEntity& early = Answer(NotificationResponseType::Early);
    ASSERT_TRUE(Offer(sleep, early));
    // The scripted draw picks the pull text, so it has to be queued before the command runs.
    world.random.Ints({5});
    EXPECT_EQ(StepsOf(Fire(sleep, early)), (Steps{"ClearHud", "HudText dream_pull_text_her_disturb interactable"}));
    // The arrival's steps were not taken out above, so the move is looked for at the end of the
    // list.
    EXPECT_EQ(Pushed().back(), Steps{"Move SleepScript to sleep"});
    EXPECT_FALSE(Sounds("event:/Dream_Screen")[0]->isStopSound());
    EXPECT_FALSE(Data(sleep)->isDestructed());
    EXPECT_EQ(MetricParams(), (std::vector<std::string>{R"(VorekDreamEndType {"Sleep" : "Early", "common": "Early"})"}));
}

TEST_F(SleepPauseTest, AShakeWithAnInRangeAnswerInOneCommandClearsTwiceAndTheAnswersBranchWins)
{
    Arrive(sleep);
    Pushed();
    auto points = std::make_shared<MoodPointsSet>();
    // These points return as the 25 in the expected mood step.
    points->ShakeVorek = 25.0f;
    world.contexts.calculations->ReplaceMoodPoints(points);
    game().ReplaceBlackout(1.0f, 0.0f, false);
    // The pointer is fetched before the command runs, so the destructed mark can be checked on
    // this very entity afterwards.
    GameEntity* blackout = game().blackoutEntity();

    GameEntity& answer = Answer(NotificationResponseType::InRange);
    // The shake comes in as an extra component beside the answer's event, so both conditions hold
    // for a single command.
    ASSERT_TRUE(Offer(sleep, answer, {GameComponentsLookup::ShakedEvent}));
    // The shake is handled first, clearing the pause and changing the mood, then the answer clears
    // again; the metrics below follow the same order.
    Steps expected = ClearPause;
    expected.push_back("ChangeMood 25 Shark");
    expected.insert(expected.end(), ClearPause.begin(), ClearPause.end());
    EXPECT_EQ(StepsOf(Fire(sleep, answer)), expected);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Move SleepScript to sleep-inrange"}}));
    EXPECT_TRUE(blackout->isDestructed());
    EXPECT_EQ(Sounds("event:/Shake_Scream").size(), 1u);
    EXPECT_TRUE(Sounds("event:/Dream_Screen")[0]->isStopSound());
    EXPECT_EQ(MetricParams(), (std::vector<std::string>{R"(VorekDreamEndType {"Sleep" : "Shake", "common": "Shake"})",
                                                        R"(VorekDreamEndType {"Sleep" : "InRange", "common": "InRange"})"}));
}

TEST_F(SleepPauseTest, ASecondVisitAfterThePauseWasLeftSleepsAgain)
{
    Arrive(sleep);
    Pushed();
    // Overdue has no connection of its own here: it leaves by "Next".
    GameEntity& late = Answer(NotificationResponseType::Overdue);
    ASSERT_TRUE(Offer(sleep, late));
    EXPECT_EQ(StepsOf(Fire(sleep, late)), ClearPause);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"Move SleepScript to sleep-next"}}));
    EXPECT_TRUE(Data(sleep)->isDestructed());

    Arrive(sleep);
    EXPECT_EQ(Pushed(), (std::vector<Steps>{{"SetNotificationBatch sleep_batch", "SessionEndedMarker add",
                                              "ShakeDetector add vorek", "HudText dream_custom interactable"}}));
    EXPECT_FALSE(Data(sleep)->isDestructed());
}

TEST_F(SleepPauseTest, OnlyAStartFromANotificationOrAShakeCountsAndOnlyWithTheData)
{
    GameEntity& early = Answer(NotificationResponseType::Early);
    // No arrival has made the data entity yet, so even a valid answer is refused; the same answer
    // is accepted at the end of the test.
    EXPECT_FALSE(Offer(sleep, early));
    Arrive(sleep);
    GiveEvents(*trigger, {GameLogicEvent::SimpleTap});
    EXPECT_FALSE(Offer(sleep, *trigger));
    EXPECT_TRUE(Offer(sleep, *trigger, {GameComponentsLookup::ShakedEvent}));
    EXPECT_TRUE(Configs::ScriptableObjectLogicConfig::GetConditionResult(Data(sleep), "IsShaked"));
    EXPECT_TRUE(Offer(sleep, early));
    // The later offer came without a shake and overwrote the stored result, so an old shake does
    // not linger into the next event.
    EXPECT_FALSE(Configs::ScriptableObjectLogicConfig::GetConditionResult(Data(sleep), "IsShaked"));
}

} // namespace
