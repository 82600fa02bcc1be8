#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems {

// Turns a view asked for by name (PoolObjectSamplePath) into a view to load: the
// record of that name in CommonViewsConfig gives the template and, through the UI
// control, the container. Runs when the path is set or replaced on an entity that is
// not Destructed, has no view and none waiting. A name without a record or template
// gives nothing, silently, until the path is set again.
class LoadPoolObjSampleFromCommonViewsSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit LoadPoolObjSampleFromCommonViewsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems
