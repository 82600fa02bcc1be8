/*
 * Sets up a complete ads environment for one test and takes it down again. Construction swaps the
 * shared analytics settings and ads platform for test ones; destruction puts the old settings back
 * and leaves an empty platform installed. In between, SetControl and SetConsent write to the
 * calculations context, while LastOne and MetricEvents read back what the run has produced.
 */
#pragma once

// A banner world: the frame test world with headless ad networks installed, a safe
// area, unit settings, an AdsControl with timings and the player's consent answer.

#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Metrics/Events/IMetricEvent.h"
#include "Platform/Ads/AdNetworks.h"
#include "Platform/Ads/Headless.h"
#include "Platform/Analytics/Settings.h"
#include "Platform/Engine/Screen.h"
#include "Services/Ads/AdsBannerService.h"
#include "support/FrameTestWorld.h"

#include <memory>
#include <vector>

namespace Vorek::Testing {

class AdsWorld {
public:
    AdsWorld() : screen_({1080, 1920, 320.0f}), savedSettings_(Platform::Analytics::ServiceSettings::Current())
    {
        Platform::Analytics::ServiceSettings::Set({"app-key", "unit-two", "unit-one-android", "unit-one-ios"});
        // The callback reads safeArea at each call, so a test may change that member after
        // construction. It holds this, so the object must stay where it was built and can be
        // neither copied nor moved.
        Platform::Ads::AdsPlatform::Install({networkOne, networkTwo, [this] { return safeArea; }});
    }
    ~AdsWorld()
    {
        // The destructor body runs before the members are destroyed, so the callback is replaced
        // while safeArea still exists.
        Platform::Ads::AdsPlatform::Install({});
        Platform::Analytics::ServiceSettings::Set(savedSettings_);
    }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    void SetControl(bool adsAvailable, bool hasBanner, AdsProvider provider, float newBannerTime = 30.0f,
                    std::vector<float> attempts = {5.0f, 10.0f})
    {
        auto timings = std::make_shared<::BannerTimings>();
        timings->NewBannerTime = newBannerTime;
        timings->Attempts = std::make_shared<std::vector<float>>(std::move(attempts));
        world.contexts.calculations->ReplaceAdsControl(adsAvailable, hasBanner, timings, provider);
    }
    void SetConsent(bool personalized)
    {
        auto& info = Extentions::CalculationsExtensions::GetStartMessagesInfo(*world.contexts.calculations);
        info.ReplacePersonalizedAds(personalized);
    }
    std::shared_ptr<Platform::Ads::HeadlessBanner> LastOne() const
    {
        return networkOne->banners().empty() ? nullptr : networkOne->banners().back();
    }
    // The analytics events of type T waiting to be sent.
    template <class T>
    std::vector<const T*> MetricEvents()
    {
        std::vector<const T*> found;
        if (!world.contexts.calculations->hasMetricEvents()) return found;
        // Keeps the order of the events and also accepts classes derived from T. The pointers own
        // nothing and are valid only while the listed events live.
        for (const auto& event : *world.contexts.calculations->metricEvents().Events)
            if (const auto* typed = dynamic_cast<const T*>(event.get())) found.push_back(typed);
        return found;
    }

    FrameTestWorld world;
    std::shared_ptr<Platform::Ads::HeadlessNetworkOne> networkOne = std::make_shared<Platform::Ads::HeadlessNetworkOne>();
    std::shared_ptr<Platform::Ads::HeadlessNetworkTwo> networkTwo = std::make_shared<Platform::Ads::HeadlessNetworkTwo>();
    Platform::Ads::SafeArea safeArea{1080.0f, 1920.0f};

private:
    Platform::Engine::Screen::Scope screen_;
    // Copied in the initializer list, before the constructor body sets the test values.
    Platform::Analytics::ServiceSettings savedSettings_;
};

} // namespace Vorek::Testing
