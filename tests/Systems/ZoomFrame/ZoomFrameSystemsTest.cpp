/*
 * Drives the zoom frame through its life with a ZoomFrameRig: waiting, zooming, completing and
 * going back to the pool. The view holds two clips, one for idling and one for zooming, and the
 * tests expect just one of them to be active and playing at a time. A start message holds a new
 * frame idle; without one the zoom starts by itself. When the zoom has played out, the frame
 * raises ZoomFrameComplete under its own id and is destroyed. Ids are read while the entity is
 * alive, because the events are looked up after it has gone.
 */
#include "Services/UITextHud/ZoomFrameRig.h"

#include "Platform/Render/CanvasRenderer.h"
#include "Platform/UI/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace ZoomFrameTesting;
using Vorek::Platform::Clips::ClipController;

class ZoomFrameSystems : public ::testing::Test {
protected:
    static ClipController& Idle(UIZoomFrame& view) { return *view.centrFrame; }
    static ClipController& Zoom(UIZoomFrame& view) { return *view.swfClipController; }

    // Checks the object's active flag and the clip's playing flag separately, since a hidden clip
    // could still be running.
    static void ExpectIdle(UIZoomFrame& view)
    {
        EXPECT_TRUE(Idle(view).sceneObject().activeSelf());
        EXPECT_TRUE(Idle(view).isPlaying());
        EXPECT_FALSE(Zoom(view).sceneObject().activeSelf());
        EXPECT_FALSE(Zoom(view).isPlaying());
    }
    static void ExpectZooming(UIZoomFrame& view)
    {
        EXPECT_FALSE(Idle(view).sceneObject().activeSelf());
        EXPECT_FALSE(Idle(view).isPlaying());
        EXPECT_TRUE(Zoom(view).sceneObject().activeSelf());
        EXPECT_TRUE(Zoom(view).isPlaying());
    }

    ZoomFrameRig rig;
};

TEST_F(ZoomFrameSystems, TheFrameIdlesInTheZoomPlaceWhileAStartMessageIsShownAndZoomsOnceItIsGone)
{
    // The message is created before the frame, so there is no frame in which the zoom could start
    // without it.
    GameEntity& message = rig.world.contexts.game->CreateEntity();
    message.isStartMessage(true);
    GameEntity& frame = rig.AddZoomFrame();

    // Thirty frames are enough for a whole zoom in the tests below, so a frame still idle here is
    // being held and is not just slow to start.
    rig.Frames(30);
    UIZoomFrame* view = ZoomFrameRig::ViewOf<UIZoomFrame>(frame);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform().parent(), &rig.zoomPlace.transform());
    EXPECT_FALSE(frame.isInNeedView());
    EXPECT_FALSE(frame.zoomFrame().IsActive);
    ExpectIdle(*view);

    message.Destroy();
    rig.Frame();
    EXPECT_TRUE(frame.zoomFrame().IsActive);
    ExpectZooming(*view);
    EXPECT_EQ(Zoom(*view).loopMode, Vorek::Platform::Clips::LoopMode::Once);
    EXPECT_EQ(Zoom(*view).currentFrame(), 1) << "played from its first frame, one frame on";
}

TEST_F(ZoomFrameSystems, AFingerUpRestartsTheZoomAndTheStoryHearsZoomFrameCompleteOnceWithItsDestroyInTheSameFrame)
{
    GameEntity& frame = rig.AddZoomFrame();
    const std::uint64_t id = frame.unsavableId().Value;
    rig.Frames(2);
    UIZoomFrame* view = ZoomFrameRig::ViewOf<UIZoomFrame>(frame);
    ASSERT_NE(view, nullptr);
    ExpectZooming(*view);

    rig.Frames(8);
    // The clip must be well past its start, or the 1 expected after the finger-up would not prove
    // a rewind.
    ASSERT_GE(Zoom(*view).currentFrame(), 8);
    frame.AddPointerUpEventId(7);
    rig.Frame();
    EXPECT_EQ(Zoom(*view).currentFrame(), 1) << "the finger-up rewound the zoom and played it again";
    frame.RemovePointerUpEventId();
    ExpectZooming(*view);

    int lastFrame = 0;
    // lastFrame takes the number of the frame about to run, and the loop stops once the entity is
    // gone, so it ends as the number of the frame that destroyed it. The limit of 40 ends the loop
    // if the zoom never completes.
    for (int i = 0; i < 40 && frame.isEnabled() && frame.hasZoomFrame(); ++i) {
        lastFrame = rig.frame() + 1;
        rig.Frame();
    }
    EXPECT_FALSE(frame.isEnabled() && frame.hasZoomFrame()) << "the completed frame is destroyed";
    const auto completes = rig.RaisedFor(id, GameLogicEvent::ZoomFrameComplete);
    // Stops the test here if there is no event, because the next line reads the first one.
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0].frame, lastFrame) << "the event and the destroy run in the same frame";
    EXPECT_EQ(rig.InfoLines("Complete!!!!!!! ZoomFrame"), 1);
    // The view pointer is still usable after the entity's end because the view is pooled, not
    // deleted.
    EXPECT_EQ(rig.pool.IdleCount(typeid(UIZoomFrame), view->PoolGroupId()), 1) << "the view went back to the pool";

    rig.Frames(30);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::ZoomFrameComplete).size(), 1u);
}

