#pragma once

#include "Configs/Notifications/NotificationsSheduler.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

// The mood notifications. On resume the opening time of the running batch is
// stamped; on pause the batch is scheduled from its time data: the first pause of
// a batch stamps both times, later pauses move the chain back by the time between
// the first scheduling and the last opening.
class SheduleNotificationsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SheduleNotificationsSystem(Contexts& contexts);

    void Execute() override;

private:
    void Shedule(GameEntity& sheduler);

    Contexts& contexts_;
    Configs::Notifications::NotificationsSheduler notificationsSheduler_;
    Platform::Ecs::Group<GameEntity>& foregrounded_;
    Platform::Ecs::Group<GameEntity>& backgrounded_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
