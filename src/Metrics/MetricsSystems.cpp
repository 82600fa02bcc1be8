/*
 * Sets up the shared list of waiting events in the calculations context and the two analytics
 * start-ups, then sends and empties that list whenever the reactive system runs. Each event goes
 * to the events service first and then to Beacon, directly or through EventsQueue, depending on
 * the state of the dependency check.
 */
#include "Metrics/MetricsSystems.h"

#include "Contexts/Contexts.h"
#include "Metrics/Events/MetricJson.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Core/TypeNames.h"
#include "Platform/Engine/Engine.h"

#include <exception>
#include <memory>

namespace Vorek::Metrics {

void InitializeMetricsSystem::Initialize()
{
    // An existing list is kept, because replacing it would lose events already waiting in it.
    if (contexts_.calculations->hasMetricEvents()) return;
    contexts_.calculations->SetMetricEvents(std::make_shared<std::vector<std::shared_ptr<IMetricEvent>>>());
}

void EngineAnalyticsInitializeSystem::Initialize()
{
    // A failure thrown by this call is only logged, so it does not stop the other systems from
    // initializing.
    try {
        Platform::Analytics::AnalyticsPlatform::Current().onlineServices->InitializeAsync();
    } catch (const std::exception& exception) {
        Platform::Engine::Debug::Log(exception.what());
    }
}

InitializeMetrics::InitializeMetrics(Contexts& contexts) : Feature("InitializeMetrics")
{
    Add<InitializeMetricsSystem>(contexts);
    Add<BeaconInitializeSystem>(contexts);
    Add<EngineAnalyticsInitializeSystem>(contexts);
}

MetricsSystem::MetricsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.calculations->CreateCollector(CalculationsMatcher::MetricEvents())), contexts_(contexts)
{
}

bool MetricsSystem::Filter(CalculationsEntity& entity) { return entity.hasMetricEvents(); }

void MetricsSystem::Execute(std::vector<CalculationsEntity*>& entities)
{
    using namespace Events::MetricJson;
    auto& platform = Platform::Analytics::AnalyticsPlatform::Current();
    CalculationsContext& calculations = *contexts_.calculations;
    for (CalculationsEntity* entity : entities) {
        // Copying the shared pointer keeps the list alive during the loop. Nothing called inside
        // may append to it, since growth could invalidate the loop's iterators.
        const auto events = entity->metricEvents().Events;
        if (!events) continue;
        for (const auto& event : *events) {
            if (!event) continue;
            try {
                const std::string name = event->GetName();
                platform.events->ReportEvent(name, event->GetParams());
                auto parameters = event->GetBeaconParams();
                // With neither flag set, or no component yet, the event is queued. After a failed
                // check it is dropped for Beacon alone.
                const bool ready = calculations.hasBeaconDefferedEvents() && calculations.beaconDefferedEvents().IsReady;
                const bool failed =
                    calculations.hasBeaconDefferedEvents() && calculations.beaconDefferedEvents().IsFailedDependencies;
                if (ready)
                    platform.beacon->LogEvent(name, parameters);
                else if (!failed)
                    BeaconInitializeSystem::EventsQueue().Enqueue({name, std::move(parameters)});
            } catch (const std::exception& exception) {
                // Through this reference typeid yields the event's run-time class, not
                // IMetricEvent. The catch sits inside the loop, so the remaining events are still
                // sent.
                const auto& eventRef = *event;
                platform.events->ReportEvent(
                    "SomethingWrongWithEvent",
                    Format(R"({"{0}":"{1}"})",
                           {Escaped(Platform::Core::ShortTypeName(typeid(eventRef))), Escaped(exception.what())}));
            }
        }
        // Empties the list in place, so holders of the same list can go on adding to it.
        events->clear();
    }
}

} // namespace Vorek::Metrics
