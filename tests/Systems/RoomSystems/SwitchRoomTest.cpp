// Room switching end to end: fingers drag the camera past the edge of the current
// room, the rooms feature and the camera feature run every frame. The rooms' limits
// are (0, 0, 10, 20): the fitted camera stands at (5, 10), its size 8.8, one pixel of
// finger travel 17.6 / 1920 world units, and the hard range in x is [4.95, 5.05].

#include "Systems/CameraControlSystems/CameraWorld.h"

#include "Systems/RoomSystems/SwitchRoomSystems.h"
#include "Systems/RoomSystems/SwitchRoomTransitionDeltaCalculator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::RoomSystems::SwitchRoomTransitionDeltaCalculator;
using Vorek::Testing::Camera::CameraWorld;

constexpr Vector2 kCentre{540.0f, 960.0f};
constexpr Rect kLimit{0.0f, 0.0f, 10.0f, 20.0f};

class SwitchRoom : public ::testing::Test {
protected:
    explicit SwitchRoom(std::vector<std::string> ring = {"Room1_3", "Room1_2"})
    {
        for (const std::string& room : ring) world.AddRoom(room, kLimit);
    }
    void Start()
    {
        world.Start(true);
        world.Frame();
    }
    GameEntity& roomState() { return *world.contexts.game->roomStateEntity(); }
    bool switching() { return roomState().hasSwitchToDirectionTransition(); }
    const SwitchToDirectionTransitionComponent& transition() { return roomState().switchToDirectionTransition(); }
    // The finger drags the camera by `units` along x in frames of 30 px, held down after.
    void DragCamera(float units)
    {
        world.fingers.Down(0, kCentre);
        const float pixels = units / world.unitsPerPixel();
        const int frames = static_cast<int>(std::abs(pixels) / 30.0f) + 1;
        world.fingers.Move(0, {kCentre.x - pixels, kCentre.y}, frames);
    }
    // Frames until the glide has ended (at most 300).
    void Glide()
    {
        for (int i = 0; i < 300 && world.camera->hasCameraCloser(); ++i) world.Frame();
    }
    int SwipeSounds()
    {
        int count = 0;
        for (GameEntity* sound : world.With(GameMatcher::AudioSound()))
            count += sound->audioSound().Path == "event:/Screen/Screen_Swipe" ? 1 : 0;
        return count;
    }
    GameEntity& Stored(const std::string& room, Vector3 at)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddBindToRoomState(room);
        entity.isStorageData(true);
        entity.AddPosition(at);
        return entity;
    }

    CameraWorld world;
};

// The next room sits beside the current one, centred on it across the switch's axis;
// an undefined direction is logged and leaves the rectangle where it is.
TEST(SwitchRoomTransitionDeltaCalculator, PlacesTheNextRoomBesideTheCurrentOne)
{
    Vorek::Testing::FrameTestWorld world;
    const Rect current{0.0f, 0.0f, 10.0f, 20.0f};
    const Rect next{3.0f, 4.0f, 6.0f, 8.0f};
    struct Case {
        SwitchDirection direction;
        Rect expected;
    };
    for (const Case c : {Case{SwitchDirection::Right, {10.0f, 6.0f, 6.0f, 8.0f}},
                         Case{SwitchDirection::Left, {-6.0f, 6.0f, 6.0f, 8.0f}},
                         Case{SwitchDirection::Up, {2.0f, 20.0f, 6.0f, 8.0f}},
                         Case{SwitchDirection::Down, {2.0f, -8.0f, 6.0f, 8.0f}},
                         Case{SwitchDirection::None, next}})
        EXPECT_EQ(SwitchRoomTransitionDeltaCalculator::GetNextRoomRect(c.direction, next, current), c.expected);
    ASSERT_EQ(world.log().records().size(), 1u);
    EXPECT_EQ(world.log().records()[0].level, LogLevel::Error);
    EXPECT_EQ(world.log().records()[0].text, "Undefined direction: None");
}

