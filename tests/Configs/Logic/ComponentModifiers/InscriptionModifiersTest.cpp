// The phase modifiers, each run once on an inscription: the components before and
// after, the sounds and commands they make and the random draws they take.

#include "Systems/LogicSystems/Actions/LogicEventProbe.h"

#include "Configs/Logic/ComponentModifiers/InscriptionModifiers.h"
#include "Contexts/ContextsExtensions.h"
#include "Metrics/Events/IMetricEvent.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicSystems.h"
#include "Views/GraffitiEffects/TextAssembleInitializationEffect.h"
#include "Views/GraffitiEffects/ToxicInscriptionJumpsEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vorek::Testing::LogicEventProbe;
using Vorek::Testing::SeenEvent;
using Vorek::Testing::TestWorld;
using Vorek::Views::GraffitiEffects::AssembleAnimationType;
using Vorek::Views::GraffitiEffects::AssembleTransformEffectParams;
using Vorek::Views::GraffitiEffects::TextAssembleInitializationEffectParams;

namespace {

// Passed to every ExecuteLogic call below; no expectation reads it back.
constexpr int Lane = 3;

// Gives each test a started world with one tagged inscription in it. The test framework builds a
// new fixture for each test, so components, sounds and scripted draws do not leak from one test to
// the next.
class InscriptionModifiersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The probe takes the place of the MoodsFeature member before Start, so it is already
        // there when the world begins to run and can record the logic events that the modifiers
        // raise.
        probe = &world.ReplaceMember<LogicEventProbe>("MoodsFeature", world);
        world.Start();
        inscription = &world.contexts.game->CreateEntity();
        inscription->AddTag("wall");
        inscription->isGraffiti(true);
        // The four channels differ and the alpha is neither 0 nor 1, so a test can tell a changed
        // alpha from a replaced colour, and an untouched colour from a shown or hidden one.
        inscription->AddColor({0.2f, 0.4f, 0.6f, 0.5f});
    }

    // Reads every sound entity in the world, not just those of the inscription, so an unexpected
    // sound from elsewhere also shows up in a comparison.
    std::vector<std::string> Sounds()
    {
        std::vector<std::string> paths;
        for (GameEntity* sound : world.contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            paths.push_back(sound->audioSound().Path);
        return paths;
    }

    std::vector<const ChangeMoodParamCommand*> MoodCommands()
    {
        std::vector<const ChangeMoodParamCommand*> commands;
        for (LogicConfigEntity* entity :
             world.contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities())
            commands.push_back(&entity->changeMoodParamCommand());
        return commands;
    }

    // Keeps the order in which the probe saw the events. Tests call this after world.Frame(),
    // since raising an event and the probe seeing it are separate steps.
    std::vector<GameLogicEvent> EventsOfWall() const
    {
        std::vector<GameLogicEvent> events;
        for (const SeenEvent& seen : probe->seen)
            if (seen.tag == "wall") events.push_back(seen.type);
        return events;
    }

    // The two pointers below refer to objects that belong to this world, and SetUp fills them in.
    // They must not be used once the world is gone.
    TestWorld world;
    LogicEventProbe* probe = nullptr;
    GameEntity* inscription = nullptr;
};

