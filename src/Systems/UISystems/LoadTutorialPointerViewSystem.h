#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Configs {
class TutorialPointerViews;
}

namespace Vorek::Systems::UISystems {

// Gives a tutorial pointer that wants a view its widget template: when TutorialPointer
// or InNeedView is added to an entity that has both and no View, the template of its
// kind becomes its PoolObjectSample (no parent container) and InNeedView is cleared.
// A kind without a template is logged ("Can't find pointer view: " and the kind's
// name) and the entity left as it is, until one of the two is added again.
class LoadTutorialPointerViewSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    LoadTutorialPointerViewSystem(GameContext& game, Contexts& contexts, const Configs::TutorialPointerViews& views);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const Configs::TutorialPointerViews& views_;
};

} // namespace Vorek::Systems::UISystems
