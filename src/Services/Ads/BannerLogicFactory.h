#pragma once

#include "Components/FieldTypes.h"

#include <atomic>
#include <memory>

class Contexts;

namespace Vorek::Ads {

class BannerLogic;

// Starts one ad network and makes the banner logics for it.
class BannerLogicFactory {
public:
    BannerLogicFactory(::AdsProvider provider, Contexts& contexts);

    // Starts the network's SDK. Network two is initialised when its start completes
    // (on any thread); any other provider at once.
    void Initialize();
    // A new logic for the factory's provider (NoneLogic for any value but the two
    // networks), holding the factory's contexts.
    std::shared_ptr<BannerLogic> CreateLogic() const;

    bool IsInitialized() const { return isInitialized->load(); }
    ::AdsProvider AdsProvider() const { return adsProvider; }

private:
    Contexts& contexts;
    // Shared with the network's start completion, which may outlive the factory.
    std::shared_ptr<std::atomic<bool>> isInitialized = std::make_shared<std::atomic<bool>>(false);
    ::AdsProvider adsProvider;
};

} // namespace Vorek::Ads
