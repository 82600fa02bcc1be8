/*
 * Keeps one analytics platform for the process in a function-local static, which starts as the
 * default headless one and is replaced as a whole by Install.
 */
#include "Platform/Analytics/Analytics.h"

#include "Platform/Analytics/Headless.h"

namespace Vorek::Platform::Analytics {

namespace {

AnalyticsPlatform DefaultPlatform()
{
    return HeadlessAnalytics::Platform(
        std::make_shared<HeadlessAnalytics>(HeadlessAnalytics::DependencyCheck::AvailableOnWorkerThread));
}

AnalyticsPlatform& Installed()
{
    static AnalyticsPlatform platform = DefaultPlatform();
    return platform;
}

} // namespace

AnalyticsPlatform& AnalyticsPlatform::Current() { return Installed(); }

void AnalyticsPlatform::Install(AnalyticsPlatform platform)
{
    // A service left out is the headless one.
    const AnalyticsPlatform fallback = DefaultPlatform();
    // Services are filled in one by one: with only beacon empty, beacon comes from the fallback
    // and the other three stay as given.
    if (!platform.events) platform.events = fallback.events;
    if (!platform.beacon) platform.beacon = fallback.beacon;
    if (!platform.crashReporter) platform.crashReporter = fallback.crashReporter;
    if (!platform.onlineServices) platform.onlineServices = fallback.onlineServices;
    Installed() = std::move(platform);
}

} // namespace Vorek::Platform::Analytics
