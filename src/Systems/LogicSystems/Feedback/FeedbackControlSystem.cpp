/*
 * Translates the frame's finger events into feedback entities with a template, a placement and the
 * Touched flag. Down, Move and Hold first pass their event through Usable, then work on the entity
 * that GetFeedbackEntity finds or makes for the touch id. TouchFeedback carries the state from
 * frame to frame: start, current point, mark type and the last squared distance. Removing it cuts
 * the entity loose from the finger, so the next lookup for that id makes a new one.
 */
#include "Systems/LogicSystems/Feedback/FeedbackControlSystem.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameContext.h"
#include "Input/InputComponentsLookup.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"
#include "Services/UITutorialPointers/TutorialPointerView.h"
#include "Systems/LogicSystems/Feedback/FeedbackPlacement.h"
#include "Systems/ReactionSystems/Swipe/StartSwipeSystem.h"

namespace Vorek::Systems::LogicSystems::Feedback {

using Platform::Engine::Vector2;

namespace {

// The sorting group of a finger's marks.
constexpr int kFingerFeedbackGroup = 100;

// Setting TouchProcessedAsFeedback takes an event out of its group, which is how later passes come
// to find the groups empty.
Platform::Ecs::Group<InputEntity>& Unprocessed(InputContext& input, const Platform::Ecs::Matcher& event)
{
    return input.GetGroup(Platform::Ecs::Matcher::AllOf({&event}).NoneOf({InputComponentsLookup::TouchProcessedAsFeedback}));
}

// A null result has different effects: without the tap template Usable turns every event down,
// while without the swipe template ReplaceSwipe just leaves the present view in place.
std::shared_ptr<::IPoolObject> TemplateOf(const Configs::TutorialPointerViews* views, ::PointerType type)
{
    return views != nullptr ? std::shared_ptr<::IPoolObject>(views->FindView(type)) : nullptr;
}

// The fields of a TouchFeedback, copied out before the component is replaced.
struct TouchFeedbackValues {
    int touchId;
    Vector2 startPoint;
    Vector2 currentPoint;
    ::PointerType feedbackType;
    // A squared length, as SquaredDistance returns it; compare it with other squares only.
    float lastSwipeDistance;