// Each step modifier has to overwrite what an earlier interaction left behind. None of them may
// make a sound, raise an event or take a random draw.
TEST_F(InscriptionModifiersTest, StepModifiersArmTheirInteractionAfreshAndPushNothing)
{
    // The before function puts the entity in its starting state and check looks at the result. The
    // name goes into the trace, so a failure tells which row it came from.
    struct Case {
        const char* name;
        std::shared_ptr<EntityComponentsModifier> modifier;
        std::function<void(GameEntity&)> before;
        std::function<void(GameEntity&)> check;
    };
    // Only the tap count is set. The sign of 1 expected below is therefore not something this test
    // supplied.
    auto multitap = std::make_shared<InscriptionMultitapLogic>();
    multitap->Params->TapsCount = 4;
    auto rub = std::make_shared<InscriptionRubLogic>();
    rub->Params->RubDistance = 2.5f;
    rub->Params->Sign = 1;
    auto timer = std::make_shared<InscriptionTimerLogic>();
    timer->Params->Timer = 3.0f;
    // The multitap and rub rows start with leftovers of an interaction under way, such as 9, 3, -1
    // for the multitap. A modifier that only filled in missing components would leave those values
    // and fail.
    const std::vector<Case> cases{
        {"tap", std::make_shared<InscriptionTapLogic>(), [](GameEntity&) {},
         [](GameEntity& e) {
             EXPECT_TRUE(e.isTapGraffitiLogic());
             EXPECT_TRUE(e.isTextPulsator());
         }},
        {"multitap restarts its count", multitap, [](GameEntity& e) { e.AddMultitapGraffitiLogic(9, 3, -1); },
         [](GameEntity& e) {
             EXPECT_EQ(e.multitapGraffitiLogic().FullViewTapsCount, 4);
             EXPECT_EQ(e.multitapGraffitiLogic().CurrentTaps, 0);
             EXPECT_EQ(e.multitapGraffitiLogic().Sign, 1);
         }},
        {"rub", rub, [](GameEntity& e) { e.AddRubGraffitiLogic(1.0f, 9.0f, -1); },
         [](GameEntity& e) {
             EXPECT_FLOAT_EQ(e.rubGraffitiLogic().CurrentRubDistance, 0.0f);
             EXPECT_FLOAT_EQ(e.rubGraffitiLogic().AllRubDistance, 2.5f);
             EXPECT_EQ(e.rubGraffitiLogic().Sing, 1);
         }},
        {"rub without params fades out", std::make_shared<InscriptionRubLogic>(), [](GameEntity&) {},
         [](GameEntity& e) { EXPECT_EQ(e.rubGraffitiLogic().Sing, -1); }},
        {"timer with a scale", timer, [](GameEntity& e) { e.AddScale({2.0f, 3.0f, 1.0f}); },
         [](GameEntity& e) {
             EXPECT_FLOAT_EQ(e.timerGraffitiLogic().CurrentTime, 3.0f);
             EXPECT_FLOAT_EQ(e.timerGraffitiLogic().Time, 3.0f);
             // An ASSERT inside a lambda leaves just that lambda. It guards the read on the next
             // line, while the loop goes on with the remaining rows.
             ASSERT_TRUE(e.hasScaleProgress());
             EXPECT_FLOAT_EQ(e.scaleProgress().DefaultScale.y, 3.0f);
             EXPECT_TRUE(e.isVorekInscription());
         }},
        {"timer without a scale", timer, [](GameEntity&) {},
         [](GameEntity& e) {
             // Scale progress needs a default scale to start from, so an entity without a scale
             // gets the timer but no progress component.
             EXPECT_FALSE(e.hasScaleProgress());
             EXPECT_TRUE(e.hasTimerGraffitiLogic());
             EXPECT_TRUE(e.isVorekInscription());
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new entity for each row keeps the components of one modifier from satisfying the
        // checks of another.
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.isGraffiti(true);
        test.before(entity);
        test.modifier->ExecuteLogic(entity, world.contexts, Lane);
        test.check(entity);
    }
    EXPECT_TRUE(Sounds().empty());
    // The frame gives a pushed event the chance to reach the probe. Without it the empty list
    // below would prove nothing.
    world.Frame();
    EXPECT_TRUE(probe->seen.empty());
    EXPECT_EQ(world.random.draws(), 0);
}

// Running the modifier again restarts the count and the clock, but it adds a second ticking sound
// instead of reusing the first.
TEST_F(InscriptionModifiersTest, TimedMultitapTwiceResetsItsCountersAndTicksTwiceAtDrawnPitches)
{
    auto timed = std::make_shared<TimingInscriptionMultitapLogic>();
    timed->Params->TapsCount = 3;
    timed->Params->Time = 4.0f;
    // One scripted pitch for each of the two runs. The check for exhaustion at the end shows that
    // both were taken.
    world.random.Floats({-5.0f, 2.5f});
    timed->ExecuteLogic(*inscription, world.contexts, Lane);
    // Puts the inscription midway between the runs, with 2 taps made and 1 of 4 seconds left. The
    // second run must bring these back to 0 and 4, which untouched counters would not show.
    inscription->ReplaceMultitapGraffitiLogic(3, 2, 1);
    inscription->ReplaceTimerGraffitiLogic(1.0f, 4.0f);
    timed->ExecuteLogic(*inscription, world.contexts, Lane);

    EXPECT_EQ(inscription->multitapGraffitiLogic().CurrentTaps, 0);
    EXPECT_FLOAT_EQ(inscription->timerGraffitiLogic().CurrentTime, 4.0f);
    EXPECT_TRUE(inscription->isTimerExpandableGraffiti());
    std::vector<float> pitches;
    for (GameEntity* sound : world.contexts.game->GetGroup(GameMatcher::HiddenInscriptionTimerSound()).GetEntities()) {
        EXPECT_EQ(sound->audioSound().Path, "event:/Inscriptions/Hidden_Inscription_Timer");
        // The sound finds its inscription through this id. The hidden timer ending uses the same
        // link to pick the ticking sound it has to stop.
        EXPECT_EQ(sound->unsavableParentId().Value, inscription->unsavableId().Value);
        EXPECT_TRUE(sound->isSavableEntity());
        pitches.push_back(sound->hiddenInscriptionTimerSound().Pitch);
    }
    // Sorted so that the check does not depend on the order in which the group returns its
    // entities.
    std::sort(pitches.begin(), pitches.end());
    // Exact comparison is fine here: both numbers have an exact binary form and are passed on
    // without arithmetic.
    EXPECT_EQ(pitches, (std::vector<float>{-5.0f, 2.5f}));
    EXPECT_TRUE(world.random.exhausted());
}

// One initializer hides and the other shows, yet both finish at once and so raise the next step
// themselves.
TEST_F(InscriptionModifiersTest, HiddenAndShowingInitializersSetTheAlphaAndRaiseTheNextStep)
{
    HiddenInscriptionLogic hidden;
    hidden.ExecuteLogic(*inscription, world.contexts, Lane);
    const auto color = inscription->color().Value;
    EXPECT_FLOAT_EQ(color.a, 0.0f);
    // Green keeps its 0.4 from SetUp, so hiding changes the alpha and leaves the rest of the
    // colour alone.
    EXPECT_FLOAT_EQ(color.g, 0.4f);
    EXPECT_TRUE(inscription->isHiddenGraffiti());
    EXPECT_TRUE(inscription->isSimpleTapHiddenDisablableGraffiti());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"event:/Inscriptions/Hidden_Inscription_Appear"});

    // This entity has no colour at all, which makes the initializer supply one: opaque, with red
    // at 1.
    GameEntity& bare = world.contexts.game->CreateEntity();
    bare.AddTag("bare");
    SimpleShowInscriptionInitialize().ExecuteLogic(bare, world.contexts, Lane);
    EXPECT_FLOAT_EQ(bare.color().Value.a, 1.0f);
    EXPECT_FLOAT_EQ(bare.color().Value.r, 1.0f);

    world.Frame();
    // The entities have different tags so that the events can be counted apart: exactly one for
    // the wall and exactly one for the bare entity.
    EXPECT_EQ(EventsOfWall(), std::vector<GameLogicEvent>{GameLogicEvent::GraffitiLogicNextStep});
    EXPECT_EQ(std::count_if(probe->seen.begin(), probe->seen.end(), [](const SeenEvent& seen) { return seen.tag == "bare"; }),
              1);
}

