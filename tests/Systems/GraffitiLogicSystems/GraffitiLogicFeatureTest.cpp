// The interaction of inscriptions with the gestures: one touch, multitap, rub and its
// vibrations, and the one-tap unveiling, as the feature runs them each frame.

#include "Systems/GraffitiLogicSystems/GraffitiLogicFeature.h"

#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"
#include "Contexts/ContextsExtensions.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "EcsExtentions/EcsExtentionsFakes.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Platform/Engine/Screen.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::Color;
using Strings = std::vector<std::string>;

// A screen of 100 dots per inch: 100 pixels of travel are one inch.
class GraffitiLogicWorld : public Vorek::Testing::FrameTestWorld {
public:
    // The body runs after all members are built, so the feature already exists when the fake
    // vibrator is put into the services.
    GraffitiLogicWorld() : screen_({.width = 1000, .height = 2000, .dpi = 100.0f})
    {
        contexts.services->ReplaceVibrator(vibrator);
    }

    // The three colour channels differ, so a change to any of them would show. The alpha of 0.3
    // can be told apart from the 0 and 1 that the logic writes at its ends.
    GameEntity& Inscription()
    {
        GameEntity& inscription = contexts.game->CreateEntity();
        inscription.isGraffiti(true);
        inscription.AddUnsavableId(nextId_++);
        inscription.AddColor({1.0f, 0.5f, 0.25f, 0.3f});
        return inscription;
    }
    // A finger that moved by `pixels` this frame over the inscription.
    void Move(GameEntity& inscription, std::uint64_t touchId, float pixels)
    {
        // A finger keeps one touch entity across frames, found by its id; only the first move
        // makes it.
        InputEntity* touch = ::ContextsExtensions::GetEntityWithStorageTouch(*contexts.input, touchId);
        if (touch == nullptr) {
            touch = &contexts.input->CreateEntity();
            touch->AddStorageTouch(touchId);
        }
        // The delta is the travel of this frame alone and replaces the last one. At this screen
        // density 10 pixels count as 0.1 inch.
        touch->ReplaceEventDeltaPosition({0.0f, pixels});
        inscription.ReplacePointerMoveEventId(touchId);
    }
    // One frame of the feature; the gestures of the frame go afterwards.
    void Step()
    {
        feature.Execute();
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::Tapped()).GetEntities()) entity->RemoveTapped();
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::PointerMoveEventId()).GetEntities())
            entity->RemovePointerMoveEventId();
    }
    // The step events raised for the inscription and still alive.
    int StepEvents(GameEntity& inscription)
    {
        int count = 0;
        for (GameEntity* event : contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
            if (event->gameLogicEvent().TriggeredEntityId == inscription.unsavableId().Value &&
                event->gameLogicEvent().EventType == ::GameLogicEvent::GraffitiLogicNextStep)
                ++count;
        return count;
    }
    // The story pass's cleanup of the events.
    void DropEvents()
    {
        for (GameEntity* event : contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) event->Destroy();
    }
    // Counts the sound entities that exist with this path, so like the step events it adds up over
    // frames.
    int Sounds(std::string_view path)
    {
        int count = 0;
        for (GameEntity* sound : contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            if (sound->audioSound().Path == path) ++count;
        return count;
    }
    float Alpha(GameEntity& inscription) { return inscription.color().Value.a; }

    std::shared_ptr<EcsExtentionsTesting::FakeVibrator> vibrator =
        std::make_shared<EcsExtentionsTesting::FakeVibrator>();
    // Built before the feature, so it already mirrors events onto their targets when the feature
    // raises its first one. The contexts come from the base class and are therefore ready for
    // both.
    Vorek::Systems::InitializeGameLogicEventsSetter events{contexts};
    GraffitiLogicFeature feature{contexts};

private:
    Vorek::Platform::Engine::Screen::Scope screen_;
    std::uint64_t nextId_ = 7000;
};

// Both inscriptions are touched in the same frame, yet there is one sound, one vibration and one
// step event. Handling an inscription clears its tap flag, which is what keeps it from being
// handled twice.
TEST(GraffitiLogicFeature, OfTwoInscriptionsTappedInOneFrameOnlyTheFirstIsHandled)
{
    GraffitiLogicWorld world;
    GameEntity& first = world.Inscription();
    GameEntity& second = world.Inscription();
    first.isTapGraffitiLogic(true);
    second.isTapGraffitiLogic(true);
    first.AddTapped(0.1f);
    second.AddSwipeEvent(::SwipeDirection::Left); // a swipe counts as the touch too
    world.Step();

    EXPECT_FALSE(first.isTapGraffitiLogic());
    EXPECT_TRUE(second.isTapGraffitiLogic()) << "the other waits for a frame of its own";
    EXPECT_EQ(first.color().Value, (Color{1.0f, 0.5f, 0.25f, 1.0f})) << "only the alpha changes";
    EXPECT_EQ(world.Alpha(second), 0.3f);
    EXPECT_EQ(world.StepEvents(first), 1);
    EXPECT_EQ(world.StepEvents(second), 0);
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Simple_Inscription_Tap"), 1);
    EXPECT_EQ(world.vibrator->calls, (Strings{"Cancel", "Vibrate 50"}));

    // Replace works whether or not the earlier swipe is still on the entity.
    second.ReplaceSwipeEvent(::SwipeDirection::Left);
    world.Step();
    EXPECT_FALSE(second.isTapGraffitiLogic());
    EXPECT_EQ(world.StepEvents(second), 1);
    EXPECT_EQ(world.StepEvents(first), 1) << "a handled inscription is not handled again";
}

// The alpha is the current taps divided by the full count, and the sign says which way a tap moves
// the count. Going up from 0 of 5, the first tap gives 1/5 = 0.2 and the fifth gives 1.0 with an
// event; the sixth changes nothing but raises a second event. Going down from 2 of 4, the first
// tap gives 1/4 = 0.25 and the second reaches 0, the end for that direction.
TEST(GraffitiLogicFeature, MultitapStepsTheAlphaAndRaisesTheStepAtTheEndOnEveryFurtherTap)
{
    GraffitiLogicWorld world;
    GameEntity& up = world.Inscription();
    up.AddMultitapGraffitiLogic(5, 0, 1);
    GameEntity& down = world.Inscription();
    down.AddMultitapGraffitiLogic(4, 2, -1);
    // The tables are indexed by tap from zero, and the event rows hold running totals rather than
    // the events of one tap.
    const std::vector<float> alphas = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    const std::vector<int> events = {0, 0, 0, 0, 1, 2};
    const std::vector<float> downAlphas = {0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const std::vector<int> downEvents = {0, 1, 2, 3, 4, 5};
    for (std::size_t tap = 0; tap < alphas.size(); ++tap) {
        SCOPED_TRACE(tap + 1);
        up.AddTapped(0.0f);
        down.AddTapped(0.0f);
        world.Step();
        EXPECT_FLOAT_EQ(world.Alpha(up), alphas[tap]);
        EXPECT_EQ(world.StepEvents(up), events[tap]);
        EXPECT_FLOAT_EQ(world.Alpha(down), downAlphas[tap]);
        EXPECT_EQ(world.StepEvents(down), downEvents[tap]);
    }
    EXPECT_EQ(up.multitapGraffitiLogic().CurrentTaps, 5) << "clamped at the full count";
    EXPECT_EQ(down.multitapGraffitiLogic().CurrentTaps, 0);
    // Six taps on two inscriptions: a tap past the end still makes its sound.
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Hidden_Inscription_Tap"), 12);

    GameEntity& empty = world.Inscription();
    // A full count of zero would make the alpha 0/0, so this case needs its own answer. No tap is
    // given, which also shows that the alpha is written without one.
    empty.AddMultitapGraffitiLogic(0, 0, 1);
    world.Step();
    EXPECT_EQ(world.Alpha(empty), 0.0f) << "no taps to count: transparent";
}

TEST(GraffitiLogicFeature, RubbingIsClampedToTheFullDistanceAndTheAlphaFollowsTheSign)
{
    GraffitiLogicWorld world;
    GameEntity& vanishing = world.Inscription();
    vanishing.AddRubGraffitiLogic(0.0f, 1.5f, -1);
    GameEntity& appearing = world.Inscription();
    appearing.AddRubGraffitiLogic(0.0f, 2.0f, 1);
    // A frame without any move already sets the starting alpha: 1 - 0/1.5 = 1 for the negative
    // sign and 0/2 = 0 for the positive one.
    world.Step();
    EXPECT_EQ(world.Alpha(vanishing), 1.0f);
    EXPECT_EQ(world.Alpha(appearing), 0.0f);

    world.Move(vanishing, 1, 200.0f); // two inches
    // One inch of the two needed gives an alpha of 1/2 and no step. The other finger's two inches
    // are cut to its full distance of 1.5, which ends that rub.
    world.Move(appearing, 2, 100.0f);
    world.Step();
    EXPECT_EQ(vanishing.rubGraffitiLogic().CurrentRubDistance, 1.5f);
    EXPECT_EQ(world.Alpha(vanishing), 0.0f);
    EXPECT_EQ(world.StepEvents(vanishing), 1);
    EXPECT_EQ(appearing.rubGraffitiLogic().CurrentRubDistance, 1.0f);
    EXPECT_EQ(world.Alpha(appearing), 0.5f);
    EXPECT_EQ(world.StepEvents(appearing), 0);

    // Every further move at the full distance raises the step again; two pending
    // events for one inscription keep its event entry while either lives.
    world.Move(vanishing, 1, 10.0f);
    world.Step();
    ASSERT_EQ(world.StepEvents(vanishing), 2);
    // The mirror's own count must agree with the number of event entities.
    EXPECT_EQ(world.events.LiveEvents(vanishing.unsavableId().Value, ::GameLogicEvent::GraffitiLogicNextStep), 2);
    for (GameEntity* event : world.contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) {
        event->Destroy();
        // Leaves the loop at once, because destroying the event changes the group being walked and
        // only one of the two is to go.
        break;
    }
    EXPECT_TRUE(vanishing.gameLogicEvents().Events->contains(::GameLogicEvent::GraffitiLogicNextStep));

    // A move whose touch is gone counts nothing.
    world.DropEvents();
    // No touch entity was ever made for id 99, so the lookup finds no travel to add and the
    // distance stays at 1.0.
    appearing.ReplacePointerMoveEventId(99);
    world.feature.Execute();
    EXPECT_EQ(appearing.rubGraffitiLogic().CurrentRubDistance, 1.0f);
}

// The vibration has a distance counter of its own, apart from the inscription's rub. The first
// move brings it to 0.1, below the step of 0.15; the second would make 0.2, so it vibrates and the
// counter starts again at 0, without carrying over the extra 0.05.
TEST(GraffitiLogicFeature, RubVibrationsComeEveryStepAndTravelDuringOneDoesNotCount)
{
    GraffitiLogicWorld world;
    GameEntity& inscription = world.Inscription();
    // The full distance is far beyond the travel of this test, so reaching the end of the rub
    // cannot interfere.
    inscription.AddRubGraffitiLogic(0.0f, 100.0f, 1);
    EXPECT_FALSE(world.contexts.game->hasRubVibrator());

    world.Move(inscription, 1, 10.0f);
    world.Step();
    ASSERT_TRUE(world.contexts.game->hasRubVibrator()) << "made at the first rub";
    EXPECT_FLOAT_EQ(world.contexts.game->rubVibrator().CurrentRubbedDistance, 0.1f);
    EXPECT_EQ(world.contexts.game->rubVibrator().AllRubbedDistance, 0.15f);
    EXPECT_TRUE(world.vibrator->calls.empty());

    world.Move(inscription, 1, 10.0f);
    world.Step();
    EXPECT_EQ(world.vibrator->calls, (Strings{"Cancel", "Vibrate 30"}));
    EXPECT_EQ(world.contexts.game->rubVibrator().CurrentRubbedDistance, 0.0f);

    // While it runs, rubbing neither vibrates nor counts towards the next one.
    for (int frame = 0; frame < 3; ++frame) {
        world.Move(inscription, 1, 10.0f);
        world.Step();
    }
    // Still the one cancel and vibrate pair from before. Five moves of 0.1 inch have reached the
    // inscription by now, which gives the 0.5 below.
    EXPECT_EQ(world.vibrator->calls.size(), 2u);
    EXPECT_EQ(world.contexts.game->rubVibrator().CurrentRubbedDistance, 0.0f);
    EXPECT_FLOAT_EQ(inscription.rubGraffitiLogic().CurrentRubDistance, 0.5f) << "the rub itself still counts";

    // The test ends the vibration itself; after that the next move counts again, from zero.
    Vorek::EcsExtentions::ServicesExtentions::StopVibration(world.contexts.services->vibratorEntity());
    world.Move(inscription, 1, 10.0f);
    world.Step();
    EXPECT_FLOAT_EQ(world.contexts.game->rubVibrator().CurrentRubbedDistance, 0.1f);
}

// Both inscriptions are hidden and get the same tap, and only the one with the extra flag is
// unveiled. That flag goes together with the hidden one.
TEST(GraffitiLogicFeature, ATapUnveilsAHiddenInscriptionThatOneTapUnveils)
{
    GraffitiLogicWorld world;
    GameEntity& hidden = world.Inscription();
    hidden.isHiddenGraffiti(true);
    hidden.isSimpleTapHiddenDisablableGraffiti(true);
    GameEntity& stubborn = world.Inscription();
    stubborn.isHiddenGraffiti(true);
    world.Step();
    EXPECT_TRUE(hidden.isHiddenGraffiti()) << "not without a tap";

    hidden.AddTapped(0.0f);
    stubborn.AddTapped(0.0f);
    world.Step();
    EXPECT_FALSE(hidden.isHiddenGraffiti());
    EXPECT_FALSE(hidden.isSimpleTapHiddenDisablableGraffiti());
    EXPECT_TRUE(stubborn.isHiddenGraffiti());
}

// One tap sets off the whole reveal within a single frame: the timer parts go, the other timed
// inscription restarts, the timer sound stops, and a mood command and a metric are made.
TEST(GraffitiLogicFeature, ATimedHiddenInscriptionTouchedInTimeIsRevealedInTheTouchFrame)
{
    GraffitiLogicWorld world;
    auto points = std::make_shared<::MoodPointsSet>();
    points->GraffitiFound = 2.5f;
    world.contexts.calculations->SetMoodPoints(points);
    // The mood command is addressed to this entity, so its id of 1 is expected back as the
    // container id.
    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddUnsavableId(1);
    GameEntity& touched = world.Inscription();
    touched.AddLocalizationKey("hidden_key");
    touched.AddMultitapGraffitiLogic(3, 0, 1);
    // 1.25 seconds are left of 4, so 2.75 were spent. The metric reports 3, where cutting off the
    // fraction would give 2.
    touched.AddTimerGraffitiLogic(1.25f, 4.0f);
    touched.isTimerExpandableGraffiti(true);
    GameEntity& other = world.Inscription();
    other.AddMultitapGraffitiLogic(3, 0, 1);
    other.AddTimerGraffitiLogic(0.5f, 6.0f);
    other.isTimerExpandableGraffiti(true);
    GameEntity& timerSound = world.contexts.game->CreateEntity();
    timerSound.AddUnsavableParentId(touched.unsavableId().Value);
    timerSound.AddHiddenInscriptionTimerSound(1.0f);
    // Has the same parent but no timer sound component, so it shows that the parent alone does not
    // get a sound stopped.
    GameEntity& otherSound = world.contexts.game->CreateEntity();
    otherSound.AddUnsavableParentId(touched.unsavableId().Value);

    touched.AddTapped(0.0f);
    world.Step();
    EXPECT_FALSE(touched.hasTimerGraffitiLogic());
    EXPECT_FALSE(touched.isTimerExpandableGraffiti());
    EXPECT_TRUE(touched.isMultitapGraffitiReveal());
    EXPECT_EQ(other.timerGraffitiLogic().CurrentTime, 6.0f) << "the other timed one starts again";
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Hidden_Inscription_Reveal"), 1);
    EXPECT_TRUE(timerSound.isStopSound());
    EXPECT_FALSE(otherSound.isStopSound());
    const auto moods = world.contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities();
    ASSERT_EQ(moods.size(), 1u);
    EXPECT_EQ(moods[0]->changeMoodParamCommand().Value, 2.5f);
    EXPECT_EQ(moods[0]->changeMoodParamCommand().ParamComponentIndex, GameComponentsLookup::Love);
    EXPECT_EQ(moods[0]->changeMoodParamCommand().ComponentContainerId, 1u);
    const auto& metrics = *world.contexts.calculations->metricEvents().Events;
    ASSERT_EQ(metrics.size(), 1u);
    const auto* metric = dynamic_cast<const Vorek::Metrics::Events::HiddenInscriptions*>(metrics[0].get());
    // The cast gives null for any other kind of metric, and the assertion then ends the test
    // before the pointer is used.
    ASSERT_NE(metric, nullptr);
    EXPECT_EQ(metric->key, "hidden_key");
    EXPECT_FALSE(metric->selfComplete);
    EXPECT_DOUBLE_EQ(metric->completeTime, 3.0) << "2.75 s spent, in whole seconds";

    // The inscription can still be tapped, but its timer is gone, so the reveal, its sound and its
    // metric do not come again.
    touched.AddTapped(0.0f);
    world.Step();
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Hidden_Inscription_Reveal"), 1) << "revealed once";
    EXPECT_EQ(world.contexts.calculations->metricEvents().Events->size(), 1u);
}

// Records the inscription it ran on.
class RecordingModifier final : public ::EntityComponentsModifier {
public:
    // A clone starts with an empty record, so a follow-up that ran on a copy would leave this
    // object's list empty and be noticed.
    std::shared_ptr<::EntityComponentsModifier> Clone() const override { return std::make_shared<RecordingModifier>(); }
    void ExecuteLogic(GameEntity& entity, Contexts&, int) override { ranOn.push_back(&entity); }
    std::vector<GameEntity*> ranOn;
};

// The collector gathers inscriptions whose effect component was given again, which is how the test
// sees the feature hand an effect to its view. It is cleared before each phase, so that a count
// belongs to that phase alone.
TEST(GraffitiLogicFeature, AnEffectStartsWithItsViewAndItsCompletionRunsTheFollowUpOnce)
{
    GraffitiLogicWorld world;
    GameEntity& inscription = world.Inscription();
    auto modifier = std::make_shared<RecordingModifier>();
    inscription.AddGraffitiEffect(nullptr, modifier);
    auto replaced = world.contexts.game->CreateCollector(GameMatcher::GraffitiEffect());
    world.Step();
    replaced->ClearCollectedEntities();
    // A null view is enough here, since it is the arrival of the component that makes the feature
    // give the effect again.
    inscription.AddView(nullptr);
    world.Step();
    EXPECT_EQ(replaced->count(), 1) << "the effect is given again once its view exists";
    EXPECT_EQ(inscription.graffitiEffect().InscriptionLogic, modifier);
    replaced->ClearCollectedEntities();
    world.Step();
    world.Step();
    EXPECT_EQ(replaced->count(), 0) << "given once, not again in every frame while it plays";
    auto another = std::make_shared<RecordingModifier>();
    inscription.ReplaceGraffitiEffect(nullptr, another);
    // The replacement just above was collected too; clearing it leaves only what the feature does
    // in the next step.
    replaced->ClearCollectedEntities();
    world.Step();
    EXPECT_EQ(replaced->count(), 1) << "a new effect on a shown inscription is given to its view";
    replaced->ClearCollectedEntities();
    world.Step();
    EXPECT_EQ(replaced->count(), 0);
    // Puts the first modifier back, since the completion below is checked on its record. No frame
    // runs in between, so the renewed effect and its completion meet in one step.
    inscription.ReplaceGraffitiEffect(nullptr, modifier);

    inscription.isCompleteTextEffect(true);
    world.Step();
    EXPECT_EQ(modifier->ranOn, std::vector<GameEntity*>{&inscription});
    EXPECT_FALSE(inscription.hasGraffitiEffect());
    // Turning the flag off and on makes a fresh completion. The effect was removed by the first
    // one, so there is no follow-up left to run.
    inscription.isCompleteTextEffect(false);
    inscription.isCompleteTextEffect(true);
    world.Step();
    EXPECT_EQ(modifier->ranOn.size(), 1u) << "no effect left to complete";
}

} // namespace
