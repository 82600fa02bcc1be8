#pragma once

// The analytics of the main list: InitializeMetrics (its first entry) makes the
// event list, starts Beacon and the engine's online services; MetricsSystem (near
// its end) sends the events of the frame to both services.

#include "Feature.h"
#include "Metrics/BeaconInitializeSystem.h"
#include "Platform/Ecs/Systems.h"

class CalculationsEntity;
class Contexts;

namespace Vorek::Metrics {

// Makes the calculations entity with the empty MetricEvents list.
class InitializeMetricsSystem final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeMetricsSystem(Contexts& contexts) : contexts_(contexts) {}
    void Initialize() override;

private:
    Contexts& contexts_;
};

// Starts the engine's online services without waiting; a failure is only logged.
class EngineAnalyticsInitializeSystem final : public Platform::Ecs::IInitializeSystem {
public:
    explicit EngineAnalyticsInitializeSystem(Contexts&) {}
    void Initialize() override;
};

class InitializeMetrics final : public Feature {
public:
    explicit InitializeMetrics(Contexts& contexts);
};

// Sends each event of MetricEvents, in order, to the events service and to Beacon
// (or Beacon's queue while it waits, or nowhere when it failed), then empties the
// list. An event that throws is reported as "SomethingWrongWithEvent" instead.
class MetricsSystem final : public Platform::Ecs::ReactiveSystem<CalculationsEntity> {
public:
    explicit MetricsSystem(Contexts& contexts);

protected:
    bool Filter(CalculationsEntity& entity) override;
    void Execute(std::vector<CalculationsEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Metrics