// A drag past the right edge starts the switch into the next room of the ring;
// releasing at 0.1 of the way glides on to the next room's centre with one swipe
// sound, and at the glide's end the next room is current, the camera fitted to it,
// the transition and every offset gone. The camera keeps TransitionProcessCamera.
TEST_F(SwitchRoom, ReleasedAtTheGlideEdgeTheCameraEntersTheNextRoom)
{
    Start();
    EXPECT_EQ(world.position(), (Vector3{5.0f, 10.0f, -10.0f}));
    DragCamera(0.5f);
    ASSERT_TRUE(switching());
    EXPECT_EQ(transition().Value, SwitchDirection::Right);
    EXPECT_EQ(transition().PrevRoom, "Room1_3");
    EXPECT_EQ(transition().NextRoom, "Room1_2");
    EXPECT_TRUE(transition().TransitionRoomLoaded);
    EXPECT_TRUE(world.camera->isTransitionProcessCamera());

    world.camera->ReplacePosition({6.0f, 10.0f, -10.0f});
    world.fingers.Up(0);
    EXPECT_FLOAT_EQ(transition().SwitchProgress, 0.1f);
    ASSERT_TRUE(world.camera->hasCameraCloser());
    EXPECT_EQ(world.camera->cameraCloser().To, (Vector3{15.0f, 10.0f, -10.0f}));
    EXPECT_EQ(SwipeSounds(), 1);

    Glide();
    EXPECT_EQ(roomState().roomState().Value, "Room1_2");
    EXPECT_FALSE(switching());
    EXPECT_TRUE(world.With(GameMatcher::PositionDeltaModifier()).empty());
    EXPECT_EQ(world.position(), (Vector3{5.0f, 10.0f, -10.0f}));
    EXPECT_EQ(SwipeSounds(), 1);
    EXPECT_TRUE(world.camera->isTransitionProcessCamera());
}

// Released below the glide edge the camera glides back and the current room stays
// (it is loaded again).
TEST_F(SwitchRoom, ReleasedBelowTheGlideEdgeTheCameraGoesBack)
{
    Start();
    DragCamera(0.5f);
    ASSERT_TRUE(switching());
    world.camera->ReplacePosition({5.9f, 10.0f, -10.0f});
    world.fingers.Up(0);
    EXPECT_LT(transition().SwitchProgress, 0.1f);
    ASSERT_TRUE(world.camera->hasCameraCloser());
    EXPECT_EQ(world.camera->cameraCloser().To, (Vector3{5.0f, 10.0f, -10.0f}));
    Glide();
    EXPECT_EQ(roomState().roomState().Value, "Room1_3");
    EXPECT_FALSE(switching());
    EXPECT_EQ(world.position(), (Vector3{5.0f, 10.0f, -10.0f}));
}

// A finger landing during the glide stops it where the camera is; the next release
// glides from there, with a new time and a new sound.
TEST_F(SwitchRoom, TouchingDownDuringTheGlideFreezesTheCamera)
{
    Start();
    DragCamera(0.5f);
    world.camera->ReplacePosition({9.0f, 10.0f, -10.0f});
    world.fingers.Up(0);
    const float firstTime = world.camera->cameraCloser().MoveTime;
    world.Frame();
    world.Frame();
    world.fingers.Down(0, kCentre);
    EXPECT_FALSE(world.camera->hasCameraCloser());
    const Vector3 frozen = world.position();
    world.fingers.Hold(2);
    EXPECT_EQ(world.position(), frozen);
    world.fingers.Up(0);
    ASSERT_TRUE(world.camera->hasCameraCloser());
    EXPECT_EQ(world.camera->cameraCloser().From, frozen);
    EXPECT_LT(world.camera->cameraCloser().MoveTime, firstTime);
    EXPECT_EQ(SwipeSounds(), 2);
    Glide();
    EXPECT_EQ(roomState().roomState().Value, "Room1_2");
}

// The progress follows the camera's x from the current room's centre (5) to the next
// room's (15), 0 before the start and 1 beyond the end.
TEST_F(SwitchRoom, ProgressRunsAlongXBetweenTheRoomCentres)
{
    Start();
    DragCamera(0.5f);
    ASSERT_TRUE(switching());
    for (const Vector2 c : {Vector2{4.0f, 0.0f}, Vector2{5.0f, 0.0f}, Vector2{10.0f, 0.5f}, Vector2{15.0f, 1.0f},
                            Vector2{19.0f, 1.0f}}) {
        world.camera->ReplacePosition({c.x, 10.0f, -10.0f});
        world.fingers.Hold();
        EXPECT_FLOAT_EQ(transition().SwitchProgress, c.y) << c.x;
    }
}

