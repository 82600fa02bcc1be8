#pragma once

#include "Configs/SerializedAsset.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {

// Fields to come: the interstitial notifications, from notification scheduling.
class InterstitialNotificationsConfig : public SerializedAsset {
public:
    // The holder of the game context's unique InterstitialNotificationSheduler; when
    // there is none, a new entity with an empty pattern and pool, flagged
    // SavableEntity and ApplicationPauseObserver.
    static GameEntity& GetInterstitialShedulerEntity(Contexts& contexts);
};

} // namespace Vorek::Configs
