#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Views {
class ViewsRoot;
}

namespace Vorek::Animations::BodyParts {

// On BodyPartViewId added, for parts that show a view and are not new: the view goes
// back to the pool, and the view of the new id's config is pulled and bound in its
// place (none when that config has no view).
class ReloadBodyPartViewSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    ReloadBodyPartViewSystem(Contexts& contexts, const Configs::BodyPartsConfig& config, Views::ViewsRoot& viewsRoot);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
    Views::ViewsRoot& viewsRoot_;
};

} // namespace Vorek::Animations::BodyParts
