#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

// On resume, cancels every scheduled notification and dismisses every shown one;
// on pause and resume alike, clears ShedulerHasNotifications of the last pass.
class ClearAllNotificationsSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ClearAllNotificationsSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& flagged_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
