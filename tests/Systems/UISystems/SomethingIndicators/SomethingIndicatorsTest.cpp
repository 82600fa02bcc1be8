/*
 * Steps the something-here arrows and the something-above emitters through exact frames, from
 * event entities to bound views. Event() and Burst() create the entities, and the two features
 * collect them into one indicator entity each. Frame() fixes the order: features, destruction,
 * view events, then tweens and particles. A new entry therefore reaches a bound view in its own
 * frame, while an entity destroyed by the cleanup is missed by its feature only in the next one.
 * Views are bound after a first frame, because the indicator does not exist before it.
 */
#include "Systems/UISystems/SomethingIndicators/SomethingIndicatorFeatures.h"

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Events/GameEventSystems.h"
#include "Game/GameMatcher.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Particles/ParticleSystem.h"
#include "Platform/Tween/TweenManager.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Views/SomethingIndicators/SomethingAboveParticles.h"
#include "Views/SomethingIndicators/SomethingIndicatorViews.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Systems::UISystems::SomethingIndicators {
namespace {

using Views::SomethingIndicators::PlayingState;
using Views::SomethingIndicators::SomethingAboveEventView;
using Views::SomethingIndicators::SomethingAboveParticles;
using Views::SomethingIndicators::SomethingHereEventView;

// Frame time that sums exactly: four frames make 0.25 s.
constexpr float Step = 0.0625f;

// One emitter of the something-above view on an object of its own, off until played.
struct Emitter {
    // At 16 particles per second and 0.0625 s per frame, an emitter yields about one particle a
    // frame. The longest start lifetime, 0.5 s, is eight frames, which sets the length of the
    // fade.
    explicit Emitter(Platform::Engine::SceneObject& parent, const std::string& name) : object(name)
    {
        object.transform().SetParent(&parent.transform());
        object.SetActive(false);
        system.rateOverTime = 16.0f;
        system.startLifetimeMin = 0.25f;
        system.startLifetimeMax = 0.5f;
        particles.system = &system;
        particles.renderer = &renderer;
    }
    // Must come first: the references below are made by adding parts to this object.
    Platform::Engine::SceneObject object;
    Platform::Particles::ParticleSystem& system = object.AddPart<Platform::Particles::ParticleSystem>();
    Platform::Particles::ParticleSystemRenderer& renderer = object.AddPart<Platform::Particles::ParticleSystemRenderer>();
    SomethingAboveParticles& particles = object.AddPart<SomethingAboveParticles>();
};

// The two indicator features over rings A..E (Black) and W1..W4 (White), with a main
// camera, the end-of-frame destruction, the indicators' view events and the tween
// runner and emitters stepped by the same frame time.
class IndicatorFrames : public ::testing::Test {
protected:
    IndicatorFrames()
    {
        // Five rooms never give a tie, since the two ways round add up to five. The White ring has
        // four, so W1 to W3 is two either way.
        Ring(::RoomsType::Black, {"A", "B", "C", "D", "E"});
        Ring(::RoomsType::White, {"W1", "W2", "W3", "W4"});
        rooms.Initialize();
        camera.isMainCamera(true);
        camera.AddPosition({3.0f, 4.0f, -10.0f});
        // Every test starts in room A unless it enters another.
        EnterRoom("A");
    }

