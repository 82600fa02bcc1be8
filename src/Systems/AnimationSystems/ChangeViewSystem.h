#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Views {
class ViewsRoot;
}

namespace Vorek::Systems::AnimationSystems {

// Loads the new view of an entity that switches views with ChangeView, once its old
// view has gone back to the pool. A template that fails to load is not retried.
class ChangeViewSystem final : public Platform::Ecs::IExecuteSystem {
public:
    ChangeViewSystem(Contexts& contexts, Views::ViewsRoot& viewsRoot);

    void Execute() override;

private:
    Contexts& contexts_;
    Views::ViewsRoot& viewsRoot_;
    // Switching, their old view gone.
    Platform::Ecs::Group<GameEntity>& switching_;
};

} // namespace Vorek::Systems::AnimationSystems
