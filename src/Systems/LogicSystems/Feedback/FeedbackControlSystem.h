#pragma once

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <memory>

class Contexts;
class IPoolObject;
class ReactionsConfig;

namespace Vorek::Configs {
class TutorialPointerViews;
}

namespace Vorek::Systems::LogicSystems::Feedback {

// Every finger leaves a mark: a tap mark where it went down, turned into a streak from
// the start point to the finger once the finger is farther than the swipe threshold;
// a finger that comes back towards its start begins a new streak where it turned. One
// feedback entity per finger, found by TouchFeedback.TouchId; it is Touched in every
// frame the finger is down, moves or holds, and loses TouchFeedback at finger up,
// cancel or reversal, after which its view ends it at its next clip end.
//
// Each pass handles the frame's down, move, hold, up and cancel events, in that order,
// that are not TouchProcessedAsFeedback yet, flagging each first: an event is handled
// once, in the first pass of its frame. Without the tap template of TutorialPointerViews
// or without a main camera the events are flagged and no mark is made.
class FeedbackControlSystem final : public Platform::Ecs::IExecuteSystem {
public:
    // The configurations may be null: then no mark is made.
    FeedbackControlSystem(Contexts& contexts, const Configs::TutorialPointerViews* views,
                          const ReactionsConfig* reactionsConfig);

    void Execute() override;

private:
    // The frame's events; the passes after its first find none (each is flagged once
    // handled), so Execute tests the groups and leaves the walk out of line.
    [[gnu::noinline]] void Run();
    GameEntity& GetFeedbackEntity(InputEntity& event);
    // Tap template, order in layer, sorting group and speed where missing; the world
    // point of the event, scale one, no rotation.
    void SetTap(GameEntity& feedback, InputEntity& event);
    // The streak's view takes the mark's place.
    void ReplaceSwipe(GameEntity& feedback);
    void SwipePosition(GameEntity& feedback, Platform::Engine::Vector2 start, Platform::Engine::Vector2 current);

    // A finger first seen moving or holding (its down came before the marks could be
    // made) gets its tap mark now; otherwise its entity would never get a view that
    // ends it.
    void MarkWithoutView(GameEntity& feedback, InputEntity& event);
    void Down(InputEntity& event);
    void Move(InputEntity& event);
    void Hold(InputEntity& event);
    void End(InputEntity& event);
    bool Usable(InputEntity& event);

    Contexts& contexts_;
    std::shared_ptr<::IPoolObject> tapTemplate_;
    std::shared_ptr<::IPoolObject> swipeTemplate_;
    float swipeStartThreshold_;
    Platform::Ecs::Group<InputEntity>& downs_;
    Platform::Ecs::Group<InputEntity>& moves_;
    Platform::Ecs::Group<InputEntity>& holds_;
    Platform::Ecs::Group<InputEntity>& ups_;
    Platform::Ecs::Group<InputEntity>& cancels_;
};

} // namespace Vorek::Systems::LogicSystems::Feedback
