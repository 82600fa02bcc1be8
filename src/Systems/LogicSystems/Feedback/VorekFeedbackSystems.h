#pragma once

// The character's own feedback marks and the feedback vibration. No system list adds
// these; they are kept ready for the character's answer to taps, swipes and rubs.
// Their marks go into sorting group 14 with the speed of the VorekState entity's
// ReactionEventSpeed (None without one).

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <memory>

class Contexts;
class IPoolObject;

namespace Vorek::Configs {
class TutorialPointerViews;
}

namespace Vorek::Systems::LogicSystems::Feedback {

// A base for the three mark systems: reacts to one gesture component added to the
// VorekState entity.
class VorekGestureFeedbackSystem : public Platform::Ecs::ReactiveSystem<GameEntity> {
protected:
    VorekGestureFeedbackSystem(Contexts& contexts, const Platform::Ecs::Matcher& gesture,
                               const Configs::TutorialPointerViews* views, ::PointerType type);

    bool Filter(GameEntity& entity) override;
    // The EventPosition of the stored touch with this id; false when it is gone.
    bool StoredTouchPosition(std::uint64_t storageTouch, Platform::Engine::Vector2& position) const;
    // Where the finger went down and up on `vorek`, in the world; false when either
    // touch is gone or falls outside the camera.
    bool GestureWorldPoints(GameEntity& vorek, Platform::Engine::Vector3& from, Platform::Engine::Vector3& to) const;
    // A new mark entity of the template with the order, group and speed of `vorek`;
    // null without a template.
    GameEntity* MakeMark(GameEntity& vorek);

    Contexts& contexts_;
    std::shared_ptr<::IPoolObject> template_;
};

// Tapped: logs "!!!Tapped: " and whether the entity is the VorekState; a tap whose
// finger-up touch is still stored gets a tap mark there.
class VorekTapFeedback final : public VorekGestureFeedbackSystem {
public:
    VorekTapFeedback(Contexts& contexts, const Configs::TutorialPointerViews* views);

protected:
    void Execute(std::vector<GameEntity*>& entities) override;
};

// SwipeEvent: a streak from the stored finger-down touch to the finger-up touch.
class VorekSwipeFeedback final : public VorekGestureFeedbackSystem {
public:
    VorekSwipeFeedback(Contexts& contexts, const Configs::TutorialPointerViews* views);

protected:
    void Execute(std::vector<GameEntity*>& entities) override;
};

// RubEvent: a rub mark at the finger-up touch, turned along the way from the finger-down
// touch, at scale one.
class VorekRubFeedback final : public VorekGestureFeedbackSystem {
public:
    VorekRubFeedback(Contexts& contexts, const Configs::TutorialPointerViews* views);

protected:
    void Execute(std::vector<GameEntity*>& entities) override;
};

// VorekFeedbackSpeed added: the running vibration stops, then the phone vibrates 30 ms
// (None and Any), 200 ms (Slow) or 50 ms (Fast).
class VorekVibrationFeedback final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit VorekVibrationFeedback(Contexts& contexts);

    static std::int64_t VibrationMilliseconds(::ReactionSpeedType speed);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::LogicSystems::Feedback