// The reward and the completion event are independent of each other, and the inscription is marked
// destructed in every row.
TEST_F(InscriptionModifiersTest, TheCompletingEndReportsRewardsAndDestroysAsItsParamsSay)
{
    // Here events and moods are the expected results: the events seen for the wall, in order, and
    // the number of mood commands.
    struct Case {
        const char* name;
        int love;
        bool dontSend;
        bool withVorek;
        std::vector<GameLogicEvent> events;
        std::size_t moods;
    };
    // A mood command needs both a non-zero love change and the character in the world: love 3 with
    // the character gives one command, love 3 without gives none. Holding back the completion
    // event does not hold back the reward.
    const std::vector<Case> cases{
        {"defaults", 0, false, true, {GameLogicEvent::CompleteGraffitiLogic}, 0},
        {"love", 3, false, true, {GameLogicEvent::CompleteGraffitiLogic}, 1},
        {"love without the character", 3, false, false, {GameLogicEvent::CompleteGraffitiLogic}, 0},
        {"no complete", 3, true, true, {}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row gets its own world, because mood commands and seen events left by one row would
        // be counted in the next.
        TestWorld local;
        LogicEventProbe& seen = local.ReplaceMember<LogicEventProbe>("MoodsFeature", local);
        local.Start();
        GameEntity& wall = local.contexts.game->CreateEntity();
        wall.AddTag("wall");
        // The character is represented by nothing more than an entity with this flag.
        if (test.withVorek) local.contexts.game->CreateEntity().isVorekState(true);
        auto end = std::make_shared<CompleteDestructableEndInscriptionLogic>();
        end->Params->LoveChange = test.love;
        end->Params->DontSendCompleteCommand = test.dontSend;
        end->ExecuteLogic(wall, local.contexts, Lane);
        std::size_t moods = 0;
        for (LogicConfigEntity* entity :
             local.contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities()) {
            // The fixed 3 holds for all rows that get this far, since the ones expecting a command
            // have a love change of 3.
            EXPECT_FLOAT_EQ(entity->changeMoodParamCommand().Value, 3.0f);
            EXPECT_EQ(entity->changeMoodParamCommand().ParamComponentIndex, GameComponentsLookup::Love);
            ++moods;
        }
        EXPECT_EQ(moods, test.moods);
        local.Frame();
        std::vector<GameLogicEvent> events;
        for (const SeenEvent& event : seen.seen)
            if (event.tag == "wall") events.push_back(event.type);
        EXPECT_EQ(events, test.events);
        // Destruction is a flag at this point: the entity can still be read after the frame.
        EXPECT_TRUE(wall.isDestructed());
    }
}

// Leaving the application must be harmless to ask for twice, while the tap-waiting end does
// nothing but mark its entity.
TEST_F(InscriptionModifiersTest, LeavingTheApplicationMakesOneBlackoutAndTheTapWaitingEndOnlyAFlag)
{
    auto leave = std::make_shared<CompleteDestructableEndInscriptionLogic>();
    leave->Params->LeaveApplication = true;
    GameEntity& second = world.contexts.game->CreateEntity();
    leave->ExecuteLogic(*inscription, world.contexts, Lane);
    // A second inscription asks to leave as well. The blackout belongs to the world and not to the
    // inscription, so this must not make another one.
    leave->ExecuteLogic(second, world.contexts, Lane);
    // Has to stop the test when it fails, because the next line dereferences the single blackout
    // entity.
    ASSERT_EQ(world.contexts.game->GetGroup(GameMatcher::Blackout()).GetEntities().size(), 1u);
    GameEntity& blackout = *world.contexts.game->blackoutEntity();
    EXPECT_FLOAT_EQ(blackout.blackout().BlackOutTime, 1.5f);
    EXPECT_FALSE(blackout.blackout().TwoPhase);
    EXPECT_EQ(blackout.sortingGroupMember().Order, 178);
    EXPECT_FLOAT_EQ(blackout.color().Value.a, 1.0f);
    EXPECT_FLOAT_EQ(blackout.color().Value.r, 0.0f);
    EXPECT_TRUE(blackout.isBindToCameraPosition());

    GameEntity& waiting = world.contexts.game->CreateEntity();
    TapWaitingInscriptionEndLogic().ExecuteLogic(waiting, world.contexts, Lane);
    EXPECT_TRUE(waiting.isWaitingTapEndLogic());
    // A count of one shows that the flag is the only thing added: no completion, colour or
    // destruction mark comes with it.
    EXPECT_EQ(waiting.componentCount(), 1u);
}

// Text that cannot be parsed must leave the inscription exactly as it was. The same modifier is
// then run on a good text, which shows that the failure left nothing behind to block it.
TEST_F(InscriptionModifiersTest, APartialRubReadsItsPhrasesOrLeavesABrokenTextAsItIs)
{
    auto partial = std::make_shared<InscriptionPartialRubLogic>();
    partial->Params->RubDistance = 2.0f;
    inscription->AddLocalizationKey("toxic.key");
    inscription->AddText("not a list");
    // Taken after the key and the text are added, so a later difference can only come from the
    // modifier.
    const std::size_t components = inscription->componentCount();
    partial->ExecuteLogic(*inscription, world.contexts, Lane);
    ASSERT_FALSE(world.Errors().empty());
    // The message names the localization key and, in brackets, the entity's tag, which lets the
    // faulty text be found in the content.
    EXPECT_EQ(world.Errors().back(), "The text is not a list of phrases: toxic.key (wall)");
    EXPECT_EQ(inscription->componentCount(), components);
    // The component count does not reveal a changed value, so the text is compared as well.
    EXPECT_EQ(inscription->text().Value, "not a list");
    EXPECT_TRUE(Sounds().empty());

    // The middle phrase has no O and the other two share the value 3, which covers both a missing
    // and a repeated id.
    inscription->ReplaceText(R"([{"P": 0, "S": 1, "O": 3, "W": "Go"}, {"W": "on"}, {"O": 3, "W": "now"}])");
    partial->ExecuteLogic(*inscription, world.contexts, Lane);
    // Each phrase is put behind an alpha tag with a numbered slot, counting from 0, so that the
    // phrases can fade separately. The slots are still unfilled at this point.
    EXPECT_EQ(inscription->text().Value, "<alpha=#{0}>Go<alpha=#{1}>on<alpha=#{2}>now");
    // Only phrases that carry an O contribute an id, and repeats are kept: O of 3, none and 3
    // gives 3, 3.
    EXPECT_EQ(*inscription->partialGraffitiLogic().CompleteConditionIDS, (std::vector<int>{3, 3}));
    EXPECT_EQ(inscription->partialGraffitiLogic().Parts->size(), 3u);
    EXPECT_TRUE(inscription->partialGraffitiLogicColliderIndex().BaalActive);
    EXPECT_TRUE(inscription->isPartialRubGraffitiLogic());
    EXPECT_TRUE(inscription->isCloudBlocker());
    EXPECT_EQ(inscription->toxicGraffiti().ChangePointsCount, 30);
    EXPECT_FLOAT_EQ(inscription->toxicGraffiti().CurrentTime, 1.0f);
    EXPECT_FALSE(inscription->toxicGraffiti().GoodPoints);
    // One sound after two runs, because the failed run made none.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"event:/Inscriptions/Toxic_Inscription"});
    ASSERT_TRUE(inscription->hasGraffitiEffect());
    EXPECT_NE(std::dynamic_pointer_cast<Vorek::Views::GraffitiEffects::ToxicInscriptionJumps::ToxicInscriptionJumpsEffectParams>(
                  inscription->graffitiEffect().EffectParams),
              nullptr);
    // Unlike an assembling effect, this one has no follow-up to run when it ends.
    EXPECT_EQ(inscription->graffitiEffect().InscriptionLogic, nullptr);
}

// Two inscriptions may show the same text at the same time. Their parts change while being rubbed,
// so parts shared through a common parse result would let one inscription drive the other.
TEST_F(InscriptionModifiersTest, PartialRubsOfOneTextGetPartsOfTheirOwn)
{
    const std::string text = R"([{"P": 0.5, "S": 1, "O": 3, "W": "Go"}, {"P": 1, "W": "on"}])";
    auto near = std::make_shared<InscriptionPartialRubLogic>();
    near->Params->RubDistance = 2.0f;
    auto far = std::make_shared<InscriptionPartialRubLogic>();
    // The different distance makes the two sets of numbers differ, so mixed-up parts are noticed
    // by value as well as by address.
    far->Params->RubDistance = 4.0f;
    GameEntity& other = world.contexts.game->CreateEntity();
    other.AddTag("door");
    other.isGraffiti(true);
    inscription->AddText(text);
    other.AddText(text);
    near->ExecuteLogic(*inscription, world.contexts, Lane);
    far->ExecuteLogic(other, world.contexts, Lane);

    // The references are taken after both runs, so they refer to the final components.
    const auto& mine = inscription->partialGraffitiLogic();
    const auto& theirs = other.partialGraffitiLogic();
    ASSERT_EQ(mine.Parts->size(), 2u);
    ASSERT_EQ(theirs.Parts->size(), 2u);
    EXPECT_EQ(other.text().Value, inscription->text().Value);
    EXPECT_EQ(*theirs.CompleteConditionIDS, *mine.CompleteConditionIDS);
    // The line above compares the contents of the lists and this one their addresses: equal ids,
    // held in separate lists.
    EXPECT_NE(theirs.CompleteConditionIDS, mine.CompleteConditionIDS);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE((*mine.Parts)[i], (*theirs.Parts)[i]);
        // A copied part could still point to the same phase range, so the copy has to reach down
        // to this level.
        EXPECT_NE((*mine.Parts)[i]->PhaseRange, (*theirs.Parts)[i]->PhaseRange);
    }
    // The starting value is P times the rub distance, and the maximum is the distance itself. For
    // the first phrase, 0.5 gives 1 of 2 here and 2 of 4 on the other inscription; for the second,
    // 1 times 4 gives 4 of 4.
    EXPECT_FLOAT_EQ((*mine.Parts)[0]->Current, 1.0f);
    EXPECT_FLOAT_EQ((*mine.Parts)[0]->Max, 2.0f);
    EXPECT_FLOAT_EQ((*theirs.Parts)[0]->Current, 2.0f);
    EXPECT_FLOAT_EQ((*theirs.Parts)[1]->Current, 4.0f);
    EXPECT_FLOAT_EQ((*theirs.Parts)[1]->Max, 4.0f);
    (*mine.Parts)[1]->Current = 0.0f;
    // Emptying a part of the first inscription must not reach its counterpart, which stays at 4.
    EXPECT_FLOAT_EQ((*theirs.Parts)[1]->Current, 4.0f);
}

