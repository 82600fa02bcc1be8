/*
 * Gives the character a tap, a swipe and a rub at once, runs the four feedback systems for a
 * single pass, and checks the marks and vibrations that result. The character holds only the ids
 * of its down and up events; the positions sit on input entities with the matching touch ids. The
 * vibration system is added last, after the three that make the marks whose speeds it turns into
 * vibrations.
 */
#include "Services/UITutorialPointers/FeedbackWidgetsRig.h"

#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Input/InputContext.h"
#include "Systems/LogicSystems/Feedback/VorekFeedbackSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Systems::LogicSystems::Feedback {
namespace {

using Platform::Engine::Vector3;
using Testing::FeedbackWidgetsRig;

// Per-axis tolerance for positions and scales that come from dividing pixels; rotations and the
// constant scale are compared exactly.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The character's marks: a tap mark at the lift, a streak from the down to the lift, a
// rub mark at the lift turned along the stroke, all in group 14 with the gesture's
// speed; and the vibration for a feedback speed.
TEST(VorekFeedbackSystemsTest, TheCharactersGesturesLeaveMarksAndVibrate)
{
    FeedbackWidgetsRig rig;
    Contexts& contexts = rig.world.contexts;
    auto vibrator = std::make_shared<EcsExtentionsTesting::FakeVibrator>();
    contexts.services->ReplaceVibrator(vibrator);
    // Touches 7 and 8 are tied to the character below. Their positions map to world (0, 0) and (0,
    // 2), as 1344 - 960 = 384 px and 384 / 192 = 2.
    InputEntity& down = contexts.input->CreateEntity();
    down.AddStorageTouch(7);
    down.AddEventPosition({540.0f, 960.0f});
    InputEntity& up = contexts.input->CreateEntity();
    up.AddStorageTouch(8);
    up.AddEventPosition({540.0f, 1344.0f});
    GameEntity& vorek = contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddPointerDownEventId(7);
    vorek.AddPointerUpEventId(8);
    vorek.AddReactionEventSpeed(::ReactionSpeedType::Slow);

    Platform::Ecs::Systems systems;
    systems.Add<VorekTapFeedback>(contexts, rig.views.get());
    systems.Add<VorekSwipeFeedback>(contexts, rig.views.get());
    systems.Add<VorekRubFeedback>(contexts, rig.views.get());
    systems.Add<VorekVibrationFeedback>(contexts);
    vorek.AddTapped(0.1f);
    vorek.AddSwipeEvent(::SwipeDirection::Up);
    vorek.AddRubEvent(2);
    systems.Execute();

    EXPECT_TRUE(rig.world.log().Contains("!!!Tapped: True", Platform::Engine::LogLevel::Info));
    const std::vector<GameEntity*> marks = rig.Marks();
    ASSERT_EQ(marks.size(), 3u);
    for (GameEntity* mark : marks) {
        EXPECT_EQ(mark->sortingGroupMember().Order, 14);
        EXPECT_EQ(mark->vorekFeedbackSpeed().SpeedType, ::ReactionSpeedType::Slow);
        // No finger owns these marks, so a lookup by finger cannot return one of them.
        EXPECT_FALSE(mark->hasTouchFeedback());
    }
    // Tells the marks apart by the pool template they were made from, which spares the test any
    // assumption about their order. A missing kind throws and so fails the test.
    const auto markOf = [&](::PointerType type) -> GameEntity& {
        for (GameEntity* mark : marks)
            if (mark->poolObjectSample().Value == rig.Template(type)) return *mark;
        throw std::logic_error("no mark of that kind");
    };
    GameEntity& tap = markOf(::PointerType::TapFeedBack);
    ExpectNear(tap.position().Value, {0.0f, 2.0f, -9.0f});
    GameEntity& swipe = markOf(::PointerType::SwipeFeedback);
    // The streak from (0, 0) to (0, 2) is centred at y 1; its length of 2 gives an x scale of 2 /
    // 4 = 0.5, and straight up is 90 degrees.
    ExpectNear(swipe.position().Value, {0.0f, 1.0f, -9.0f});
    ExpectNear(swipe.scale().Value, {0.5f, 1.0f, 1.0f});
    EXPECT_EQ(swipe.rotation().Value, (Vector3{0.0f, 0.0f, 90.0f}));
    GameEntity& rub = markOf(::PointerType::RubFeedback);
    ExpectNear(rub.position().Value, {0.0f, 2.0f, -9.0f});
    // The rub mark takes only its angle from the stroke, not its length.
    EXPECT_EQ(rub.scale().Value, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(rub.rotation().Value, (Vector3{0.0f, 0.0f, 90.0f}));
    // Each new mark's speed vibrates once, the running vibration cancelled first.
    EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"Cancel", "Vibrate 200", "Cancel", "Vibrate 200", "Cancel",
                                                         "Vibrate 200"}));
    // The pass above covered only Slow, at 200 ms; the other two speeds are asked for directly.
    EXPECT_EQ(VorekVibrationFeedback::VibrationMilliseconds(::ReactionSpeedType::None), 30);
    EXPECT_EQ(VorekVibrationFeedback::VibrationMilliseconds(::ReactionSpeedType::Fast), 50);
}

} // namespace
} // namespace Vorek::Systems::LogicSystems::Feedback
