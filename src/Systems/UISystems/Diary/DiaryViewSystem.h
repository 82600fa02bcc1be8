#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Systems::UISystems {

// The diary's entity and the loading of its view.
// - Initialize (once, after the saved state is loaded): without a Diary, an empty one
//   on its own entity, flagged SavableEntity, Interactable and IgnoredByInputSystem; a
//   diary from the save is left as it is.
// - Trigger InNeedView added; filter: Diary and InNeedView and no View: the entity
//   gets the diary config's view sample (no parent container) and loses InNeedView,
//   with OrderInLayer (0, 0) and SortingGroupMember 115 when it has none.
class DiaryViewSystem final : public Platform::Ecs::ReactiveSystem<GameEntity>, public Platform::Ecs::IInitializeSystem {
public:
    DiaryViewSystem(GameContext& game, Contexts& contexts);

    void Initialize() override;
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& game_;
    Contexts& contexts_;
};

// Watches the diary while it is swiped (Diary, SwipingObject, PointerMoveEventId and
// View) and changes nothing: the paging scroll view turns the pages.
class DiarySwipeSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit DiarySwipeSystem(Contexts& contexts);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& swiped_;
};

} // namespace Vorek::Systems::UISystems
