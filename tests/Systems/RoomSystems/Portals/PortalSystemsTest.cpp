/*
 * Runs the portal systems frame by frame against a hand-set camera and pinch, and checks how
 * portal views are loaded and bound. In PortalFrames, a frame picks the active portal of the room,
 * sets the zoom limit from it, turns the camera's size into a progress between the two limits and
 * moves the camera by that progress. Once the pinch is lifted, the progress runs on by itself, to
 * enter the portal or fall back. The remaining tests use no frames: they load views from a portals
 * configuration and feed an order to a view's listener.
 */
#include "Systems/RoomSystems/Portals/PortalSystems.h"

#include "Configs/Configs.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Constants.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Views/PortalView.h"
#include "Game/GameMatcher.h"
#include "Input/InputMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Systems/RoomSystems/Portals/PortalsFeature.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Systems::RoomSystems::Portals {
namespace {

using Platform::Engine::LogLevel;
using Platform::Engine::Rect;
using Platform::Engine::Vector3;

// The portal systems in their frame order: the rooms half, the camera feature's
// zoom sender, the camera half, then the end-of-frame flag cleanup. What the zoom
// systems of the camera feature would do (the Active flag, the zoomed size) the tests
// set by hand.
class PortalFrames : public ::testing::Test {
protected:
    // The members are built first, so the systems already exist when these components are added.
    // The camera starts at size 5, the upper limit, where a zoom's progress is 0.
    PortalFrames()
    {
        camera.isMainCamera(true);
        camera.AddPosition({5.0f, 10.0f, -10.0f});
        camera.AddCameraOrthographicSize(5.0f);
        camera.AddCameraZoomLimit(0.0f, 5.0f);
        // The room's soft limit is centred on (5, 10).
        camera.AddCameraStartSwitchLimit(Rect{3.0f, 8.0f, 4.0f, 4.0f});
        zoomData.isCameraZoomData(true);
    }

    // The zoom rectangle is relative to the portal's position and grows with its scale, so (-1,
    // -1, 2, 2) is centred on the portal.
    GameEntity& AddPortal(const std::string& id, const std::string& room, Vector3 position, Rect zoom,
                          float scale = 1.0f)
    {
        GameEntity& portal = world.contexts.game->CreateEntity();
        portal.AddPosition(position);
        portal.AddRotation({0.0f, 0.0f, 0.0f});
        portal.AddScale({scale, scale, 1.0f});
        portal.AddPortal(id, zoom, "", room);
        return portal;
    }

    void EnterRoom(const std::string& room) { world.contexts.game->ReplaceRoomState(room, ::RoomsType::Black); }

    // The order matters: the sender reads the progress before the camera half writes it, so its
    // flag follows one frame later. The cleanup clears that flag at the end, which is why one test
    // below takes the steps apart.
    void Frame()
    {
        rooms.Execute();
        sender.Execute();
        cameraHalf.Execute();
        cleanup.Cleanup();
    }

    bool HasProgress() const { return zoomData.hasCameraZoomPortalTransitionProgress(); }
    float Progress() const { return zoomData.cameraZoomPortalTransitionProgress().Value; }
    // A smaller size means closer in. After Lift the size is left for the portal systems to
    // change.
    void Pinch(float size)
    {
        zoomData.isActive(true);
        camera.ReplaceCameraOrthographicSize(size);
    }
    void Lift() { zoomData.isActive(false); }

    // The commands the closer queued, in order, as (event or "destroy", target ids).
    std::vector<std::string> QueuedByCloser() const
    {
        std::vector<std::string> queued;
        const int hash = Logic::LogicCommandIterator::IdentityHashCode(&closer());
        for (const GameEntity* trigger : world.contexts.game->GetEntities()) {
            if (!trigger->hasUnsavableId()) continue;
            const std::uint64_t id = trigger->unsavableId().Value;
            for (LogicConfigEntity* command : world.executor->NewCommands(id, hash)) {
                if (command->hasTriggerGameEventAction()) {
                    const auto& action = command->triggerGameEventAction();
                    queued.push_back(std::string(action.GameEvent == ::GameLogicEvent::EnterToPortal ? "EnterToPortal"
                                                                                                     : "other") +
                                     (action.TriggeredEntityId == id ? " trigger" : " elsewhere"));
                } else if (command->hasDestroyEntitiesWithIdAction()) {
                    const auto& ids = *command->destroyEntitiesWithIdAction().Ids;
                    queued.push_back(std::string("destroy") + (ids.size() == 1 && ids.contains(id) ? " trigger" : " other"));
                }
            }
        }
        return queued;
    }
    const CameraPortalZoomTransitionCloser& closer() const
    {
        // The closer is taken as the second entry of the camera half. If that order changes, the
        // cast to a reference throws rather than giving another system's identity.
        return dynamic_cast<const CameraPortalZoomTransitionCloser&>(*cameraHalf.entries()[1]);
    }

