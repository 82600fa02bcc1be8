#pragma once

#include "Platform/Engine/Scenes.h"

class GameContext;
class GameEntity;
class ServicesContext;

// Records where a plane of the scene stands as an entity: its world position and
// rotation, flagged IsScreenToWorldPlane and named by an unsavable identifier, so
// screen-to-world code can find it. The entity is made on first use (at start at the
// latest) and lives as long as the contexts; it is not savable. Making it takes the
// identifier service from the services context, which must be registered by then.
class ScreenToWorldPlaneBehaviour final : public Vorek::Platform::Engine::Behaviour {
public:
    ScreenToWorldPlaneBehaviour(GameContext& gameContext, ServicesContext& servicesContext)
        : gameContext(gameContext), servicesContext(servicesContext)
    {
    }

    void Start() override;

    ::GameEntity& Entity();

    GameContext& gameContext;
    ServicesContext& servicesContext;

private:
    ::GameEntity* entity_ = nullptr;
};
