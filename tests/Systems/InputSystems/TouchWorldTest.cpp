/*
 * Replays recorded touch files through a world one frame at a time and checks the touch entities
 * each frame leaves behind. A test first places its touchables, then loads a recording, then steps
 * with BeginFrame and EndFrame, reading the results between the two. FrameTouches turns the
 * entities of the current frame into plain records, so that finger, event type, position and
 * picked object can be compared directly. Picked objects are compared by address with the
 * touchables the test placed.
 */
#include "support/TouchWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;

struct FrameTouch {
    int finger;
    InputEventType type;
    Vector2 position;
    const InputSystem::IInputEventObject* object;
};

// The touch entities the pipeline made in the current frame, in the order made.
std::vector<FrameTouch> FrameTouches(TouchWorld& world)
{
    std::vector<FrameTouch> touches;
    for (InputEntity* entity : world.contexts().input->GetEntities()) {
        // The has-checks come first so that no component is read from an entity lacking it. An
        // entity stamped with another time than now() belongs to another frame and is left out.
        if (!entity->hasEventType() || !entity->hasEventTime() || entity->eventTime().Value != world.now()) continue;
        touches.push_back({entity->eventId().Value, entity->eventType().Value, entity->eventPosition().Value,
                           entity->hasEventObject() ? entity->eventObject().Value.get() : nullptr});
    }
    return touches;
}

// The centre box of the fixtures' layout: world (-0.5, -0.5)..(0.5, 0.5).
constexpr Rect kCentreBox{-0.5f, -0.5f, 1.0f, 1.0f};

TEST(TouchWorld, ATapReplayedOverTheCentreBoxIsOneTouchEntityAFrameOnTheBox)
{
    TouchWorld world;
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    world.Load("tap.touches");

    // Down at 0, held for five frames, lifted at 0.1 s: frame 6.
    std::vector<InputEventType> types;
    // Frames 0 to 6 must each hold one touch; frame 7 is run as well to show that nothing follows
    // the lift.
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        world.BeginFrame();
        const std::vector<FrameTouch> touches = FrameTouches(world);
        if (frame <= 6) {
            ASSERT_EQ(touches.size(), 1u);
            EXPECT_EQ(touches[0].finger, 0);
            EXPECT_EQ(touches[0].position, (Vector2{540, 960}));
            EXPECT_EQ(touches[0].object, &box.part);
            types.push_back(touches[0].type);
            // Frame 6 lifts the finger, so the pointer's object is checked only up to frame 5, and
            // expected to be null after the loop.
            if (frame < 6) {
                EXPECT_EQ(world.inputModule->ObjectUnderPointer(0), &box.object);
            }
        } else {
            EXPECT_TRUE(touches.empty());
        }
        world.EndFrame();
    }
    EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::FingerAdd, InputEventType::FingerHold,
                                                  InputEventType::FingerHold, InputEventType::FingerHold,
                                                  InputEventType::FingerHold, InputEventType::FingerHold,
                                                  InputEventType::FingerRemove}));
    EXPECT_TRUE(world.replayed());
    EXPECT_EQ(world.inputModule->ObjectUnderPointer(0), nullptr) << "the lifted finger's record is dropped";
}

TEST(TouchWorld, PickingFollowsTheFingerOffTheBoxOntoAUIElement)
{
    TouchWorld world;
    const TouchWorld::Touchable box = world.AddTouchable(kCentreBox);
    // A UI element over the right half of the screen from x 640: the slide ends on it.
    const TouchWorld::Touchable button = world.AddUITouchable({700.0f, 900.0f, 100.0f, 120.0f}, 1);
    world.Load("slide-off.touches");

    // Frames 0, 3, 6, 9 and 12 carry the samples at 0, 0.05, 0.1, 0.15 and 0.2 s.
    struct Expected {
        int frame;
        InputEventType type;
        float x;
        const InputSystem::IInputEventObject* object;
    };
    // At x 660 the finger has left the box but not reached the button, which spans 700 to 800, so
    // nothing is picked. At 720 it is on the button.
    const Expected expected[] = {
        {0, InputEventType::FingerAdd, 540, &box.part},   {3, InputEventType::FingerMove, 600, &box.part},
        {6, InputEventType::FingerMove, 660, nullptr},    {9, InputEventType::FingerMove, 720, &button.part},
        {12, InputEventType::FingerRemove, 720, &button.part},
    };
    std::size_t next = 0;
    for (int frame = 0; frame <= 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        world.BeginFrame();
        const std::vector<FrameTouch> touches = FrameTouches(world);
        ASSERT_EQ(touches.size(), 1u);
        // The index moves on only at a sample frame: after frame 0 it waits at the row for frame
        // 3, so frames 1 and 2 must be holds.
        if (next < std::size(expected) && expected[next].frame == frame) {
            EXPECT_EQ(touches[0].type, expected[next].type);
            EXPECT_EQ(touches[0].position, (Vector2{expected[next].x, 960}));
            EXPECT_EQ(touches[0].object, expected[next].object);
            ++next;
        } else {
            EXPECT_EQ(touches[0].type, InputEventType::FingerHold);
        }
        world.EndFrame();
    }
    EXPECT_EQ(next, std::size(expected));
}

} // namespace
} // namespace Vorek::Testing