// Releasing with the camera on its target starts no glide and plays nothing; dragging
// up or down past the soft edge never starts a switch.
TEST_F(SwitchRoom, NoGlideWhenThereAndNoSwitchUpOrDown)
{
    Start();
    world.fingers.Down(0, kCentre);
    world.fingers.Up(0);
    EXPECT_FALSE(world.camera->hasCameraCloser());
    EXPECT_EQ(SwipeSounds(), 0);

    for (const float pixels : {400.0f, -400.0f}) {
        world.fingers.Down(0, kCentre);
        world.fingers.Move(0, {kCentre.x, kCentre.y + pixels}, 10);
        world.fingers.Hold(3);
        EXPECT_NE(world.With(GameMatcher::SwitchDirectionProgress()).size(), 0u);
        EXPECT_FALSE(switching());
        world.fingers.Up(0);
        Glide();
    }
}

// A stored entity of the next room is drawn beside the current room while the switch
// runs (its offset the next room's null point), and at its own place afterwards.
TEST_F(SwitchRoom, AStoredEntityOfTheNextRoomIsDrawnBesideTheRoom)
{
    GameEntity& next = Stored("Room1_2", {2.0f, 3.0f, 0.0f});
    GameEntity& current = Stored("Room1_3", {1.0f, 1.0f, 0.0f});
    Start();
    EXPECT_TRUE(next.isRemovedView());
    DragCamera(0.5f);
    ASSERT_TRUE(switching());
    EXPECT_TRUE(next.isInNeedView());
    EXPECT_FALSE(next.isRemovedView());
    ASSERT_TRUE(next.hasPositionDeltaModifier());
    // The next room's limit centred at (15, 10), less the limit's own centre (5, 10).
    EXPECT_EQ(next.positionDeltaModifier().Delta, (Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(current.hasPositionDeltaModifier());
    EXPECT_TRUE(current.isInNeedView());

    world.camera->ReplacePosition({12.0f, 10.0f, -10.0f});
    world.fingers.Up(0);
    Glide();
    EXPECT_EQ(roomState().roomState().Value, "Room1_2");
    EXPECT_FALSE(next.hasPositionDeltaModifier());
    EXPECT_EQ(next.position().Value, (Vector3{2.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(next.isInNeedView());
    EXPECT_TRUE(current.isRemovedView());
}

// A state saved during a switch comes back with the next room's offsets but without
// the transition: the start-up drops every offset.
TEST_F(SwitchRoom, TheStartDropsOffsetsOfASwitchThatWasSaved)
{
    GameEntity& restored = Stored("Room1_2", {2.0f, 3.0f, 0.0f});
    restored.AddPositionDeltaModifier({10.0f, 0.0f, 0.0f});
    world.contexts.game->ReplaceRoomState("Room1_3", RoomsType::Black);
    Start();
    EXPECT_FALSE(restored.hasPositionDeltaModifier());
}

TEST(SwitchRoomSystem, FailsToStartWithoutARoomState)
{
    Vorek::Testing::FrameTestWorld world;
    Vorek::Systems::RoomSystems::SwitchRoomSystem system(world.contexts, nullptr);
    try {
        system.Initialize();
        FAIL() << "no failure";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "roomState is null");
    }
}

class SwitchRoomOnARing : public SwitchRoom {
protected:
    SwitchRoomOnARing() : SwitchRoom({"Room1_1", "Room1_2", "Room1_3"}) {}
};

// On the ring Room1_1, Room1_2, Room1_3 with Room1_3 current, right leads to Room1_1
// (the ring wraps) and left to Room1_2.
TEST_F(SwitchRoomOnARing, RightWrapsToTheFirstRoomAndLeftGoesBack)
{
    Start();
    DragCamera(0.5f);
    ASSERT_TRUE(switching());
    EXPECT_EQ(transition().NextRoom, "Room1_1");
    world.camera->ReplacePosition({5.5f, 10.0f, -10.0f});
    world.fingers.Up(0);
    Glide();
    ASSERT_FALSE(switching());
    EXPECT_EQ(roomState().roomState().Value, "Room1_3");

    DragCamera(-0.5f);
    ASSERT_TRUE(switching());
    EXPECT_EQ(transition().Value, SwitchDirection::Left);
    EXPECT_EQ(transition().NextRoom, "Room1_2");
}

} // namespace
