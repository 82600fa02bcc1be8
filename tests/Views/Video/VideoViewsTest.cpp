/*
 * Checks how video players, choreas, face flashes and the camera background start, hold or release
 * the game, and end. A test creates an entity, steps the rig until the view is loaded, drives the
 * player or the permission by hand, and then counts frames until the entity is gone. The entity's
 * id is copied beforehand, because the recorded VideoComplete events are looked up by it after the
 * entity's end. One test covers the drawing of random faces on the configuration alone, without
 * the rig.
 */
#include "Views/Video/VideoRig.h"

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/DeviceCamera/DeviceCamera.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RawImage.h"
#include "Platform/Video/VideoPlayer.h"
#include "Views/Video/CameraWebView.h"
#include "Views/Video/ChoreaVideo.h"
#include "Views/Video/FaceFlashSequence.h"
#include "Views/Video/FaceFlashView.h"
#include "Views/Video/PortalTransitionVideoBehaviour.h"
#include "Views/Video/VideoPlayerWithUIBlockBehaviour.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace VideoTesting;
using Vorek::Platform::DeviceCamera::CameraPermission;
using Vorek::Platform::DeviceCamera::WebCamTexture;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Video::VideoPlayer;

// Shared by the video tests and, through CameraBackground, by the camera tests. gtest builds a new
// fixture for each test, so entities, records and pool counts start afresh.
class VideoViews : public ::testing::Test {
protected:
    // Frames until the entity is gone, at most `limit`; how many it took.
    int FramesUntilGone(GameEntity& entity, int limit = 200)
    {
        const auto index = entity.creationIndex();
        for (int i = 1; i <= limit; ++i) {
            rig.Frame();
            if (!rig.Alive(entity, index)) return i;
        }
        // The limit was reached with the entity still alive. The value is negative so that a check
        // for more than 0 fails in that case.
        return -1;
    }
    // The level must match exactly, while the text may be a fragment of the record, so callers can
    // leave out the rest of the message.
    bool Logged(const std::string& part, LogLevel level)
    {
        for (const auto& record : rig.world.log().records())
            if (record.level == level && record.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Sounds are found by their parent's id rather than through the entity, so a search still
    // works after the parent has been destroyed.
    std::vector<GameEntity*> SoundsOf(std::uint64_t id)
    {
        std::vector<GameEntity*> found;
        for (GameEntity* sound : ContextsExtensions::GetEntitiesWithUnsavableParentId(*rig.world.contexts.game, id))
            found.push_back(sound);
        return found;
    }

    VideoRig rig;
};

TEST_F(VideoViews, ABlockingVideoHoldsTheGameUntilItsEndThenTellsTheStoryOnceAndGoes)
{
    GameEntity& video = rig.AddVideo("StoryVideo");
    rig.Frame();
    auto* view = VideoRig::ViewOf<VideoPlayerWithUIBlockBehaviour>(video);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(rig.gameBlocked());
    EXPECT_EQ(view->player->playCount(), 1);
    EXPECT_EQ(view->player->clipName(), "Intro");
    rig.Frames(3);
    EXPECT_TRUE(rig.gameBlocked()) << "nothing ends until the player says so";

    // Neither call needs a frame: the view reacts inside the player's callback, which is why the
    // block is already lifted at the next check.
    view->player->CompletePreparation();
    view->player->ReachLoopPoint();
    EXPECT_FALSE(rig.gameBlocked());
    ASSERT_TRUE(video.hasUnsavableId());
    const std::uint64_t id = video.unsavableId().Value;
    EXPECT_GT(FramesUntilGone(video), 0);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
    // The view has gone back to the pool instead of being destroyed, so the pointer can still be
    // used here to ask for its group.
    EXPECT_EQ(rig.pool.IdleCount(typeid(VideoPlayerWithUIBlockBehaviour), view->PoolGroupId()), 1);
}

// A player that fails must not leave the game blocked: both blocking kinds end as at
// the clip's end, with the clip named in the log.
TEST_F(VideoViews, APlayerErrorEndsTheVideoAsItsEndWouldAndNamesTheClip)
{
    struct Case {
        const char* name;
        const char* clip;
    };
    for (const Case& c : {Case{"StoryVideo", "Intro"}, Case{"PortalVideo", "Portal"}}) {
        SCOPED_TRACE(c.name);
        GameEntity& video = rig.AddVideo(c.name);
        rig.Frame();
        ASSERT_TRUE(video.hasPoolObject());
        // The pool object may not give its player directly. The fallback then looks for one on the
        // scene object that carries the view.
        auto* player = video.poolObject().Value->PoolObject<VideoPlayer>();
        if (player == nullptr)
            player = dynamic_cast<Vorek::Platform::Engine::ScenePart*>(video.poolObject().Value.get())
                         ->sceneObject()
                         .GetPart<VideoPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(rig.gameBlocked());

        // Fails a player that was never prepared, so the view has to end without having seen its
        // clip start.
        player->Fail("no decoder");
        EXPECT_TRUE(Logged(std::string("the video '") + c.clip + "' failed (no decoder)", LogLevel::Error));
        ASSERT_TRUE(video.hasUnsavableId());
        const std::uint64_t id = video.unsavableId().Value;
        EXPECT_GT(FramesUntilGone(video), 0);
        // The block is checked after 12 more frames, 0.6 s, which also accepts one lifted a little
        // after the entity has gone. It must be off before the next case, which shares this rig.
        // The same frames would reveal a second completion event.
        rig.Frames(12);
        EXPECT_FALSE(rig.gameBlocked());
        EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
    }
}

TEST_F(VideoViews, APortalVideoLogsItsPlayAndZoomsTheCameraOutOnceStarted)
{
    GameEntity& camera = rig.world.contexts.game->CreateEntity();
    camera.isMainCamera(true);
    // Starts at size 2 with limits 0 and 6, so the 6 expected below can be told from both the
    // start value and the lower limit.
    camera.AddCameraOrthographicSize(2.0f);
    camera.AddCameraZoomLimit(0.0f, 6.0f);
    GameEntity& video = rig.AddVideo("PortalVideo");
    rig.Frame();
    auto* view = VideoRig::ViewOf<PortalTransitionVideoBehaviour>(video);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Logged("!!!!!!!!!!!!!!!!!!!!!!! Play", LogLevel::Info));
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 2.0f);
    // The zoom hangs on the end of preparation, not on the view's loading: the size is still 2
    // just before this call and 6 right after it, with no frame between.
    view->player->CompletePreparation();
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 6.0f);
    view->player->ReachLoopPoint();
    const std::uint64_t id = video.unsavableId().Value;
    EXPECT_GT(FramesUntilGone(video), 0);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
}

