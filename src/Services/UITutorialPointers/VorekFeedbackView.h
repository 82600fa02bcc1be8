#pragma once

// The base of the touch-feedback widgets: a pointer widget that plays a clip for the
// entity's VorekFeedbackSpeed and, each time its observed clip ends, hands itself to
// the logic passes (TouchFeedbackAnimationComplete). There Execute plays the clip
// again while the entity is Touched and flags the entity Destructed otherwise.

#include "ComponentListeners/TrackedEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Ecs/Event.h"
#include "Services/UITutorialPointers/ICompleteFeedbackLogic.h"
#include "Services/UITutorialPointers/TutorialPointerView.h"

#include <vector>

namespace Vorek::Services::UITutorialPointers {

class VorekFeedbackView : public TutorialPointerView,
                          public ::IVorekFeedbackSpeedListener,
                          public ::ICompleteFeedbackLogic {
public:
    int OrderInLayer() const override { return orderInLayer_; }
    void OrderInLayer(int value) override { orderInLayer_ = value; }
    ::PointerType Type() const override { return type_; }
    void Type(::PointerType value) { type_ = value; }
    void SetSpeed(::ReactionSpeedType speedType) override { speedType_ = speedType; }
    ::ReactionSpeedType speedType() const { return speedType_; }
    void Active() override {}
    void Deactive() override {}

    // The base registrations, then VorekFeedbackSpeed.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // The base removals, then the VorekFeedbackSpeed registration when present.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // The base pushes, then OnVorekFeedbackSpeed when the entity has VorekFeedbackSpeed.
    void UpdateListeners() override;

    // SetSpeed (None when the entity has no VorekFeedbackSpeed), then Active(): every
    // change of the speed starts the animation over.
    void OnVorekFeedbackSpeed(::GameEntity& entity, ::ReactionSpeedType speedType) override;
    // The stop handler of the observed clip: remembers the clip and adds
    // TouchFeedbackAnimationComplete holding this widget to the entity.
    void DestructOnComplete(Platform::Clips::ClipController* controller);
    // Replays the remembered clip while the entity is Touched, else flags it
    // Destructed. A completion left over from an earlier play or an earlier entity
    // (the widget was restarted, released or bound again since) does nothing.
    void Execute() override;

    // The clip whose stop ended the last play; null before the first end.
    Platform::Clips::ClipController* completeController() const { return completeController_; }

protected:
    explicit VorekFeedbackView(::PointerType type) : type_(type) {}

    // Subscribes DestructOnComplete to the controller's stop event, dropping an earlier
    // subscription of it first, so it is there once.
    void SubscribeComplete(Platform::Clips::ClipController& controller);
    // Drops the controller's subscription, if any.
    void UnsubscribeComplete(Platform::Clips::ClipController& controller);
    // A new play begins: completions of earlier plays no longer count.
    void BeginPlay();
    // The animation ended without a clip to show.
    void CompleteWithoutClip() { DestructOnComplete(nullptr); }

    // Helpers of the widgets: a clip's object shown or hidden, its clip part.
    static void SetShown(Platform::Clips::ClipController& controller, bool shown);
    static Platform::Clips::VectorClip* ClipOf(Platform::Clips::ClipController& controller);
    // Gives the clip of every controller of `clips` (null ones passed over) the order.
    static void SetSortingOrder(const std::vector<Platform::Clips::ClipController*>& clips, int value);
    void SetWidgetShown(bool shown);

private:
    struct Subscription {
        Platform::Clips::ClipController* controller;
        Platform::Ecs::Event<Platform::Clips::ClipController&>::Token token;
    };

    int orderInLayer_ = 0;
    ::PointerType type_;
    ::ReactionSpeedType speedType_ = ::ReactionSpeedType::None;
    Platform::Clips::ClipController* completeController_ = nullptr;
    // The entity the pending completion belongs to, and whether one is pending.
    ComponentListeners::TrackedEntity<::GameEntity> completeEntity_;
    bool completionPending_ = false;
    std::vector<Subscription> subscriptions_;
};

} // namespace Vorek::Services::UITutorialPointers
