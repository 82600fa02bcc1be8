#include "Animations/Sequences/ChangePupilsPositionSystem.h"
#include "support/SourcePaths.h"
#include "Animations/Sequences/ClipCollider.h"
#include "Animations/Sequences/ClipColliders.h"
#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadPupiliedSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Animations/Sequences/PupilObservers/PupilObserver.h"
#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"
#include "Animations/Sequences/VorekInitializeSystem.h"
#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Calculations/CalculationsMatcher.h"
#include "Configs/Configs.h"
#include "Contexts/ContextsExtensions.h"
#include "Events/GameEventSystems.h"
#include "Game/GameMatcher.h"
#include "Input/InputMatcher.h"
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Scenes.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/PostGameEventSystems/PostGameEventSystems.h"
#include "Views/ViewsRoot.h"
#include "Views/VorekStateInputEventObjectView.h"
#include "support/ContentLoading.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/TouchWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Animations::Sequences {
namespace {

namespace fs = std::filesystem;
using Platform::Engine::Objects;
using Platform::Engine::SceneObject;
using Platform::Engine::SharedPart;
using Platform::Engine::Vector3;

constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

template <class View>
View* ViewOf(GameEntity* entity)
{
    if (entity == nullptr || !entity->hasPoolObject()) return nullptr;
    return dynamic_cast<View*>(entity->poolObject().Value.get());
}

// The sample content on screen: the touch world (engine, contexts, camera, event
// system, InputFeature and ReactionsFeature), the game's pool with its injection, and
// the main list's entries around Vorek in their order. The objects of the engine's
// store (the pooled views with their clips, colliders and pupils) are started and
// stepped by a scene loop after the main list, as the game's loop steps them after
// its scene's behaviours.
class Stage {
public:
    Stage()
    {
        engine().random().SetSource(&random);
        // As the game's installer injects the pool's new objects: the shared contexts
        // go to the pupilied heads.
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([this](SceneObject& object) {
            std::vector<HeadPupiliedSequenceView*> views;
            object.GetPartsInChildren(views, true);
            for (auto* view : views) view->Inject(contexts());
        }));
        contexts().services->ReplacePool(SharedPart<IPoolManager>(pool));
        contexts().services->ReplaceConfigsService(content.configs);

        const Configs::Configs& configs = *content.configs;
        main.Add<VorekInitializeSystem>(contexts(), *configs.BodyPartsConfig, *configs.ReactionsLogicConfig);
        main.Add<VorekSequencesFeature>(contexts(), *configs.VorekSequencesConfig, *configs.RoomsConfig);
        main.Add<Systems::LoadViewSystem>(*contexts().game, *contexts().services, viewsRoot);
        main.Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*contexts().game, *contexts().services);
        main.Add<Systems::AnimationSystems::ChangeViewSystem>(contexts(), viewsRoot);
        main.Add<ChangePupilsPositionSystem>(contexts());
        main.Add<Systems::CleanupSystems>(contexts());
        main.Add<GameEventSystems>(contexts());
        main.Add<Systems::PostGameEventSystems::PostGameEventSystems>(contexts());
    }
    ~Stage() { engine().random().SetSource(nullptr); }

    ::Contexts& contexts() { return world.contexts(); }
    Platform::Engine::Engine& engine() { return world.frames.engine(); }

    // One frame: the touches and the input features, the main list, the cleanups,
    // then the store's behaviours (new ones start, clips advance by the frame time).
    void BeginFrame(float seconds = Testing::TouchWorld::kFrame)
    {
        seconds_ = seconds;
        world.BeginFrame(seconds);
        main.Execute();
    }
    void EndFrame()
    {
        world.EndFrame();
        main.Cleanup();
        scenes.Frame(seconds_);
    }
    void Frame(float seconds = Testing::TouchWorld::kFrame)
    {
        BeginFrame(seconds);
        EndFrame();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The room the rooms feature will show; until it comes, the test sets it.
    void ShowRoom(const std::string& room)
    {
        GameEntity& roomState = contexts().game->CreateEntity();
        roomState.AddRoomState(room, ::RoomsType::Black);
        roomState.isSavableEntity(true);
    }
    // As the story's start does.
    void GiveSet(const std::string& set)
    {
        SetVorekAnimationsSetAction(set).ExecuteCommand(contexts(), contexts().logicConfig->CreateEntity());
    }

    GameEntity& state() { return *contexts().game->vorekStateEntity(); }
    GameEntity* head()
    {
        return ContextsExtensions::GetEntityWithHeadSequenceViewData(*contexts().game, state().unsavableId().Value);
    }
    GameEntity* hand()
    {
        return ContextsExtensions::GetEntityWithHandSequenceViewData(*contexts().game, state().unsavableId().Value);
    }
    int PupilEntities() { return contexts().calculations->GetGroup(CalculationsMatcher::PupilObserver()).count(); }

    Testing::TouchWorld world;
    Configs::LoadedContent content = Testing::LoadContent(VorekTest::SampleContentDir());
    Testing::ScriptedRandom random;
    PoolManager& pool = Objects().Create("PoolManager").AddPart<PoolManager>();
    Views::ViewsRoot& viewsRoot = Objects().Create("ViewsRoot").AddPart<Views::ViewsRoot>();
    Platform::Engine::SceneManager scenes;
    Platform::Ecs::Systems main;

private:
    float seconds_ = 0.0f;
};

