/*
 * Steps one portal tunnel frame by frame and checks how many rings it starts, what they carry,
 * when it reports completion, how the gyroscope shifts it and what an empty one does. The
 * fixture's Add scripts the random draws, creates the entity and runs a frame of zero length,
 * which loads the view at time zero. From there the tests count in frames of 0.05 s and read the
 * view directly, or look for commands and recorded events through the entity's id.
 */
#include "Views/Video/VideoRig.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Views/Video/PortalSection.h"
#include "Views/Video/PortalTransitionAnimation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace VideoTesting;
using Vorek::Platform::Engine::LogLevel;

class PortalTunnel : public ::testing::Test {
protected:
    // The gyroscope is one object shared by the whole process, and a loaded tunnel enables it.
    // Resetting it here keeps a present device or a leftover rate out of the next test.
    void TearDown() override { Vorek::Platform::Input::Input::gyro() = {}; }

    // A tunnel entity as the portal systems make it; the run draws angle 90, Speed 5
    // and NewSection 0.25.
    GameEntity& Add(bool question, const char* name = "PortalTunnel")
    {
        // VideoRig's constructor hands the engine its own generator, so the scripted source has to
        // be set again. The three values must be queued before the frame below, which loads the
        // view.
        rig.world.engine().random().SetSource(&rig.world.random);
        rig.world.random.Floats({90.0f, 5.0f, 0.25f});
        GameEntity& entity = rig.AddVideo(name);
        entity.isSavableEntity(true);
        entity.isQuestionPortalVideo(question);
        entity.AddRoomTransitionColor(Vorek::Platform::Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        entity.AddOrderInLayer(120 * 181, 0);
        rig.Frame(0.0f);
        view = VideoRig::ViewOf<PortalTransitionAnimation>(entity);
        // Throwing ends the test before it uses a null view; gtest's ASSERT macros need a function
        // that returns void.
        if (view == nullptr) throw std::logic_error("the tunnel did not load");
        return entity;
    }
    // Counts the completion commands still waiting for this entity; one without an id can't have
    // been named as a target and gives 0. Views and tweens step after the systems in a frame, so a
    // command they create is still there when that frame returns.
    int CompleteCommands(GameEntity& entity)
    {
        if (!entity.hasUnsavableId()) return 0;
        int count = 0;
        for (LogicConfigEntity* command : rig.world.contexts.logicConfig->GetEntities())
            if (command->hasTriggerGameEventAction() &&
                command->triggerGameEventAction().GameEvent == GameLogicEvent::VideoComplete &&
                command->triggerGameEventAction().TriggeredEntityId == entity.unsavableId().Value)
                ++count;
        return count;
    }

    VideoRig rig;
    PortalTransitionAnimation* view = nullptr;
};

// A ring starts at 0 and then at each 0.25 s up to the run time: 0.5 / 0.25 + 1 gives 3 rings, 6 /
// 0.25 + 1 gives 25.
TEST_F(PortalTunnel, TheRunTimeIsHalfASecondForAQuestionsPortalAndSixSecondsOtherwise)
{
    struct Case {
        bool question;
        std::size_t rings;
    };
    for (const Case& c : {Case{true, 3}, Case{false, 25}}) {
        SCOPED_TRACE(c.question);
        GameEntity& entity = Add(c.question);
        EXPECT_FLOAT_EQ(view->Speed, 5.0f);
        EXPECT_TRUE(view->collider->enabled);
        // 200 frames are 10 s, past the last ring's start in both cases, so the count is final
        // whether the loop stops at its limit or at the entity's end.
        for (int i = 0; i < 200 && entity.isEnabled() && !entity.isDestructed(); ++i) rig.Frame();
        EXPECT_EQ(view->startedRings().size(), c.rings);
        rig.Frames(3);
    }
}

TEST_F(PortalTunnel, RingsCycleThroughTheTemplatesAndTakeTheOrderAndColour)
{
    Add(false);
    // 40 frames are 2 s: enough for the six rings checked below, but short of the 6 s run, so the
    // last ring has not started and no hole may show yet.
    rig.Frames(40);
    ASSERT_GE(view->startedRings().size(), 6u);
    EXPECT_EQ(std::vector<int>(view->startedRings().begin(), view->startedRings().begin() + 6),
              (std::vector<int>{0, 1, 2, 0, 1, 2}));
    ASSERT_FALSE(view->instantiatedSections.empty());
    for (PortalSection* ring : view->instantiatedSections) {
        EXPECT_EQ(ring->Order(), 120 * 181);
        EXPECT_FALSE(ring->holeActive) << "only the last ring shows its hole";
        EXPECT_EQ(ring->Color().r, 1.0f);
        EXPECT_EQ(ring->Color().g, 0.0f);
    }
}

TEST_F(PortalTunnel, TheLastRingCompletesAtEightyPercentAndTheEntityGoesWhenItHasGrown)
{
    GameEntity& entity = Add(true);
    EXPECT_TRUE(view->blocksGame());
    EXPECT_TRUE(rig.gameBlocked());
    // The last ring starts at 0.5 s and grows for 5 s; with the default easing its
    // progress reaches 0.8 at 1 - sqrt(0.2) of the way, 2.76 s in.
    rig.Frames(10);
    ASSERT_EQ(view->startedRings().size(), 3u);
    PortalSection* last = view->instantiatedSections.back();
    EXPECT_TRUE(last->holeActive);
    // The threshold falls at 0.5 + 2.76 = 3.26 s. After 10 + 54 = 64 frames the tunnel is at 3.2 s
    // and two frames later at 3.3 s, so the command has to appear between the two checks.
    rig.Frames(54); // 3.2 s
    EXPECT_EQ(CompleteCommands(entity), 0);
    EXPECT_TRUE(entity.isSavableEntity());
    rig.Frames(2);
    EXPECT_EQ(CompleteCommands(entity), 1);
    EXPECT_FALSE(entity.isSavableEntity());
    EXPECT_FALSE(view->blocksGame());
    EXPECT_FALSE(view->collider->enabled);
    EXPECT_FALSE(view->background->sceneObject().activeSelf());
    // Completion gives up the block and the save flag, yet the entity stays, because the last ring
    // is still growing.
    EXPECT_FALSE(entity.isDestructed());

    // Taken before the loop, because the entity may be cleaned up inside it and Alive needs the
    // index to recognise this life of the object.
    const auto index = entity.creationIndex();
    int framesToDestructed = 0;
    while (rig.Alive(entity, index) && !entity.isDestructed() && framesToDestructed < 100) {
        rig.Frame();
        ++framesToDestructed;
    }
    // 5 s after the last ring started: 0.5 + 5 - 3.3 s.
    EXPECT_NEAR(framesToDestructed * VideoRig::kFrame, 2.2f, 0.11f);
    rig.Frames(3);
    EXPECT_FALSE(rig.Alive(entity, index));
    ASSERT_TRUE(entity.hasUnsavableId() || !rig.Alive(entity, index));
}

TEST_F(PortalTunnel, TheGyroscopeMovesTheVanishingPointWithinItsBounds)
{
    auto& gyro = Vorek::Platform::Input::Input::gyro();
    Add(false);
    EXPECT_TRUE(gyro.enabled);
    rig.Frame();
    EXPECT_EQ(view->target->localPosition().x, 0.0f) << "no gyroscope, no parallax";
    gyro.present = true;
    gyro.rotationRateUnbiased = {0.5f, -0.25f, 0.0f};
    rig.Frame();
    const float ratio = static_cast<float>(Vorek::Platform::Engine::Screen::height()) /
                        static_cast<float>(Vorek::Platform::Engine::Screen::width());
    // The axes cross over: the horizontal offset is the negated y rate, -(-0.25) = 0.25, and the
    // vertical one is the x rate times height over width. The frame's 0.05 s does not enter.
    EXPECT_FLOAT_EQ(view->target->localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(view->target->localPosition().y, ratio * 0.5f);
    // Rates this large push the point to its limits, 2 sideways and 3.5 vertically; the reversed
    // signs further down check the opposite ends.
    gyro.rotationRateUnbiased = {40.0f, -40.0f, 0.0f};
    rig.Frames(20);
    EXPECT_FLOAT_EQ(view->target->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(view->target->localPosition().y, 3.5f);
    gyro.rotationRateUnbiased = {-40.0f, 40.0f, 0.0f};
    rig.Frames(20);
    EXPECT_FLOAT_EQ(view->target->localPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(view->target->localPosition().y, -3.5f);
}

TEST_F(PortalTunnel, ATunnelWithoutRingsLogsItsTemplateAndEndsAtOnce)
{
    rig.world.random.Floats({90.0f, 5.0f, 0.25f});
    rig.world.engine().random().SetSource(&rig.world.random);
    GameEntity& entity = rig.AddVideo("EmptyTunnel");
    entity.isSavableEntity(true);
    rig.Frame(0.0f);
    EXPECT_FALSE(entity.isSavableEntity());
    bool logged = false;
    for (const auto& record : rig.world.log().records())
        logged = logged || (record.level == LogLevel::Error &&
                            record.text == "PortalTransitionAnimation 'EmptyTunnel': it has no rings; the tunnel ends here.");
    EXPECT_TRUE(logged);
    EXPECT_FALSE(rig.gameBlocked());
    ASSERT_TRUE(entity.hasUnsavableId());
    // Id and index are copied while the entity still exists; afterwards they are what finds its
    // event and shows that it has gone.
    const std::uint64_t id = entity.unsavableId().Value;
    const auto index = entity.creationIndex();
    rig.Frames(3);
    EXPECT_FALSE(rig.Alive(entity, index));
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::VideoComplete).size(), 1u);
}

} // namespace
