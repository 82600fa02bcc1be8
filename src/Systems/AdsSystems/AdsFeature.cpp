/*
 * Puts the ad systems together as one feature.
 */
#include "Systems/AdsSystems/AdsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/AdsSystems/AdsControlSystem.h"
#include "Systems/AdsSystems/BannerControlSystem.h"
#include "Systems/AdsSystems/RemoteControlSystemInitialize.h"

namespace Vorek::Systems::AdsSystems {

AdsFeature::AdsFeature(Contexts& contexts) : Feature("AdsFeature")
{
    Add<RemoteControlSystemInitialize>(contexts);
    // Added ahead of BannerControlSystem, which acts on the AdsBanner entities that this system
    // places or marks.
    Add<AdsControlSystem>(contexts);
    Add<BannerControlSystem>(contexts);
}

} // namespace Vorek::Systems::AdsSystems