// Vorek's first draw of the Calm set: head Neutral01 (the first of the set), hand
// Idle1 (the second), in Room1_1.
void DrawCalm(Stage& stage, int head, int hand)
{
    stage.main.Initialize();
    stage.ShowRoom("Room1_1");
    stage.random.Ints({head, hand});
    stage.GiveSet("Calm");
    ASSERT_TRUE(stage.random.exhausted());
    stage.Frame();
}

// The pupil lies on the segment from its centre to the target, moved off the centre
// towards the target (onto the spline around the centre).
void ExpectLooksAt(const PupilObserver& observer, const Vector3& target, const std::string& what)
{
    const Vector3 centre = observer.center->position();
    const Vector3 pupil = observer.pupil->position();
    ExpectNear(observer.target->position(), target, what + ": the target");
    ExpectNear(pupil, PupilObserver::NearestOnSegment(centre, target, pupil), what + ": on the segment");
    const Vector3 moved = pupil - centre;
    EXPECT_GT(Vector3::Dot(moved, target - centre), 0.0f) << what << ": towards the target";
    EXPECT_GT(moved.magnitude(), 0.05f) << what;
    EXPECT_LT(moved.magnitude(), 0.2f) << what << ": no farther than the eye's spline";
}

TEST(VorekOnScreen, TheCalmSetIsDrawnPlacedAndPlayedInHisRoom)
{
    Stage stage;
    DrawCalm(stage, 0, 1);
    if (::testing::Test::HasFatalFailure()) return;
    GameEntity& state = stage.state();
    EXPECT_EQ(state.currentHeadsSet().ConfigName, "Calm");
    EXPECT_EQ(state.currentHandsSet().ConfigName, "Calm");
    EXPECT_TRUE(state.isDrawAnimation());
    ASSERT_TRUE(state.hasView());

    GameEntity* head = stage.head();
    GameEntity* hand = stage.hand();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(head->headSequenceViewData().Sequence, ::HeadSequence::Neutral01);
    EXPECT_EQ(hand->handSequenceViewData().Sequence, ::HandsSequence::Idle1);
    // Placed by Room1_1's record for Idle1, the entities and their view objects.
    ExpectNear(hand->position().Value, {-0.9f, -0.6f, 0.0f}, "hand entity");
    ExpectNear(head->position().Value, {0.05f, 0.5f, 0.0f}, "head entity");
    EXPECT_EQ(hand->scale().Value, Vector3::one());
    EXPECT_EQ(head->rotation().Value, Vector3::zero());

    auto* headView = ViewOf<HeadSequenceView>(head);
    auto* handView = ViewOf<HandSequenceView>(hand);
    ASSERT_NE(headView, nullptr);
    ASSERT_NE(handView, nullptr);
    EXPECT_EQ(headView->controller->clip->clipName, "HeadNeutral01");
    EXPECT_EQ(handView->controller->clip->clipName, "HandIdle1");
    ExpectNear(headView->transform().position(), {0.05f, 0.5f, 0.0f}, "head view");
    ExpectNear(handView->transform().position(), {-0.9f, -0.6f, 0.0f}, "hand view");
    EXPECT_TRUE(headView->sceneObject().activeInHierarchy());

    // The clips play by frame time (12 frames a second), and the colliders take their
    // recorded place of each frame: the head's rises at frame 6, the hand's turns at 8.
    const ClipCollider& headCollider = *headView->sceneObject().GetPart<ClipColliders>()->colliders.front();
    const ClipCollider& handCollider = *handView->sceneObject().GetPart<ClipColliders>()->colliders.front();
    EXPECT_TRUE(headView->controller->isPlaying());
    stage.Frames(31); // about 0.53 s: frame 6
    EXPECT_EQ(headView->controller->clip->currentFrame(), 6);
    EXPECT_EQ(handView->controller->clip->currentFrame(), 6);
    ExpectNear(headCollider.transform().position(), {0.05f, 0.55f, 0.0f}, "head collider, frame 6");
    ExpectNear(handCollider.transform().position(), {-0.9f, -0.6f, 0.0f}, "hand collider, frame 6");
    stage.Frames(10); // about 0.7 s: frame 8
    EXPECT_EQ(handView->controller->clip->currentFrame(), 8);
    ExpectNear(handCollider.transform().position(), {-0.9f, -0.56f, 0.0f}, "hand collider, frame 8");
    ExpectNear(handCollider.transform().localEulerAngles(), {0.0f, 0.0f, 4.0f}, "hand collider turned");
    ExpectNear(headCollider.transform().position(), {0.05f, 0.55f, 0.0f}, "head collider keeps frame 6");
    EXPECT_FALSE(head->isCompleteSequence());
}

TEST(VorekOnScreen, ATapOnHisClipLandsOnHisStateAndATapBesideTurnsHisEyesToTheFinger)
{
    Stage stage;
    DrawCalm(stage, 0, 1);
    if (::testing::Test::HasFatalFailure()) return;
    ::Contexts& contexts = stage.contexts();
    GameEntity& state = stage.state();
    GameEntity* head = stage.head();
    ASSERT_NE(head, nullptr);
    auto* stateView = state.view().Value->Transform().sceneObject().GetPart<Views::VorekStateInputEventObjectView>();
    ASSERT_NE(stateView, nullptr);
    stage.Frame(); // the new views start

    // The finger goes down at the world origin. The head's collider (1.6 x 1.8 about
    // (0.05, 0.5), its frames moving it 0.05 up or down) covers that point on every
    // frame of the clip, so the tap lands whatever frame the clip shows.
    stage.world.Load("tap.touches");
    int tappedFrames = 0;
    int aimedTouches = 0;
    bool downSeen = false;
    for (int frame = 0; frame < 30 && !stage.world.replayed(); ++frame) {
        stage.BeginFrame();
        for (InputEntity* touch : contexts.input->GetGroup(InputMatcher::EventObject()).GetEntities()) {
            // The state's view has no collider of its own: the touch reaches it through
            // the head's clip collider and sequence view, re-aimed at the state.
            EXPECT_EQ(touch->eventObject().Value.get(), stateView);
            ++aimedTouches;
        }
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::VorekSequence()).GetEntities()) {
            EXPECT_FALSE(entity->hasPointerDownEventId()) << "the clips themselves are never pointed";
            EXPECT_FALSE(entity->hasTapped());
        }
        if (!downSeen) {
            downSeen = true;
            EXPECT_TRUE(state.hasPointerDownEventId());
            EXPECT_FALSE(state.hasPointerUpEventId());
            EXPECT_FALSE(state.hasTapped());
        }
        if (state.hasTapped()) {
            ++tappedFrames;
            EXPECT_TRUE(state.hasPointerDownEventId());
            EXPECT_TRUE(state.hasPointerUpEventId());
        }
        // A finger on Vorek keeps his head; only his pupils would follow it.
        EXPECT_EQ(state.headSequence().Sequence, ::HeadSequence::Neutral01);
        stage.EndFrame();
    }
    EXPECT_TRUE(stage.world.replayed());
    EXPECT_EQ(tappedFrames, 1);
    EXPECT_GE(aimedTouches, 2) << "the down and the lift at least";
    EXPECT_FALSE(state.hasTapped());
    EXPECT_FALSE(state.hasPointerDownEventId());
    EXPECT_FALSE(state.hasPointerUpEventId());
    EXPECT_EQ(stage.PupilEntities(), 0);

    // The camera looks 3 units to the right: the same tap now falls beside Vorek, at
    // the world point (3, 0). He turns his head to the pupilied one, which looks there.
    stage.world.camera->transform().position({3.0f, 0.0f, -10.0f});
    stage.world.Load("tap.touches");
    stage.BeginFrame();
    EXPECT_FALSE(state.hasPointerDownEventId());
    EXPECT_EQ(state.headSequence().Sequence, ::HeadSequence::Neutral01Pupilied);
    EXPECT_EQ(stage.head(), head) << "the same entity shows the new clip";
    EXPECT_EQ(head->headSequenceViewData().Sequence, ::HeadSequence::Neutral01Pupilied);
    auto* pupilied = ViewOf<HeadPupiliedSequenceView>(head);
    ASSERT_NE(pupilied, nullptr);
    EXPECT_EQ(pupilied->controller->clip->clipName, "HeadNeutral01Pupilied");
    ExpectNear(pupilied->transform().position(), {0.05f, 0.5f, 0.0f}, "pupilied head");
    EXPECT_EQ(stage.PupilEntities(), 1);
    EXPECT_EQ(contexts.calculations->GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent()).count(), 0)
        << "the touch point was taken";
    const PupilsViewControl& control = *pupilied->pupilsView;
    ASSERT_EQ(control.observers.size(), 2u);
    // A new head shows its eyes where frame 0 of its clip records them.
    ExpectNear(control.observers[0]->center->position(), {-0.25f, 0.7f, 0.0f}, "left eye's centre");
    ExpectNear(control.observers[1]->center->position(), {0.35f, 0.7f, 0.0f}, "right eye's centre");
    stage.EndFrame();

    // The pupils keep looking at the finger through the tap's lift.
    const Vector3 finger{3.0f, 0.0f, 0.0f};
    for (int frame = 0; frame < 30 && !stage.world.replayed(); ++frame) stage.Frame();
    ASSERT_TRUE(stage.world.replayed());
    ASSERT_EQ(ViewOf<HeadPupiliedSequenceView>(head), pupilied) << "the lift keeps the head";
    ExpectLooksAt(*control.observers[0], finger, "left pupil");
    ExpectLooksAt(*control.observers[1], finger, "right pupil");
    EXPECT_LT(control.observers[0]->pupil->position().x, control.observers[1]->pupil->position().x);

    // The clip plays on: at frame 8 the eyes rise a little and the pupils look again.
    stage.Frames(45);
    ASSERT_EQ(ViewOf<HeadPupiliedSequenceView>(head), pupilied);
    EXPECT_GE(pupilied->controller->clip->currentFrame(), 8);
    EXPECT_LT(pupilied->controller->clip->currentFrame(), 16);
    ExpectNear(control.observers[0]->center->position(), {-0.25f, 0.71f, 0.0f}, "left eye at frame 8");
    ExpectLooksAt(*control.observers[0], finger, "left pupil at frame 8");
    ExpectLooksAt(*control.observers[1], finger, "right pupil at frame 8");
    // The pupilied head's collider follows its own clip.
    const ClipCollider& collider = *pupilied->sceneObject().GetPart<ClipColliders>()->colliders.front();
    EXPECT_EQ(collider.mainView, pupilied);
    ExpectNear(collider.transform().position(), {0.05f, 0.55f, 0.0f}, "pupilied head's collider, frame 6 on");
}

