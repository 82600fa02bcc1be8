/*
 * Answers a gesture component on the VorekState entity with a separate mark entity placed where
 * the finger touched. The gesture systems read the touch ids from that entity, find the touches in
 * the input context and turn their positions into world points; only then do they ask MakeMark for
 * an entity. Each mark carries VorekFeedbackSpeed, the component the vibration system collects, so
 * the two halves are linked by that component and not by a call. A gesture whose touches can't be
 * resolved gets no mark.
 */
#include "Systems/LogicSystems/Feedback/VorekFeedbackSystems.h"

#include "Configs/UI/TutorialPointerViews.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITutorialPointers/TutorialPointerView.h"
#include "Systems/LogicSystems/Feedback/FeedbackPlacement.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Vorek::Systems::LogicSystems::Feedback {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// The sorting group of the character's marks.
constexpr int kVorekFeedbackGroup = 14;

} // namespace

// The template is looked up once, here. Null views leave template_ null, and the system then still
// runs but MakeMark makes nothing.
VorekGestureFeedbackSystem::VorekGestureFeedbackSystem(Contexts& contexts, const Platform::Ecs::Matcher& gesture,
                                                       const Configs::TutorialPointerViews* views, ::PointerType type)
    : ReactiveSystem(contexts.game->CreateCollector(gesture)),
      contexts_(contexts),
      template_(views != nullptr ? std::shared_ptr<::IPoolObject>(views->FindView(type)) : nullptr)
{
}

// The collector matches the gesture component alone, so this test is what keeps other entities
// with the same gesture from getting marks.
bool VorekGestureFeedbackSystem::Filter(GameEntity& entity) { return entity.isVorekState(); }

// Writes `position` only on success, so callers must check the result before using it.
bool VorekGestureFeedbackSystem::StoredTouchPosition(std::uint64_t storageTouch, Vector2& position) const
{
    InputEntity* touch = ContextsExtensions::GetEntityWithStorageTouch(*contexts_.input, storageTouch);
    if (touch == nullptr || !touch->hasEventPosition()) return false;
    position = touch->eventPosition().Value;
    return true;
}

// Both points are resolved into locals first; on false, `from` and `to` are left as they were.
bool VorekGestureFeedbackSystem::GestureWorldPoints(GameEntity& vorek, Vector3& from, Vector3& to) const
{
    Vector2 down;
    Vector2 up;
    // The order matters: each id is read only after its has-check has passed, and the second touch
    // is looked up only when the first one was found.
    if (!vorek.hasPointerDownEventId() || !vorek.hasPointerUpEventId() ||
        !StoredTouchPosition(vorek.pointerDownEventId().Value, down) ||
        !StoredTouchPosition(vorek.pointerUpEventId().Value, up))
        return false;
    const auto downWorld = FeedbackWorldPoint(*contexts_.services, down);
    const auto upWorld = FeedbackWorldPoint(*contexts_.services, up);
    if (!downWorld || !upWorld) return false;
    from = *downWorld;
    to = *upWorld;
    return true;
}

// Leaves position, scale and rotation to the caller. The returned entity belongs to the game
// context.
GameEntity* VorekGestureFeedbackSystem::MakeMark(GameEntity& vorek)
{
    // Tested before CreateEntity, so a missing template leaves no blank entity in the context.
    if (!template_) return nullptr;
    GameEntity& mark = contexts_.game->CreateEntity();
    mark.AddPoolObjectSample(template_, nullptr);
    mark.AddOrderInLayer(0, 0);
    mark.AddSortingGroupMember(kVorekFeedbackGroup);
    // Added even when no speed is known: None still counts as a new VorekFeedbackSpeed and gives
    // the 30 ms vibration.
    mark.AddVorekFeedbackSpeed(vorek.hasReactionEventSpeed() ? vorek.reactionEventSpeed().Speed
                                                             : ::ReactionSpeedType::None);
    return &mark;
}