    Testing::FrameTestWorld world;
    GameEntity& camera = world.contexts.game->CreateEntity();
    InputEntity& zoomData = world.contexts.input->CreateEntity();
    PortalsFeature rooms{world.contexts, PortalsFeature::FeatureBatch::Rooms};
    CameraZoomPortalTransitionSenderSystem sender{world.contexts};
    PortalsFeature cameraHalf{world.contexts, PortalsFeature::FeatureBatch::CameraControl};
    Systems::CleanupCameraInZoomTransitionProgressSystem cleanup{*world.contexts.game};
};

TEST_F(PortalFrames, OnlyTheFirstPortalOfTheCurrentRoomIsActiveAndSetsTheMinimumZoom)
{
    // Scaled by 2, width 1 and height 2 become 2 and 4: the minimum size is 2.
    GameEntity& first = AddPortal("first", "Room1", {5.0f, 10.0f, 0.0f}, {-0.5f, -1.0f, 1.0f, 2.0f}, 2.0f);
    // Second in the same room: it stays inactive, and its smaller area has no say in the limit.
    GameEntity& second = AddPortal("second", "Room1", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    GameEntity& elsewhere = AddPortal("elsewhere", "Room2", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f, 3.0f});
    EnterRoom("Room1");
    Frame();
    EXPECT_TRUE(first.isPortalActive());
    EXPECT_FALSE(second.isPortalActive());
    EXPECT_FALSE(elsewhere.isPortalActive());
    // Half the height of the scaled zoom area is the orthographic size that just shows it: 4 / 2 =
    // 2 here, and 3 / 2 = 1.5 in Room2.
    EXPECT_FLOAT_EQ(camera.cameraZoomLimit().Minimum, 2.0f);
    EXPECT_FLOAT_EQ(camera.cameraZoomLimit().Maximum, 5.0f);

    EnterRoom("Room2");
    Frame();
    EXPECT_FALSE(first.isPortalActive());
    EXPECT_TRUE(elsewhere.isPortalActive());
    EXPECT_FLOAT_EQ(camera.cameraZoomLimit().Minimum, 1.5f);

    EnterRoom("Room3");
    Frame();
    EXPECT_FALSE(world.contexts.game->isPortalActive()) << "a room without portals has none active";
}

TEST_F(PortalFrames, ThePinchDrawsTheCameraTowardsTheActivePortalOfTwo)
{
    // The first portal's zoom area is centred on (9, 12), the second's far away.
    AddPortal("first", "Room1", {9.0f, 12.0f, 0.0f}, {-1.0f, -1.0f, 2.0f, 2.0f});
    AddPortal("second", "Room1", {-50.0f, -50.0f, 0.0f}, {-1.0f, -1.0f, 2.0f, 2.0f});
    EnterRoom("Room1");
    Frame();
    ASSERT_FLOAT_EQ(camera.cameraZoomLimit().Minimum, 1.0f);

    Frame();
    EXPECT_FALSE(HasProgress()) << "no progress before the pinch";
    // Half way from 5 to 1.
    Pinch(3.0f);
    Frame();
    ASSERT_TRUE(HasProgress());
    EXPECT_FLOAT_EQ(Progress(), 0.5f);
    // The camera goes the same share of the way from (5, 10) to (9, 12): 5 + 0.5 * 4 = 7 and 10 +
    // 0.5 * 2 = 11. Its depth stays.
    EXPECT_FLOAT_EQ(camera.position().Value.x, 7.0f);
    EXPECT_FLOAT_EQ(camera.position().Value.y, 11.0f);
    EXPECT_FLOAT_EQ(camera.position().Value.z, -10.0f);
    // Past the minimum clamps at 1.
    Pinch(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Progress(), 1.0f);
    EXPECT_FLOAT_EQ(camera.position().Value.x, 9.0f);
}

TEST_F(PortalFrames, LiftedAtHalfwayTheZoomEntersTheFrameAfterSeventeenSteps)
{
    AddPortal("door", "Room1", {9.0f, 12.0f, 0.0f}, {-1.0f, -1.0f, 2.0f, 2.0f});
    EnterRoom("Room1");
    Frame();
    Pinch(3.0f);
    Frame();
    ASSERT_FLOAT_EQ(Progress(), 0.5f);
    Lift();
    // Made after the room was entered, so it counts only later changes of the room state.
    auto roomChanges = world.contexts.game->CreateCollector(GameMatcher::RoomState());
    // Each step adds 0.03: 0.5 + 16 * 0.03 = 0.98, and the next one would reach 1.01, which ends
    // the zoom. A progress of exactly 0.5 already counts as entering.
    for (int step = 1; step <= 16; ++step) {
        Frame();
        ASSERT_TRUE(HasProgress()) << "step " << step;
    }
    EXPECT_NEAR(Progress(), 0.98f, 1e-5f);
    EXPECT_NEAR(camera.cameraOrthographicSize().Value, 5.0f - 4.0f * 0.98f, 1e-4f);
    EXPECT_EQ(roomChanges->count(), 0);
    EXPECT_TRUE(QueuedByCloser().empty());

    Frame();
    EXPECT_FALSE(HasProgress()) << "the 17th step passes 1";
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 1.0f);
    EXPECT_EQ(roomChanges->count(), 1) << "the room state is replaced, so the room loads afresh";
    EXPECT_EQ(world.contexts.game->roomState().Value, "Room1") << "entering does not change the room";
    // The event has to be queued before the destruction, as both name the same trigger entity.
    EXPECT_EQ(QueuedByCloser(), (std::vector<std::string>{"EnterToPortal trigger", "destroy trigger"}));
}

TEST_F(PortalFrames, LiftedJustBelowHalfwayTheZoomFallsBackInSeventeenStepsNearTheSoftCentre)
{
    AddPortal("door", "Room1", {9.0f, 12.0f, 0.0f}, {-1.0f, -1.0f, 2.0f, 2.0f});
    EnterRoom("Room1");
    Frame();
    // 0.49 of the way from 5 to 1.
    Pinch(5.0f - 4.0f * 0.49f);
    Frame();
    ASSERT_NEAR(Progress(), 0.49f, 1e-5f);
    Lift();
    // Each step takes 0.03 away: 0.49 - 16 * 0.03 = 0.01, and the 17th goes below 0.
    for (int step = 1; step <= 16; ++step) {
        Frame();
        ASSERT_TRUE(HasProgress()) << "step " << step;
    }
    EXPECT_NEAR(Progress(), 0.01f, 1e-5f);
    Frame();
    EXPECT_FALSE(HasProgress());
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 5.0f) << "back at the room's size";
    // The camera stays where the last step with a progress put it: one step short.
    EXPECT_NEAR(camera.position().Value.x, 5.0f + 4.0f * 0.01f, 1e-4f);
    EXPECT_NEAR(camera.position().Value.y, 10.0f + 2.0f * 0.01f, 1e-4f);
    EXPECT_TRUE(QueuedByCloser().empty());

    Frame();
    EXPECT_FALSE(camera.isCameraInZoomTransitionProgress()) << "no zoom, no block of switches";
}