TEST_F(VideoViews, AChoreaPreparedLateScreamsThenAndEndsItsPlayTimeAfter)
{
    GameEntity& chorea = rig.world.contexts.game->CreateEntity();
    chorea.AddChoreaVideo(1.0f);
    // Gives the entity its id up front, so that sounds and events can be looked up by it from the
    // start.
    Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(chorea, *rig.world.contexts.services);
    rig.Frame();
    auto* view = VideoRig::ViewOf<ChoreaVideo>(chorea);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(chorea.hasChoreaVideoViewData());
    EXPECT_FALSE(chorea.choreaVideoViewData().IsPreparationsComplete);
    EXPECT_FALSE(view->spriteRenderer->enabled);
    // A looping clip does not end by itself, so the play time decides when the chorea goes; no
    // loop point is reported in this test.
    EXPECT_TRUE(view->player->isLooping);

    // Half a second stays well inside the 2 s after which an unprepared chorea gives up, as the
    // next test shows.
    rig.Frames(10); // 0.5 s
    const std::uint64_t id = chorea.unsavableId().Value;
    EXPECT_TRUE(SoundsOf(id).empty());
    EXPECT_FLOAT_EQ(chorea.choreaVideo().PlayTime, 1.0f) << "the play time waits for the clip";
    view->player->CompletePreparation();
    EXPECT_TRUE(view->spriteRenderer->enabled);
    EXPECT_FALSE(view->isWaiting());
    // The scream is made by the systems, so it takes one frame after the preparation to appear.
    rig.Frame();
    ASSERT_EQ(SoundsOf(id).size(), 1u);
    EXPECT_EQ(SoundsOf(id).front()->audioSound().Path, "event:/Screamers/Chorea_Screamer");

    const int frames = FramesUntilGone(chorea);
    // 1 s of play time at 0.05 s a frame, then the two commands' frame.
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 22);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
}

