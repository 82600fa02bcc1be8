/*
 * Drives a pooled clip view through play, report and replay. InitPoolObj subscribes to the
 * controller's stop and starts the clip; at the clip's end the handler calls OnComplete, which
 * marks the entity and starts the clip again, until UninitPoolObj or the destructor ends the
 * subscription. Separately, the listener methods carry the entity's colour and order to the clip
 * that Clip() returns.
 */
#include "Animations/Sequences/VorekSequenceClipEntityPoolObj.h"

#include "Animations/Sequences/ClipCollider.h"
#include "Game/GameEntity.h"

#include <vector>

namespace Vorek::Animations::Sequences {

using Platform::Clips::ClipController;
using Platform::Clips::LoopMode;
using Platform::Clips::VectorClip;

VorekSequenceClipEntityPoolObj::~VorekSequenceClipEntityPoolObj() { UnsubscribeFromStop(); }

void VorekSequenceClipEntityPoolObj::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    if (controller != nullptr) {
        controller->loopMode = LoopMode::Once;
        // Subscribed before playing starts, so that the clip cannot end while nobody listens.
        SubscribeToStop();
        PlayFromStart();
    }
    // Pulled objects may still be switched off here: inactive children count too.
    std::vector<ClipCollider*> colliders;
    sceneObject().GetPartsInChildren(colliders, true);
    for (ClipCollider* const collider : colliders) collider->InitMainViewController(this);
}

void VorekSequenceClipEntityPoolObj::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    UnsubscribeFromStop();
}

void VorekSequenceClipEntityPoolObj::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr || !entity->hasPosition()) return;
    Platform::Engine::Vector3 position = entity->position().Value;
    // The sum goes only to the transform: a Position of (2, 0, 0) with a Delta of (1, 0, 0) stands
    // the view at (3, 0, 0), while the entity keeps both components as they were.
    if (entity->hasPositionDeltaModifier()) position = position + entity->positionDeltaModifier().Delta;
    transform().position(position);
}

void VorekSequenceClipEntityPoolObj::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) return;
    listened_ = Platform::Ecs::EntityRef<::GameEntity>(*game);
    game->AddOrderInLayerListener(this);
    game->AddColorListener(this);
}

void VorekSequenceClipEntityPoolObj::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Cleared before the early return, so a second call finds no entity and removes nothing. The
    // listeners come off the entity recorded at registration, not the one passed in.
    listened_ = {};
    if (entity == nullptr) return;
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
}

void VorekSequenceClipEntityPoolObj::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    if (entity->hasOrderInLayer()) {
        const auto& order = entity->orderInLayer();
        OnOrderInLayer(*entity, order.Value, order.DefaultValue);
    }
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
}

void VorekSequenceClipEntityPoolObj::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    if (VectorClip* const clip = Clip()) clip->tint = value;
}

void VorekSequenceClipEntityPoolObj::OnComplete()
{
    MarkSequenceComplete();
    PlayFromStart();
}

void VorekSequenceClipEntityPoolObj::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (VectorClip* const clip = Clip()) clip->sortingOrder = value;
}

VectorClip* VorekSequenceClipEntityPoolObj::Clip() const
{
    if (controller == nullptr) return nullptr;
    // The controller finds its clip on first use when none was set.
    if (controller->clip == nullptr && controller->hasSceneObject())
        controller->clip = controller->sceneObject().GetPart<VectorClip>();
    return controller->clip;
}

void VorekSequenceClipEntityPoolObj::PlayFromStart()
{
    if (controller == nullptr) return;
    // Called for its side effect: it gives the controller its clip, if it can find one, before
    // Play.
    Clip();
    controller->Play();
}

void VorekSequenceClipEntityPoolObj::MarkSequenceComplete()
{
    ComponentListeners::IViewController* const view = View();
    ::GameEntity* entity = view != nullptr ? view->Entity() : nullptr;
    // The view's own entity comes first and the listened one stands in for it. With neither, no
    // mark is set, yet OnComplete still restarts the clip.
    if (entity == nullptr) entity = listened_.Get();
    if (entity != nullptr) entity->isCompleteSequence(true);
}

void VorekSequenceClipEntityPoolObj::SubscribeToStop()
{
    // Never doubled: an earlier subscription goes first.
    UnsubscribeFromStop();
    if (controller == nullptr) return;
    // Only the end of the clip completes the sequence, not a stop by code.
    stopToken_ = controller->OnStop.Add([this](ClipController& stopped) {
        if (stopped.reachedEnd()) OnComplete();
    });
    subscribed_ = controller;
    subscribedAlive_ = controller->weak_from_this();
    // A weak reference also reads as expired when the controller was never held by a shared_ptr.
    // This flag records that case, so UnsubscribeFromStop does not take such a controller for a
    // destroyed one.
    subscribedTracked_ = !subscribedAlive_.expired();
}

void VorekSequenceClipEntityPoolObj::UnsubscribeFromStop()
{
    // Null means there is no subscription, so repeated calls do nothing; UninitPoolObj followed by
    // the destructor relies on this.
    if (subscribed_ == nullptr) return;
    // A controller that went first took its handlers with it.
    if (!subscribedTracked_ || !subscribedAlive_.expired()) subscribed_->OnStop.Remove(stopToken_);
    subscribed_ = nullptr;
    subscribedAlive_.reset();
    subscribedTracked_ = false;
    stopToken_ = 0;
}

} // namespace Vorek::Animations::Sequences
