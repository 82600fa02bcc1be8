#pragma once

#include "Components/FieldTypes.h"
#include "Platform/Ecs/Systems.h"

#include <set>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

// On resume with a mood batch running, tells the story how the player came back:
// AfterNotificationGameStart with the type of the latest fired answer in time or
// overdue, EarlyGameStart with Early when every answer came early, and
// AfterNotificationGameStart with Overdue when nothing was pending. Sends the
// seconds since the batch was first scheduled to the analytics (-1 when unknown).
class SendGameNotificationsComputedEvent final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SendGameNotificationsComputedEvent(Contexts& contexts);

    void Execute() override;

private:
    void Fire(GameLogicEvent event, ::NotificationResponseType type);

    Contexts& contexts_;
    std::set<::NotificationResponseType> types_;
    Platform::Ecs::Group<GameEntity>& answered_;
    Platform::Ecs::Group<GameEntity>& shedulers_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
