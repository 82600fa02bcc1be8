/*
 * Keeps one ads platform for the process in a function-local static and hands it out by reference.
 * Whichever network is missing is filled with a headless one, both on first use and on install.
 */
#include "Platform/Ads/AdNetworks.h"

#include "Platform/Ads/Headless.h"
#include "Platform/Engine/Screen.h"

#include <utility>

namespace Vorek::Platform::Ads {

namespace {

AdsPlatform WithDefaults(AdsPlatform platform)
{
    if (!platform.networkOne) platform.networkOne = std::make_shared<HeadlessNetworkOne>();
    if (!platform.networkTwo) platform.networkTwo = std::make_shared<HeadlessNetworkTwo>();
    return platform;
}

AdsPlatform& Installed()
{
    static AdsPlatform platform = WithDefaults({});
    return platform;
}

} // namespace

AdsPlatform& AdsPlatform::Current() { return Installed(); }

// Assigns into the same static object, so a reference taken from Current() earlier stays valid and
// sees the new networks.
void AdsPlatform::Install(AdsPlatform platform) { Installed() = WithDefaults(std::move(platform)); }

SafeArea AdsPlatform::CurrentSafeArea()
{
    const auto& platform = Current();
    if (platform.safeArea) return platform.safeArea();
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

} // namespace Vorek::Platform::Ads
