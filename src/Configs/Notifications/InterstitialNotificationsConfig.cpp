#include "Configs/Notifications/InterstitialNotificationsConfig.h"

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

namespace Vorek::Configs {

GameEntity& InterstitialNotificationsConfig::GetInterstitialShedulerEntity(Contexts& contexts)
{
    GameContext& game = *contexts.game;
    if (GameEntity* holder = game.interstitialNotificationShedulerEntity()) return *holder;
    GameEntity& holder = game.CreateEntity();
    holder.isSavableEntity(true);
    holder.AddInterstitialNotificationSheduler("", "");
    holder.isApplicationPauseObserver(true);
    return holder;
}

} // namespace Vorek::Configs
