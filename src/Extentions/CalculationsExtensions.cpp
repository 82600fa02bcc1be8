#include "Extentions/CalculationsExtensions.h"

#include "Contexts/Contexts.h"
#include "Metrics/Events/IMetricEvent.h"

namespace Vorek::Extentions {

void CalculationsExtensions::SendMetricEvent(CalculationsContext& context, std::shared_ptr<IMetricEvent> metricEvent)
{
    if (!context.hasMetricEvents())
        context.SetMetricEvents(std::make_shared<std::vector<std::shared_ptr<IMetricEvent>>>());
    auto events = context.metricEvents().Events;
    if (!events) events = std::make_shared<std::vector<std::shared_ptr<IMetricEvent>>>();
    events->push_back(std::move(metricEvent));
    context.ReplaceMetricEvents(events);
}

} // namespace Vorek::Extentions