VorekTapFeedback::VorekTapFeedback(Contexts& contexts, const Configs::TutorialPointerViews* views)
    : VorekGestureFeedbackSystem(contexts, GameMatcher::Tapped(), views, ::PointerType::TapFeedBack)
{
}

// Needs the finger-up touch alone, so a tap whose finger-down touch is already gone can still be
// marked. The log comes before the checks and so covers taps that get no mark.
void VorekTapFeedback::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* vorek : entities) {
        Platform::Engine::Debug::Log(std::string("!!!Tapped: ") + (vorek->isVorekState() ? "True" : "False"));
        Vector2 up;
        if (!vorek->hasPointerUpEventId() || !StoredTouchPosition(vorek->pointerUpEventId().Value, up)) continue;
        const auto world = FeedbackWorldPoint(*contexts_.services, up);
        if (!world) continue;
        GameEntity* mark = MakeMark(*vorek);
        if (mark == nullptr) continue;
        mark->ReplacePosition(*world);
        mark->ReplaceScale({1.0f, 1.0f, 1.0f});
        mark->ReplaceRotation({0.0f, 0.0f, 0.0f});
    }
}

VorekSwipeFeedback::VorekSwipeFeedback(Contexts& contexts, const Configs::TutorialPointerViews* views)
    : VorekGestureFeedbackSystem(contexts, GameMatcher::SwipeEvent(), views, ::PointerType::SwipeFeedback)
{
}

// Unlike a tap, a swipe needs both ends: losing either touch drops the whole streak.
void VorekSwipeFeedback::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* vorek : entities) {
        Vector3 from;
        Vector3 to;
        if (!GestureWorldPoints(*vorek, from, to)) continue;
        if (GameEntity* mark = MakeMark(*vorek)) PlaceStreak(*mark, from, to);
    }
}

VorekRubFeedback::VorekRubFeedback(Contexts& contexts, const Configs::TutorialPointerViews* views)
    : VorekGestureFeedbackSystem(contexts, GameMatcher::RubEvent(), views, ::PointerType::RubFeedback)
{
}

void VorekRubFeedback::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* vorek : entities) {
        Vector3 from;
        Vector3 to;
        if (!GestureWorldPoints(*vorek, from, to)) continue;
        GameEntity* mark = MakeMark(*vorek);
        if (mark == nullptr) continue;
        // Placed and turned as a streak would be, then moved to the finger-up point at scale one.
        PlaceStreak(*mark, from, to);
        // These two must follow PlaceStreak, whose position and scale they override while its
        // rotation stays. A rub from (0, 0) to (3, 4) ends up at (3, 4), turned along that way.
        mark->ReplacePosition(to);
        mark->ReplaceScale({1.0f, 1.0f, 1.0f});
    }
}

// Collects the component on any game entity, not just on marks made by the systems above.
VorekVibrationFeedback::VorekVibrationFeedback(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::VorekFeedbackSpeed())), contexts_(contexts)
{
}

std::int64_t VorekVibrationFeedback::VibrationMilliseconds(::ReactionSpeedType speed)
{
    switch (speed) {
    case ::ReactionSpeedType::Slow: return 200;
    case ::ReactionSpeedType::Fast: return 50;
    default: return 30;
    }
}

// Execute reads the component without a check of its own and relies on this filter.
bool VorekVibrationFeedback::Filter(GameEntity& entity) { return entity.hasVorekFeedbackSpeed(); }

// With several entities in one run the last one decides what is felt: Slow followed by Fast starts
// 200 ms, cancels it and leaves 50 ms.
void VorekVibrationFeedback::Execute(std::vector<GameEntity*>& entities)
{
    ServicesEntity* const vibrator = contexts_.services->vibratorEntity();
    // Starting a vibration cancels the running one first.
    for (GameEntity* entity : entities)
        EcsExtentions::ServicesExtentions::StartVibration(vibrator,
                                                          VibrationMilliseconds(entity->vorekFeedbackSpeed().SpeedType));
}

} // namespace Vorek::Systems::LogicSystems::Feedback