    // The order of the ids is the order of the ring; the ring itself is created on first use by
    // the map's operator[].
    void Ring(::RoomsType type, std::initializer_list<const char*> ids)
    {
        auto& ring = rooms.RoomsOrder[type];
        for (const char* id : ids) ring.push_back(std::make_shared<const Configs::EditorConstants::TagConstant>(std::string(id)));
    }
    void EnterRoom(const std::string& room, ::RoomsType type = ::RoomsType::Black)
    {
        world.contexts.game->ReplaceRoomState(room, type);
    }
    GameEntity& Event(const std::string& room)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddSomethingHereEvent(room);
        return entity;
    }
    GameEntity& Burst(::RoomDirection direction)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        // The burst lasts 0.25 s, exactly four frames of Step.
        entity.AddSomethingAboveEvent(direction, 0.25f);
        return entity;
    }

    void Frame()
    {
        // Time moves first, so a burst created before the call has already used 0.0625 s when its
        // first frame ends.
        world.Advance(Step);
        here.Execute();
        above.Execute();
        // Comes after the features, so a burst whose time runs out is destroyed here while its
        // entry stays in the indicator until the next frame.
        cleanup.Cleanup();
        static_cast<Platform::Ecs::IExecuteSystem&>(hereEvents).Execute();
        static_cast<Platform::Ecs::IExecuteSystem&>(aboveEvents).Execute();
        // Runs after the view events, so a fade started in this frame already counts this frame's
        // step.
        tweens.Update(Step);
        for (Emitter* emitter : {&up1, &up2, &down1})
            if (emitter->object.activeSelf()) emitter->system.Simulate(Step);
    }

    // Copies the entries into a map keyed by entity, so tests can compare them whatever their
    // order. Without an indicator the result is empty.
    std::map<GameEntity*, ::RoomDirection> HereDirections()
    {
        std::map<GameEntity*, ::RoomDirection> directions;
        if (!world.contexts.game->hasSomethingHereIndicator()) return directions;
        for (const auto& [entity, direction] : *world.contexts.game->somethingHereIndicator().Directions)
            directions[entity] = direction;
        return directions;
    }

    void BindHereView()
    {
        GameEntity* indicator = world.contexts.game->somethingHereIndicatorEntity();
        ASSERT_NE(indicator, nullptr);
        // Registering subscribes the view to later changes; UpdateListeners() then applies the
        // state the indicator already has. Both need the indicator, hence the check above.
        hereView.RegisterListeners(*indicator);
        hereView.UpdateListeners();
    }
    void BindAboveView()
    {
        GameEntity* indicator = world.contexts.game->somethingAboveIndicatorEntity();
        ASSERT_NE(indicator, nullptr);
        aboveView.RegisterListeners(*indicator);
        aboveView.UpdateListeners();
    }

    Testing::FrameTestWorld world;
    Platform::Tween::TweenManager tweens;
    Configs::RoomsConfig rooms;
    GameEntity& camera = world.contexts.game->CreateEntity();
    // The features keep the address of rooms, which is still empty here. The constructor body
    // fills the rings before any frame runs.
    SomethingHereFeature here{world.contexts, &rooms};
    SomethingAboveFeature above{world.contexts, &rooms};
    Systems::CleanupDestructed cleanup{*world.contexts.game};
    ::SomethingHereIndicatorEventSystem hereEvents{world.contexts};
    ::SomethingAboveIndicatorEventSystem aboveEvents{world.contexts};

    Platform::Engine::SceneObject hereObject{"SomethingHere"};
    Platform::Engine::SceneObject leftObject{"Left"};
    Platform::Engine::SceneObject rightObject{"Right"};
    Platform::Clips::VectorClip& leftClip = leftObject.AddPart<Platform::Clips::VectorClip>();
    Platform::Clips::VectorClip& rightClip = rightObject.AddPart<Platform::Clips::VectorClip>();
    // Needs hereObject and both arrow objects, so it stays declared after them; each arrow already
    // has its clip when its controller is added.
    SomethingHereEventView& hereView = [this]() -> SomethingHereEventView& {
        auto& view = hereObject.AddPart<SomethingHereEventView>();
        view.left = &leftObject.AddPart<Platform::Clips::ClipController>();
        view.right = &rightObject.AddPart<Platform::Clips::ClipController>();
        return view;
    }();

    Platform::Engine::SceneObject aboveObject{"SomethingAbove"};
    Emitter up1{aboveObject, "Up1"};
    Emitter up2{aboveObject, "Up2"};
    Emitter down1{aboveObject, "Down1"};
    // Takes the addresses of the emitters' parts, so the emitters must be declared above it. Two
    // up emitters let a test tell a reused one from the next in the list.
    SomethingAboveEventView& aboveView = [this]() -> SomethingAboveEventView& {
        auto& view = aboveObject.AddPart<SomethingAboveEventView>();
        view.upParticles = {&up1.particles, &up2.particles};
        view.downParticles = {&down1.particles};
        return view;
    }();
};

