/*
 * Drives a portal's video view through a ZoomFrameRig and checks what it leaves on the entity, the
 * game block, the pool and the story. Each test adds a portal entity, runs a zero-length frame to
 * load its view, then steps the clip by hand, while rig frames move the fade and the entity's
 * clean-up. The clip's end lifts the view's block and queues VideoComplete at once; the backdrop
 * then fades and the entity is flagged destructed. Other tests cut that path short, keep the
 * story's block apart from the view's, or take the same view from the pool twice.
 */
#include "Services/UITextHud/ZoomFrameRig.h"

#include "Platform/Render/SpriteRenderer.h"
#include "Services/UITextHud/GameBlocks.h"

#include <gtest/gtest.h>

namespace {

using namespace ZoomFrameTesting;
using Vorek::Platform::Engine::Color;

class PortalTransitionView : public ::testing::Test {
protected:
    // The portal's video entity after the frame that loads its view.
    PortalTransition& Load(GameEntity& entity)
    {
        // Zero seconds, so the view loads without any time passing for its clip or a fade.
        rig.Frame(0.0f);
        PortalTransition* view = ZoomFrameRig::ViewOf<PortalTransition>(entity);
        // Thrown because the ASSERT macros need a function returning void, and this one returns a
        // reference.
        if (view == nullptr) throw std::logic_error("the portal view did not load");
        return *view;
    }
    // Dereferences the controller and its clip unchecked, so call it only on a view that Load
    // returned.
    static Vorek::Platform::Clips::VectorClip& Clip(PortalTransition& view) { return *view.clipController->clip; }

    // Logic commands waiting for the entity's VideoComplete.
    int VideoCompleteCommands(std::uint64_t id)
    {
        // These are commands still queued; RaisedFor counts the events that come of them a frame
        // later.
        int count = 0;
        for (LogicConfigEntity* command : rig.world.contexts.logicConfig->GetEntities())
            if (command->hasTriggerGameEventAction() &&
                command->triggerGameEventAction().GameEvent == GameLogicEvent::VideoComplete &&
                command->triggerGameEventAction().TriggeredEntityId == id)
                ++count;
        return count;
    }

    // GoogleTest builds the fixture anew for each test, so idle views and tweens counted in one
    // test never come from another.
    ZoomFrameRig rig;
};

TEST_F(PortalTransitionView, TheClipTintsFromWhiteTowardsTheTransitionColourFrameByFrame)
{
    GameEntity& entity = rig.AddPortal();
    entity.AddRoomTransitionColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
    entity.AddOrderInLayer(21840, 0);
    PortalTransition& view = Load(entity);

    EXPECT_TRUE(rig.gameBlocked());
    EXPECT_TRUE(view.blocker->activeSelf());
    // The backdrop sits one order below the clip, so it stays behind it: 21840 gives 21839, and
    // 100 further down gives 99.
    EXPECT_EQ(view.background->sortingOrder, 21839);
    EXPECT_EQ(Clip(view).sortingOrder, 21840);
    EXPECT_EQ(view.background->color.a, 1.0f);
    EXPECT_EQ(Clip(view).tint.a, 0.0f) << "the clip starts transparent";

    // Halfway through the 40 frames, each channel is halfway from 1.0 to 0.5, which is 0.75.
    view.clipController->GoToFrame(20);
    EXPECT_EQ(Clip(view).frameCount, 40);
    EXPECT_FLOAT_EQ(Clip(view).tint.r, 0.75f);
    EXPECT_FLOAT_EQ(Clip(view).tint.g, 0.75f);
    EXPECT_FLOAT_EQ(Clip(view).tint.b, 0.75f);
    EXPECT_FLOAT_EQ(Clip(view).tint.a, 1.0f);

    entity.ReplaceOrderInLayer(100, 0);
    rig.Frame(0.0f);
    EXPECT_EQ(view.background->sortingOrder, 99);
    EXPECT_EQ(Clip(view).sortingOrder, 100);
}

TEST_F(PortalTransitionView, TheStoryHearsVideoCompleteOnceWhenTheClipEndsAndTheEntityGoesAfterTheFade)
{
    // The camera exists before the portal loads, since its size is expected to go from 2 to the
    // upper limit of 5 during that load.
    GameEntity& camera = rig.world.contexts.game->CreateEntity();
    camera.isMainCamera(true);
    camera.AddCameraOrthographicSize(2.0f);
    camera.AddCameraZoomLimit(0.0f, 5.0f);
    GameEntity& entity = rig.AddPortal();
    PortalTransition& view = Load(entity);
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 5.0f) << "the camera zooms fully out behind the clip";
    EXPECT_TRUE(rig.gameBlocked());

