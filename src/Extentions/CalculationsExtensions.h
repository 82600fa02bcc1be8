#pragma once

// Reporting analytics events: they wait in the calculations context's MetricEvents
// list until the analytics sender of the main list sends them.

#include <memory>

class CalculationsContext;
class CalculationsEntity;
class IMetricEvent;

namespace Vorek::Extentions {

class CalculationsExtensions {
public:
    // Appends the event to the MetricEvents list and replaces the component, so that
    // the sender collects it this frame. Makes the list's entity when the context has
    // none yet (before the metrics start-up has run, as in a test world).
    static void SendMetricEvent(CalculationsContext& context, std::shared_ptr<IMetricEvent> metricEvent);
    // The entity holding StartMessagesInfo; when there is none, makes it with an
    // empty list, flagged SavableEntity.
    static CalculationsEntity& GetStartMessagesInfo(CalculationsContext& context);
};

} // namespace Vorek::Extentions
