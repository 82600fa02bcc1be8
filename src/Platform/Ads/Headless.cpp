/*
 * Stands in for both ad networks by recording calls instead of showing anything. CreateBanner
 * makes one HeadlessBanner record, keeps it in the network's list and returns a handle that shares
 * it. What the game does through the handle is thus readable in the record, and the events it sets
 * there are the ones CompleteLoad, FailLoad, Click and RecordImpression raise. Load only records
 * the request; it raises nothing itself.
 */
#include "Platform/Ads/Headless.h"

#include "Platform/Engine/Screen.h"

#include <algorithm>
#include <utility>

namespace Vorek::Platform::Ads {

namespace {

// A dp is one pixel at 160 dpi, so a 320 dpi screen gives 2. The floor of 1 dpi keeps the result
// above zero, as ConvertPixelsToDp divides by it.
float PixelsPerDp() { return std::max(Engine::Screen::dpi(), 1.0f) / 160.0f; }

// The banner as one network's interface sees it.
template <class Interface>
class BannerHandle : public Interface {
public:
    explicit BannerHandle(std::shared_ptr<HeadlessBanner> banner) : banner_(std::move(banner)) {}

    void SetEvents(BannerEvents events) override { banner_->events = std::move(events); }
    void Show() override
    {
        // After Destroy the counts and visible stay as they were, so the record still tells what
        // happened while the banner lived.
        if (banner_->destroyed) return;
        ++banner_->shows;
        banner_->visible = true;
    }
    void Hide() override
    {
        if (banner_->destroyed) return;
        ++banner_->hides;
        banner_->visible = false;
    }
    void Destroy() override
    {
        banner_->destroyed = true;
        banner_->visible = false;
    }

protected:
    std::shared_ptr<HeadlessBanner> banner_;
};

class NetworkOneBanner final : public BannerHandle<INetworkOneSdk::IBanner> {
public:
    NetworkOneBanner(std::shared_ptr<HeadlessBanner> banner, const HeadlessNetworkOne& network)
        : BannerHandle(std::move(banner)), network_(network)
    {
    }
    void Load() override
    {
        ++banner_->loads;
        // Copied at the time of the load, so a later change of consent does not alter what this
        // request is recorded with. Empty means the network had not been told.
        banner_->ageRestrictedAtLoad = network_.ageRestricted();
        banner_->consentAtLoad = network_.consent();
    }

private:
    // A plain reference that Load reads, so the network must outlive any Load on this banner.
    const HeadlessNetworkOne& network_;
};

class NetworkTwoBanner final : public BannerHandle<INetworkTwoSdk::IBannerView> {
public:
    using BannerHandle::BannerHandle;
    void Load(const INetworkTwoSdk::Request& request) override
    {
        ++banner_->loads;
        banner_->extras = request.extras;
    }
};

} // namespace

// The result tells whether the banner was still alive, not whether a handler ran: with loaded
// empty it is still true.
bool HeadlessBanner::CompleteLoad()
{
    if (destroyed) return false;
    if (events.loaded) events.loaded();
    return true;
}

bool HeadlessBanner::FailLoad(const std::string& error)
{
    if (destroyed) return false;
    if (events.failed) events.failed(error);
    return true;
}

bool HeadlessBanner::Click()
{
    if (destroyed) return false;
    if (events.clicked) events.clicked();
    return true;
}

bool HeadlessBanner::RecordImpression()
{
    if (destroyed) return false;
    if (events.impression) events.impression();
    return true;
}

BannerSize HeadlessNetworkOne::InlineBannerSize(float width, float maxHeight)
{
    lastWidth = width;
    lastMaxHeight = maxHeight;
    // The casts drop the fraction: 411.4 by 60.9 gives 411 by 60.
    return {static_cast<int>(width), static_cast<int>(maxHeight)};
}

std::shared_ptr<INetworkOneSdk::IBanner> HeadlessNetworkOne::CreateBanner(const std::string& unitId, BannerSize size,
                                                                          Position /*position*/)
{
    auto banner = std::make_shared<HeadlessBanner>();
    banner->unitId = unitId;
    banner->size = size;
    banner->position = "BottomCenter";
    banners_.push_back(banner);
    // The list already holds its own pointer, so the record stays readable after the game drops
    // the handle.
    return std::make_shared<NetworkOneBanner>(std::move(banner), *this);
}

float HeadlessNetworkOne::ConvertPixelsToDp(float pixels) { return pixels / PixelsPerDp(); }

void HeadlessNetworkTwo::Initialize(std::function<void()> completion)
{
    ++initializeCalls_;
    std::lock_guard lock(mutex_);
    completion_ = std::move(completion);
}

bool HeadlessNetworkTwo::CompleteInitialization()
{
    std::function<void()> completion;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock and run after it, so a completion may call Initialize again
        // without a deadlock, and a second call here finds nothing to run.
        completion = std::exchange(completion_, nullptr);
    }
    if (!completion) return false;
    completion();
    return true;
}

// The width is passed through: 727 gives a height of 50, 728 gives 90.
BannerSize HeadlessNetworkTwo::AnchoredAdaptiveBannerPortrait(int width)
{
    // The height the network picks for a phone or a tablet.
    return {width, width < 728 ? 50 : 90};
}

std::shared_ptr<INetworkTwoSdk::IBannerView> HeadlessNetworkTwo::CreateBannerView(const std::string& unitId,
                                                                                 BannerSize size, Position /*position*/)
{
    auto banner = std::make_shared<HeadlessBanner>();
    banner->unitId = unitId;
    banner->size = size;
    banner->position = "Bottom";
    banners_.push_back(banner);
    return std::make_shared<NetworkTwoBanner>(std::move(banner));
}

float HeadlessNetworkTwo::DeviceScale() { return PixelsPerDp(); }

} // namespace Vorek::Platform::Ads