TEST_F(VideoViews, AChoreaNeverPreparedEndsSilentTwoSecondsAfterBinding)
{
    GameEntity& chorea = rig.world.contexts.game->CreateEntity();
    chorea.AddChoreaVideo(5.0f);
    rig.Frame();
    auto* view = VideoRig::ViewOf<ChoreaVideo>(chorea);
    ASSERT_NE(view, nullptr);
    const std::uint64_t id = Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(chorea, *rig.world.contexts.services);
    const int frames = FramesUntilGone(chorea);
    // 2 / 0.05 gives 40 frames, with some room for the binding frame and the clean-up. The play
    // time of 5 s would take 100, so the range shows that it was the wait that ended the chorea.
    EXPECT_GE(frames, 39);
    EXPECT_LE(frames, 43);
    EXPECT_FALSE(view->spriteRenderer->enabled);
    EXPECT_TRUE(SoundsOf(id).empty());
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
}

TEST_F(VideoViews, AChoreaWithoutClipsLogsItsTemplateAndEndsAtOnce)
{
    // Has to happen before the frame that makes the view, since the configuration names the
    // template to use. Find returns a more general pointer, so it is cast to the chorea type. The
    // rig reads a new configuration for each test, which confines the change to this one.
    rig.world.configs.FaceFlashesConfig->ChoreaView =
        std::dynamic_pointer_cast<ChoreaVideo>(rig.templates.Find("NoClipsChorea"));
    GameEntity& chorea = rig.world.contexts.game->CreateEntity();
    chorea.AddChoreaVideo(5.0f);
    Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(chorea, *rig.world.contexts.services);
    rig.Frame();
    EXPECT_TRUE(Logged("ChoreaVideo 'NoClipsChorea': it has no clips", LogLevel::Error));
    const std::uint64_t id = chorea.unsavableId().Value;
    EXPECT_LE(FramesUntilGone(chorea), 3);
    EXPECT_TRUE(SoundsOf(id).empty());
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
}

