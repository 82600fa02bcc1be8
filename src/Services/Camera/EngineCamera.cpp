/*
 * Sets up the main camera at start and keeps its object in step with an entity. Start registers
 * the service, reads the camera's placement and copies it, with zoom and limit values, onto a new
 * entity. Listener parts are bound before that entity is marked as the main camera, and
 * initializable parts come last, when its components are in place. From then on
 * GetCameraViewportRect takes the position from the entity before it measures.
 */
#include "Services/Camera/EngineCamera.h"

#include "Behaviours/IInitializableComponent.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Extentions/CameraExtentions.h"
#include "Platform/Engine/Camera.h"
#include "Services/Camera/SceneAngles.h"

#include <stdexcept>

using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;

void EngineCamera::Start()
{
    servicesContext.ReplaceEngineMainCamera(Vorek::Platform::Engine::SharedPart<IEngineCamera>(*this));

    Vorek::Platform::Engine::Camera& engineCamera = Camera();
    const Vorek::Platform::Engine::Transform& cameraTransform = engineCamera.transform();
    const Vector3 position = cameraTransform.position();
    // The camera's position is the centre, so half the size is taken off for the corner: a start
    // at (3, 1) with limiterSize (20, 10) gives x = -7, y = -4, width 20, height 10.
    defaultLimiter_ = {position.x - limiterSize.x * 0.5f, position.y - limiterSize.y * 0.5f, limiterSize.x,
                       limiterSize.y};

    GameEntity& entity = gameContext.CreateEntity();
    cameraEntity_ = &entity;
    entity.AddPosition(position);
    entity.AddRotation(Vorek::Services::Detail::WorldEulerAngles(cameraTransform));
    entity.AddScreenPosition(Vector2{0.0f, 0.0f});
    entity.isIsDragable(true);
    entity.isDragableCamera(true);
    entity.AddCameraAspectRatio(engineCamera.aspect());
    entity.AddCameraZoomModifier(ZoomModifier);
    entity.AddCameraOrthographicSize(engineCamera.orthographicSize);
    entity.AddCameraMoveLimit(defaultLimiter_);
    entity.AddCameraZoomLimit(ZoomMinimum, ZoomMaximum);

    // The listener parts (a CameraListener keeps the camera's size on the entity's)
    // show the entity's values before MainCamera tells the camera systems it exists.
    Vorek::EcsExtentions::SceneObjectExtentions::RegisterListeners(sceneObject(), entity);
    entity.isMainCamera(true);
    entity.AddCameraMoveLimitPositions(Vector2{0.0f, 0.0f}, Vector2{0.0f, 0.0f});
    entity.AddCameraStartSwitchLimitPositions(Vector2{0.0f, 0.0f}, Vector2{0.0f, 0.0f});

    // The cast gives null for a part without the interface, and for a null entry, so both are
    // passed over.
    for (Vorek::Platform::Engine::ScenePart* part : components)
        if (auto* initializable = dynamic_cast<Vorek::Behaviours::IInitializableComponent*>(part))
            initializable->InitializeComponent(entity);
}

Vorek::Platform::Engine::Camera& EngineCamera::Camera()
{
    if (camera == nullptr) throw std::logic_error("EngineCamera: no camera is set.");
    return *camera;
}

Rect EngineCamera::GetCameraViewportRect()
{
    // Fetched first, so that a missing camera throws before the object is moved.
    Vorek::Platform::Engine::Camera& engineCamera = Camera();
    // The camera object follows the entity; a camera on a child object (one that
    // shakes, say) comes along with it.
    if (cameraEntity_ != nullptr && cameraEntity_->hasPosition()) transform().position(cameraEntity_->position().Value);
    return Vorek::Extentions::CameraExtentions::GetCameraViewportRect(engineCamera);
}