// The head turns to the pupilied one in the frame of the touch, and its new view is
// placed where his head stands before the frame's touch point reaches its pupils: they
// look at the finger in that very frame, just where they look on the next frame with
// the finger held still.
TEST(VorekOnScreen, OnTheFrameOfTheTouchThePupilsOfTheNewHeadAlreadyLookAtTheFinger)
{
    Stage stage;
    DrawCalm(stage, 0, 1);
    if (::testing::Test::HasFatalFailure()) return;
    stage.Frame(); // the new views start
    GameEntity* head = stage.head();
    ASSERT_NE(head, nullptr);

    // The tap falls beside Vorek, at the world point (3, 0).
    const Vector3 finger{3.0f, 0.0f, 0.0f};
    stage.world.camera->transform().position({3.0f, 0.0f, -10.0f});
    stage.world.Load("tap.touches");
    stage.BeginFrame();
    auto* pupilied = ViewOf<HeadPupiliedSequenceView>(head);
    ASSERT_NE(pupilied, nullptr) << "the touch turns the head";
    const PupilsViewControl& control = *pupilied->pupilsView;
    ASSERT_EQ(control.observers.size(), 2u);
    std::vector<Vector3> turned;
    for (const PupilObserver* observer : control.observers) {
        ExpectLooksAt(*observer, finger, "in the frame of the turn");
        turned.push_back(observer->pupil->position());
    }
    stage.EndFrame();

    // The finger stays down where it was: the next frame hands the pupils its point again.
    stage.contexts().calculations->CreateEntity().AddUpdatePupilsPositionEvent(finger);
    stage.BeginFrame();
    ASSERT_EQ(ViewOf<HeadPupiliedSequenceView>(head), pupilied);
    ASSERT_LT(pupilied->controller->clip->currentFrame(), 8) << "the clip still shows the eyes of frame 0";
    for (std::size_t i = 0; i < turned.size(); ++i)
        ExpectNear(control.observers[i]->pupil->position(), turned[i], "pupil " + std::to_string(i) + ", next frame");
    stage.EndFrame();
}

