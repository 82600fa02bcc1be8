#pragma once

#include "Configs/Notifications/InterstitialNotificationPair.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

// On pause, when neither mood nor diary notifications were scheduled in this pass:
// the interstitial notifications along the scheduler's pattern, their texts drawn
// from its pool.
class SheduleInterstitialNotificationsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SheduleInterstitialNotificationsSystem(Contexts& contexts);

    void Execute() override;

    // Draws a pair out of `copy`, filling it with all of `origin` first when it is
    // empty: pairs repeat only once the whole pool was used. `origin` must not be
    // empty.
    static Configs::InterstitialNotificationPair GetRandomKeyFromPool(
        const std::vector<Configs::InterstitialNotificationPair>& origin,
        std::vector<Configs::InterstitialNotificationPair>& copy);

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& shedulers_;
    Platform::Ecs::Group<GameEntity>& flagged_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
