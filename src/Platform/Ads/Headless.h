#pragma once

// The headless ad networks: nothing leaves the machine. Every banner made is kept
// with what the game asked of it (unit, size, position, requests with their
// consent or extras, shows, hides, destroy), and its load ends when the test says
// so: CompleteLoad or FailLoad raise the banner's events on the calling thread.
// Without a test nobody ends them, so the game's banners stay loading.

#include "Platform/Ads/AdNetworks.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Platform::Ads {

// What one banner was asked to do, and the test's handle on its events.
class HeadlessBanner {
public:
    std::string unitId;
    BannerSize size;
    std::string position;

    int loads = 0;
    int shows = 0;
    int hides = 0;
    bool visible = false;
    bool destroyed = false;
    // Network one: the flags the network was told before the last load.
    std::optional<bool> ageRestrictedAtLoad;
    std::optional<bool> consentAtLoad;
    // Network two: the extras of the last request.
    std::map<std::string, std::string> extras;

    // Each raises its event unless the banner was destroyed; false when it did not.
    bool CompleteLoad();
    bool FailLoad(const std::string& error);
    bool Click();
    bool RecordImpression();

    BannerEvents events;
};

class HeadlessNetworkOne final : public INetworkOneSdk {
public:
    void SetAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void SetUserConsent(bool consent) override { consent_ = consent; }
    BannerSize InlineBannerSize(float width, float maxHeight) override;
    std::shared_ptr<INetworkOneSdk::IBanner> CreateBanner(const std::string& unitId, BannerSize size,
                                                          Position position) override;
    float ConvertPixelsToDp(float pixels) override;

    std::optional<bool> ageRestricted() const { return ageRestricted_; }
    std::optional<bool> consent() const { return consent_; }
    // The banners in the order they were made.
    const std::vector<std::shared_ptr<HeadlessBanner>>& banners() const { return banners_; }
    // The width and height limit of the last size asked for.
    float lastWidth = 0.0f;
    float lastMaxHeight = 0.0f;

private:
    std::optional<bool> ageRestricted_;
    std::optional<bool> consent_;
    std::vector<std::shared_ptr<HeadlessBanner>> banners_;
};

class HeadlessNetworkTwo final : public INetworkTwoSdk {
public:
    void SetRequestConfiguration(ChildDirectedTreatment treatment) override { treatment_ = treatment; }
    void Initialize(std::function<void()> completion) override;
    BannerSize AnchoredAdaptiveBannerPortrait(int width) override;
    std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                                  Position position) override;
    float DeviceScale() override;

    // Runs the open start's completion on the calling thread; false when none is open.
    bool CompleteInitialization();
    int initializeCalls() const { return initializeCalls_; }
    std::optional<ChildDirectedTreatment> treatment() const { return treatment_; }
    const std::vector<std::shared_ptr<HeadlessBanner>>& banners() const { return banners_; }

private:
    std::optional<ChildDirectedTreatment> treatment_;
    std::mutex mutex_;
    std::function<void()> completion_;
    std::atomic<int> initializeCalls_{0};
    std::vector<std::shared_ptr<HeadlessBanner>> banners_;
};

} // namespace Vorek::Platform::Ads
