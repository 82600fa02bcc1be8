#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

// On resume, judges every mood-notification record: InRange from its fire time to
// the end of its waiting time (both included), Early before, Overdue after. The
// cleanup destroys the judged records.
class SetMoodResponseToNotificationSystem final : public Platform::Ecs::IExecuteSystem,
                                                  public Platform::Ecs::ICleanupSystem {
public:
    explicit SetMoodResponseToNotificationSystem(Contexts& contexts);

    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<GameEntity>& records_;
    Platform::Ecs::Group<GameEntity>& answered_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
