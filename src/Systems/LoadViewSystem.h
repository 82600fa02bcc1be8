#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::Views {
class ViewsRoot;
}

namespace Vorek::Systems {

// Gives a view to every entity that asks for one with PoolObjectSample and has none:
// pulled from the pool, bound to the entity, placed under its container (or the
// views root), and announced with UpdateViewEvent. A template handed to an entity
// that shows a view already is dropped; the view stays.
class LoadViewSystem final : public Platform::Ecs::IExecuteSystem {
public:
    LoadViewSystem(GameContext& game, ServicesContext& services, Views::ViewsRoot& viewsRoot);

    void Execute() override;

    // Loads the view of the entity's PoolObjectSample. A sample without a template
    // writes the entity to the log and stays, so that this repeats every frame.
    static void LoadView(GameEntity& entity, ServicesContext& services, GameContext& game, Views::ViewsRoot& viewsRoot);

private:
    GameContext& game_;
    ServicesContext& services_;
    Views::ViewsRoot& viewsRoot_;
    // Asking for a view without one, and holding a view with a sample left over.
    Platform::Ecs::Group<GameEntity>& waiting_;
    Platform::Ecs::Group<GameEntity>& shown_;
};

} // namespace Vorek::Systems