TEST_F(IndicatorFrames, TheArrowPointsTheShorterWayAlongTheRingAndRightOnATieOrOffTheRing)
{
    // The ring wraps: from A, room D is three steps forward through B and C but two back through
    // E, so the arrow points left.
    const struct {
        std::string current;
        ::RoomsType type;
        std::string eventRoom;
        ::RoomDirection expected;
    } cases[] = {
        {"A", ::RoomsType::Black, "D", ::RoomDirection::Left},   // forward 3, backward 2
        {"A", ::RoomsType::Black, "C", ::RoomDirection::Right},  // forward 2, backward 3
        {"W1", ::RoomsType::White, "W3", ::RoomDirection::Right}, // two either way
        {"A", ::RoomsType::Black, "Z", ::RoomDirection::Right},  // not in the ring
        {"A", ::RoomsType::Black, "W2", ::RoomDirection::Right}, // in another ring
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventRoom);
        EnterRoom(c.current, c.type);
        GameEntity& event = Event(c.eventRoom);
        Frame();
        EXPECT_EQ(HereDirections(), (std::map<GameEntity*, ::RoomDirection>{{&event, c.expected}}));
        // Each case has to clean up, since all run on one fixture and an entry left over would
        // show up in the next case's map.
        event.Destroy();
        Frame();
        EXPECT_FALSE(world.contexts.game->hasSomethingHereIndicator()) << "the last entry takes the indicator along";
    }
}

TEST_F(IndicatorFrames, AnEventForTheCurrentRoomIsDroppedAtOnceAndShowsNothing)
{
    // A is the room the fixture entered, so the event is already where the player is.
    GameEntity& event = Event("A");
    Frame();
    EXPECT_FALSE(event.hasSomethingHereEvent());
    EXPECT_FALSE(world.contexts.game->hasSomethingHereIndicator());
}

TEST_F(IndicatorFrames, ArrowsFollowTheEventsAsTheirRoomsAreVisited)
{
    GameEntity& left = Event("D");
    GameEntity& right = Event("C");
    Frame();
    GameEntity* indicator = world.contexts.game->somethingHereIndicatorEntity();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->position().Value, (Platform::Engine::Vector3{3.0f, 4.0f, 10.0f})) << "at the camera";
    EXPECT_EQ(indicator->sortingGroupMember().Order, 20);
    EXPECT_EQ(indicator->colorMapUnit().UnitId, ::ColorUnit::Gestures);
    // Changed before the view is bound, so the clip values checked below prove that binding
    // applies existing state.
    indicator->ReplaceOrderInLayer(7, 0);
    indicator->ReplaceColor({1.0f, 0.0f, 0.0f, 1.0f});
    BindHereView();
    EXPECT_TRUE(leftObject.activeSelf());
    EXPECT_TRUE(rightObject.activeSelf());
    EXPECT_EQ(leftClip.sortingOrder, 7);
    EXPECT_EQ(rightClip.tint.g, 0.0f);

    // Visiting D drops its own event only. Counted afresh from D, room C would be one back and
    // four forward, so Left; the entry must still say Right.
    EnterRoom("D");
    Frame();
    EXPECT_FALSE(left.hasSomethingHereEvent());
    EXPECT_FALSE(leftObject.activeSelf()) << "the left event's room was visited";
    EXPECT_TRUE(rightObject.activeSelf());
    // From D, C is one step back, but the arrow keeps what it was given.
    EXPECT_EQ(HereDirections(), (std::map<GameEntity*, ::RoomDirection>{{&right, ::RoomDirection::Right}}));

    EnterRoom("C");
    Frame();
    EXPECT_FALSE(world.contexts.game->hasSomethingHereIndicator()) << "destroyed with its last entry";
}

TEST_F(IndicatorFrames, QuickBurstsKeepOneEmitterPlayingAndBothDirectionsPlayBothLists)
{
    Burst(::RoomDirection::Up);
    Frame();
    BindAboveView();
    // No frame has run since the binding, so binding alone started the emitter for the burst
    // already under way.
    EXPECT_EQ(up1.particles.playingState, PlayingState::Playing);
    // The first burst is still running, so Up is wanted twice but needs only one emitter.
    Burst(::RoomDirection::Up);
    Frame();
    EXPECT_EQ(up1.particles.playingState, PlayingState::Playing);
    EXPECT_EQ(up2.particles.playingState, PlayingState::Inactive) << "a second burst keeps the one emitter";
    EXPECT_EQ(down1.particles.playingState, PlayingState::Inactive);
    // The first burst is in its third frame, at 0.1875 of 0.25 s, so Up is still wanted next to
    // Down.
    Burst(::RoomDirection::Down);
    Frame();
    EXPECT_EQ(up1.particles.playingState, PlayingState::Playing);
    EXPECT_EQ(down1.particles.playingState, PlayingState::Playing);
    EXPECT_TRUE(down1.object.activeSelf());
}

