#pragma once

// Included by the generated component code: must not include generated headers.

#include <memory>

class Contexts;

namespace Vorek::Ads {

class BannerLogic;
class BannerLogicFactory;

// The state of the banner service.
enum class BannerUpdateState : int { SystemInactive = 0, InitializeBanner = 1, WaitNewBanner = 2, BannerFailed = 3 };

// Drives the one banner at the bottom of the screen: starts the network that the
// calculations context's AdsControl names, requests a banner, refreshes it after
// an impression and the refresh time, and retries a failed request after the waits
// of the remote timings. A provider change starts over on the new network.
class AdsBannerService {
public:
    explicit AdsBannerService(Contexts& contexts);
    ~AdsBannerService();
    AdsBannerService(const AdsBannerService&) = delete;
    AdsBannerService& operator=(const AdsBannerService&) = delete;

    // One step of the state machine; called each frame.
    void UpdateBannerState();
    void ShowBanner();
    void HideBanner();
    // Destroys both banners; the state, the timers and the factory stay.
    void RemoveBanner();
    // Starts over when AdsControl names another provider than the factory's.
    void UpdateBannerProvider();

    BannerUpdateState CurrentState() const { return currentState; }
    BannerUpdateState OnAttemptSuccessState() const { return onAttemtSuccessState; }
    const BannerLogicFactory* CurrentBannerFactory() const { return currentBannerFactory.get(); }
    const BannerLogic* CurrentBanner() const { return currentBanner.get(); }
    const BannerLogic* NewBanner() const { return newBanner.get(); }
    float CurrentNewBannerTime() const { return currentNewBannerTime; }
    int AttemptIndex() const { return attemptIndex; }
    float CurrentAttemptTime() const { return currentAttemptTime; }
    bool BannerActive() const { return bannerActive; }

private:
    void InitializeSystem();
    void UninitializeSystem();
    void InitializeBanner();
    void WaitNewBanner();
    void BannerFailed();
    std::shared_ptr<BannerLogic> CreateAndRequest();
    void DestroyBanners();

    BannerUpdateState currentState = BannerUpdateState::SystemInactive;
    BannerUpdateState onAttemtSuccessState = BannerUpdateState::SystemInactive;
    std::unique_ptr<BannerLogicFactory> currentBannerFactory;
    std::shared_ptr<BannerLogic> currentBanner;
    std::shared_ptr<BannerLogic> newBanner;
    float currentNewBannerTime = 0.0f;
    int attemptIndex = 0;
    float currentAttemptTime = 0.0f;
    bool bannerActive = false;
    Contexts& contexts;
};

} // namespace Vorek::Ads
