/*
 * Keeps one banner on screen through a state machine that is stepped once per update. The first
 * step with timings present creates the factory and enters InitializeBanner; a loaded banner leads
 * to WaitNewBanner, which loads a replacement beside the old one and swaps them. A failed load
 * goes to BannerFailed, which waits and then returns to the state that failed, or stops in
 * SystemInactive when the waits are used up. Dropping the factory is what makes the next update
 * start over.
 */
#include "Services/Ads/AdsBannerService.h"

#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Ads/BannerLogic.h"
#include "Services/Ads/BannerLogicFactory.h"

#include <limits>

namespace Vorek::Ads {

namespace {

float FrameTime() { return Platform::Engine::Engine::Current().time().deltaTime(); }

std::size_t AttemptCount(const ::BannerTimings& timings) { return timings.Attempts ? timings.Attempts->size() : 0; }

} // namespace

AdsBannerService::AdsBannerService(Contexts& contexts) : contexts(contexts) {}

AdsBannerService::~AdsBannerService() = default;

void AdsBannerService::UpdateBannerState()
{
    auto& calculations = *contexts.calculations;
    if (!calculations.hasAdsControl() || !calculations.adsControl().bannerTimings) return;
    if (!currentBannerFactory || !currentBannerFactory->IsInitialized()) InitializeSystem();
    switch (currentState) {
    case BannerUpdateState::InitializeBanner: InitializeBanner(); break;
    case BannerUpdateState::WaitNewBanner: WaitNewBanner(); break;
    case BannerUpdateState::BannerFailed: BannerFailed(); break;
    case BannerUpdateState::SystemInactive: break;
    }
}

void AdsBannerService::InitializeSystem()
{
    // The update also calls this while a factory exists that is not initialized yet; going on
    // would rebuild it and reset the timers each time.
    if (currentBannerFactory) return;
    const auto& control = contexts.calculations->adsControl();
    const ::BannerTimings& timings = *control.bannerTimings;
    currentState = BannerUpdateState::InitializeBanner;
    attemptIndex = 0;
    currentNewBannerTime = timings.NewBannerTime;
    currentBannerFactory = std::make_unique<BannerLogicFactory>(control.adsProvider, contexts);
    currentBannerFactory->Initialize();
    // With no waits listed, the countdown in BannerFailed never ends: taking a frame time from the
    // largest float leaves it unchanged, so a failed request is not retried.
    currentAttemptTime =
        AttemptCount(timings) > 0 ? timings.Attempts->front() : std::numeric_limits<float>::max();
}

void AdsBannerService::UninitializeSystem()
{
    DestroyBanners();
    currentBannerFactory.reset();
}

std::shared_ptr<BannerLogic> AdsBannerService::CreateAndRequest()
{
    auto logic = currentBannerFactory->CreateLogic();
    auto& info = Extentions::CalculationsExtensions::GetStartMessagesInfo(*contexts.calculations);
    // Without a stored answer from the player, the request is not personalized.
    const bool personalized = info.hasPersonalizedAds() && info.personalizedAds().Enabled;
    logic->RequestBanner({this, [this] { ShowBanner(); }}, personalized);
    return logic;
}

void AdsBannerService::InitializeBanner()
{
    if (!currentBanner) {
        currentBanner = CreateAndRequest();
        return;
    }
    switch (currentBanner->State()) {
    case BannerState::Loaded: currentState = BannerUpdateState::WaitNewBanner; break;
    case BannerState::Failed:
        // The failed logic is dropped so that the return to InitializeBanner finds no banner and
        // requests a fresh one.
        currentBanner->Destroy();
        currentBanner.reset();
        currentState = BannerUpdateState::BannerFailed;
        onAttemtSuccessState = BannerUpdateState::InitializeBanner;
        break;
    default: break;
    }
}

void AdsBannerService::WaitNewBanner()
{
    if (currentNewBannerTime > 0.0f) {
        currentNewBannerTime -= FrameTime();
        return;
    }
    // The refresh needs both the elapsed time and an impression of the current banner, which stays
    // up while the new one loads.
    if (currentBanner && currentBanner->HasImpression() && !newBanner) {
        newBanner = CreateAndRequest();
        return;
    }
    if (!newBanner) return;
    switch (newBanner->State()) {
    case BannerState::Loaded:
        if (currentBanner) currentBanner->Destroy();
        currentBanner = std::move(newBanner);
        newBanner.reset();
        currentNewBannerTime = contexts.calculations->adsControl().bannerTimings->NewBannerTime;
        break;
    case BannerState::Failed:
        newBanner->Destroy();
        newBanner.reset();
        currentState = BannerUpdateState::BannerFailed;
        onAttemtSuccessState = BannerUpdateState::WaitNewBanner;
        // The refresh time is counted again after the retry wait. With a wait of 5 s and a
        // NewBannerTime of 30 s, the next request comes about 35 s after the failure.
        currentNewBannerTime = contexts.calculations->adsControl().bannerTimings->NewBannerTime;
        break;
    default: break;
    }
}

void AdsBannerService::BannerFailed()
{
    if (currentAttemptTime > 0.0f) {
        currentAttemptTime -= FrameTime();
        return;
    }
    const ::BannerTimings& timings = *contexts.calculations->adsControl().bannerTimings;
    const std::size_t count = AttemptCount(timings);
    // With Attempts {5, 10}, the first failure waits 5 s and retries with index 1, the second
    // waits 10 s and retries with index 2. A third finds the time already used up and the index at
    // the count, so the service goes inactive. Only InitializeSystem rewinds the index.
    if (static_cast<std::size_t>(attemptIndex) < count) {
        ++attemptIndex;
        if (static_cast<std::size_t>(attemptIndex) < count) currentAttemptTime = (*timings.Attempts)[attemptIndex];
        currentState = onAttemtSuccessState;
        return;
    }
    currentState = BannerUpdateState::SystemInactive;
}

void AdsBannerService::ShowBanner()
{
    if (currentBanner && !bannerActive) {
        bannerActive = true;
        currentBanner->Show();
    }
}

void AdsBannerService::HideBanner()
{
    if (bannerActive && currentBanner) {
        bannerActive = false;
        currentBanner->Hide();
    }
}

// In WaitNewBanner nothing is requested after this, as a refresh needs a current banner; in
// InitializeBanner the next update requests a new one.
void AdsBannerService::RemoveBanner()
{
    bannerActive = false;
    DestroyBanners();
}

void AdsBannerService::UpdateBannerProvider()
{
    auto& calculations = *contexts.calculations;
    if (currentBannerFactory && calculations.hasAdsControl() &&
        currentBannerFactory->AdsProvider() == calculations.adsControl().adsProvider)
        return;
    // Without a factory, the next UpdateBannerState builds one for the provider then named and
    // restarts the state and the timers.
    UninitializeSystem();
}

void AdsBannerService::DestroyBanners()
{
    if (currentBanner) currentBanner->Destroy();
    currentBanner.reset();
    if (newBanner) newBanner->Destroy();
    newBanner.reset();
}

} // namespace Vorek::Ads
