/*
 * Chooses the banner logic that matches one ad provider and runs that provider's start step, whose
 * completion is reported through a flag that CreateLogic does not consult.
 */
#include "Services/Ads/BannerLogicFactory.h"

#include "Platform/Ads/AdNetworks.h"
#include "Services/Ads/BannerLogic.h"

namespace Vorek::Ads {

BannerLogicFactory::BannerLogicFactory(::AdsProvider provider, Contexts& contexts)
    : contexts(contexts), adsProvider(provider)
{
}

void BannerLogicFactory::Initialize()
{
    if (adsProvider != ::AdsProvider::NetworkTwo) {
        isInitialized->store(true);
        return;
    }
    auto& sdk = *Platform::Ads::AdsPlatform::Current().networkTwo;
    sdk.SetRequestConfiguration(Platform::Ads::INetworkTwoSdk::ChildDirectedTreatment::Unspecified);
    sdk.Initialize([initialized = isInitialized] { initialized->store(true); });
}

std::shared_ptr<BannerLogic> BannerLogicFactory::CreateLogic() const
{
    std::shared_ptr<BannerLogic> logic;
    switch (adsProvider) {
    case ::AdsProvider::NetworkOne:
        logic = std::make_shared<BannerLogicNetworkOne>(Platform::Ads::AdsPlatform::Current().networkOne);
        break;
    case ::AdsProvider::NetworkTwo:
        logic = std::make_shared<BannerLogicNetworkTwo>(Platform::Ads::AdsPlatform::Current().networkTwo);
        break;
    default:
        logic = std::make_shared<NoneLogic>();
        break;
    }
    // The constructors take no contexts and the base class starts with a null pointer, so they are
    // injected here, NoneLogic included, before a caller can use the logic.
    logic->InjectContexts(contexts);
    return logic;
}

} // namespace Vorek::Ads