TEST_F(ZoomFrameSystems, TwoFramesStartTogetherAndEachRaisesItsOwnCompletion)
{
    GameEntity& first = rig.AddZoomFrame();
    GameEntity& second = rig.AddZoomFrame();
    const std::uint64_t firstId = first.unsavableId().Value;
    const std::uint64_t secondId = second.unsavableId().Value;
    // One frame starts both, so neither zoom waits for the other; equal starts then give equal
    // completion frames below.
    rig.Frame();
    EXPECT_TRUE(first.zoomFrame().IsActive);
    EXPECT_TRUE(second.zoomFrame().IsActive);

    rig.Frames(30);
    const auto firstCompletes = rig.RaisedFor(firstId, GameLogicEvent::ZoomFrameComplete);
    const auto secondCompletes = rig.RaisedFor(secondId, GameLogicEvent::ZoomFrameComplete);
    ASSERT_EQ(firstCompletes.size(), 1u);
    ASSERT_EQ(secondCompletes.size(), 1u);
    EXPECT_EQ(firstCompletes[0].frame, secondCompletes[0].frame);
    EXPECT_EQ(rig.world.contexts.game->GetGroup(GameMatcher::ZoomFrame()).count(), 0);
}

TEST_F(ZoomFrameSystems, ANonInteractableFrameTakesNoTouchesOnItsImageButStillStartsByItself)
{
    // The message keeps the frame idle, which leaves time to see the image change before the zoom
    // begins.
    GameEntity& message = rig.world.contexts.game->CreateEntity();
    message.isStartMessage(true);
    GameEntity& frame = rig.AddZoomFrame();
    rig.Frame();
    UIZoomFrame* view = ZoomFrameRig::ViewOf<UIZoomFrame>(frame);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->image->raycastTarget) << "an interactable frame's image answers touches";
    EXPECT_EQ(view->Depth(), view->renderer->absoluteDepth);

    // The flag reaches the image only when the next frame runs, so each change is followed by
    // rig.Frame().
    frame.isInteractable(false);
    rig.Frame();
    EXPECT_FALSE(view->image->raycastTarget);
    EXPECT_FALSE(frame.zoomFrame().IsActive);

    message.Destroy();
    rig.Frame();
    EXPECT_TRUE(frame.zoomFrame().IsActive) << "it starts by itself all the same";
    frame.isInteractable(true);
    rig.Frame();
    EXPECT_TRUE(view->image->raycastTarget);
}

TEST_F(ZoomFrameSystems, AFrameSavedWhileZoomingZoomsAgainFromItsFirstFrameWhenItsViewIsRebuilt)
{
    // As the save restores it: zooming, asking for its view.
    GameEntity& frame = rig.AddZoomFrame();
    // Set before any frame has run, so the view is built for an entity that is already active. The
    // start message added below would hold a new frame idle but must not stop this one.
    frame.ReplaceZoomFrame(true);
    const std::uint64_t id = frame.unsavableId().Value;
    GameEntity& message = rig.world.contexts.game->CreateEntity();
    message.isStartMessage(true);

    rig.Frame();
    UIZoomFrame* view = ZoomFrameRig::ViewOf<UIZoomFrame>(frame);
    ASSERT_NE(view, nullptr);
    ExpectZooming(*view);
    EXPECT_EQ(Zoom(*view).currentFrame(), 1) << "from its first frame, one frame on";

    rig.Frames(30);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::ZoomFrameComplete).size(), 1u)
        << "the restored zoom plays out even while a start message is shown";
}

} // namespace
