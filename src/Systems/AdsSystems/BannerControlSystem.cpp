/*
 * Brings the banner service in line with the AdsBanner entities each frame. The constructor sets
 * up one group for each reason to hide the banner, and ShouldHide needs only their counts. Execute
 * first lets the service update itself, then shows or hides the banner, or removes it together
 * with its entity.
 */
#include "Systems/AdsSystems/BannerControlSystem.h"

#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Services/Ads/AdsBannerService.h"

namespace Vorek::Systems::AdsSystems {

// A diary or a colliding graffiti counts only while it also has a View; for the other reasons the
// one component is enough.
BannerControlSystem::BannerControlSystem(Contexts& contexts)
    : contexts_(contexts),
      adsBanners_(contexts.calculations->GetGroup(CalculationsMatcher::AdsBanner())),
      outscreenGraffiti_(contexts.game->GetGroup(GameMatcher::OutscreenGraffitiExposed())),
      openDiary_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::Diary(), &GameMatcher::View()}))),
      partialRubGraffiti_(contexts.game->GetGroup(GameMatcher::PartialRubGraffitiLogic())),
      syllableGame_(contexts.game->GetGroup(GameMatcher::SyllableGame())),
      startMessage_(contexts.game->GetGroup(GameMatcher::StartMessage())),
      bannerCollidingGraffiti_(
          contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::DisableBannerGraffiti(), &GameMatcher::View()}))),
      openMenu_(contexts.game->GetGroup(GameMatcher::MenuOpened()))
{
}

bool BannerControlSystem::ShouldHide() const
{
    return outscreenGraffiti_.count() > 0 || openMenu_.count() > 0 || openDiary_.count() > 0 ||
           partialRubGraffiti_.count() > 0 || syllableGame_.count() > 0 || startMessage_.count() > 0 ||
           bannerCollidingGraffiti_.count() > 0;
}

void BannerControlSystem::Execute()
{
    if (adsBanners_.count() == 0) return;
    // The loop walks this copy, so destroying an entity, which takes it out of the group, does not
    // disturb the walk.
    adsBanners_.GetEntities(buffer_);
    for (CalculationsEntity* entity : buffer_) {
        if (!contexts_.services->hasAdsBannerService()) continue;
        const auto& service = contexts_.services->adsBannerService().Value;
        if (!service) continue;
        // Until the consent question is answered the service is not touched at all, so a banner
        // marked for removal waits as well and its entity stays.
        if (!Extentions::CalculationsExtensions::GetStartMessagesInfo(*contexts_.calculations).hasPersonalizedAds())
            continue;

        service->UpdateBannerState();
        if (!entity->adsBanner().isDestructed) {
            if (ShouldHide())
                service->HideBanner();
            else
                service->ShowBanner();
        } else {
            // The entity goes last: it carries the removal request, and without it Execute would
            // not come back to this banner.
            service->HideBanner();
            service->RemoveBanner();
            entity->Destroy();
        }
    }
}

} // namespace Vorek::Systems::AdsSystems
