/*
 * Subscribes to an entity's camera size and copies each delivered value to the camera, if one is
 * set.
 */
#include "ComponentListeners/CameraListener.h"

#include "Game/GameEntity.h"

namespace Vorek::ComponentListeners {

void CameraListener::OnCameraOrthographicSize(::GameEntity&, float value)
{
    if (camera != nullptr) camera->orthographicSize = value;
}

void CameraListener::Subscribe(::GameEntity& entity) { entity.AddCameraOrthographicSizeListener(this); }

void CameraListener::Unsubscribe(::GameEntity& entity)
{
    RemoveListenerList(entity, GameComponentsLookup::CameraOrthographicSizeListener);
}

void CameraListener::Apply(::GameEntity& entity)
{
    // Goes through the event handler, so its check for a missing camera covers this path too.
    if (entity.hasCameraOrthographicSize()) OnCameraOrthographicSize(entity, entity.cameraOrthographicSize().Value);
}

} // namespace Vorek::ComponentListeners
