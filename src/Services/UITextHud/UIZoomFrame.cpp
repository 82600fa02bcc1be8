#include "Services/UITextHud/UIZoomFrame.h"

#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Render/CanvasRenderer.h"
#include "Platform/UI/Image.h"

#include <stdexcept>

namespace Vorek::Services::UITextHud {

UIZoomFrame::UIZoomFrame() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

UIZoomFrame::~UIZoomFrame() { UnsubscribeComplete(); }

ComponentListeners::IViewController* UIZoomFrame::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<UIZoomFrame*>(this)->View();
}

int UIZoomFrame::Depth() const { return renderer != nullptr ? renderer->absoluteDepth : -1; }

void UIZoomFrame::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("UIZoomFrame: the view listens to a game entity only.");
    game->AddInteractableListener(this);
    game->AddZoomFrameListener(this);
    registered_.Set(*game);
}

void UIZoomFrame::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = registered_.Get();
    // Forgotten first: whatever the removal sets off finds the view unbound.
    registered_.Reset();
    if (entity == nullptr) return;
    if (entity->hasInteractableListener()) entity->RemoveInteractableListener(this);
    if (entity->hasZoomFrameListener()) entity->RemoveZoomFrameListener(this);
}

void UIZoomFrame::UpdateListeners()
{
    if (::GameEntity* const entity = registered_.Get()) OnInteractable(*entity);
}

void UIZoomFrame::OnInteractable(::GameEntity& entity)
{
    if (image != nullptr) image->raycastTarget = entity.isInteractable();
}

void UIZoomFrame::OnZoomFrame(::GameEntity&, bool isActive)
{
    if (isActive)
        Active();
    else
        Deactive();
}

void UIZoomFrame::Active()
{
    UnsubscribeComplete();
    if (swfClipController != nullptr) {
        swfClipController->StopAndRewind();
        swfClipController->loopMode = Platform::Clips::LoopMode::Once;
        SubscribeComplete();
    }
    if (centrFrame != nullptr) {
        centrFrame->sceneObject().SetActive(false);
        centrFrame->StopAndRewind();
    }
    if (swfClipController != nullptr) {
        swfClipController->sceneObject().SetActive(true);
        swfClipController->Play();
    }
}

void UIZoomFrame::Deactive()
{
    if (swfClipController != nullptr) {
        swfClipController->sceneObject().SetActive(false);
        // The zoom clip is taken off quietly: its stop is not the end of the zoom.
        UnsubscribeComplete();
        swfClipController->StopAndRewind();
    }
    if (centrFrame != nullptr) {
        centrFrame->sceneObject().SetActive(true);
        centrFrame->Play();
    }
    UnsubscribeComplete();
}

void UIZoomFrame::Complete()
{
    ::GameEntity* const entity = registered_.Get();
    if (entity != nullptr) {
        entity->ReplaceZoomFrame(false);
        entity->isSwfAnimationComplete(true);
    }
    UnsubscribeComplete();
    Platform::Engine::Debug::Log("Complete!!!!!!! ZoomFrame");
}

void UIZoomFrame::SubscribeComplete()
{
    UnsubscribeComplete();
    if (swfClipController == nullptr) return;
    subscribed_ = swfClipController;
    subscribedAlive_ = swfClipController->weak_from_this();
    // A controller that is no part of an object is taken to outlive the view.
    subscribedTracked_ = !subscribedAlive_.expired();
    completeToken_ = swfClipController->OnStop.Add([this](Platform::Clips::ClipController& controller) {
        // Only the end of a run heard to its last frame completes the zoom.
        if (controller.reachedEnd()) Complete();
    });
}

void UIZoomFrame::UnsubscribeComplete()
{
    if (subscribed_ == nullptr) return;
    // A controller that went first took its handlers with it.
    if (!subscribedTracked_ || !subscribedAlive_.expired()) subscribed_->OnStop.Remove(completeToken_);
    subscribed_ = nullptr;
    subscribedAlive_.reset();
    completeToken_ = 0;
}

void UIZoomFrame::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    UnsubscribeComplete();
}

} // namespace Vorek::Services::UITextHud