// The flash is set up with 2 s of delay, 5 s of showing, three layers and a swap interval of 1 s.
// One loop gathers the frame it appears, the number of swaps, the sound distances and the frame it
// ends, and the checks follow.
TEST_F(VideoViews, AFaceFlashWaitsItsDelaySwapsAtItsIntervalAndEndsOnceAfterItsTime)
{
    GameEntity& flash = rig.world.contexts.game->CreateEntity();
    flash.AddFaceFlash(2.0f, false);
    flash.AddFaceFlashSequence(5.0f, 3, 1.0f, 1.0f, false);
    flash.AddOrderInLayer(2000, 0);
    int shownAt = -1;
    int swaps = 0;
    float lastUntilSwap = 1.0f;
    std::set<::FaceFlashType> distances;
    const auto index = flash.creationIndex();
    int endedAt = -1;
    for (int frame = 1; frame <= 200 && endedAt < 0; ++frame) {
        rig.Frame();
        // Checked before the components are read, because a destroyed entity no longer has them.
        if (!rig.Alive(flash, index)) {
            endedAt = frame;
            break;
        }
        auto* view = VideoRig::ViewOf<FaceFlashView>(flash);
        // During the delay there is no view yet, so these frames count towards shownAt and nothing
        // else.
        if (view == nullptr) continue;
        if (shownAt < 0) {
            shownAt = frame;
            EXPECT_EQ(view->sequences.size(), 2u) << "three layers of two faces show both";
            for (FaceFlashSequence* face : view->sequences) {
                EXPECT_TRUE(face->clipController->isPlaying());
                EXPECT_EQ(face->SortingOrder(), 2000);
            }
        }
        const float untilSwap = flash.faceFlashSequence().LayersChangeTimeCurrent;
        // The countdown falls from frame to frame and jumps up when the faces are swapped, so a
        // rise marks one swap.
        if (untilSwap > lastUntilSwap) ++swaps;
        lastUntilSwap = untilSwap;
        for (GameEntity* sound : SoundsOf(flash.unsavableId().Value))
            if (sound->hasFaceFlashSound()) distances.insert(sound->faceFlashSound().FlashType);
    }
    // 2 s of delay at 0.05 s a frame.
    EXPECT_GE(shownAt, 40);
    EXPECT_LE(shownAt, 43);
    // With 1 s between swaps, they fall at 1, 2, 3 and 4 s; at 5 s the flash is over.
    EXPECT_EQ(swaps, 4);
    ASSERT_GT(endedAt, 0);
    // 5 / 0.05 gives 100 frames of showing, with a small margin for the frames in which it appears
    // and is cleaned up.
    EXPECT_GE(endedAt - shownAt, 99);
    EXPECT_LE(endedAt - shownAt, 103);
    EXPECT_EQ(distances.count(::FaceFlashType::Far), 0u);
}

TEST_F(VideoViews, TheSoundDistanceIsCloseAboutOneTimeInThreeAndNeverFar)
{
    GameEntity& flash = rig.world.contexts.game->CreateEntity();
    flash.AddFaceFlash(0.0f, false);
    // One layer, no swap interval and 1000 s of showing: the flash outlasts the 600 frames, which
    // are 30 s, and keeps making sounds throughout.
    flash.AddFaceFlashSequence(1000.0f, 1, 0.0f, 0.0f, false);
    int close = 0;
    int middle = 0;
    for (int frame = 0; frame < 600; ++frame) {
        rig.Frame();
        // The first frames may pass before the flash has an id, and without one there is nothing
        // to search by.
        if (!flash.hasUnsavableId()) continue;
        for (GameEntity* sound : SoundsOf(flash.unsavableId().Value)) {
            if (!sound->hasFaceFlashSound()) continue;
            ASSERT_NE(sound->faceFlashSound().FlashType, ::FaceFlashType::Far);
            (sound->faceFlashSound().FlashType == ::FaceFlashType::Close ? close : middle) += 1;
        }
    }
    // Asks for enough samples to make the share meaningful. For 500 independent draws at one in
    // three the standard deviation is about 0.02, so 0.25 and 0.42 lie some four deviations away.
    ASSERT_GT(close + middle, 500);
    const double share = static_cast<double>(close) / (close + middle);
    EXPECT_GT(share, 0.25);
    EXPECT_LT(share, 0.42);
}