// Whatever is left of the drain is gathered into three larger changes. The function works on the
// bare component, so no world is needed.
TEST(ToxicRespread, TheRestOfTheDrainBecomesThreeChangesTwoSecondsApart)
{
    struct Case {
        const char* name;
        float currentTime;
        int changed;
        float rest;
    };
    // Untouched, 30 changes of 1 become 3 of 10, the same total. With all 30 made, nothing is left
    // and each new change is 0. After 10 changes with half a second on the clock, 3 changes of 7
    // are expected, 21 in all against 20 whole changes left, so the total is not kept to the
    // point.
    const std::vector<Case> cases{
        {"after ten changes and half a second", 0.5f, 10, 7.0f},
        {"at once", 1.0f, 0, 10.0f},
        {"at the very end", 0.0f, 30, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ToxicGraffitiComponent toxic;
        toxic.CurrentTime = test.currentTime;
        toxic.ChangePointsTime = 1.0f;
        toxic.CurrentChangedPoints = test.changed;
        toxic.ChangePointsCount = 30;
        toxic.ChangePointsValue = 1.0f;
        ChangeToxicGraffitiEndLogic::ChangePoints(toxic);
        EXPECT_FLOAT_EQ(toxic.ChangePointsValue, test.rest);
        // The clock is set to a full new interval, so the first of the three changes also waits
        // two seconds.
        EXPECT_FLOAT_EQ(toxic.CurrentTime, 2.0f);
        EXPECT_FLOAT_EQ(toxic.ChangePointsTime, 2.0f);
        EXPECT_EQ(toxic.CurrentChangedPoints, 0);
        EXPECT_EQ(toxic.ChangePointsCount, 3);
    }
}

// Finishing a toxic inscription does not remove it: the component stays and carries the remaining
// changes, now as good points.
TEST_F(InscriptionModifiersTest, TheToxicEndTurnsTheDrainSendsItsMetricAndHidesTheFreePhrases)
{
    inscription->AddLocalizationKey("toxic.key");
    // The same state as the first respread row, half a second left and 10 of 30 changes made,
    // which is why a change of 7 is expected below.
    inscription->AddToxicGraffiti(0.5f, 1.0f, 10, 30, 1.0f, false);
    auto parts = std::make_shared<std::vector<std::shared_ptr<GraffitiPartVisionData>>>();
    // Part 3 is in the list of completing ids passed below and part 0 is not, giving one phrase of
    // each kind.
    for (int id : {0, 3}) {
        auto part = std::make_shared<GraffitiPartVisionData>();
        part->Id = id;
        part->Current = 0.5f;
        parts->push_back(part);
    }
    inscription->AddPartialGraffitiLogic(parts, std::make_shared<std::vector<int>>(std::vector<int>{3}), "raw");
    ChangeToxicGraffitiEndLogic().ExecuteLogic(*inscription, world.contexts, Lane);

    EXPECT_TRUE(inscription->toxicGraffiti().GoodPoints);
    EXPECT_FLOAT_EQ(inscription->toxicGraffiti().ChangePointsValue, 7.0f);
    // Part 0 is not needed for completion, so it is emptied, while part 3 keeps its 0.5.
    EXPECT_FLOAT_EQ((*inscription->partialGraffitiLogic().Parts)[0]->Current, 0.0f);
    EXPECT_FLOAT_EQ((*inscription->partialGraffitiLogic().Parts)[1]->Current, 0.5f);
    // Checked with ASSERT because the next line dereferences the event list.
    ASSERT_TRUE(world.contexts.calculations->hasMetricEvents());
    const auto& events = *world.contexts.calculations->metricEvents().Events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->GetName(), "ToxicInscriptionComplete");
    EXPECT_FALSE(inscription->isDestructed());

    // Without a toxic component the ending must leave the entity empty: the count of 0 shows that
    // it does not create the component it failed to find.
    GameEntity& plain = world.contexts.game->CreateEntity();
    ChangeToxicGraffitiEndLogic().ExecuteLogic(plain, world.contexts, Lane);
    EXPECT_EQ(plain.componentCount(), 0u);
}

