/*
 * Checks how fingers, or the mouse, become the data for dragging and zooming the camera. Two
 * entities in the input context hold it: one the drag's position, reference position and active
 * flag, the other the distance between two fingers and its reference. The pipeline tests pass
 * device touches to Frame, read those entities, and only then call EndFrame, because the cleanup
 * takes away the marks for added and removed fingers. Other tests run one feature alone, over
 * touch entities made by hand or a scripted mouse, or start systems where the data entities do not
 * exist.
 */
#include "Systems/InputSystems/CameraMove/CameraMoveFeature.h"
#include "Systems/InputSystems/CameraMove/EditorFingersCenterFeature.h"
#include "Systems/InputSystems/CameraMove/HandleFirstMoveTouchSystem.h"
#include "Systems/InputSystems/CameraMove/TouchToMoveDataSystem.h"
#include "Systems/InputSystems/CameraZoom/CalculateDistanceBetweenTwoFingers.h"
#include "Systems/InputSystems/CameraZoom/CameraZoomFeature.h"
#include "Systems/InputSystems/CameraZoom/CameraZoomStart.h"
#include "Systems/InputSystems/InputPipelineTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace InputPipelineTesting;
using Vorek::Platform::Engine::Vector2;

namespace {

// Narrowed to float because the time checks below compare in float.
float Now(PipelineWorld& world) { return static_cast<float>(world.world.engine().time().timeSinceStart()); }

} // namespace

TEST(CameraInputData, IsMadeOnceAtStartAsDataContainers)
{
    // The constructor already initializes the pipeline, so both data entities exist before any
    // frame has run.
    PipelineWorld world;
    InputEntity* move = world.input().cameraMoveDataEntity();
    InputEntity* zoom = world.input().cameraZoomDataEntity();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(move->isInputDataContainer());
    EXPECT_TRUE(zoom->isInputDataContainer());
    EXPECT_FALSE(move->isActive());
    EXPECT_EQ(move->eventPosition().Value, Vector2{});
    EXPECT_EQ(move->eventLastPosition().Value, Vector2{});
    EXPECT_FLOAT_EQ(zoom->eventDistance().Value, 0.0f);
    EXPECT_FLOAT_EQ(zoom->eventLastDistance().Value, 0.0f);

    // A second start finds them there.
    Vorek::Systems::InputSystems::CameraMove::CameraMoveFeature moreMove(world.world.contexts);
    Vorek::Systems::InputSystems::CameraZoom::CameraZoomFeature moreZoom(world.world.contexts);
    moreMove.Initialize();
    moreZoom.Initialize();
    // Still one container for the drag and one for the zoom; had both features made their own
    // again, there would be 4.
    EXPECT_EQ(world.input().GetGroup(InputMatcher::InputDataContainer()).count(), 2);
}