    explicit TouchFeedbackValues(const ::TouchFeedbackComponent& touch)
        : touchId(touch.TouchId),
          startPoint(touch.startPoint),
          currentPoint(touch.currentPoint),
          feedbackType(touch.FeedbackType),
          lastSwipeDistance(touch.lastSwipeDistance)
    {
    }
    // Writes all five fields back, so a copy that has fallen behind the component would overwrite
    // newer values.
    void ReplaceOn(GameEntity& entity) const
    {
        entity.ReplaceTouchFeedback(touchId, startPoint, currentPoint, feedbackType, lastSwipeDistance);
    }
};

// No root is taken, since the result is only compared with other squares: from (0, 0) to (3, 4) it
// gives 9 + 16 = 25.
float SquaredDistance(Vector2 a, Vector2 b)
{
    const float x = b.x - a.x;
    const float y = b.y - a.y;
    return x * x + y * y;
}

} // namespace

// Without a reactions config the threshold is the default of a freshly made ReactionsConfig.
FeedbackControlSystem::FeedbackControlSystem(Contexts& contexts, const Configs::TutorialPointerViews* views,
                                             const ReactionsConfig* reactionsConfig)
    : contexts_(contexts),
      tapTemplate_(TemplateOf(views, ::PointerType::TapFeedBack)),
      swipeTemplate_(TemplateOf(views, ::PointerType::SwipeFeedback)),
      swipeStartThreshold_(reactionsConfig != nullptr ? reactionsConfig->SwipeStartThreshold
                                                      : ReactionsConfig{}.SwipeStartThreshold),
      downs_(Unprocessed(*contexts.input, InputMatcher::PointerDownEvent())),
      moves_(Unprocessed(*contexts.input, InputMatcher::PointerMoveEvent())),
      holds_(Unprocessed(*contexts.input, InputMatcher::PointerHoldEvent())),
      ups_(Unprocessed(*contexts.input, InputMatcher::PointerUpEvent())),
      cancels_(Unprocessed(*contexts.input, InputMatcher::PointerCanceledEvent()))
{
}

void FeedbackControlSystem::Execute()
{
    if (downs_.count() == 0 && moves_.count() == 0 && holds_.count() == 0 && ups_.count() == 0 &&
        cancels_.count() == 0)
        return;
    Run();
}

void FeedbackControlSystem::Run()
{
    // Downs come before ups and cancels, so a finger that goes down and up within one frame gets
    // its mark and is then released. In the opposite order the mark would stay bound to a finger
    // already gone.
    for (InputEntity* event : downs_.GetEntities()) Down(*event);
    for (InputEntity* event : moves_.GetEntities()) Move(*event);
    for (InputEntity* event : holds_.GetEntities()) Hold(*event);
    for (InputEntity* event : ups_.GetEntities()) End(*event);
    for (InputEntity* event : cancels_.GetEntities()) End(*event);
}

// Flags the event before testing it, so a rejected event is not tried again in a later pass. A
// true result also guarantees the id and position that the callers read without a test of their
// own.
bool FeedbackControlSystem::Usable(InputEntity& event)
{
    event.isTouchProcessedAsFeedback(true);
    if (!tapTemplate_ || !event.hasEventId() || !event.hasEventPosition()) return false;
    return FeedbackWorldPoint(*contexts_.services, event.eventPosition().Value).has_value();
}

GameEntity& FeedbackControlSystem::GetFeedbackEntity(InputEntity& event)
{
    const int touchId = event.eventId().Value;
    if (GameEntity* found = ContextsExtensions::GetEntityWithTouchFeedback(*contexts_.game, touchId)) return *found;
    GameEntity& made = contexts_.game->CreateEntity();
    made.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
    made.AddColorMapUnit(::ColorUnit::Feedbacks, false);
    const Vector2 at = event.eventPosition().Value;
    // Start and current point are equal and the distance is 0, so the first distance measured for
    // this entity cannot count as a reversal.
    made.AddTouchFeedback(touchId, at, at, ::PointerType::TapFeedBack, 0.0f);
    return made;
}

void FeedbackControlSystem::SetTap(GameEntity& feedback, InputEntity& event)
{
    // An entity that already has a view or a sample keeps it. The position, when the camera gives
    // one, and the scale and rotation further down are set on each call.
    if (!feedback.hasPoolObjectSample() && !feedback.hasView()) feedback.AddPoolObjectSample(tapTemplate_, nullptr);
    if (!feedback.hasOrderInLayer()) feedback.AddOrderInLayer(0, 0);
    if (!feedback.hasSortingGroupMember()) feedback.AddSortingGroupMember(kFingerFeedbackGroup);
    if (!feedback.hasVorekFeedbackSpeed()) feedback.AddVorekFeedbackSpeed(::ReactionSpeedType::None);
    if (const auto world = FeedbackWorldPoint(*contexts_.services, event.eventPosition().Value))
        feedback.ReplacePosition(*world);
    feedback.ReplaceScale({1.0f, 1.0f, 1.0f});
    feedback.ReplaceRotation({0.0f, 0.0f, 0.0f});
}

void FeedbackControlSystem::ReplaceSwipe(GameEntity& feedback)
{
    // The entity may still carry an earlier ChangeView, which is then replaced, not added a second
    // time.
    if (swipeTemplate_) {
        if (feedback.hasChangeView())
            feedback.ReplaceChangeView(swipeTemplate_, nullptr);
        else
            feedback.AddChangeView(swipeTemplate_, nullptr);
    }
    // The type changes even without a swipe template; otherwise Move would come back here on each
    // further event past the threshold.
    TouchFeedbackValues touch(feedback.touchFeedback());
    touch.feedbackType = ::PointerType::SwipeFeedback;
    touch.ReplaceOn(feedback);
}

void FeedbackControlSystem::SwipePosition(GameEntity& feedback, Vector2 start, Vector2 current)
{
    const auto from = FeedbackWorldPoint(*contexts_.services, start);
    const auto to = FeedbackWorldPoint(*contexts_.services, current);
    // If either point has no world position, the streak keeps its previous placement.
    if (from && to) PlaceStreak(feedback, *from, *to);
}

void FeedbackControlSystem::Down(InputEntity& event)
{
    if (!Usable(event)) return;
    GameEntity& feedback = GetFeedbackEntity(event);
    feedback.isTouched(true);
    SetTap(feedback, event);
}

void FeedbackControlSystem::MarkWithoutView(GameEntity& feedback, InputEntity& event)
{
    // Any of these three means that a view exists or has been asked for, so the mark is left
    // alone.
    if (!feedback.hasView() && !feedback.hasPoolObjectSample() && !feedback.hasChangeView()) SetTap(feedback, event);
}

void FeedbackControlSystem::Move(InputEntity& event)
{
    if (!Usable(event)) return;
    GameEntity& feedback = GetFeedbackEntity(event);
    feedback.isTouched(true);
    MarkWithoutView(feedback, event);
    const Vector2 current = event.eventPosition().Value;
    TouchFeedbackValues touch(feedback.touchFeedback());
    touch.currentPoint = current;
    touch.ReplaceOn(feedback);
    const Vector2 start = touch.startPoint;
    // Up to here only the current point was stored. A tap mark therefore stays where it is below
    // the threshold, and so does a streak whose finger is back within it.
    if (!ReactionSystems::Swipe::StartSwipeSystem::IsSwipeAction(current, start, swipeStartThreshold_)) return;

    if (touch.feedbackType != ::PointerType::SwipeFeedback) {
        ReplaceSwipe(feedback);
        // ReplaceSwipe changed the type in the component but not in this copy. Without this line
        // the ReplaceOn at the end would write the tap type back.
        touch.feedbackType = ::PointerType::SwipeFeedback;
    }
    SwipePosition(feedback, start, current);
    const float distance = SquaredDistance(start, current);
    // For example, a finger last seen 10 units from its start stored 100; at 8 units the distance
    // is 64, and 100 > 64 means it turned back. An equal distance goes on with the same streak.
    if (touch.lastSwipeDistance > distance) {
        // The finger came back: this streak ends with its clip, a new one starts here.
        feedback.RemoveTouchFeedback();
        // With TouchFeedback removed the lookup finds nothing for this id, so a new entity is made
        // whose start point is the position of this event.
        GameEntity& turned = GetFeedbackEntity(event);
        turned.isTouched(true);
        SetTap(turned, event);
        ReplaceSwipe(turned);
        // Both ends are the same point, so the new streak has length 0 and x scale 0 until a later
        // move stretches it.
        SwipePosition(turned, current, current);
        // Leaving here keeps the old values from being put back on the released entity, which
        // would give two entities the same touch id.
        return;
    }
    touch.lastSwipeDistance = distance;
    touch.ReplaceOn(feedback);
}

// Only keeps the mark Touched and makes sure it has a view; the stored points and an existing
// placement stay unchanged.
void FeedbackControlSystem::Hold(InputEntity& event)
{
    if (!Usable(event)) return;
    GameEntity& feedback = GetFeedbackEntity(event);
    feedback.isTouched(true);
    MarkWithoutView(feedback, event);
}

void FeedbackControlSystem::End(InputEntity& event)
{
    // Flags the event itself instead of calling Usable, because releasing a finger needs neither
    // position, template nor camera. The mark is released even if the camera has gone since the
    // finger went down.
    event.isTouchProcessedAsFeedback(true);
    if (!event.hasEventId()) return;
    if (GameEntity* feedback = ContextsExtensions::GetEntityWithTouchFeedback(*contexts_.game, event.eventId().Value))
        feedback->RemoveTouchFeedback();
}

} // namespace Vorek::Systems::LogicSystems::Feedback