// Both outcomes complete and destroy the inscription. They differ in the sound, the mood that
// changes, the metric and what happens to the ticking sound.
TEST_F(InscriptionModifiersTest, ATimedHiddenInscriptionEndsByWhetherItWasFound)
{
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found ? "found" : "not found");
        TestWorld local;
        LogicEventProbe& seen = local.ReplaceMember<LogicEventProbe>("MoodsFeature", local);
        local.Start();
        // The character has to be there for a mood command to be expected, as in the rewards test
        // above.
        local.contexts.game->CreateEntity().isVorekState(true);
        GameEntity& wall = local.contexts.game->CreateEntity();
        wall.AddTag("wall");
        wall.AddUnsavableId(500);
        wall.AddLocalizationKey("hidden.key");
        wall.isMultitapGraffitiReveal(found);
        // Stands in for the ticking sound, tied to the wall by id 500. It has no audio sound
        // component, so the list of sounds below holds nothing but what the ending itself makes.
        GameEntity& ticking = local.contexts.game->CreateEntity();
        ticking.AddHiddenInscriptionTimerSound(1.0f);
        ticking.AddUnsavableParentId(500);
        CompleteDestructableTimerHiddenEndInscriptionLogic().ExecuteLogic(wall, local.contexts, Lane);

        std::vector<std::string> sounds;
        for (GameEntity* sound : local.contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            sounds.push_back(sound->audioSound().Path);
        EXPECT_EQ(sounds, std::vector<std::string>{found ? "event:/Inscriptions/Hidden_Inscription_Reveal"
                                                         : "event:/Inscriptions/Hidden_Inscription_Disappear"});
        const auto moods = local.contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities();
        // Must stop the test when it fails, since the next line reads the first element.
        ASSERT_EQ(moods.size(), 1u);
        EXPECT_EQ(moods[0]->changeMoodParamCommand().ParamComponentIndex,
                  found ? GameComponentsLookup::Love : GameComponentsLookup::Shark);
        // Being found adds to Love, sends no metric and leaves the ticking sound without a stop
        // mark. Not being found adds to Shark, stops the sound and sends a metric.
        EXPECT_EQ(ticking.isStopSound(), !found);
        EXPECT_EQ(local.contexts.calculations->hasMetricEvents(), !found);

        local.Frame();
        ASSERT_EQ(seen.seen.size(), 1u);
        EXPECT_EQ(seen.seen[0].type, GameLogicEvent::CompleteGraffitiLogic);
        EXPECT_TRUE(wall.isDestructed());
    }
}

