#pragma once

// The two banner ad networks as the game sees them, and the screen's safe area the
// banners are sized to. One platform is installed for the process; the headless one
// (Headless.h) is used while none is.
//
// Every event of a banner (loaded, failed, clicked, impression) is raised on the
// main thread: a network whose SDK raises them elsewhere hands them over first.
// Network two's start completion may come from any thread.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vorek::Platform::Ads {

// The events a banner raises; any may be empty.
struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    std::function<void()> clicked;
    std::function<void()> impression;
};

// A banner size in density-independent pixels.
struct BannerSize {
    int width = 0;
    int height = 0;
    bool operator==(const BannerSize&) const = default;
};

// One placed banner of either network.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void SetEvents(BannerEvents events) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

// Network one.
class INetworkOneSdk {
public:
    enum class Position { BottomCenter };

    class IBanner : public Ads::IBanner {
    public:
        // A plain request.
        virtual void Load() = 0;
    };

    virtual ~INetworkOneSdk() = default;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    // The inline banner size for a width and a height limit, both in dp.
    virtual BannerSize InlineBannerSize(float width, float maxHeight) = 0;
    virtual std::shared_ptr<IBanner> CreateBanner(const std::string& unitId, BannerSize size, Position position) = 0;
    virtual float ConvertPixelsToDp(float pixels) = 0;
};

// Network two.
class INetworkTwoSdk {
public:
    enum class ChildDirectedTreatment { Unspecified, ChildDirected, NotChildDirected };
    enum class Position { Bottom };

    struct Request {
        // Extras of the request, such as "npa" = "1".
        std::map<std::string, std::string> extras;
    };

    class IBannerView : public Ads::IBanner {
    public:
        virtual void Load(const Request& request) = 0;
    };

    virtual ~INetworkTwoSdk() = default;
    virtual void SetRequestConfiguration(ChildDirectedTreatment treatment) = 0;
    // Starts the SDK; `completion` may run on any thread, now or later.
    virtual void Initialize(std::function<void()> completion) = 0;
    // The anchored adaptive banner size for portrait orientation at a width in dp.
    virtual BannerSize AnchoredAdaptiveBannerPortrait(int width) = 0;
    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId, BannerSize size,
                                                          Position position) = 0;
    // Screen pixels per density-independent pixel.
    virtual float DeviceScale() = 0;
};

// The part of the screen no notch or bar covers, in pixels.
struct SafeArea {
    float width = 0.0f;
    float height = 0.0f;
};

struct AdsPlatform {
    std::shared_ptr<INetworkOneSdk> networkOne;
    std::shared_ptr<INetworkTwoSdk> networkTwo;
    // The safe area; the whole screen (Platform/Engine/Screen.h) when empty.
    std::function<SafeArea()> safeArea;

    // The installed platform; headless networks while none is installed.
    static AdsPlatform& Current();
    // Installs `platform` for the process; a part it leaves empty is the default
    // headless one.
    static void Install(AdsPlatform platform);
    // The safe area of the installed platform.
    static SafeArea CurrentSafeArea();
};

} // namespace Vorek::Platform::Ads