TEST(VorekOnScreen, ARestartFromTheSaveMakesHisViewsAgain)
{
    const fs::path kept = Testing::FreshTempFolder("vorek-on-screen-save");
    {
        Stage first;
        DrawCalm(first, 1, 0); // Neutral01Pupilied and Idle0
        if (::testing::Test::HasFatalFailure()) return;
        first.Frames(3);
        ASSERT_NE(ViewOf<HeadPupiliedSequenceView>(first.head()), nullptr);
        Services::SaveLoadService::SaveLoadService saves;
        saves.SaveState(first.contexts(), "MainState");
        saves.WaitUntilWritten();
        fs::copy(first.engine().persistentDataPath() / "saves", kept / "saves", fs::copy_options::recursive);
    }

    Stage second;
    fs::copy(kept / "saves", second.engine().persistentDataPath() / "saves",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(kept);
    Services::SaveLoadService::SaveLoadService saves;
    saves.LoadState(second.contexts(), "MainState");
    const int restored = second.contexts().game->count();
    second.main.Initialize();
    EXPECT_EQ(second.contexts().game->count(), restored) << "the state comes from the save";
    GameEntity& state = second.state();
    EXPECT_EQ(state.currentHeadsSet().ConfigName, "Calm");
    EXPECT_EQ(state.headSequence().Sequence, ::HeadSequence::Neutral01Pupilied);
    EXPECT_EQ(state.handSequence().Sequence, ::HandsSequence::Idle0);
    EXPECT_EQ(second.head(), nullptr) << "the clips are not saved";
    EXPECT_EQ(second.PupilEntities(), 0);

    second.Frame();
    ASSERT_TRUE(state.hasView());
    GameEntity* head = second.head();
    GameEntity* hand = second.hand();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(hand, nullptr);
    auto* pupilied = ViewOf<HeadPupiliedSequenceView>(head);
    auto* handView = ViewOf<HandSequenceView>(hand);
    ASSERT_NE(pupilied, nullptr);
    ASSERT_NE(handView, nullptr);
    EXPECT_EQ(handView->controller->clip->clipName, "HandIdle0");
    ExpectNear(handView->transform().position(), {0.9f, -0.7f, 0.0f}, "hand view, Idle0's place");
    ExpectNear(pupilied->transform().position(), {0.0f, 0.5f, 0.0f}, "head view, Idle0's place");
    EXPECT_EQ(second.PupilEntities(), 1) << "the pupils of the new head are registered";
    EXPECT_TRUE(pupilied->controller->isPlaying());
}

} // namespace
} // namespace Vorek::Animations::Sequences