// Assembling params whose draws the tests script: glyph time in [1, 2], piece time in
// [3, 4], two glyph ranges, three piece ranges, weights summing to 1.
template <class Params>
std::shared_ptr<Params> AssembleParams(bool blockScreen)
{
    using Range = Vorek::Tools::Math::Range<float>;
    // The type is a template parameter because the letters and the tilted initializer have
    // separate parameter types with the same fields, and both can be filled with the same numbers.
    auto params = std::make_shared<Params>();
    params->CharSetTime = {1.0f, 2.0f};
    params->TrianglesSetTime = {3.0f, 4.0f};
    params->CharDelta = std::make_shared<std::vector<Range>>(std::vector<Range>{{0.1f, 0.2f}, {0.3f, 0.4f}});
    params->TrianglesDelta =
        std::make_shared<std::vector<Range>>(std::vector<Range>{{1.0f, 1.5f}, {2.0f, 2.5f}, {3.0f, 3.5f}});
    // insert_or_assign also overwrites an entry that is already there, where a plain insert would
    // keep the old weight. With weights 0 and 1, a draw such as 0.5 passes over Full and lands on
    // OnlyChars.
    params->AnimationWeights->insert_or_assign(AssembleAnimationType::Full, 0.0f);
    params->AnimationWeights->insert_or_assign(AssembleAnimationType::OnlyChars, 1.0f);
    params->BlockScreen = blockScreen;
    return params;
}