    // The block holds through frame 39 of 40 and goes with the last one. The checks after it run
    // no rig frame, so the end is handled inside the step itself.
    view.clipController->StepFrames(39);
    EXPECT_TRUE(view.blocksGame());
    view.clipController->StepFrames(1);
    ASSERT_TRUE(view.clipController->reachedEnd());
    EXPECT_FALSE(rig.gameBlocked());
    EXPECT_FALSE(view.blocker->activeSelf());
    EXPECT_FALSE(entity.isSavableEntity());
    ASSERT_TRUE(entity.hasUnsavableId());
    // Copied now because the events are looked up again after the entity is gone.
    const std::uint64_t id = entity.unsavableId().Value;
    EXPECT_EQ(VideoCompleteCommands(id), 1);
    EXPECT_FLOAT_EQ(Clip(view).tint.a, 1.0f);

    // This frame turns the queued command into the event and moves the fade only part of the way.
    rig.Frame(0.25f);
    const auto completes = rig.RaisedFor(id, GameLogicEvent::VideoComplete);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_TRUE(entity.isEnabled() && entity.isVideo()) << "the entity waits out the fade";
    const float alpha = view.background->color.a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_FLOAT_EQ(Clip(view).tint.a, alpha) << "the clip fades with the backdrop";

    rig.Frame(0.5f);
    rig.Frame(0.5f);
    EXPECT_FLOAT_EQ(view.background->color.a, 0.0f);
    EXPECT_TRUE(entity.isDestructed()) << "flagged when the fade ends";
    // The flag alone removes nothing; the next frame takes the entity away and returns the view to
    // the pool.
    rig.Frame();
    EXPECT_FALSE(entity.isEnabled() && entity.isVideo());
    EXPECT_EQ(rig.pool.IdleCount(typeid(PortalTransition), view.PoolGroupId()), 1);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
    EXPECT_FALSE(rig.gameBlocked());
}

TEST_F(PortalTransitionView, AQuestionPortalKeepsItsClipTransparentWhileOnlyTheBackdropFades)
{
    GameEntity& entity = rig.AddPortal();
    entity.isQuestionPortalVideo(true);
    PortalTransition& view = Load(entity);
    view.clipController->RunToEnd();
    EXPECT_EQ(Clip(view).tint.a, 0.0f);

    rig.Frame(0.5f);
    EXPECT_EQ(Clip(view).tint.a, 0.0f);
    EXPECT_LT(view.background->color.a, 1.0f);
    // The fade is unfinished after 0.5 s and over by 1.1 s in all.
    rig.Frame(0.6f);
    EXPECT_EQ(Clip(view).tint.a, 0.0f);
    EXPECT_TRUE(entity.isDestructed());
}

TEST_F(PortalTransitionView, APortalCutShortLiftsItsBlockAndNeverEndsTheVideo)
{
    GameEntity& entity = rig.AddPortal();
    // Given an id up front, as this clip never reaches its end and the checks below need one to
    // search by.
    entity.AddUnsavableId(rig.world.identifiers->Next(Vorek::Services::Idenifier::Identity::Unsavable));
    const std::uint64_t id = entity.unsavableId().Value;
    PortalTransition& view = Load(entity);
    view.clipController->StepFrames(10);
    ASSERT_TRUE(rig.gameBlocked());

    entity.isDestructed(true);
    rig.Frame();
    EXPECT_FALSE(rig.gameBlocked()) << "the block the view set goes with it";
    EXPECT_FALSE(view.blocksGame());
    EXPECT_FALSE(view.blocker->activeSelf());
    EXPECT_FALSE(view.clipController->isPlaying());
    EXPECT_EQ(rig.pool.IdleCount(typeid(PortalTransition), view.PoolGroupId()), 1);

    // Even a clip run to its end after the view is back in the pool must queue no command, raise
    // no event and start no fade.
    view.clipController->RunToEnd();
    rig.Frames(40);
    EXPECT_EQ(VideoCompleteCommands(id), 0);
    EXPECT_TRUE(rig.RaisedFor(id, GameLogicEvent::VideoComplete).empty());
    EXPECT_EQ(rig.tweens.activeCount(), 0);
}

