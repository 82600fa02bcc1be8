#pragma once

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/Scenes.h"

class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::Platform::Engine {
class Camera;
}

namespace Vorek::Services::GraffitiCamera {

// The second orthographic camera of the game scene, which draws the inscriptions that
// lie on inscription meshes. At start it mirrors itself into the game context as the
// unique GraffitiCamera entity (Position: where the object stands; the camera forced
// to orthographic size 5, which CameraOrthographicSize keeps; not saved) and binds the
// object's listener parts to it. It is one of them: whenever the entity's Position
// changes, the object moves there. When the object goes, its parts let go of the
// entity.
class GraffitiEngineCamera final : public Platform::Engine::Behaviour,
                                   public ComponentListeners::IEventListener,
                                   public ::IGamePositionListener {
public:
    static constexpr float OrthographicSize = 5.0f;

    GraffitiEngineCamera(GameContext& gameContext, ServicesContext& servicesContext)
        : gameContext(gameContext), servicesContext(servicesContext)
    {
    }

    void Start() override;
    void OnDestroy() override;

    // Adds itself as a Position listener of the entity; std::invalid_argument for an
    // entity of another context.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Removes that listener when the entity has it.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Moves the object to the entity's Position when it has one.
    void UpdateListeners() override;
    void OnPosition(::GameEntity& entity, const Platform::Engine::Vector3& value) override;

    // Null before start.
    GameEntity* CameraEntity() const { return entity_.Get(); }

    // The camera on the same object; set up with the scene.
    Platform::Engine::Camera* camera = nullptr;

    GameContext& gameContext;
    ServicesContext& servicesContext;

private:
    ComponentListeners::TrackedEntity<::GameEntity> entity_;
    ComponentListeners::TrackedEntity<::GameEntity> listened_;
};

} // namespace Vorek::Services::GraffitiCamera
