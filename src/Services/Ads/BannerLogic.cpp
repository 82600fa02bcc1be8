/*
 * Wraps one network banner behind a common request, show, hide and destroy cycle, with a subclass
 * per network that sizes, creates and loads it. RequestBanner drops the old banner, wires the
 * network's events to this object and calls CreateAndLoad. The events then set the state that the
 * owner polls, run the loaded callbacks and send metrics. The object must be held by a shared_ptr,
 * since the events find it through a weak pointer.
 */
#include "Services/Ads/BannerLogic.h"

#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Analytics/Settings.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Vorek::Ads {

using Platform::Engine::Debug;

namespace {

std::string FloatText(float value)
{
    char buffer[32];
    // Writes the shortest digits that read back as the same float, such as "0.1" for 0.1f.
    // to_chars adds no terminating zero, so the string ends at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Flag(bool value) { return value ? "True" : "False"; }

} // namespace

void NetworkBannerLogic::RequestBanner(BannerLoadedCallback onBannerLoaded, bool personalized)
{
    Debug::Log(Name() + ": request banner, personalized " + Flag(personalized));
    // One callback is kept per owner, so a repeated request replaces the earlier one and the owner
    // is not called twice for one load.
    std::erase_if(loadedCallbacks_,
                  [&](const BannerLoadedCallback& held) { return held.owner == onBannerLoaded.owner; });
    loadedCallbacks_.push_back(std::move(onBannerLoaded));

    hasImpression_ = false;
    // The member is cleared before Destroy runs, so code that comes back into this object
    // meanwhile finds no banner; the exchanged pointer keeps the banner alive until the call
    // returns.
    if (banner_) std::exchange(banner_, nullptr)->Destroy();

    // The events reach this logic only while it lives.
    std::weak_ptr<BannerLogic> weak = weak_from_this();
    // A strong pointer here could tie the logic and its banner into a cycle. The lock holds the
    // logic for the length of one event, even if a callback drops its last owner.
    auto self = [weak]() { return std::static_pointer_cast<NetworkBannerLogic>(weak.lock()); };
    Platform::Ads::BannerEvents events;
    events.loaded = [self] {
        if (auto logic = self()) logic->OnLoaded();
    };
    events.failed = [self](const std::string& error) {
        if (auto logic = self()) logic->OnFailed(error);
    };
    events.clicked = [self] {
        if (auto logic = self()) logic->OnClicked();
    };
    events.impression = [self] {
        if (auto logic = self()) logic->OnImpression();
    };
    // Set before the load starts, so an event raised during CreateAndLoad is not overwritten with
    // Loading.
    state_ = BannerState::Loading;
    banner_ = CreateAndLoad(std::move(events), personalized);
}

void NetworkBannerLogic::Show()
{
    if (state_ == BannerState::Loaded && banner_) banner_->Show();
}

void NetworkBannerLogic::Hide()
{
    if (state_ == BannerState::Loaded && banner_) banner_->Hide();
}

// The state is left as it was; Show and Hide do nothing afterwards because the banner is gone.
void NetworkBannerLogic::Destroy()
{
    if (banner_) std::exchange(banner_, nullptr)->Destroy();
}

void NetworkBannerLogic::OnLoaded()
{
    // Must precede the callbacks, as they may call Show, which does nothing unless the state is
    // Loaded.
    state_ = BannerState::Loaded;
    // A callback may request again, which changes the list.
    const auto callbacks = loadedCallbacks_;
    for (const auto& held : callbacks)
        if (held.callback) held.callback();
    // Shows the banner whether or not a callback did. The pointer is tested again because a
    // callback may have destroyed it.
    if (banner_) banner_->Show();
    if (contexts_)
        Extentions::CalculationsExtensions::SendMetricEvent(*contexts_->calculations,
                                                            std::make_shared<Metrics::Events::AdRequestStatusEvent>(true));
    Debug::Log(Name() + ": banner loaded");
}

void NetworkBannerLogic::OnFailed(const std::string& error)
{
    state_ = BannerState::Failed;
    Debug::Log(Name() + ": banner failed to load: " + error);
    if (contexts_)
        Extentions::CalculationsExtensions::SendMetricEvent(
            *contexts_->calculations, std::make_shared<Metrics::Events::AdRequestStatusEvent>(false));
}

void NetworkBannerLogic::OnClicked()
{
    if (contexts_)
        Extentions::CalculationsExtensions::SendMetricEvent(*contexts_->calculations,
                                                            std::make_shared<Metrics::Events::AdClickedEvent>());
}

void NetworkBannerLogic::OnImpression() { hasImpression_ = true; }

BannerLogicNetworkOne::BannerLogicNetworkOne(std::shared_ptr<Platform::Ads::INetworkOneSdk> sdk) : sdk_(std::move(sdk))
{
}

int BannerLogicNetworkOne::HeightLimitPixels(float safeAreaHeight)
{
    // About a twentieth of the safe height, but at least 100 pixels: 2400 gives 127.2, cut to 127,
    // while 1800 gives 95.4 and so 100.
    return static_cast<int>(std::max(safeAreaHeight * 0.053f, 100.0f));
}

std::shared_ptr<Platform::Ads::IBanner> BannerLogicNetworkOne::CreateAndLoad(Platform::Ads::BannerEvents events,
                                                                            bool personalized)
{
    const auto safeArea = Platform::Ads::AdsPlatform::CurrentSafeArea();
    const int heightPixels = HeightLimitPixels(safeArea.height);
    Debug::Log("safe area height" + FloatText(safeArea.height) + ": " + std::to_string(heightPixels));
    const auto size = sdk_->InlineBannerSize(sdk_->ConvertPixelsToDp(safeArea.width),
                                             sdk_->ConvertPixelsToDp(static_cast<float>(heightPixels)));

    const auto& settings = Platform::Analytics::ServiceSettings::Current();
    const bool apple = Platform::Engine::Engine::Current().platform() == Platform::Engine::RuntimePlatform::IPhone;
    // Platforms other than iPhone, whichever they are, take the Android id.
    const std::string& unitId = apple ? settings.NetworkOneBannerUnitIdIos : settings.NetworkOneBannerUnitIdAndroid;
    auto banner = sdk_->CreateBanner(unitId, size, Platform::Ads::INetworkOneSdk::Position::BottomCenter);
    banner->SetEvents(std::move(events));

    // The network is told the player's own answer to the consent question.
    sdk_->SetAgeRestrictedUser(true);
    // The consent calls come before Load so that they are in place when the request goes out. Only
    // the consent follows the player's answer; the age flag above is the same for everyone.
    sdk_->SetUserConsent(personalized);
    banner->Load();
    return banner;
}

BannerLogicNetworkTwo::BannerLogicNetworkTwo(std::shared_ptr<Platform::Ads::INetworkTwoSdk> sdk) : sdk_(std::move(sdk))
{
}

std::shared_ptr<Platform::Ads::IBanner> BannerLogicNetworkTwo::CreateAndLoad(Platform::Ads::BannerEvents events,
                                                                            bool personalized)
{
    const auto safeArea = Platform::Ads::AdsPlatform::CurrentSafeArea();
    // Turns pixels into the device's scaled units: 1080 pixels at a scale of 3 give 360. The lower
    // bound keeps a scale of 0 from dividing by zero.
    const int width = static_cast<int>(safeArea.width / std::max(sdk_->DeviceScale(), 0.0001f));
    const auto size = sdk_->AnchoredAdaptiveBannerPortrait(width);
    auto banner = sdk_->CreateBannerView(Platform::Analytics::ServiceSettings::Current().NetworkTwoBannerUnitId, size,
                                         Platform::Ads::INetworkTwoSdk::Position::Bottom);
    banner->SetEvents(std::move(events));

    // Here the player's answer travels inside the request rather than through calls on the SDK; a
    // personalized request carries no extra at all.
    Platform::Ads::INetworkTwoSdk::Request request;
    // A fresh request has no extras yet; emplace keeps GCC 12 from a false -Wrestrict at -O3.
    if (!personalized) request.extras.emplace("npa", "1");
    banner->Load(request);
    return banner;
}

} // namespace Vorek::Ads
