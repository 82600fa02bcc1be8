#pragma once

// One banner of one ad network: its request, its events and its show, hide and
// destroy. The banner service holds one for the banner in use and one for a
// refresh being loaded; the factory makes them.

#include "Components/FieldTypes.h"
#include "Platform/Ads/AdNetworks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Contexts;

namespace Vorek::Ads {

// The state of one banner logic.
enum class BannerState : int { None = 0, Loading = 1, Loaded = 2, Failed = 3 };

// A callback run when the banner has loaded. Its owner tells one callback from
// another: a request adds it once, in place of the one the same owner added before.
struct BannerLoadedCallback {
    const void* owner = nullptr;
    std::function<void()> callback;
};

class BannerLogic : public std::enable_shared_from_this<BannerLogic> {
public:
    virtual ~BannerLogic() = default;

    virtual AdsProvider ProviderType() const = 0;
    virtual bool HasImpression() const = 0;
    virtual BannerState State() const = 0;
    virtual void RequestBanner(BannerLoadedCallback onBannerLoaded, bool personalized) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    void InjectContexts(Contexts& contexts) { contexts_ = &contexts; }

protected:
    Contexts* contexts_ = nullptr;
};

// No network: never loads, never shows.
class NoneLogic final : public BannerLogic {
public:
    AdsProvider ProviderType() const override { return AdsProvider::None; }
    bool HasImpression() const override { return false; }
    BannerState State() const override { return BannerState::None; }
    void RequestBanner(BannerLoadedCallback, bool) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};

// What the two networks' logics share: the loaded callbacks, the state, the
// events and the analytics they send.
class NetworkBannerLogic : public BannerLogic {
public:
    bool HasImpression() const override { return hasImpression_; }
    BannerState State() const override { return state_; }
    void RequestBanner(BannerLoadedCallback onBannerLoaded, bool personalized) final;
    void Show() final;
    void Hide() final;
    void Destroy() final;

protected:
    // The network's name in the log.
    virtual std::string Name() const = 0;
    // Makes and loads a banner with the events given.
    virtual std::shared_ptr<Platform::Ads::IBanner> CreateAndLoad(Platform::Ads::BannerEvents events,
                                                                 bool personalized) = 0;

private:
    void OnLoaded();
    void OnFailed(const std::string& error);
    void OnClicked();
    void OnImpression();

    std::vector<BannerLoadedCallback> loadedCallbacks_;
    std::shared_ptr<Platform::Ads::IBanner> banner_;
    BannerState state_ = BannerState::None;
    bool hasImpression_ = false;
};

// Network one: an inline banner at the bottom centre, as wide as the safe area and
// at most max(5.3% of the safe-area height, 100) pixels high.
class BannerLogicNetworkOne final : public NetworkBannerLogic {
public:
    explicit BannerLogicNetworkOne(std::shared_ptr<Platform::Ads::INetworkOneSdk> sdk);
    AdsProvider ProviderType() const override { return AdsProvider::NetworkOne; }

    // The height limit in whole pixels for a safe-area height.
    static int HeightLimitPixels(float safeAreaHeight);

protected:
    std::string Name() const override { return "NetworkOne"; }
    std::shared_ptr<Platform::Ads::IBanner> CreateAndLoad(Platform::Ads::BannerEvents events,
                                                         bool personalized) override;

private:
    std::shared_ptr<Platform::Ads::INetworkOneSdk> sdk_;
};

// Network two: the anchored adaptive banner at the bottom, as wide as the safe area.
class BannerLogicNetworkTwo final : public NetworkBannerLogic {
public:
    explicit BannerLogicNetworkTwo(std::shared_ptr<Platform::Ads::INetworkTwoSdk> sdk);
    AdsProvider ProviderType() const override { return AdsProvider::NetworkTwo; }

protected:
    std::string Name() const override { return "NetworkTwo"; }
    std::shared_ptr<Platform::Ads::IBanner> CreateAndLoad(Platform::Ads::BannerEvents events,
                                                         bool personalized) override;

private:
    std::shared_ptr<Platform::Ads::INetworkTwoSdk> sdk_;
};

} // namespace Vorek::Ads