TEST_F(PortalFrames, SwitchesAreBlockedWhileAZoomRunsAndAResumedPinchTakesOver)
{
    AddPortal("door", "Room1", {9.0f, 12.0f, 0.0f}, {-1.0f, -1.0f, 2.0f, 2.0f});
    EnterRoom("Room1");
    Frame();
    // As the switch systems would see it: a camera pulled far past its soft limit.
    Pinch(4.0f);
    camera.ReplaceCameraStartSwitchLimit(Rect{3.0f, 8.0f, 4.0f, 4.0f});
    std::vector<bool> blocked;
    // Does the steps of Frame one by one, so the flag can be read after the sender set it and
    // before the cleanup clears it.
    auto observe = [&] {
        rooms.Execute();
        sender.Execute();
        blocked.push_back(camera.isCameraInZoomTransitionProgress());
        cameraHalf.Execute();
        cleanup.Cleanup();
    };
    // The camera half sets the first progress of (5 - 4) / 4 = 0.25 after the flag was read, hence
    // the first false. The two lifted frames fall back by 0.03 each and leave 0.19, so the zoom is
    // still running when the pinch resumes.
    observe();
    Lift();
    observe();
    observe();
    Pinch(2.0f);
    observe();
    EXPECT_EQ(blocked, (std::vector<bool>{false, true, true, true})) << "one frame behind the progress";
    // The size of 2 gives (5 - 2) / 4 = 0.75; the falling progress has no share in it.
    EXPECT_FLOAT_EQ(Progress(), 0.75f) << "the resumed pinch writes the progress from the size";
}

TEST_F(PortalFrames, AnUnconfiguredPortalLogsItsNameAndKeepsTheZoomLimitFinite)
{
    // What the story makes of a portal id the configuration lacks: a zero zoom area.
    AddPortal("ghost", "Room1", {0.0f, 0.0f, 0.0f}, Rect{});
    EnterRoom("Room1");
    Frame();
    // Half of a zero height would give a minimum of 0 as well, so it is the logged error that
    // shows the limit was kept.
    EXPECT_FLOAT_EQ(camera.cameraZoomLimit().Minimum, 0.0f);
    EXPECT_FLOAT_EQ(camera.cameraZoomLimit().Maximum, 5.0f);
    std::vector<std::string> errors;
    for (const auto& record : world.log().records())
        if (record.level == LogLevel::Error) errors.push_back(record.text);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Portal 'ghost' has a zoom area without height; the zoom limit is kept"}));

    Pinch(2.5f);
    Frame();
    ASSERT_TRUE(HasProgress());
    EXPECT_FLOAT_EQ(Progress(), 0.5f);
    EXPECT_TRUE(std::isfinite(camera.position().Value.x));
    EXPECT_TRUE(std::isfinite(camera.position().Value.y));
}

TEST_F(PortalFrames, WithoutAnActivePortalThePinchMeasuresNothing)
{
    EnterRoom("Room1");
    Pinch(3.0f);
    Frame();
    EXPECT_FALSE(HasProgress());
    EXPECT_FLOAT_EQ(camera.position().Value.x, 5.0f);
}

// The portals configuration reached through the services context, with one portal
// view and one tunnel view built as the content's templates are.
class PortalViewLoading : public ::testing::Test {
protected:
    PortalViewLoading()
    {
        auto config = std::make_shared<Configs::PortalsConfig>();
        config->Views = std::make_shared<Configs::PortalsConfig::ViewMap>();
        config->Views->insert_or_assign("Door", std::shared_ptr<Views::PortalView>(door.shared_from_this(), &door));
        config->portalTransitionAnimation =
            std::shared_ptr<Services::UITextHud::PortalTransition>(tunnel.shared_from_this(), &tunnel);
        // The names form a chain: the portal id door leads to the view name Door, which is the key
        // in Views.
        Configs::PortalConfig configured("door");
        configured.ViewName = "Door";
        config->SetConfig(configured);
        world.configs.PortalsConfig = config;
        // An aliasing pointer with an empty owner: it points to the world's configs without owning
        // them, so the world must outlive its use.
        world.contexts.services->ReplaceConfigsService(
            std::shared_ptr<Configs::Configs>(std::shared_ptr<void>(), &world.configs));
    }

    GameEntity& Portal(const std::string& id)
    {
        GameEntity& portal = world.contexts.game->CreateEntity();
        portal.AddPortal(id, Rect{}, "", "Room1");
        portal.isInNeedView(true);
        return portal;
    }

    int TunnelSounds()
    {
        int sounds = 0;
        for (const GameEntity* entity : world.contexts.game->GetEntities())
            if (entity->hasAudioSound() && entity->audioSound().Path == "event:/Tunnel_Fall") ++sounds;
        return sounds;
    }

