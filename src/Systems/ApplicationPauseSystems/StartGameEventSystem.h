#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::ApplicationPauseSystems {

// On a resume (ApplicationPauseState added or replaced with IsPaused false), tells
// the story that the game was resumed: a new target entity gets the game logic
// event UnpauseGame, and DiaryStartGame when the diary is shown or about to be.
class StartGameEventSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit StartGameEventSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