// The draws are scripted, so the resulting record shows which draw went where. The next step must
// not be raised yet, because the text still has to assemble.
TEST_F(InscriptionModifiersTest, AssemblingInitializersDrawTheirEffectInOrderAndWaitForIt)
{
    // Remembered so that the check at the end counts only errors logged by this test's own runs.
    const std::size_t errors = world.Errors().size();
    auto plain = std::make_shared<TextAssembleInitializationLogic>();
    plain->Params = AssembleParams<TextAssembleInitializationLogicParams>(true);
    plain->InscriptionLogic = std::make_shared<SimpleShowInscriptionInitialize>();
    auto toxic = std::make_shared<ToxicTextAssembleLogic>();
    toxic->Params = AssembleParams<ToxicTextAssembleLogicParams>(false);

    // A common form for the results: the two initializers make different record types, and the
    // comparison below should not have to know which.
    struct Drawn {
        float charTime;
        float triangleTime;
        float charMin;
        float triangleMin;
        AssembleAnimationType type;
    };
    struct Case {
        const char* name;
        std::shared_ptr<EntityComponentsModifier> modifier;
        bool blocks;
        // Scripted: glyph time, piece time, weight draw; glyph index, piece index.
        std::vector<float> floats;
        std::vector<int> ints;
        Drawn drawn;
        std::function<Drawn(const GraffitiEffectComponent&)> read;
        bool followUp;
    };
    // The second cast must fail, which shows that the letters initializer did not make the
    // transform record. EXPECT is used because the lambda returns a value, and ASSERT compiles
    // only in functions that return void.
    const auto readPlain = [](const GraffitiEffectComponent& effect) {
        const auto* record = dynamic_cast<const TextAssembleInitializationEffectParams*>(effect.EffectParams.get());
        EXPECT_EQ(dynamic_cast<const AssembleTransformEffectParams*>(record), nullptr);
        return Drawn{record->CharAssembleTime, record->TriangleAssembleTime, record->CharDeltasRange.Min,
                     record->TriangleDeltasRange.Min, record->AnimationType};
    };
    const auto readToxic = [](const GraffitiEffectComponent& effect) {
        const auto* record = dynamic_cast<const AssembleTransformEffectParams*>(effect.EffectParams.get());
        return Drawn{record->CharAssembleTime, record->TriangleAssembleTime, record->CharDeltasRange.Min,
                     record->TriangleDeltasRange.Min, record->AnimationType};
    };
    // In the first row, glyph index 1 picks the range starting at 0.3 and piece index 2 the one
    // starting at 3, while 0.5 passes the zero weight of Full. In the second row the draw equals
    // the whole sum, so no weight exceeds it, and the first entry is taken even though its weight
    // is 0.
    const std::vector<Case> cases{
        {"letters, a draw below 1 takes the second weight", plain, true, {1.5f, 3.25f, 0.5f}, {1, 2},
         {1.5f, 3.25f, 0.3f, 3.0f, AssembleAnimationType::OnlyChars}, readPlain, true},
        {"tilted, a draw of the whole sum falls back to the first entry", toxic, false, {2.0f, 3.0f, 1.0f}, {0, 0},
         {2.0f, 3.0f, 0.1f, 1.0f, AssembleAnimationType::Full}, readToxic, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameEntity& wall = world.contexts.game->CreateEntity();
        wall.AddTag("assembling");
        wall.AddColor({1.0f, 0.0f, 0.0f, 0.0f});
        for (const float value : test.floats) world.random.Floats({value});
        for (const int value : test.ints) world.random.Ints({value});
        test.modifier->ExecuteLogic(wall, world.contexts, Lane);
        // Nothing left over means that each scripted number was drawn, with no draw skipped.
        EXPECT_TRUE(world.random.exhausted());

        const auto color = wall.color().Value;
        // The red, fully transparent start becomes opaque white, so all channels are set and not
        // just the alpha.
        EXPECT_EQ((std::vector<float>{color.r, color.g, color.b, color.a}), (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(wall.isScreenBlock(), test.blocks);
        ASSERT_TRUE(wall.hasGraffitiEffect());
        const Drawn drawn = test.read(wall.graffitiEffect());
        EXPECT_FLOAT_EQ(drawn.charTime, test.drawn.charTime);
        EXPECT_FLOAT_EQ(drawn.triangleTime, test.drawn.triangleTime);
        EXPECT_FLOAT_EQ(drawn.charMin, test.drawn.charMin);
        EXPECT_FLOAT_EQ(drawn.triangleMin, test.drawn.triangleMin);
        EXPECT_EQ(drawn.type, test.drawn.type);
        const auto& logic = wall.graffitiEffect().InscriptionLogic;
        if (test.followUp) {
            ASSERT_NE(std::dynamic_pointer_cast<SimpleShowInscriptionInitialize>(logic), nullptr);
            // The follow-up on the effect must be a separate object from the one in the asset.
            // Otherwise all inscriptions started from this asset would share one object.
            EXPECT_NE(logic, plain->InscriptionLogic) << "the effect runs the asset's own follow-up";
        } else {
            EXPECT_EQ(logic, nullptr);
        }
        wall.Destroy();
    }
    // The frame lets pending events reach the probe. None is expected, as the follow-up that
    // raises the next step has not run.
    world.Frame();
    EXPECT_TRUE(probe->seen.empty());
    EXPECT_EQ(world.Errors().size(), errors);
}

// Plays the whole path: the initializer starts the effect, the completion flag ends it, and the
// follow-up then shows the text and raises the next step.
TEST_F(InscriptionModifiersTest, TheFollowUpShowsTheAssembledTextAndOnlyThenRaisesTheNextStep)
{
    Vorek::Systems::GraffitiLogicSystems::CompleteGraffitiEffectHandleSystem system(world.contexts);
    system.Activate();
    // Execute is called through the interface, which lets the test choose the moment at which the
    // system runs.
    auto& completion = static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(system);
    auto assembling = std::make_shared<TextAssembleInitializationLogic>();
    assembling->Params = AssembleParams<TextAssembleInitializationLogicParams>(false);
    assembling->InscriptionLogic = std::make_shared<SimpleShowInscriptionInitialize>();
    // Glyph time, piece time and weight, then the two range indices below, all at the low end of
    // what the parameters allow.
    world.random.Floats({1.0f, 3.0f, 0.0f});
    world.random.Ints({0, 0});
    assembling->ExecuteLogic(*inscription, world.contexts, Lane);
    // The completion flag is not set yet, so this run must leave the effect waiting and raise
    // nothing.
    completion.Execute();
    world.Frame();
    EXPECT_TRUE(EventsOfWall().empty());

    // The initializer has already made the text opaque. Setting the alpha back to 0 makes sure
    // that the 1 seen afterwards comes from the follow-up.
    inscription->ReplaceColor({1.0f, 1.0f, 1.0f, 0.0f});
    inscription->isCompleteTextEffect(true);
    completion.Execute();
    // The effect is removed once handled, so a later run of the system has nothing left to
    // complete.
    EXPECT_FALSE(inscription->hasGraffitiEffect());
    EXPECT_FLOAT_EQ(inscription->color().Value.a, 1.0f);
    world.Frame();
    EXPECT_EQ(EventsOfWall(), std::vector<GameLogicEvent>{GameLogicEvent::GraffitiLogicNextStep});
}

// The parameters are checked as a whole before anything happens, so a broken asset neither changes
// the inscription nor uses up a random number.
TEST_F(InscriptionModifiersTest, AnAssemblingInitializerWithNothingToDrawFromLogsAndChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(TextAssembleInitializationLogic&)> spoil;
        const char* missing;
    };
    // Each row spoils one thing and leaves the rest valid. Rows with a null pointer and rows with
    // an empty container must both count as nothing to draw from.
    const std::vector<Case> cases{
        {"no params", [](TextAssembleInitializationLogic& m) { m.Params.reset(); }, "Params"},
        {"no glyph ranges", [](TextAssembleInitializationLogic& m) { m.Params->CharDelta->clear(); }, "CharDelta"},
        {"no piece ranges", [](TextAssembleInitializationLogic& m) { m.Params->TrianglesDelta.reset(); },
         "TrianglesDelta"},
        {"no weights", [](TextAssembleInitializationLogic& m) { m.Params->AnimationWeights->clear(); },
         "AnimationWeights"},
    };
    inscription->AddLocalizationKey("assemble.key");
    const std::size_t components = inscription->componentCount();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TextAssembleInitializationLogic modifier;
        // Built anew for each row, because the spoiling functions change the parameters and the
        // damage would add up.
        modifier.Params = AssembleParams<TextAssembleInitializationLogicParams>(true);
        test.spoil(modifier);
        modifier.ExecuteLogic(*inscription, world.contexts, Lane);
        ASSERT_FALSE(world.Errors().empty());
        EXPECT_EQ(world.Errors().back(), std::string("TextAssembleInitializationLogic has no ") + test.missing +
                                             " to draw from; the inscription is left as it is: assemble.key (wall)");
        EXPECT_EQ(inscription->componentCount(), components);
        // Still the 0.5 from SetUp; a successful run would have made it 1.
        EXPECT_FLOAT_EQ(inscription->color().Value.a, 0.5f);
    }
    // Holds for missing weights too, although their draw comes last: the check must not wait until
    // the times have been drawn.
    EXPECT_EQ(world.random.draws(), 0);
}

// The text stops being ordinary text that can be tapped and becomes the source of a game, which
// blocks the screen and is saved.
TEST_F(InscriptionModifiersTest, TheSyllableInitializerTurnsAWordPartTextIntoAGame)
{
    const std::string word = R"([{"P": "ka", "X": 1}, {"P": "ta"}, {"P": "na"}])";
    inscription->AddText(word);
    inscription->AddLocalizationKey("word.key");
    // These three flags are set beforehand so that the test can see them taken away.
    inscription->isUIText(true);
    inscription->isInteractable(true);
    inscription->isInNeedView(true);
    InitializeSyllableGraffitiLogic().ExecuteLogic(*inscription, world.contexts, Lane);

    ASSERT_TRUE(inscription->hasSyllableGame());
    const SyllableGameComponent& game = inscription->syllableGame();
    EXPECT_EQ(game.CurrentAttempts, 0);
    EXPECT_EQ(game.Attempts, 3);
    // The raw text is kept next to the parsed parts, unchanged down to the X entry.
    EXPECT_EQ(game.Source, word);
    EXPECT_TRUE(game.AssembledParts->empty());
    // Gathered into pairs so that one comparison covers the number, the order and the contents of
    // the parts. The index is the position in the text, counting from 0.
    std::vector<std::pair<std::string, int>> parts;
    for (const auto& part : *game.Parts) parts.emplace_back(part->Part, part->Index);
    EXPECT_EQ(parts, (std::vector<std::pair<std::string, int>>{{"ka", 0}, {"ta", 1}, {"na", 2}}));
    EXPECT_FALSE(inscription->isUIText());
    EXPECT_FALSE(inscription->isInteractable());
    EXPECT_FALSE(inscription->isInNeedView());
    EXPECT_TRUE(inscription->isScreenBlock());
    EXPECT_TRUE(inscription->isSavableEntity());
    // The next step is not raised when the game is set up, so the probe must stay empty after a
    // frame.
    world.Frame();
    EXPECT_TRUE(probe->seen.empty());
}

// One bad entry spoils the whole text: a list with a good first entry and a bad second one must
// not start a game with the parts read so far.
TEST_F(InscriptionModifiersTest, ABrokenWordPartTextLogsItsKeyAndStartsNoGame)
{
    inscription->AddLocalizationKey("word.key");
    inscription->isUIText(true);
    // Covers text that is not JSON, an object where a list is expected, an entry without P and a P
    // that is a number instead of text.
    for (const char* text : {"not json", R"({"P": "ka"})", R"([{"P": "ka"}, {"Q": "ta"}])", R"([{"P": 3}])", ""}) {
        SCOPED_TRACE(text);
        // The first pass has no text component yet and has to add one; later passes replace it.
        if (inscription->hasText())
            inscription->ReplaceText(text);
        else
            inscription->AddText(text);
        const std::size_t errors = world.Errors().size();
        // Counted after the text is in place, so adding it in the first pass is not taken for a
        // change made by the modifier.
        const std::size_t components = inscription->componentCount();
        InitializeSyllableGraffitiLogic().ExecuteLogic(*inscription, world.contexts, Lane);
        // Exactly one more error for each run: a broken text is reported, and not twice.
        ASSERT_EQ(world.Errors().size(), errors + 1);
        EXPECT_NE(world.Errors().back().find("word.key"), std::string::npos) << world.Errors().back();
        EXPECT_EQ(inscription->componentCount(), components);
        EXPECT_TRUE(inscription->isUIText());
    }
    // A text component that is absent altogether is a separate case with a message of its own.
    inscription->RemoveText();
    InitializeSyllableGraffitiLogic().ExecuteLogic(*inscription, world.contexts, Lane);
    EXPECT_EQ(world.Errors().back(), "No word-part text for the syllable game: word.key (wall)");
    EXPECT_FALSE(inscription->hasSyllableGame());
}

} // namespace