TEST(FaceFlashesConfigTest, RandomFacesTakeTheLowestKeysInListOrderForTiesAndChangeTimesDefaultToZero)
{
    Vorek::Testing::TestWorld world;
    auto config = std::make_shared<Vorek::Configs::FaceFlashesConfig>();
    std::vector<std::shared_ptr<FaceFlashSequence>> faces;
    for (int i = 0; i < 4; ++i) faces.push_back(std::make_shared<FaceFlashSequence>());
    config->faceSequences = faces;
    // One key is drawn for each face in list order. Sorted, they give 10 for face 1, then 50 for
    // faces 0 and 2, then 90 for face 3; the two equal keys keep the list order, and a request for
    // three leaves out face 3.
    world.random.Floats({50.0f, 10.0f, 50.0f, 90.0f});
    // Starts with a face in it to show that the result replaces the old contents instead of being
    // added to them.
    std::vector<std::shared_ptr<FaceFlashSequence>> drawn{faces[3]};
    config->GetRandomFaces(drawn, 3);
    EXPECT_EQ(drawn, (std::vector<std::shared_ptr<FaceFlashSequence>>{faces[1], faces[0], faces[2]}));
    world.random.Floats({1.0f, 2.0f, 3.0f, 4.0f});
    // Asking for nine of four faces gives all four, each once; the rising keys keep them in list
    // order.
    config->GetRandomFaces(drawn, 9);
    EXPECT_EQ(drawn, faces);

    config->changeTime.insert_or_assign(LayersChangeType::Middle, 0.3f);
    EXPECT_FLOAT_EQ(config->GetChangeTime(LayersChangeType::Middle), 0.3f);
    EXPECT_FLOAT_EQ(config->GetChangeTime(LayersChangeType::Low), 0.0f);
}

// Permission state is static and would carry over between tests. It is reset on both sides, so a
// test neither inherits a grant nor leaves one behind.
class CameraBackground : public VideoViews {
protected:
    void SetUp() override { CameraPermission::Reset(); }
    void TearDown() override { CameraPermission::Reset(); }
    // Runs no frame, so a test can still settle the permission before the view loads.
    GameEntity& Add()
    {
        GameEntity& entity = rig.AddVideo("CameraWebView");
        entity.AddOrderInLayer(-10, 0);
        return entity;
    }
};

TEST_F(CameraBackground, AGrantedCameraStartsOneTextureOnceWithTheScreenTurned)
{
    CameraPermission::Grant(true);
    // The count covers all textures made in the process, so the test compares it with its earlier
    // value instead of expecting 1.
    const int before = WebCamTexture::createdCount();
    GameEntity& entity = Add();
    rig.Frames(5);
    auto* view = VideoRig::ViewOf<CameraWebView>(entity);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(WebCamTexture::createdCount(), before + 1);
    EXPECT_EQ(CameraPermission::requestCount(), 0);
    ASSERT_TRUE(view->cameraTexture);
    EXPECT_TRUE(view->cameraTexture->isPlaying());
    // Width and height are exchanged: a screen of 1080 by 1920 asks the camera for 1920 by 1080.
    EXPECT_EQ(view->cameraTexture->requestedWidth(), Vorek::Platform::Engine::Screen::height());
    EXPECT_EQ(view->cameraTexture->requestedHeight(), Vorek::Platform::Engine::Screen::width());
    EXPECT_TRUE(view->RawImage->sceneObject().activeSelf());
    EXPECT_EQ(view->rootCanvas->renderMode, Vorek::Platform::UI::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(view->rootCanvas->sortingOrder, -10);
}

TEST_F(CameraBackground, OneWaitingForPermissionAsksOnceAndStopsWaitingWhenReturnedToThePool)
{
    const int before = WebCamTexture::createdCount();
    GameEntity& entity = Add();
    // Several frames of waiting must lead to a single request; asking again in each Update would
    // give a count above 1.
    rig.Frames(5);
    auto* view = VideoRig::ViewOf<CameraWebView>(entity);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isWaitingForPermission());
    EXPECT_EQ(CameraPermission::requestCount(), 1);
    entity.isDestructed(true);
    // One frame is enough to return the view to the pool, and that has to end the wait as well.
    rig.Frame();
    EXPECT_FALSE(view->isWaitingForPermission());
    CameraPermission::Grant(true);
    rig.Frames(5);
    // Frame no longer reaches this view, since no entity holds it. Calling Update directly shows
    // that even then the late grant starts no camera; the pointer still works because the pool
    // keeps the object.
    view->Update();
    EXPECT_EQ(WebCamTexture::createdCount(), before);
}

} // namespace
