/*
 * Connects a pooled scene object to a game entity, with the clip controller as the shared target
 * of the work. InitPoolObj restarts the animation, binding subscribes the view to the entity and
 * copies its present values, and later changes arrive through the two listener callbacks.
 * Unbinding takes no entity, so it depends on the one that binding stored in registered_.
 */
#include "Views/BlackholeThingView.h"

#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"

namespace Vorek::Views {

namespace {

// The clip assigned to the controller wins; otherwise the controller's own scene object is
// searched. The result can be null, so callers test it before writing.
Platform::Clips::VectorClip* ClipOf(Platform::Clips::ClipController* controller)
{
    if (controller == nullptr) return nullptr;
    if (controller->clip != nullptr) return controller->clip;
    return controller->sceneObject().GetPart<Platform::Clips::VectorClip>();
}

} // namespace

BlackholeThingView::BlackholeThingView() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

ComponentListeners::IViewController* BlackholeThingView::GetViewController() const
{
    return const_cast<BlackholeThingView*>(this)->View();
}

void BlackholeThingView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (Platform::Clips::VectorClip* clip = ClipOf(swfClipController)) clip->sortingOrder = value;
}

void BlackholeThingView::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    if (Platform::Clips::VectorClip* clip = ClipOf(swfClipController)) clip->tint = value;
}

void BlackholeThingView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    if (swfClipController == nullptr) return;
    swfClipController->sceneObject().SetActive(true);
    swfClipController->loopMode = Platform::Clips::LoopMode::Loop;
    // The upper bound is exclusive: a clip of 24 frames starts somewhere in 0 to 23, so pooled
    // copies need not move in step.
    const int frames = swfClipController->frameCount();
    swfClipController->GoToAndPlay(Platform::Engine::Engine::Current().random().Range(0, frames));
}

void BlackholeThingView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity->AddOrderInLayerListener(this);
    entity->AddColorListener(this);
    registered_.Set(*entity);
    // Values the entity already has are applied directly, so the clip matches at binding rather
    // than at the next change.
    if (entity->hasOrderInLayer()) OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
}

void BlackholeThingView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = registered_.Get();
    // The pointer is copied out before the reset, so the view forgets the entity on both paths
    // below.
    registered_.Reset();
    if (entity == nullptr) return;
    // The listener component may already be gone from the entity, hence the test before removal.
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
}

} // namespace Vorek::Views
