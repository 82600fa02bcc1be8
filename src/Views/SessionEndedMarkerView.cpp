/*
 * Tints and plays a marker clip for the entity it is bound to. Binding subscribes to the entity's
 * colour, applies a colour already there and then starts the clip; later changes come in through
 * OnColor. Unbinding ends the subscription through the tracked entity.
 */
#include "Views/SessionEndedMarkerView.h"

#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"

namespace Vorek::Views {

SessionEndedMarkerView::SessionEndedMarkerView()
    : objectData_(std::make_shared<::InputSystem::InputEventObjectData>())
{
}

ComponentListeners::IViewController* SessionEndedMarkerView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<SessionEndedMarkerView*>(this)->View();
}

void SessionEndedMarkerView::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    if (controller == nullptr) return;
    Platform::Clips::VectorClip* clip = controller->clip;
    // The controller's own clip comes first; when it has none, a VectorClip part on the
    // controller's object is tinted instead.
    if (clip == nullptr) clip = controller->sceneObject().GetPart<Platform::Clips::VectorClip>();
    if (clip != nullptr) clip->tint = value;
}

void SessionEndedMarkerView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    // The base class is told of a null entity too, but nothing is subscribed or played for it.
    if (entity == nullptr) return;
    entity->AddColorListener(this);
    registered_.Set(*entity);
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
    if (controller != nullptr) controller->Play();
}

void SessionEndedMarkerView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = registered_.Get();
    registered_.Reset();
    if (entity != nullptr && entity->hasColorListener()) entity->RemoveColorListener(this);
}

} // namespace Vorek::Views
