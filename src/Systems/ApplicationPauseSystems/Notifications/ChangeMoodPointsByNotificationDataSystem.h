#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

// On resume, once the records are judged and while Vorek exists: an answer in time
// raises Love by the record's good points, a late one raises Shark by its bad
// points, each with its mood sound; an early one changes nothing.
class ChangeMoodPointsByNotificationDataSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ChangeMoodPointsByNotificationDataSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& answered_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
