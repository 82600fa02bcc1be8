/*
 * Starts the Beacon dependency check and, once its result arrives, either sends the events waiting
 * in the shared queue or drops them. Initialize resets the queue and the flag before launching the
 * check, whose completion leaves a status in the mutex-guarded handover. Execute polls that
 * handover and passes the status to Apply, at most once per Initialize.
 */
#include "Metrics/BeaconInitializeSystem.h"

#include "Contexts/Contexts.h"
#include "Metrics/Events/MetricJson.h"
#include "Platform/Engine/Engine.h"
#include "Services/RemoteConfig/RemoteConfigService.h"

#include <atomic>

namespace Vorek::Metrics {

namespace {

std::atomic<bool>& Initialized()
{
    static std::atomic<bool> initialized{false};
    return initialized;
}

} // namespace

void BeaconEventsQueue::Enqueue(BeaconEventData data)
{
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(data));
}

std::optional<BeaconEventData> BeaconEventsQueue::TryDequeue()
{
    std::lock_guard lock(mutex_);
    // Testing and popping under one lock keeps two consumers from racing for the last item.
    if (items_.empty()) return std::nullopt;
    BeaconEventData data = std::move(items_.front());
    items_.pop_front();
    return data;
}

std::size_t BeaconEventsQueue::Count() const
{
    std::lock_guard lock(mutex_);
    return items_.size();
}

void BeaconEventsQueue::Clear()
{
    std::lock_guard lock(mutex_);
    items_.clear();
}

BeaconEventsQueue& BeaconInitializeSystem::EventsQueue()
{
    static BeaconEventsQueue queue;
    return queue;
}

bool BeaconInitializeSystem::IsInitialized() { return Initialized().load(); }

BeaconInitializeSystem::BeaconInitializeSystem(Contexts& contexts) : contexts_(contexts) {}

void BeaconInitializeSystem::Initialize()
{
    EventsQueue().Clear();
    Initialized() = false;
    // The two flags are false, false while the check is pending; Apply turns them into true, false
    // on success or false, true on failure.
    contexts_.calculations->ReplaceBeaconDefferedEvents(false, false);
    // Each call gets a new handover, so a late completion of an earlier check writes to the old
    // one, which Execute no longer reads.
    handover_ = std::make_shared<Handover>();
    // The completion may run on any thread: it keeps the handover alive itself and
    // touches nothing else.
    Platform::Analytics::AnalyticsPlatform::Current().beacon->CheckAndFixDependenciesAsync(
        [handover = handover_](Platform::Analytics::DependencyStatus status) {
            std::lock_guard lock(handover->mutex);
            handover->status = status;
        });
}

void BeaconInitializeSystem::Execute()
{
    if (!handover_) return;
    // The status is copied out so that Apply runs without holding the mutex.
    std::optional<Platform::Analytics::DependencyStatus> status;
    {
        std::lock_guard lock(handover_->mutex);
        status = handover_->status;
    }
    if (!status) return;
    // Dropping the handover makes later Execute calls return at once.
    handover_.reset();
    Apply(*status);
}

void BeaconInitializeSystem::Apply(Platform::Analytics::DependencyStatus status)
{
    auto& platform = Platform::Analytics::AnalyticsPlatform::Current();
    if (status == Platform::Analytics::DependencyStatus::Available) {
        contexts_.calculations->ReplaceBeaconDefferedEvents(true, false);
        while (auto data = EventsQueue().TryDequeue()) platform.beacon->LogEvent(data->EventName, data->Parameters);
        platform.beacon->SetLogLevelErrorsOnly();
        platform.crashReporter->SetReportUncaughtExceptionsAsFatal(true);
        Initialized() = true;
        return;
    }
    const std::string name(Platform::Analytics::DependencyStatusName(status));
    Platform::Engine::Debug::LogError("Could not resolve all Beacon dependencies: " + name);
    platform.events->ReportEvent("FailedBeaconDependencies",
                                 Events::MetricJson::Format(R"({"status":"{0}"})", {Events::MetricJson::Escaped(name)}));
    contexts_.calculations->ReplaceBeaconDefferedEvents(false, true);
    // Beacon stays off for the run: what waited for it is dropped.
    EventsQueue().Clear();
    if (contexts_.services->hasRemoteConfigService()) {
        // The component may be present while its Value is null, hence the second test.
        if (const auto& service = contexts_.services->remoteConfigService().Value) service->DependenciesIssue();
    }
}

} // namespace Vorek::Metrics
