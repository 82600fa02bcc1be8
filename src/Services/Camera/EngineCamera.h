#pragma once

#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Camera/IEngineCamera.h"

#include <vector>

class GameContext;
class GameEntity;
class ServicesContext;

// The scene's main camera. At start it registers itself as the EngineMainCamera
// service and creates the camera entity that the camera systems drive: its
// placement, aspect, zoom and the rectangle the camera may move in (the limiter,
// centred on where the camera starts). The camera object's listener parts are bound
// to that entity, and its initializable parts are handed it, in list order.
// The camera entity is not savable; every start builds it anew.
class EngineCamera final : public Vorek::Platform::Engine::Behaviour, public IEngineCamera {
public:
    static constexpr float ZoomModifier = 0.006f;
    static constexpr float ZoomMinimum = 0.0f;
    static constexpr float ZoomMaximum = 5.0f;

    EngineCamera(GameContext& gameContext, ServicesContext& servicesContext)
        : gameContext(gameContext), servicesContext(servicesContext)
    {
    }

    void Start() override;

    // Fails with std::logic_error when no camera is set.
    ::Vorek::Platform::Engine::Camera& Camera() override;
    // Moves this camera object to the camera entity's Position, then gives the world
    // rectangle the camera sees. Before start, with no camera entity yet, nothing moves.
    ::Vorek::Platform::Engine::Rect GetCameraViewportRect() override;

    // Null before start.
    GameEntity* CameraEntity() const { return cameraEntity_; }
    // The limiter rectangle computed at start.
    ::Vorek::Platform::Engine::Rect DefaultLimiter() const { return defaultLimiter_; }

    // Set up with the scene.
    ::Vorek::Platform::Engine::Camera* camera = nullptr;
    // Width and height, in world units, of the rectangle the camera may move in.
    ::Vorek::Platform::Engine::Vector2 limiterSize{};
    // Parts of the camera object; those that are IInitializableComponents get the
    // camera entity at start.
    std::vector<::Vorek::Platform::Engine::ScenePart*> components;

    GameContext& gameContext;
    ServicesContext& servicesContext;

private:
    GameEntity* cameraEntity_ = nullptr;
    ::Vorek::Platform::Engine::Rect defaultLimiter_{};
};
