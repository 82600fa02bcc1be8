/*
 * Ties the scene object to one entity in both directions. Start copies the object's position into
 * a new entity, and from then on OnPosition carries changes from the entity back to the transform.
 * One handle holds the entity made here, the other the entity listened to.
 */
#include "Services/GraffitiCamera/GraffitiEngineCamera.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Platform/Engine/Camera.h"

#include <stdexcept>

namespace Vorek::Services::GraffitiCamera {

void GraffitiEngineCamera::Start()
{
    GameEntity& entity = gameContext.CreateEntity();
    entity_.Set(entity);
    entity.isGraffitiCamera(true);
    entity.AddPosition(transform().position());
    if (camera != nullptr) camera->orthographicSize = OrthographicSize;
    // Read back from the camera so that component and camera agree; without a camera it is 5.
    entity.AddCameraOrthographicSize(camera != nullptr ? camera->orthographicSize : OrthographicSize);
    // Comes last, so listeners bind to an entity that already has its Position and size.
    EcsExtentions::SceneObjectExtentions::RegisterListeners(sceneObject(), entity);
}

void GraffitiEngineCamera::OnDestroy()
{
    // Unregistering needs the entity, so the handle is reset only afterwards.
    if (GameEntity* entity = entity_.Get()) EcsExtentions::SceneObjectExtentions::UnregisterListeners(sceneObject(), *entity);
    entity_.Reset();
}

void GraffitiEngineCamera::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("GraffitiEngineCamera: the camera listens to a game entity only.");
    game->AddGamePositionListener(this);
    listened_.Set(*game);
}

void GraffitiEngineCamera::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Emptied first, so the handle is clear even when there is no listener to remove.
    listened_.Reset();
    if (entity != nullptr && entity->hasGamePositionListener()) entity->RemoveGamePositionListener(this);
}

void GraffitiEngineCamera::UpdateListeners()
{
    if (::GameEntity* const entity = listened_.Get(); entity != nullptr && entity->hasPosition())
        OnPosition(*entity, entity->position().Value);
}

void GraffitiEngineCamera::OnPosition(::GameEntity&, const Platform::Engine::Vector3& value)
{
    transform().position(value);
}

} // namespace Vorek::Services::GraffitiCamera
