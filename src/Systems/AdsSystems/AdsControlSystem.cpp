/*
 * Turns the banner settings into an AdsBanner entity or a request to remove it. Initialize makes
 * sure that AdsControl exists and asks for the remote values; their callback ends in
 * ApplyRemoteValues, which replaces the component. The collector picks that change up, and Execute
 * then places the AdsBanner or marks it for removal. The banner itself is shown, hidden and
 * destroyed by BannerControlSystem, which reads that mark.
 */
#include "Systems/AdsSystems/AdsControlSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/Ads/AdsBannerService.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "Services/RemoteConfig/RemoteRecords.h"

#include <exception>
#include <optional>

namespace Vorek::Systems::AdsSystems {

using Platform::Engine::Debug;

AdsControlSystem::AdsControlSystem(Contexts& contexts)
    : ReactiveSystem(contexts.calculations->CreateCollector(CalculationsMatcher::AdsControl())), contexts_(contexts)
{
}

void AdsControlSystem::Initialize()
{
    auto& calculations = *contexts_.calculations;
    // An AdsControl that is already there keeps its values. A new one starts with ads unavailable
    // but the banner wanted, so no banner is placed until adsAvailable becomes true.
    if (!calculations.hasAdsControl())
        calculations.SetAdsControl(false, true, nullptr, AdsProvider::None).isSavableEntity(true);

    if (!contexts_.services->hasRemoteConfigService() || !contexts_.services->remoteConfigService().Value) return;
    // The callback captures the contexts and not this system, so it does not depend on the
    // system's lifetime; the contexts must still exist when it runs.
    Contexts* contexts = &contexts_;
    contexts_.services->remoteConfigService().Value->GetValueFromBeaconInstance(
        [contexts](const Ads::RemoteConfigValues& instance) {
            ApplyRemoteValues(*contexts, instance.GetString(std::string(Ads::RemoteConfigService::ActiveBannerData)),
                              instance.GetString(std::string(Ads::RemoteConfigService::BannerTimings)));
        });
}

void AdsControlSystem::ApplyRemoteValues(Contexts& contexts, const std::string& activeBannerData,
                                         const std::string& bannerTimings)
{
    auto& calculations = *contexts.calculations;
    // The callback may come later than Initialize, so the component is checked for again.
    if (!calculations.hasAdsControl()) return;
    const auto& control = calculations.adsControl();
    bool adsAvailable = control.adsAvailable;
    AdsProvider provider = control.adsProvider;
    // The current values are the starting point, so whatever the texts fail to supply is written
    // back unchanged.
    auto timings = control.bannerTimings;
    // Each text has its own try block, so a bad banner record does not keep good timings from
    // being applied, nor the other way round. The fields are assigned only after FromJson has
    // returned, so a text that fails to parse changes neither of them.
    try {
        const auto record = ::ActiveBannerData::FromJson(activeBannerData);
        adsAvailable = record.AdsAvailable;
        provider = record.ProviderType;
    } catch (const std::exception&) {
        // Not a record: these fields keep their values.
    }
    try {
        timings = Ads::BannerTimingsFromJson(bannerTimings);
    } catch (const std::exception&) {
    }
    // The remote values have no say in hasBanner; it is carried over as it stands.
    calculations.ReplaceAdsControl(adsAvailable, control.hasBanner, timings, provider);
}

// An entity may have lost the component between the change and this run, and Execute reads it
// unchecked.
bool AdsControlSystem::Filter(CalculationsEntity& entity) { return entity.hasAdsControl(); }

void AdsControlSystem::Execute(std::vector<CalculationsEntity*>& entities)
{
    auto& calculations = *contexts_.calculations;
    for (CalculationsEntity* entity : entities) {
        if (GameEntity* settingsMenu = contexts_.game->settingsMenuEntity()) settingsMenu->isUpdateViewEvent(true);
        if (contexts_.services->hasAdsBannerService() && contexts_.services->adsBannerService().Value)
            contexts_.services->adsBannerService().Value->UpdateBannerProvider();

        const auto& control = entity->adsControl();
        Debug::Log(std::string("ads: ") + (control.adsAvailable ? "True" : "False"));
        if (control.adsAvailable) {
            if (control.hasBanner) {
                Debug::Log("place banner");
                // Added only when there is none, so repeated changes of AdsControl do not make a
                // second banner.
                if (!calculations.hasAdsBanner()) calculations.SetAdsBanner(false).isSavableEntity(true);
            } else {
                Debug::Log("remove banner");
                // True is the removal mark: the entity stays until BannerControlSystem has taken
                // the banner down.
                if (CalculationsEntity* banner = calculations.adsBannerEntity()) banner->ReplaceAdsBanner(true);
            }
        } else {
            // With ads unavailable hasBanner is not looked at, and each AdsBanner is marked for
            // removal.
            for (CalculationsEntity* banner : calculations.GetGroup(CalculationsMatcher::AdsBanner()).GetEntities())
                if (banner) banner->ReplaceAdsBanner(true);
        }
    }
}

} // namespace Vorek::Systems::AdsSystems
