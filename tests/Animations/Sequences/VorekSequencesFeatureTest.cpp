/*
 * Runs the sequence systems on a Stage, frame by frame, and checks what they make of Vorek's state
 * entity and of the separate head and hand clip entities. A test changes components of the state,
 * the shown room, a switch or a clip, runs a frame and reads the result back. Initialize has to
 * come before the state is used, and a save is loaded before Initialize. Random draws come from a
 * scripted source and the null point of a switch from a recording callback, so both can be
 * foretold. The stages of a test share its configuration, templates and random source.
 */
#include "Animations/Sequences/VorekSequencesStage.h"

#include "Animations/Sequences/BindTutorialPointerToHeadSequence.h"
#include "Animations/Sequences/SequenceTemplates.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/TestEngine.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using SequencesTesting::HandSequenceView;
using SequencesTesting::HeadSequenceView;
using SequencesTesting::Stage;
using Vorek::Animations::Sequences::NextRoomNullPoint;
using Vorek::Animations::Sequences::BindTutorialPointerToHeadSequence;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Vector3;

// Taken from the class under test, so the expected tint follows a change of the constant.
const Color grey = BindTutorialPointerToHeadSequence::tutorVorekColor;

void ExpectVector(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// Compares alpha as well, so a tint that also changed the transparency would be noticed.
void ExpectColor(const Color& actual, const Color& expected)
{
    EXPECT_EQ(actual.r, expected.r);
    EXPECT_EQ(actual.g, expected.g);
    EXPECT_EQ(actual.b, expected.b);
    EXPECT_EQ(actual.a, expected.a);
}

// Holds what the stages are built from and keeps the stages alive until the test ends. The order
// of the members matters, because they are destroyed from the last to the first.
class VorekSequences : public ::testing::Test {
protected:
    VorekSequences()
    {
        // Must come before the configuration is read, since a view name without a registered
        // template is refused with an error.
        SequencesTesting::RegisterFixtureTemplates(templates);
        config = SequencesTesting::ReadSequencesConfig(
            std::filesystem::path(__FILE__).parent_path() / "VorekSequencesConfig.json", templates);
        // The cast gives null if the template is of another class. The first test checks that the
        // state's pool sample is this same template.
        bodyParts.vorekEventObjectView = std::dynamic_pointer_cast<Vorek::Views::VorekStateInputEventObjectView>(
            templates.Find("VorekState"));
        // From here on draws through the engine's random take the values a test has scripted.
        engine.engine().random().SetSource(&random);
    }
    // Takes the scripted source away while it still exists. The random member is destroyed before
    // the engine, which would otherwise be left with a pointer to a dead object.
    ~VorekSequences() override { engine.engine().random().SetSource(nullptr); }

    // A stage started, Vorek shown in his room with the Calm sets, Evil and Idle0.
    Stage& Drawn()
    {
        Stage& stage = NewStage();
        stage.frame.Initialize();
        stage.ShowRoom("Room1_1");
        GameEntity& state = stage.state();
        state.AddCurrentHeadsSet("Calm");
        state.AddCurrentHandsSet("Calm");
        state.AddHeadSequence(::HeadSequence::Evil);
        state.AddHandSequence(::HandsSequence::Idle0);
        // One frame is enough to make, place and order both clips, so callers may use head() and
        // hand() straight away.
        stage.Frame();
        return stage;
    }

    // Adds a stage with its own contexts, so several can stand side by side in one test. Each sits
    // behind a unique_ptr, which keeps the returned reference valid when the vector grows.
    Stage& NewStage()
    {
        stages.push_back(std::make_unique<Stage>(*config, bodyParts, [this](const SwitchToDirectionTransitionComponent& s) {
            // Notes each request as previous>next, for example Room2_1>Room1_1, so a test can tell
            // both the direction and how often the point was asked for.
            nullPointAsked.push_back(s.PrevRoom + ">" + s.NextRoom);
            return nullPoint;
        }));
        return *stages.back();
    }

    // Finds the text only among records of level Error; the same words logged as a warning don't
    // count.
    bool Logged(const std::string& text)
    {
        return engine.log().Contains(text, Vorek::Platform::Engine::LogLevel::Error);
    }

    Vorek::Testing::TestEngine engine;
    Vorek::Testing::ScriptedRandom random;
    Vorek::Configs::ViewTemplates templates;
    std::shared_ptr<Vorek::Configs::VorekSequencesConfig> config;
    Vorek::Configs::BodyPartsConfig bodyParts;
    Vector3 nullPoint{7.0f, -3.0f, 0.0f};
    std::vector<std::string> nullPointAsked;
    // Last on purpose: the stages go first, while the configuration, the body parts and the list
    // their callback writes to still exist.
    std::vector<std::unique_ptr<Stage>> stages;
};

TEST_F(VorekSequences, TheFirstStartMakesTheStateWhichIsDrawnOnlyInItsRoom)
{
    Stage& stage = NewStage();
    stage.frame.Initialize();
    GameEntity& state = stage.state();
    EXPECT_TRUE(state.isSavableEntity());
    // The same 101 is the key under which the lookup entity below tracks the state, so the two
    // numbers must agree.
    EXPECT_EQ(state.unsavableId().Value, 101u);
    EXPECT_EQ(state.currentVorekRoom().Value, "Room1_1");
    EXPECT_EQ(state.tag().Value, "vorek");
    EXPECT_EQ(state.love().Value, 0.0f);
    EXPECT_EQ(state.shark().Value, 0.0f);
    EXPECT_TRUE(state.isLyricMood());
    EXPECT_FALSE(state.isAggroMood());
    EXPECT_TRUE(state.isInteractable());
    EXPECT_EQ(state.orderInLayer().Value, 0);
    // The clips take their order from these values: with a default of 0 the head gets 0 and the
    // hand 1.
    EXPECT_EQ(state.orderInLayer().DefaultValue, 0);
    EXPECT_EQ(state.sortingGroupMember().Order, 10);
    ASSERT_TRUE(state.hasPoolObjectSample());
    EXPECT_EQ(state.poolObjectSample().Value, templates.Find("VorekState"));
    // A new state has neither sequences nor sets, which is why being drawn at the end of this test
    // still yields no clip.
    EXPECT_FALSE(state.hasHeadSequence());
    EXPECT_FALSE(state.hasCurrentHeadsSet());
    EXPECT_FALSE(state.isDrawAnimation());

    const auto& lookups = ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId(*stage.contexts->game, 101);
    ASSERT_EQ(lookups.ToVector().size(), 1u);
    GameEntity& lookup = *lookups.ToVector().front();
    EXPECT_EQ(lookup.eventReactionLoockup().TrackableObjId, 101u);
    EXPECT_EQ(lookup.eventReactionLoockup().ComponentIndex, GameComponentsLookup::VorekState);
    EXPECT_TRUE(lookup.isSavableEntity());
    // The state and its lookup are the only entities; Initialize makes no clip.
    EXPECT_EQ(stage.contexts->game->count(), 2);

    stage.Frame();
    EXPECT_TRUE(state.hasView()); // the touchable view was loaded
    // Loading the view doesn't depend on being drawn: no room is shown yet, and the view is there
    // all the same.
    EXPECT_FALSE(state.isDrawAnimation());
    // Vorek is in Room1_1, so showing another room must not draw him.
    stage.ShowRoom("Room2_1");
    stage.Frame();
    EXPECT_FALSE(state.isDrawAnimation());
    stage.ShowRoom("Room1_1");
    stage.Frame();
    EXPECT_TRUE(state.isDrawAnimation());
    // Drawn without sequences: nothing to show yet.
    EXPECT_EQ(stage.SequenceEntities(), 0);
}

TEST_F(VorekSequences, TheViewEntitiesAreMadeSwappedWithTheirPlaceAndTintAndDestroyedWhenVorekLeaves)
{
    Stage& stage = Drawn();
    // Kept as pointers so that the swap below can be told from destroying the clip and making a
    // new one.
    GameEntity* head = stage.head();
    GameEntity* hand = stage.hand();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(stage.SequenceEntities(), 2);
    EXPECT_EQ(head->headSequenceViewData().Sequence, ::HeadSequence::Evil);
    EXPECT_TRUE(head->isVorekSequence());
    ExpectColor(head->color().Value, Color::white());
    ExpectColor(hand->color().Value, Color::white());
    // Placed by the room's record for Idle0.
    ExpectVector(hand->position().Value, {0.5f, -1.25f, 0.0f});
    ExpectVector(hand->scale().Value, {1.5f, 1.5f, 1.0f});
    ExpectVector(hand->rotation().Value, {0.0f, 0.0f, 10.0f});
    ExpectVector(head->position().Value, {0.0f, 2.0f, 0.0f});
    ExpectVector(head->scale().Value, Vector3::one());
    // The order of the state: the hand one step above the head, in sorting group 10.
    EXPECT_EQ(head->orderInLayer().DefaultValue, 0);
    EXPECT_EQ(hand->orderInLayer().DefaultValue, 1);
    EXPECT_EQ(hand->sortingGroupMember().Order, 10);
    // The views of the sequences were loaded.
    ASSERT_NE(Stage::ViewOf<HeadSequenceView>(head), nullptr);
    EXPECT_EQ(Stage::ViewOf<HeadSequenceView>(head)->headSequence, ::HeadSequence::Evil);
    EXPECT_EQ(Stage::ViewOf<HandSequenceView>(hand)->handsSequence, ::HandsSequence::Idle0);

    // A new clip starts white, so a grey that outlasts the swap proves that the colour was carried
    // over.
    head->ReplaceColor(grey);
    stage.state().ReplaceHeadSequence(::HeadSequence::Sad);
    stage.Frame();
    EXPECT_EQ(stage.head(), head); // the same entity, a new view
    EXPECT_EQ(head->headSequenceViewData().Sequence, ::HeadSequence::Sad);
    ASSERT_NE(Stage::ViewOf<HeadSequenceView>(head), nullptr);
    EXPECT_EQ(Stage::ViewOf<HeadSequenceView>(head)->headSequence, ::HeadSequence::Sad);
    // The request to change the view must be used up within the frame.
    EXPECT_FALSE(head->hasChangeView());
    // Still the head place of the Idle0 record, as a change of head alone doesn't move the clips.
    ExpectVector(head->position().Value, {0.0f, 2.0f, 0.0f});
    ExpectColor(head->color().Value, grey);
    EXPECT_EQ(head->orderInLayer().DefaultValue, 0);

    // The hand sequence removed: its clip goes, the head stays.
    stage.state().RemoveHandSequence();
    stage.Frame();
    EXPECT_EQ(stage.hand(), nullptr);
    EXPECT_EQ(stage.SequenceEntities(), 1);

    // Without a room of his own Vorek is neither drawn nor interactable. The head clip goes
    // although the state still has its head sequence.
    stage.state().RemoveCurrentVorekRoom();
    stage.Frame();
    EXPECT_FALSE(stage.state().isDrawAnimation());
    EXPECT_FALSE(stage.state().isInteractable());
    EXPECT_EQ(stage.head(), nullptr);
    EXPECT_EQ(stage.SequenceEntities(), 0);
}

// Being drawn needs a room state, and Vorek's room must be the one shown or the next room of a
// switch. Being interactable needs his room to be the one shown. So with Room2_1 shown and a
// switch into his Room1_1 he is drawn but can't be used yet, while on the way out of Room1_1 he is
// both.
TEST_F(VorekSequences, DrawAnimationAndInteractableFollowTheRoomsAndTheSwitch)
{
    struct Case {
        const char* what;
        std::optional<std::string> shown;  // the room state
        std::optional<std::string> vorek;  // CurrentVorekRoom
        std::optional<std::string> switchTo; // a switch's next room
        bool drawn;
        bool interactable;
    };
    const std::vector<Case> cases = {
        {"his room shown", "Room1_1", "Room1_1", {}, true, true},
        {"another room shown", "Room2_1", "Room1_1", {}, false, false},
        {"no room state", {}, "Room1_1", {}, false, false},
        {"no room of his own", "Room1_1", {}, {}, false, false},
        {"switching into his room", "Room2_1", "Room1_1", "Room1_1", true, false},
        {"switching out of his room", "Room1_1", "Room1_1", "Room2_1", true, true},
        {"switching into his room without a room state", {}, "Room1_1", "Room1_1", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A stage of its own for each case, so no room, switch or flag is left over from the one
        // before.
        Stage& stage = NewStage();
        stage.frame.Initialize();
        GameEntity& state = stage.state();
        if (test.shown) stage.ShowRoom(*test.shown);
        // Initialize has already put the state in Room1_1, so an empty value in the table means
        // taking that room away.
        if (test.vorek)
            state.ReplaceCurrentVorekRoom(*test.vorek);
        else
            state.RemoveCurrentVorekRoom();
        // The switch's previous room is the same in each case; only the next room varies.
        if (test.switchTo)
            stage.contexts->game->CreateEntity().AddSwitchToDirectionTransition(::SwitchDirection::Left, "Room2_1",
                                                                                 *test.switchTo, 0.0f, false);
        stage.Frame();
        EXPECT_EQ(state.isDrawAnimation(), test.drawn);
        EXPECT_EQ(state.isInteractable(), test.interactable);
    }
}

TEST_F(VorekSequences, ClipsArePlacedByRoomAndHandSequenceAndOrderedLikeTheState)
{
    Stage& stage = Drawn();
    GameEntity& head = *stage.head();
    GameEntity& hand = *stage.hand();

    // One record, chosen by room and hand sequence, places both clips, so changing the hand to Hi
    // moves the head too.
    stage.state().ReplaceHandSequence(::HandsSequence::Hi);
    stage.Frame();
    ExpectVector(hand.position().Value, {-0.75f, -1.0f, 0.0f});
    ExpectVector(hand.scale().Value, Vector3::one());
    ExpectVector(hand.rotation().Value, Vector3::zero());
    ExpectVector(head.position().Value, {0.25f, 2.5f, 0.0f});
    ExpectVector(head.rotation().Value, {0.0f, 0.0f, -5.0f});

    // The head sequence alone moves nothing.
    head.ReplacePosition({9.0f, 9.0f, 9.0f});
    stage.state().ReplaceHeadSequence(::HeadSequence::Sad);
    stage.Frame();
    ExpectVector(head.position().Value, {9.0f, 9.0f, 9.0f});
    // A hand sequence without a record in the room: the default placement.
    stage.state().ReplaceCurrentVorekRoom("Room2_1");
    // His room and the shown room change with no frame between them. A frame with only one changed
    // would stop the drawing and destroy the clips that head and hand refer to.
    stage.ShowRoom("Room2_1");
    stage.Frame();
    // Idle0 has a record in Room1_1 but not in Room2_1. Zero position and unit scale therefore
    // show that the room takes part in the lookup.
    stage.state().ReplaceHandSequence(::HandsSequence::Idle0);
    stage.Frame();
    ExpectVector(hand.position().Value, Vector3::zero());
    ExpectVector(hand.scale().Value, Vector3::one());
    ExpectVector(head.position().Value, Vector3::zero());

    // Both numbers reach the clips, but the hand's step of one is added to the default only: from
    // 5 and 3 the head gets 5 and 3, the hand 5 and 4.
    stage.state().ReplaceOrderInLayer(5, 3);
    stage.Frame();
    EXPECT_EQ(head.orderInLayer().Value, 5);
    EXPECT_EQ(head.orderInLayer().DefaultValue, 3);
    EXPECT_EQ(hand.orderInLayer().Value, 5);
    EXPECT_EQ(hand.orderInLayer().DefaultValue, 4);
    stage.state().ReplaceSortingGroupMember(4);
    stage.Frame();
    EXPECT_EQ(head.sortingGroupMember().Order, 4);
    EXPECT_EQ(hand.sortingGroupMember().Order, 4);
    // Taking the components off the state must take them off the clips as well, not leave the last
    // values behind.
    stage.state().RemoveOrderInLayer();
    stage.state().RemoveSortingGroupMember();
    stage.Frame();
    EXPECT_FALSE(head.hasOrderInLayer());
    EXPECT_FALSE(hand.hasOrderInLayer());
    EXPECT_FALSE(hand.hasSortingGroupMember());
}

TEST_F(VorekSequences, ASwitchIntoHisRoomOffsetsTheClipsByTheIncomingNullPoint)
{
    Stage& stage = Drawn();
    // Leaving first destroys the clips, so the switch below has to make new ones.
    stage.ShowRoom("Room2_1");
    stage.Frame();
    EXPECT_FALSE(stage.state().isDrawAnimation());
    EXPECT_EQ(stage.SequenceEntities(), 0);

    GameEntity& transition = stage.contexts->game->CreateEntity();
    // Room2_1 stays the shown room during the switch, so it is the next room, Room1_1, that gets
    // Vorek drawn.
    transition.AddSwitchToDirectionTransition(::SwitchDirection::Right, "Room2_1", "Room1_1", 0.0f, false);
    stage.Frame();
    // Drawn from the switch's start, the new clips at the incoming room's place at once.
    EXPECT_TRUE(stage.state().isDrawAnimation());
    ASSERT_NE(stage.head(), nullptr);
    ASSERT_TRUE(stage.head()->hasPositionDeltaModifier());
    // The offset is the callback's point, 7, -3, 0, unchanged and the same for both clips, so head
    // and hand keep their distance.
    ExpectVector(stage.head()->positionDeltaModifier().Delta, nullPoint);
    ExpectVector(stage.hand()->positionDeltaModifier().Delta, nullPoint);
    // Looks at the first request only, which leaves open whether the point is asked for once or
    // once per clip.
    EXPECT_EQ(nullPointAsked.front(), "Room2_1>Room1_1");
    // A clip that has its modifier keeps it; the null point is not asked again.
    const std::size_t asked = nullPointAsked.size();
    stage.Frame();
    EXPECT_EQ(nullPointAsked.size(), asked);

    // Arrived, and then a switch on into another room: the offsets go, Vorek is still drawn.
    stage.ShowRoom("Room1_1");
    stage.Frame();
    // Arriving alone doesn't remove the offset while the switch component is still there.
    ASSERT_TRUE(stage.head()->hasPositionDeltaModifier());
    // Turns the same switch towards a room that isn't Vorek's. Room1_1 is still shown, so the
    // clips live on and just lose their modifier.
    transition.ReplaceSwitchToDirectionTransition(::SwitchDirection::Right, "Room1_1", "Room3_1", 0.0f, false);
    stage.Frame();
    ASSERT_NE(stage.head(), nullptr);
    EXPECT_FALSE(stage.head()->hasPositionDeltaModifier());
    EXPECT_FALSE(stage.hand()->hasPositionDeltaModifier());
}

TEST_F(VorekSequences, WithoutANullPointTheSwitchAddsNoOffset)
{
    // Built by hand because NewStage passes the recording callback each time; here the null point
    // is left empty. The stage still goes into the shared list, which owns it.
    Stage& stage = *stages.emplace_back(std::make_unique<Stage>(*config, bodyParts, NextRoomNullPoint{}));
    stage.frame.Initialize();
    stage.ShowRoom("Room2_1");
    // Only a head sequence is given, so there is no hand clip to look at in this test.
    stage.state().AddHeadSequence(::HeadSequence::Evil);
    stage.contexts->game->CreateEntity().AddSwitchToDirectionTransition(::SwitchDirection::Up, "Room2_1", "Room1_1",
                                                                         0.0f, false);
    stage.Frame();
    // Checks a clip that already exists as well as a newly made one: the offset must not turn up a
    // frame later either.
    stage.Frame();
    ASSERT_NE(stage.head(), nullptr);
    EXPECT_FALSE(stage.head()->hasPositionDeltaModifier());
}

TEST_F(VorekSequences, ACompletedClipDrawsTheNextSequenceOfItsSet)
{
    // The draws here take a float for the chance and, only if that is not above the set's chance,
    // an integer as the index into the set's list.
    Stage& stage = Drawn();
    GameEntity& hand = *stage.hand();
    // The view's address tells whether the clip kept its view or was given another one of the same
    // kind.
    auto* const idleView = Stage::ViewOf<HandSequenceView>(&hand);

    // Chance 1: the draw picks the same hand; the clip stays but is placed again.
    hand.ReplacePosition({4.0f, 4.0f, 4.0f});
    hand.isCompleteSequence(true);
    // The top of the range: 1.0 is not above the chance 1, so the index is drawn, and 0 picks
    // Idle0 from Idle0, Hi.
    random.Floats({1.0f});
    random.Ints({0});
    stage.Frame();
    // Both scripted values must have been taken, which shows that a draw took place although the
    // hand stays the same.
    EXPECT_TRUE(random.exhausted());
    EXPECT_FALSE(hand.isCompleteSequence());
    EXPECT_EQ(stage.state().handSequence().Sequence, ::HandsSequence::Idle0);
    EXPECT_EQ(Stage::ViewOf<HandSequenceView>(&hand), idleView);
    // Back from 4, 4, 4 to the place of the Idle0 record: drawing the same hand counts as a change
    // for the placement.
    ExpectVector(hand.position().Value, {0.5f, -1.25f, 0.0f});

    hand.isCompleteSequence(true);
    random.Floats({0.4f});
    // Index 1 of Idle0, Hi is Hi, so this time the view changes too.
    random.Ints({1});
    stage.Frame();
    EXPECT_EQ(stage.state().handSequence().Sequence, ::HandsSequence::Hi);
    EXPECT_EQ(Stage::ViewOf<HandSequenceView>(&hand)->handsSequence, ::HandsSequence::Hi);

    // The head set changes with chance 0.25: a draw above keeps the head, within picks anew.
    GameEntity& head = *stage.head();
    head.isCompleteSequence(true);
    // 0.9 is above 0.25, so no index is drawn and no integer is scripted for it.
    random.Floats({0.9f});
    stage.Frame();
    EXPECT_TRUE(random.exhausted());
    EXPECT_FALSE(head.isCompleteSequence());
    EXPECT_EQ(stage.state().headSequence().Sequence, ::HeadSequence::Evil);
    head.isCompleteSequence(true);
    // The limit itself still counts as a change: 0.25 against 0.25 goes on to index 1, Sad.
    random.Floats({0.25f});
    random.Ints({1});
    stage.Frame();
    EXPECT_EQ(stage.state().headSequence().Sequence, ::HeadSequence::Sad);

    // Without a set the flag is cleared and the sequence kept.
    stage.state().RemoveCurrentHandsSet();
    hand.isCompleteSequence(true);
    // No random value is scripted for this frame, as without a set there is nothing to draw from.
    stage.Frame();
    EXPECT_FALSE(hand.isCompleteSequence());
    EXPECT_EQ(stage.state().handSequence().Sequence, ::HandsSequence::Hi);
}

TEST_F(VorekSequences, AHeadBoundTutorialPointerGreysVorekAndFollowsTheHead)
{
    Stage& stage = Drawn();
    GameEntity& head = *stage.head();
    GameEntity& hand = *stage.hand();
    GameEntity& pointer = stage.contexts->game->CreateEntity();
    pointer.AddPosition(Vector3::zero());
    pointer.AddRotation(Vector3::zero());
    // The flag and the TutorialPointer component together make this a pointer bound to the head.
    pointer.isBindToVorekHead(true);
    pointer.AddTutorialPointer(true, ::PointerType{}, ::ReactionSpeedType::None);
    stage.Frame();
    ExpectColor(head.color().Value, grey);
    ExpectColor(hand.color().Value, grey);
    // The pointer started at zero and has taken the head's place; it is also tied to the room
    // Vorek is in.
    ExpectVector(pointer.position().Value, {0.0f, 2.0f, 0.0f});
    EXPECT_EQ(pointer.bindToRoomState().Value, "Room1_1");
    EXPECT_TRUE(pointer.isInNeedView());
    EXPECT_FALSE(pointer.isRemovedView());

    // Moves the head directly, without a new sequence, to show that the pointer copies its
    // position and rotation and not the placement record.
    head.ReplacePosition({1.0f, 3.0f, 0.0f});
    head.ReplaceRotation({0.0f, 0.0f, 30.0f});
    stage.Frame();
    ExpectVector(pointer.position().Value, {1.0f, 3.0f, 0.0f});
    ExpectVector(pointer.rotation().Value, {0.0f, 0.0f, 30.0f});

    // Gone, the pointer leaves the grey behind; clips made later start white.
    pointer.Destroy();
    stage.Frame();
    stage.Frame();
    ExpectColor(head.color().Value, grey);
    ExpectColor(hand.color().Value, grey);
    // Showing another room destroys the clips, and coming back makes new ones. The head and hand
    // references are stale from here on, so the clip is fetched again.
    stage.ShowRoom("Room2_1");
    stage.Frame();
    stage.ShowRoom("Room1_1");
    stage.Frame();
    ASSERT_NE(stage.head(), nullptr);
    ExpectColor(stage.head()->color().Value, Color::white());
}

TEST_F(VorekSequences, APointerInAnotherRoomIsHiddenAndAPointerWithoutAHeadIsOnlyShownOrHidden)
{
    Stage& stage = NewStage();
    stage.frame.Initialize();
    // Vorek starts in Room1_1, so the pointer belongs to a room that isn't shown. He has no
    // sequences either, hence no head to follow.
    stage.ShowRoom("Room2_1");
    GameEntity& pointer = stage.contexts->game->CreateEntity();
    pointer.isBindToVorekHead(true);
    pointer.AddTutorialPointer(true, ::PointerType{}, ::ReactionSpeedType::None);
    // RemovedView lasts until the end of the frame: look before the cleanup.
    stage.frame.Execute();
    EXPECT_FALSE(pointer.isInNeedView());
    EXPECT_TRUE(pointer.isRemovedView());
    // With no head to copy from, the pointer must not be given a position or a room.
    EXPECT_FALSE(pointer.hasPosition());
    EXPECT_FALSE(pointer.hasBindToRoomState());
    // Ends by hand the frame that was begun with Execute.
    stage.frame.Cleanup();
}

TEST_F(VorekSequences, WhatTheConfigurationLacksIsLoggedAndVorekStaysAsHeWas)
{
    Stage& stage = Drawn();
    GameEntity& head = *stage.head();
    GameEntity& hand = *stage.hand();
    auto* const evil = Stage::ViewOf<HeadSequenceView>(&head);

    // The state takes the new sequence, but the clip can't follow: it keeps both its data and its
    // view from Evil.
    stage.state().ReplaceHeadSequence(::HeadSequence::Cry);
    stage.Frame();
    EXPECT_TRUE(Logged("Vorek sequences: no view for head sequence Cry"));
    EXPECT_EQ(head.headSequenceViewData().Sequence, ::HeadSequence::Evil);
    EXPECT_EQ(Stage::ViewOf<HeadSequenceView>(&head), evil);

    stage.state().ReplaceHandSequence(::HandsSequence::Rock);
    stage.Frame();
    EXPECT_TRUE(Logged("Vorek sequences: no view for hand sequence Rock"));
    EXPECT_EQ(hand.handSequenceViewData().Sequence, ::HandsSequence::Idle0);
    // Puts the state back in line with the clip, which never left Idle0.
    stage.state().ReplaceHandSequence(::HandsSequence::Idle0);
    stage.Frame();

    // The state may name a set that the configuration doesn't have; it is looked up when a clip
    // completes.
    stage.state().ReplaceCurrentHeadsSet("Wild");
    head.isCompleteSequence(true);
    stage.Frame();
    EXPECT_TRUE(Logged("Vorek sequences: no animation set Wild"));
    EXPECT_FALSE(head.isCompleteSequence());
    // The sequence kept is the state's own, Cry, and not the Evil that the clip still shows.
    EXPECT_EQ(stage.state().headSequence().Sequence, ::HeadSequence::Cry);

    // Vorek and the camera move on together to a room without placements.
    hand.ReplacePosition({6.0f, 6.0f, 6.0f});
    stage.state().ReplaceCurrentVorekRoom("Room9");
    stage.ShowRoom("Room9");
    stage.Frame();
    // The clip must have come through the change of room, because the hand reference is used again
    // below.
    ASSERT_EQ(stage.hand(), &hand);
    stage.state().ReplaceHandSequence(::HandsSequence::Hi);
    stage.Frame();
    EXPECT_TRUE(Logged("Vorek sequences: no placement for room Room9"));
    // An unknown room leaves the clip where it was. That differs from a listed room without a
    // record, which moves it to the default place.
    ExpectVector(hand.position().Value, {6.0f, 6.0f, 6.0f});
    // A sequence first drawn without a view makes no clip entity.
    stage.state().RemoveHeadSequence();
    // Lets the old head clip be destroyed first, so that the next sequence has to start without
    // one.
    stage.Frame();
    stage.state().AddHeadSequence(::HeadSequence::Cry);
    stage.Frame();
    EXPECT_EQ(stage.head(), nullptr);
}

TEST_F(VorekSequences, ARestartFromTheSaveKeepsTheStateAndMakesOnlyTheViewSample)
{
    // Shared by both stages: the first writes its contexts under a name and the second reads them
    // back under the same name.
    Vorek::Services::SaveLoadService::SaveLoadService saves;
    {
        Stage& first = Drawn();
        GameEntity& state = first.state();
        // Values that differ from those of a fresh state, whose love and shark are 0 and whose
        // mood is lyric, so a state made anew can't pass for a restored one.
        state.ReplaceLove(3.5f);
        state.ReplaceShark(-2.25f);
        ::MoodExtentions::SetMood(state, ::VorekMood::Aggro);
        state.ReplaceHeadSequence(::HeadSequence::Sad);
        state.ReplaceHandSequence(::HandsSequence::Hi);
        state.ReplaceCurrentHandsSet("Still");
        state.AddVorekChoreaCondition(2, 5);
        first.Frame();
        saves.SaveState(*first.contexts, "MainState");
        // The save has to be written in full before the second stage loads it.
        saves.WaitUntilWritten();
    }

    // The systems exist before the state is loaded, as in the game.
    Stage& second = NewStage();
    saves.LoadState(*second.contexts, "MainState");
    // Counted between loading and Initialize. A first start adds a state and a lookup there; after
    // a load the count must not move.
    const int restored = second.contexts->game->count();
    second.frame.Initialize();
    EXPECT_EQ(second.contexts->game->count(), restored);
    GameEntity& state = second.state();
    EXPECT_EQ(state.unsavableId().Value, 101u);
    // No new identifier was requested, so the 101 comes from the save.
    EXPECT_EQ(second.identifiers->kinds.size(), 0u);
    EXPECT_EQ(state.currentVorekRoom().Value, "Room1_1");
    EXPECT_EQ(state.love().Value, 3.5f);
    EXPECT_EQ(state.shark().Value, -2.25f);
    EXPECT_TRUE(state.isAggroMood());
    EXPECT_FALSE(state.isLyricMood());
    EXPECT_EQ(state.currentHeadsSet().ConfigName, "Calm");
    EXPECT_EQ(state.currentHandsSet().ConfigName, "Still");
    EXPECT_EQ(state.headSequence().Sequence, ::HeadSequence::Sad);
    EXPECT_EQ(state.handSequence().Sequence, ::HandsSequence::Hi);
    EXPECT_EQ(state.vorekChoreaCondition().CurrentActions, 2);
    EXPECT_EQ(state.vorekChoreaCondition().ChoreaCountActions, 5);
    EXPECT_TRUE(state.isDrawAnimation());
    EXPECT_TRUE(state.isInteractable());
    EXPECT_EQ(state.tag().Value, "vorek");
    // The sample has to be back after the restart, or the state would have no view to load in the
    // first frame.
    ASSERT_TRUE(state.hasPoolObjectSample());
    EXPECT_EQ(ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId(*second.contexts->game, 101)
                  .ToVector()
                  .size(),
              1u);
    // Clips don't come back from the save; they are made again from the sequences held by the
    // state.
    EXPECT_EQ(second.SequenceEntities(), 0);

    // The first frame makes, places and orders the clips from the restored state.
    second.Frame();
    ASSERT_NE(second.head(), nullptr);
    ASSERT_NE(second.hand(), nullptr);
    EXPECT_EQ(second.head()->headSequenceViewData().Sequence, ::HeadSequence::Sad);
    // The place of the Hi record for Room1_1, found from the restored room and hand sequence
    // alone.
    ExpectVector(second.hand()->position().Value, {-0.75f, -1.0f, 0.0f});
    ExpectVector(second.head()->position().Value, {0.25f, 2.5f, 0.0f});
    EXPECT_EQ(second.hand()->orderInLayer().DefaultValue, 1);
    EXPECT_EQ(second.hand()->sortingGroupMember().Order, 10);
    EXPECT_TRUE(state.hasView());
}

} // namespace
