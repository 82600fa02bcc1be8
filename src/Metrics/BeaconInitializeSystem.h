#pragma once

// Beacon, the second analytics service, starts after a dependency check. Until the
// check has succeeded its events wait in EventsQueue; once it has, the queue goes
// out oldest first and later events go out at once; when it failed, Beacon is off
// for the run. The check may end on another thread: that thread only hands the
// status over, and the next frame applies it here, on the main thread.

#include "Metrics/Events/IMetricEvent.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Ecs/Systems.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class Contexts;

namespace Vorek::Metrics {

struct BeaconEventData {
    std::string EventName;
    std::vector<Events::BeaconParam> Parameters;
};

// A first-in-first-out queue that any thread may use.
class BeaconEventsQueue {
public:
    void Enqueue(BeaconEventData data);
    std::optional<BeaconEventData> TryDequeue();
    std::size_t Count() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<BeaconEventData> items_;
};

class BeaconInitializeSystem final : public Platform::Ecs::IInitializeSystem, public Platform::Ecs::IExecuteSystem {
public:
    explicit BeaconInitializeSystem(Contexts& contexts);

    // Marks Beacon waiting (BeaconDefferedEvents false, false) and starts the check.
    // A new run starts from a clean state: the queue of an earlier run in the same
    // process is emptied and IsInitialized is false again.
    void Initialize() override;
    // Applies a handed-over status once.
    void Execute() override;

    // The events waiting for Beacon; alive for the process.
    static BeaconEventsQueue& EventsQueue();
    // True once Beacon is ready.
    static bool IsInitialized();

private:
    struct Handover {
        std::mutex mutex;
        std::optional<Platform::Analytics::DependencyStatus> status;
    };

    void Apply(Platform::Analytics::DependencyStatus status);

    Contexts& contexts_;
    std::shared_ptr<Handover> handover_;
};

} // namespace Vorek::Metrics
