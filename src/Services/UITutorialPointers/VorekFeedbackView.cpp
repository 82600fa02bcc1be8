/*
 * Carries a touch mark from the end of a clip to its replay or removal. The stop handler does not
 * decide this itself: it records the clip and entity, marks a completion pending and puts the
 * widget on the entity, and a later Execute acts on it. BeginPlay cancels that pending state, so
 * derived widgets call it whenever they restart or are released.
 */
#include "Services/UITutorialPointers/VorekFeedbackView.h"

#include "Game/GameEntity.h"

#include <memory>

namespace Vorek::Services::UITutorialPointers {

using Platform::Clips::ClipController;
using Platform::Clips::VectorClip;

void VorekFeedbackView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    TutorialPointerView::RegisterListeners(entity);
    if (::GameEntity* const bound = this->entity()) bound->AddVorekFeedbackSpeedListener(this);
}

void VorekFeedbackView::UnregisterListeners(Platform::Ecs::Entity& entity)
{
    // The base forgets the entity, so it is taken first.
    ::GameEntity* const bound = this->entity();
    TutorialPointerView::UnregisterListeners(entity);
    if (bound != nullptr && bound->hasVorekFeedbackSpeedListener()) bound->RemoveVorekFeedbackSpeedListener(this);
}

void VorekFeedbackView::UpdateListeners()
{
    // The base push may already start the mark with the pointer's speed. The feedback speed comes
    // second and wins: an active pointer at Slow with a feedback speed of Fast ends up playing the
    // fast clip.
    TutorialPointerView::UpdateListeners();
    ::GameEntity* const bound = entity();
    if (bound != nullptr && bound->hasVorekFeedbackSpeed())
        OnVorekFeedbackSpeed(*bound, bound->vorekFeedbackSpeed().SpeedType);
}

void VorekFeedbackView::OnVorekFeedbackSpeed(::GameEntity& entity, ::ReactionSpeedType speedType)
{
    SetSpeed(entity.hasVorekFeedbackSpeed() ? speedType : ::ReactionSpeedType::None);
    Active();
}

void VorekFeedbackView::DestructOnComplete(ClipController* controller)
{
    completeController_ = controller;
    ::GameEntity* const bound = entity();
    // An unbound widget has no entity to report to, so the clip is remembered but no completion
    // becomes pending.
    if (bound == nullptr) return;
    completeEntity_.Set(*bound);
    completionPending_ = true;
    // Replaced rather than added: a completion still waiting is the same one.
    bound->ReplaceTouchFeedbackAnimationComplete(
        Platform::Engine::SharedPart<::ICompleteFeedbackLogic>(*this));
}

void VorekFeedbackView::Execute()
{
    if (!completionPending_) return;
    // Consumed before acting, so a second Execute for the same completion does nothing.
    completionPending_ = false;
    ::GameEntity* const completed = completeEntity_.Get();
    completeEntity_.Reset();
    ::GameEntity* const bound = entity();
    // A widget bound to another entity since the clip ended must not flag the new one Destructed.
    if (bound == nullptr || bound != completed) return;
    if (bound->isTouched() && completeController_ != nullptr) {
        // The stop subscription is still in place, so the end of this replay reports again and the
        // mark repeats for as long as the touch lasts.
        completeController_->Play();
        return;
    }
    // Not touched any more, or nothing to play again: the mark goes.
    bound->isDestructed(true);
}

void VorekFeedbackView::BeginPlay()
{
    completionPending_ = false;
    completeEntity_.Reset();
}

void VorekFeedbackView::SubscribeComplete(ClipController& controller)
{
    UnsubscribeComplete(controller);
    const auto token = controller.OnStop.Add([this](ClipController& stopped) { DestructOnComplete(&stopped); });
    subscriptions_.push_back({&controller, token});
}

void VorekFeedbackView::UnsubscribeComplete(ClipController& controller)
{
    for (std::size_t i = 0; i < subscriptions_.size();) {
        if (subscriptions_[i].controller == &controller) {
            controller.OnStop.Remove(subscriptions_[i].token);
            // The last entry fills the gap and the index stays put, so the moved entry is checked
            // too. Removing A from A, B, A gives A, B, then B.
            subscriptions_[i] = subscriptions_.back();
            subscriptions_.pop_back();
        } else {
            ++i;
        }
    }
}

void VorekFeedbackView::SetShown(ClipController& controller, bool shown)
{
    if (controller.hasSceneObject()) controller.sceneObject().SetActive(shown);
}

VectorClip* VorekFeedbackView::ClipOf(ClipController& controller)
{
    // The part found is cached in the controller; the result stays null when there is no scene
    // object or it has no clip part, so callers test it.
    if (controller.clip == nullptr && controller.hasSceneObject())
        controller.clip = controller.sceneObject().GetPart<VectorClip>();
    return controller.clip;
}

void VorekFeedbackView::SetSortingOrder(const std::vector<ClipController*>& clips, int value)
{
    for (ClipController* controller : clips)
        if (controller != nullptr)
            if (VectorClip* const clip = ClipOf(*controller)) clip->sortingOrder = value;
}

void VorekFeedbackView::SetWidgetShown(bool shown)
{
    if (hasSceneObject()) sceneObject().SetActive(shown);
}

} // namespace Vorek::Services::UITutorialPointers