TEST(CameraInputData, SystemsOverAMissingDataEntityRefuseToStart)
{
    struct Case {
        std::string message;
        // A factory, not a finished system, because the system takes its input context when it is
        // built and every case gets fresh contexts.
        std::function<std::unique_ptr<Vorek::Platform::Ecs::IInitializeSystem>(InputContext&)> make;
    };
    namespace Move = Vorek::Systems::InputSystems::CameraMove;
    namespace Zoom = Vorek::Systems::InputSystems::CameraZoom;
    const std::vector<Case> cases = {
        {"cameraMoveData is null", [](InputContext& c) { return std::make_unique<Move::TouchToMoveDataSystem>(c); }},
        {"cameraMoveData is null",
         [](InputContext& c) { return std::make_unique<Move::HandleFirstMoveTouchSystem>(c); }},
        {"Camera zoom data is null",
         [](InputContext& c) { return std::make_unique<Zoom::CalculateDistanceBetweenTwoFingers>(c); }},
        {"Camera zoom data is null", [](InputContext& c) { return std::make_unique<Zoom::CameraZoomStart>(c); }},
    };
    for (const Case& c : cases) {
        // Bare contexts, since a PipelineWorld would have made both data entities in its
        // constructor.
        Contexts contexts;
        auto system = c.make(*contexts.input);
        try {
            // Construction has to succeed without the data entity; the error belongs to
            // Initialize. The failure after it is reached only if nothing was thrown, and an
            // exception that is not a logic_error fails the test through GoogleTest itself.
            system->Initialize();
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(FingerMarks, TellWhetherAFingerWentDownOrWasLiftedThisFrame)
{
    struct Frame {
        std::vector<TouchPhase> phases;
        bool added;
        bool removed;
    };
    // The marks do not simply follow the number of fingers: a lift beside a new finger sets both,
    // while a cancelled finger sets neither, although it is gone. One world runs through all the
    // rows, so marks left over from one would spoil the next.
    const std::vector<Frame> frames = {
        {{TouchPhase::Began}, true, false},
        {{TouchPhase::Moved}, false, false},
        {{TouchPhase::Stationary, TouchPhase::Began}, true, false},
        {{TouchPhase::Ended, TouchPhase::Began}, true, true},
        {{TouchPhase::Canceled, TouchPhase::Stationary}, false, false},
        {{TouchPhase::Ended}, false, true},
        {{}, false, false},
    };
    PipelineWorld world;
    // Both data entities carry the marks, and they have to agree in every frame.
    InputEntity* const containers[] = {world.input().cameraMoveDataEntity(), world.input().cameraZoomDataEntity()};
    int index = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(index++);
        std::vector<Touch> touches;
        // A phase's place in the list is its finger id, so Ended followed by Began lifts finger 0
        // while finger 1 goes down.
        for (std::size_t finger = 0; finger < frame.phases.size(); ++finger)
            touches.push_back(MakeTouch(static_cast<int>(finger), frame.phases[finger], 10, 10));
        // Runs Execute without the cleanup, which is the only point where the marks can be seen;
        // EndFrame then has to clear them.
        world.Frame(touches);
        for (InputEntity* container : containers) {
            EXPECT_EQ(container->isContainsAddFingerEvent(), frame.added);
            EXPECT_EQ(container->isContainsRemoveFingerEvent(), frame.removed);
        }
        world.EndFrame();
        for (InputEntity* container : containers) {
            EXPECT_FALSE(container->isContainsAddFingerEvent());
            EXPECT_FALSE(container->isContainsRemoveFingerEvent());
        }
    }
}

// One finger drags, two zoom; a third or a lift restarts the references.
TEST(CameraMoveAndZoomData, FollowOneTwoAndThreeFingers)
{
    // The steps build on each other in this one world: the references checked at one step were
    // often set at an earlier one, so a step cannot be moved or dropped alone.
    PipelineWorld world;
    InputEntity& move = *world.input().cameraMoveDataEntity();
    InputEntity& zoom = *world.input().cameraZoomDataEntity();

    // One finger down: dragging, the reference is where it went down.
    world.Frame({MakeTouch(0, TouchPhase::Began, 100, 100)});
    EXPECT_TRUE(move.isActive());
    EXPECT_EQ(move.eventPosition().Value, (Vector2{100, 100}));
    EXPECT_EQ(move.eventLastPosition().Value, (Vector2{100, 100}));
    EXPECT_FLOAT_EQ(move.eventLastTime().Value, Now(world));
    world.EndFrame();
    // Kept because the next Frame moves the clock on; comparing with it later shows that the
    // reference time stays at the moment of touching down.
    const float downTime = Now(world);

    // Moving and holding: the position follows, the reference is the camera control's.
    world.Frame({MakeTouch(0, TouchPhase::Moved, 130, 90)});
    EXPECT_TRUE(move.isActive());
    EXPECT_EQ(move.eventPosition().Value, (Vector2{130, 90}));
    EXPECT_EQ(move.eventLastPosition().Value, (Vector2{100, 100}));
    EXPECT_FLOAT_EQ(move.eventLastTime().Value, downTime);
    world.EndFrame();
    world.FullFrame({MakeTouch(0, TouchPhase::Stationary, 130, 90)});
    EXPECT_TRUE(move.isActive());

    // A second finger: no drag; the zoom starts from the present distance.
    world.Frame({MakeTouch(0, TouchPhase::Stationary, 130, 90), MakeTouch(1, TouchPhase::Began, 430, 490)});
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(move.eventPosition().Value, (Vector2{130, 90}));
    // From (130, 90) to (430, 490) is 300 across and 400 up, which makes 500. The reference starts
    // at the same value, so the zoom begins with no difference to apply.
    EXPECT_FLOAT_EQ(zoom.eventDistance().Value, 500.0f);
    EXPECT_FLOAT_EQ(zoom.eventLastDistance().Value, 500.0f);
    EXPECT_FLOAT_EQ(zoom.eventLastTime().Value, Now(world));
    world.EndFrame();
    const float zoomStart = Now(world);

    // The fingers spread: the distance follows, the zoom reference stays.
    world.Frame({MakeTouch(0, TouchPhase::Moved, 130, 90), MakeTouch(1, TouchPhase::Moved, 730, 890)});
    // The fingers are now 600 by 800 apart, hence 1000. With the reference still at 500, the pair
    // of values says the distance has doubled.
    EXPECT_FLOAT_EQ(zoom.eventDistance().Value, 1000.0f);
    EXPECT_FLOAT_EQ(zoom.eventLastDistance().Value, 500.0f);
    EXPECT_FLOAT_EQ(zoom.eventLastTime().Value, zoomStart);
    world.EndFrame();

    // A third finger: no drag, the distance keeps its value, the zoom restarts from it.
    world.Frame({MakeTouch(0, TouchPhase::Stationary, 130, 90), MakeTouch(1, TouchPhase::Moved, 10, 10),
                 MakeTouch(2, TouchPhase::Began, 500, 500)});
    EXPECT_FALSE(move.isActive());
    // Finger 1 has jumped to (10, 10), about 144 from finger 0, yet the distance is not measured
    // while three fingers are down. Its reference rises from 500 to the kept 1000, which leaves no
    // difference between them.
    EXPECT_FLOAT_EQ(zoom.eventDistance().Value, 1000.0f);
    EXPECT_FLOAT_EQ(zoom.eventLastDistance().Value, 1000.0f);
    world.EndFrame();
    // Two of three lifted: the fingers that end do not drag, the one left does, from
    // where it is now.
    world.Frame({MakeTouch(0, TouchPhase::Stationary, 130, 90), MakeTouch(2, TouchPhase::Ended, 500, 500),
                 MakeTouch(1, TouchPhase::Ended, 10, 10)});
    // The frame still holds three touches, but the two that end are not counted as dragging, which
    // leaves exactly one.
    EXPECT_TRUE(move.isActive());
    EXPECT_EQ(move.eventLastPosition().Value, (Vector2{130, 90}));
    world.EndFrame();

    // One of two fingers lifted: the distance is taken once more, and the remaining
    // finger drags from where it is now.
    world.FullFrame({MakeTouch(0, TouchPhase::Moved, 200, 200), MakeTouch(3, TouchPhase::Began, 800, 200)});
    world.Frame({MakeTouch(0, TouchPhase::Moved, 210, 200), MakeTouch(3, TouchPhase::Ended, 810, 200)});
    // From (210, 200) to (810, 200) the fingers differ in x alone, by 600.
    EXPECT_FLOAT_EQ(zoom.eventDistance().Value, 600.0f);
    EXPECT_TRUE(move.isActive());
    EXPECT_EQ(move.eventPosition().Value, (Vector2{210, 200}));
    // Position and reference are equal at this moment, so the new drag begins without a jump from
    // wherever the earlier one left its reference.
    EXPECT_EQ(move.eventLastPosition().Value, (Vector2{210, 200}));
    EXPECT_FLOAT_EQ(move.eventLastTime().Value, Now(world));
    world.EndFrame();

    // A cancelled finger does not drag either; a frame without touches changes nothing
    // but the drag.
    world.FullFrame({MakeTouch(0, TouchPhase::Canceled, 210, 200)});
    EXPECT_FALSE(move.isActive());
    world.Frame({});
    EXPECT_FALSE(move.isActive());
    // The distance is not reset when the fingers are gone, so an old value here does not mean that
    // a zoom is going on.
    EXPECT_FLOAT_EQ(zoom.eventDistance().Value, 600.0f);
    EXPECT_FALSE(move.isContainsAddFingerEvent());
    EXPECT_FALSE(move.isContainsRemoveFingerEvent());
}

TEST(CameraMoveData, AFingerThatMakesNoTouchDoesNotDrag)
{
    PipelineWorld world;
    GameEntity* entity = nullptr;
    SceneObject& hidden = world.Touchable("hidden", &entity);
    entity->isIgnoredByInputSystem(true);
    // Finger 1 lands on an object whose entity is ignored by input, so no touch comes of it. Two
    // fingers are on the screen but one counts, and the drag stays active where two counted ones
    // would have stopped it.
    world.service->under[1] = &hidden;
    InputEntity& move = *world.input().cameraMoveDataEntity();

    world.Frame({MakeTouch(0, TouchPhase::Began, 10, 10), MakeTouch(1, TouchPhase::Began, 50, 50)});
    EXPECT_TRUE(move.isActive());
    EXPECT_EQ(move.eventPosition().Value, (Vector2{10, 10}));
    world.EndFrame();
}

TEST(CameraMoveData, TheDraggingSetFollowsTheTouchesAsTheyChange)
{
    Vorek::Testing::FrameTestWorld world;
    InputContext& input = *world.contexts.input;
    // Only the move feature runs here. With no pipeline making touches from the device, the test
    // can change one entity at a time and see how the dragging set reacts.
    Vorek::Systems::InputSystems::CameraMove::CameraMoveFeature feature(world.contexts);
    feature.Initialize();
    InputEntity& move = *input.cameraMoveDataEntity();
    auto touch = [&](InputEventType type, Vector2 at) -> InputEntity& {
        InputEntity& entity = input.CreateEntity();
        entity.isTouch(true);
        entity.AddEventPosition(at);
        entity.AddEventType(type);
        return entity;
    };

    InputEntity& first = touch(InputEventType::FingerMove, {12, 10});
    InputEntity& second = touch(InputEventType::FingerAdd, {80, 80});
    feature.Execute();
    // Two touches are in the set, and a drag needs exactly one.
    EXPECT_FALSE(move.isActive());

    // A touch stored by the gestures loses Touch and leaves the set.
    second.AddStorageTouch(1);
    // Losing the mark takes the set from two members to one, so the drag starts although no finger
    // has moved or gone down.
    second.isTouch(false);
    feature.Execute();
    EXPECT_TRUE(move.isActive());
    EXPECT_EQ(move.eventPosition().Value, (Vector2{12, 10}));

    // A member turned into a lift leaves; a lift turned back into a move joins again.
    first.ReplaceEventType(InputEventType::FingerRemove);
    feature.Execute();
    EXPECT_FALSE(move.isActive());
    // The same entity rejoins: its type is looked at again on each change, not just when the touch
    // is made.
    first.ReplaceEventType(InputEventType::FingerHold);
    feature.Execute();
    EXPECT_TRUE(move.isActive());

    // A destroyed touch leaves.
    first.Destroy();
    feature.Execute();
    EXPECT_FALSE(move.isActive());
    // The position outlives its touch, so a reader has to look at the active flag before using it.
    EXPECT_EQ(move.eventPosition().Value, (Vector2{12, 10}));
}

TEST(EditorFingersCenter, DragsWithTheRightMouseButton)
{
    PipelineWorld world;
    // Shares the data entity with the world's pipeline, but the pipeline is not executed here, so
    // every change seen below comes from the mouse.
    Vorek::Systems::InputSystems::CameraMove::EditorFingersCenterFeature editor(world.world.contexts);
    editor.Initialize();
    InputEntity& move = *world.input().cameraMoveDataEntity();
    auto& device = world.world.engine().input();

    struct Step {
        bool held;
        Vector2 mouse;
        bool active;
        Vector2 reference;
    };
    // Each row depends on the one before. The press at (10, 20) sets the reference, holding at
    // (40, 60) and letting go both keep it, and only the next press, at (70, 80), sets a new one.
    const Step steps[] = {
        {false, {5, 5}, false, {0, 0}},
        {true, {10, 20}, true, {10, 20}},
        {true, {40, 60}, true, {10, 20}},
        {false, {40, 60}, false, {10, 20}},
        {true, {70, 80}, true, {70, 80}},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        world.world.Advance(0.1f);
        device.mouseButtons[1] = step.held;
        device.mousePosition = step.mouse;
        editor.Execute();
        EXPECT_EQ(move.isActive(), step.active);
        // The position is checked against the mouse only while the button is held; the steps say
        // nothing about it otherwise.
        if (step.held) {
            EXPECT_EQ(move.eventPosition().Value, step.mouse);
        }
        EXPECT_EQ(move.eventLastPosition().Value, step.reference);
    }
}