    Testing::FrameTestWorld world;
    Platform::Engine::SceneObject doorObject{"Door"};
    Views::PortalView& door = doorObject.AddPart<Views::PortalView>();
    Platform::Engine::SceneObject tunnelObject{"Tunnel"};
    Services::UITextHud::PortalTransition& tunnel = tunnelObject.AddPart<Services::UITextHud::PortalTransition>();
};

TEST_F(PortalViewLoading, APortalGetsItsConfiguredViewAndAnUnknownOneNone)
{
    PortalViewLoadSystem load(world.contexts);
    GameEntity& configured = Portal("door");
    GameEntity& unknown = Portal("ghost");
    load.Execute();
    EXPECT_FALSE(configured.isInNeedView());
    ASSERT_TRUE(configured.hasPoolObjectSample());
    EXPECT_EQ(configured.poolObjectSample().Value.get(), static_cast<::IPoolObject*>(&door));
    EXPECT_EQ(configured.poolObjectSample().ParentContainer, nullptr);
    // The unknown portal does get a sample component, but one with a null view.
    ASSERT_TRUE(unknown.hasPoolObjectSample());
    EXPECT_EQ(unknown.poolObjectSample().Value, nullptr) << "an unknown portal stays without a view";

    GameEntity& sampled = Portal("window");
    // The flag is lowered while the sample is added and then raised again, so the loader meets a
    // request that already has a sample, here a null one.
    sampled.isInNeedView(false);
    sampled.AddPoolObjectSample(nullptr, nullptr);
    sampled.isInNeedView(true);
    load.Execute();
    EXPECT_TRUE(sampled.isInNeedView()) << "a portal with a sample already is left alone";
}

TEST_F(PortalViewLoading, APortalTransitionVideoGetsTheTunnelAndItsSoundOnce)
{
    SetPortalTransitionViewSystem tunnelView(world.contexts);
    GameEntity& video = world.contexts.game->CreateEntity();
    video.isVideo(true);
    video.isPortalVideoTransition(true);
    video.isInNeedView(true);
    // A video without the portal flag asks for a view too and must be passed over.
    GameEntity& otherVideo = world.contexts.game->CreateEntity();
    otherVideo.isVideo(true);
    otherVideo.isInNeedView(true);
    tunnelView.Execute();
    ASSERT_TRUE(video.hasPoolObjectSample());
    EXPECT_EQ(video.poolObjectSample().Value.get(), static_cast<::IPoolObject*>(&tunnel));
    EXPECT_FALSE(otherVideo.hasPoolObjectSample());
    EXPECT_EQ(TunnelSounds(), 1);
    // The request was met in the first run, so a second run must not start the sound again.
    tunnelView.Execute();
    EXPECT_EQ(TunnelSounds(), 1);
}

TEST(PortalViewBinding, TheSpriteIsDrawnInTheEntitysOrderUntilUnbound)
{
    Testing::FrameTestWorld world;
    Platform::Engine::SceneObject object{"Portal"};
    auto& view = object.AddPart<Views::PortalView>();
    view.spriteRenderer = &object.AddPart<Platform::Render::SpriteRenderer>();
    GameEntity& portal = world.contexts.game->CreateEntity();
    portal.AddOrderInLayer(1451, 0);
    view.RegisterListeners(portal);
    view.UpdateListeners();
    EXPECT_EQ(view.spriteRenderer->sortingOrder, 1451) << "bound, it takes the order at once";
    ASSERT_TRUE(portal.hasOrderInLayerListener());
    // The listeners are called by hand with 1460 while the component still holds 1451, so the
    // sprite must take the order from the call.
    for (auto* listener : *portal.orderInLayerListener().value) listener->OnOrderInLayer(portal, 1460, 0);
    EXPECT_EQ(view.spriteRenderer->sortingOrder, 1460);
    view.UnregisterListeners(portal);
    EXPECT_FALSE(portal.hasOrderInLayerListener()) << "its listener goes, and the empty list with it";
}

} // namespace
} // namespace Vorek::Systems::RoomSystems::Portals