TEST_F(IndicatorFrames, ABurstEndsWithItsTimerAndItsEmitterFadesOutOverTheStartLifetime)
{
    GameEntity& burst = Burst(::RoomDirection::Up);
    Frame();
    BindAboveView();
    GameEntity* indicator = world.contexts.game->somethingAboveIndicatorEntity();
    indicator->ReplaceColor({0.0f, 1.0f, 0.0f, 1.0f});
    // Pushes the new colour at once. A Frame() would do it too, but would also use up a quarter of
    // the burst's time.
    aboveView.UpdateListeners();
    EXPECT_EQ(up1.renderer.materialColor.r, 0.0f);
    EXPECT_EQ(up1.system.startColor.g, 1.0f);
    ASSERT_EQ(up1.particles.playingState, PlayingState::Playing);

    // The frame before the binding was the first, so after these two the time is 3 x 0.0625 =
    // 0.1875 s, short of 0.25.
    for (int frame = 2; frame <= 3; ++frame) Frame();
    EXPECT_TRUE(burst.hasSomethingAboveEvent());
    Frame(); // the fourth frame brings the time to 0.25: the burst is destroyed at its end
    EXPECT_FALSE(burst.hasSomethingAboveEvent());
    EXPECT_EQ(up1.particles.playingState, PlayingState::Playing) << "its entry leaves in the next frame";
    Frame();
    EXPECT_EQ(up1.particles.playingState, PlayingState::StopTransition);
    // Stopping ends the emission only; particles already out live on, which is why the count is
    // still above zero.
    EXPECT_FALSE(up1.system.isEmitting());
    const int fading = up1.system.particleCount();
    EXPECT_GT(fading, 0);

    // The fade lasts the longest start lifetime, 0.5 s: eight frames, the first of
    // them the one that stopped the emitter.
    for (int frame = 1; frame <= 6; ++frame) Frame();
    // The stopping frame and these six make seven, 0.4375 s of the 0.5 s fade, so the object must
    // still be active.
    EXPECT_EQ(up1.particles.playingState, PlayingState::StopTransition);
    EXPECT_TRUE(up1.object.activeSelf());
    // The eighth frame reaches 0.5 s, and the emitter is switched off with no particle left.
    Frame();
    EXPECT_EQ(up1.particles.playingState, PlayingState::Inactive);
    EXPECT_FALSE(up1.object.activeSelf());
    EXPECT_EQ(up1.system.particleCount(), 0);
    EXPECT_TRUE(world.contexts.game->hasSomethingAboveIndicator()) << "the something-above indicator stays";
}

TEST_F(IndicatorFrames, ANewBurstDuringAFadePlaysTheNextEmitterAndUnbindingStopsEverything)
{
    Burst(::RoomDirection::Up);
    Frame();
    BindAboveView();
    // With the frame above this makes five: the burst is destroyed in the fourth, and in the fifth
    // its entry goes and the fade begins.
    for (int frame = 0; frame < 4; ++frame) Frame();
    ASSERT_EQ(up1.particles.playingState, PlayingState::StopTransition);
    // The fade has seven frames to go, so up1 is not free and the burst has to take up2.
    Burst(::RoomDirection::Up);
    Frame();
    EXPECT_EQ(up1.particles.playingState, PlayingState::StopTransition) << "the fading one goes on fading";
    EXPECT_EQ(up2.particles.playingState, PlayingState::Playing);

    // Unbinding catches one emitter fading and one playing; both must go inactive at once, without
    // waiting for a fade.
    aboveView.UnregisterListeners(*world.contexts.game->somethingAboveIndicatorEntity());
    EXPECT_EQ(up1.particles.playingState, PlayingState::Inactive);
    EXPECT_EQ(up2.particles.playingState, PlayingState::Inactive);
    // A stop left pending would still fire later, on an emitter that no longer belongs to a bound
    // view.
    EXPECT_FALSE(tweens.IsTweening(&up1.particles)) << "the pending stop is cancelled";
    // Only the listener is removed; the indicator entity itself lives on.
    EXPECT_FALSE(world.contexts.game->somethingAboveIndicatorEntity()->hasSomethingAboveIndicatorListener());
}

} // namespace
} // namespace Vorek::Systems::UISystems::SomethingIndicators
