#pragma once

// The analytics services the game reports to, as the game sees them: the events
// service (an event name with a JSON text), the Beacon service (an event name with
// a typed parameter list, started after an asynchronous dependency check), the crash
// reporter that comes with Beacon, and the engine's online services. One platform is
// installed for the process; the headless one is used while none is.

#include "Metrics/Events/IMetricEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Analytics {

// The outcome of Beacon's dependency check.
enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

std::string_view DependencyStatusName(DependencyStatus status);

using BeaconParams = std::vector<Metrics::Events::BeaconParam>;

// The first service: started and configured outside the game code.
class IEventsAnalytics {
public:
    virtual ~IEventsAnalytics() = default;
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
};

// The second service.
class IBeaconAnalytics {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;
    virtual ~IBeaconAnalytics() = default;
    // Checks and fixes the service's dependencies; the callback may run on any
    // thread, now or later.
    virtual void CheckAndFixDependenciesAsync(DependencyCallback callback) = 0;
    virtual void LogEvent(const std::string& name, const BeaconParams& parameters) = 0;
    // From now on the service logs errors only.
    virtual void SetLogLevelErrorsOnly() = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;
    // Starts the services without waiting for them; may throw.
    virtual void InitializeAsync() = 0;
};

struct AnalyticsPlatform {
    std::shared_ptr<IEventsAnalytics> events;
    std::shared_ptr<IBeaconAnalytics> beacon;
    std::shared_ptr<ICrashReporter> crashReporter;
    std::shared_ptr<IOnlineServices> onlineServices;

    // The installed platform; a headless one (Headless.h), whose dependency check
    // succeeds on a worker thread, while none is installed.
    static AnalyticsPlatform& Current();
    // Installs `platform` for the process; a service it leaves empty is the
    // default headless one.
    static void Install(AnalyticsPlatform platform);
};

} // namespace Vorek::Platform::Analytics