TEST_F(PortalTransitionView, AnEntityDestroyedOutrightSendsItsViewBackAndLiftsItsBlock)
{
    // Destroyed while its clip plays, and while it fades out after telling the story.
    for (const bool afterTheClip : {false, true}) {
        SCOPED_TRACE(afterTheClip ? "while it fades" : "while its clip plays");
        GameEntity& entity = rig.AddPortal();
        PortalTransition& view = Load(entity);
        // 40 steps play the whole clip, so the fade has begun; 10 stop midway with the block still
        // up.
        view.clipController->StepFrames(afterTheClip ? 40 : 10);
        rig.Frame();
        // Midway the entity may have no id yet; 0 then stands in, and the count is only compared
        // with itself later.
        const std::uint64_t id = entity.hasUnsavableId() ? entity.unsavableId().Value : 0;
        const std::size_t completes = rig.RaisedFor(id, GameLogicEvent::VideoComplete).size();
        ASSERT_EQ(rig.gameBlocked(), !afterTheClip);

        // Destroyed without the destructed flag, and checked with no frame between, so the view
        // has to let go during the call.
        entity.Destroy();
        EXPECT_FALSE(rig.gameBlocked());
        EXPECT_FALSE(view.blocksGame());
        EXPECT_FALSE(view.blocker->activeSelf());
        EXPECT_FALSE(view.clipController->isPlaying());
        // Still 1 on the second round, because that round took the view the first one returned.
        EXPECT_EQ(rig.pool.IdleCount(typeid(PortalTransition), view.PoolGroupId()), 1) << "the view is back in the pool";
        rig.Frames(40);
        EXPECT_EQ(rig.tweens.activeCount(), 0);
        EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), completes);
    }
}

TEST_F(PortalTransitionView, ItsEndLeavesTheStorysBlockStanding)
{
    Vorek::Services::UITextHud::GameBlocks::SetStoryBlock(rig.uiRoot, true);
    GameEntity& entity = rig.AddPortal();
    PortalTransition& view = Load(entity);
    view.clipController->RunToEnd();
    // The view gives up its own block, yet the game stays blocked until the story lifts the one
    // set above.
    EXPECT_FALSE(view.blocksGame());
    EXPECT_TRUE(rig.gameBlocked());
    Vorek::Services::UITextHud::GameBlocks::SetStoryBlock(rig.uiRoot, false);
    EXPECT_FALSE(rig.gameBlocked());
}

TEST_F(PortalTransitionView, AReusedViewMirrorsAndPacesOnlyAsItsEntityAsks)
{
    GameEntity& reversed = rig.AddPortal();
    reversed.AddPortalViewRngParams(true, 2.0f);
    PortalTransition& view = Load(reversed);
    EXPECT_EQ(view.portalTransform->localScale().x, -1.0f);
    EXPECT_EQ(view.clipController->rateScale, 2.0f);
    reversed.isDestructed(true);
    rig.Frame();

    GameEntity& plain = rig.AddPortal();
    PortalTransition& again = Load(plain);
    // Without the same view, the checks below would pass on a fresh one and say nothing about the
    // mirroring and rate of 2 being reset.
    ASSERT_EQ(&again, &view) << "the pooled view is taken again";
    EXPECT_EQ(again.portalTransform->localScale().x, 1.0f);
    EXPECT_EQ(again.clipController->rateScale, 1.0f);
    EXPECT_TRUE(rig.gameBlocked());
}

} // namespace
