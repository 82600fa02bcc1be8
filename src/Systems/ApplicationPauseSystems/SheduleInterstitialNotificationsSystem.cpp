/*
 * Turns each backgrounded interstitial scheduler into a series of notifications, unless some
 * entity is already flagged as having notifications. The scheduler only names a pattern and a
 * pool; Execute resolves both through the configs, takes the delivery times from the pattern and
 * draws the texts with GetRandomKeyFromPool. A scheduler with unusable data is skipped and the
 * others still get their turn. The flag is read here but not set, so several interstitial
 * schedulers can all schedule in the same pass.
 */
#include "Systems/ApplicationPauseSystems/SheduleInterstitialNotificationsSystem.h"

#include "Configs/Configs.h"
#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"
#include "Services/Settings.h"

#include <stdexcept>

namespace Vorek::Systems::ApplicationPauseSystems {

SheduleInterstitialNotificationsSystem::SheduleInterstitialNotificationsSystem(Contexts& contexts)
    : contexts_(contexts),
      shedulers_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::InterstitialNotificationSheduler(), &GameMatcher::Backgrounded()}))),
      flagged_(contexts.game->GetGroup(GameMatcher::ShedulerHasNotifications()))
{
}

Configs::InterstitialNotificationPair SheduleInterstitialNotificationsSystem::GetRandomKeyFromPool(
    const std::vector<Configs::InterstitialNotificationPair>& origin,
    std::vector<Configs::InterstitialNotificationPair>& copy)
{
    // With a pool of three pairs, the first three draws all take different entries and the fourth
    // refills the copy. The last draw before a refill and the first one after it can therefore be
    // the same pair.
    if (copy.empty()) copy.insert(copy.end(), origin.begin(), origin.end());
    // The result is used directly as an index, so this relies on the upper bound being excluded.
    const int index = Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(copy.size()));
    Configs::InterstitialNotificationPair pair = std::move(copy[static_cast<std::size_t>(index)]);
    // Removing the drawn entry is what prevents repeats; it also discards the slot that was just
    // moved from.
    copy.erase(copy.begin() + index);
    return pair;
}

void SheduleInterstitialNotificationsSystem::Execute()
{
    // Mood or diary notifications of this pause come first.
    if (flagged_.count() > 0) return;
    ServicesContext& services = *contexts_.services;
    const std::shared_ptr<Configs::Configs> configs =
        services.hasConfigsService() ? services.configsService().Value : nullptr;
    for (GameEntity* sheduler : shedulers_.GetEntities()) {
        const auto& names = sheduler->interstitialNotificationSheduler();
        // A scheduler without both names is skipped silently, whereas a name that is not found is
        // logged below.
        if (names.Pattern.empty() || names.Pool.empty()) continue;
        const auto* config = configs ? configs->InterstitialNotificationsConfig.get() : nullptr;
        const std::shared_ptr<Configs::NotificationPattern> pattern =
            config ? config->GetPattern(names.Pattern) : nullptr;
        const std::shared_ptr<Configs::InterstitialNotificationsConfig::KeyPool> pool =
            config ? config->GetKeyPool(names.Pool) : nullptr;
        // A missing configs service or config also ends up here, since both lookups then give
        // null, and is logged as a wrong pattern name.
        if (!pattern) {
            Platform::Engine::Debug::LogError("Wrong pattern name! " + names.Pattern);
            continue;
        }
        if (!pool) {
            Platform::Engine::Debug::LogError("Wrong pool name! " + names.Pool);
            continue;
        }
        const std::vector<float> intervals = pattern->GetIntervals();
        if (intervals.empty()) continue;
        // GetRandomKeyFromPool needs a non-empty origin: a refill from an empty pool would leave
        // nothing to index.
        if (pool->empty()) {
            Platform::Engine::Debug::LogError("Empty pool! " + names.Pool);
            continue;
        }
        const std::shared_ptr<::ILocalization> localization =
            services.hasLocalization() ? services.localization().Value : nullptr;
        const std::shared_ptr<::IGameNotificationsPlatform> platform =
            services.hasNotificationsService() ? services.notificationsService().Value : nullptr;
        if (!localization || !platform) continue;
        const ::Vorek::Language language = ::Vorek::Settings::Language();

        // The remaining pairs live for one scheduler and one run, so the no-repeat rule does not
        // carry over to the next pause.
        std::vector<Configs::InterstitialNotificationPair> left;
        Platform::Core::DateTime time = Platform::Engine::Engine::Current().clock().Now();
        for (const float minutes : intervals) {
            try {
                // Intervals are in minutes and each counts from the previous notification: 30 and
                // 60 give deliveries 30 and 90 minutes from now.
                time = time.AddSeconds(static_cast<double>(minutes) * 60.0);
            } catch (const std::out_of_range&) {
                Platform::Engine::Debug::LogError("Interstitial notification time out of range: " + names.Pattern);
                // Later times build on this one, so the rest of the pattern is given up.
                // Notifications already scheduled in this loop stay.
                break;
            }
            const Configs::InterstitialNotificationPair pair = GetRandomKeyFromPool(*pool, left);
            std::shared_ptr<::IGameNotification> notification = platform->CreateNotification();
            notification->Title(localization->Get(pair.TitleKey, language));
            notification->Body(localization->Get(pair.BodyKey, language));
            notification->DeliveryTime(time);
            notification->DeliveredChannel(std::string(Constants::Notifications::MainChannel));
            platform->ScheduleNotification(notification);
        }
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems
