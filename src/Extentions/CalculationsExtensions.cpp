/*
 * Queues metric events on a list shared through the calculations context, and finds or makes the
 * entity that holds the start messages.
 */
#include "Extentions/CalculationsExtensions.h"

#include "Contexts/Contexts.h"
#include "Metrics/Events/IMetricEvent.h"

namespace Vorek::Extentions {

void CalculationsExtensions::SendMetricEvent(CalculationsContext& context, std::shared_ptr<IMetricEvent> metricEvent)
{
    if (!context.hasMetricEvents())
        context.SetMetricEvents(std::make_shared<std::vector<std::shared_ptr<IMetricEvent>>>());
    auto events = context.metricEvents().Events;
    // The component can exist with an empty list pointer, so a list is made here too.
    if (!events) events = std::make_shared<std::vector<std::shared_ptr<IMetricEvent>>>();
    events->push_back(std::move(metricEvent));
    // The list has already grown in place; replacing the component is what signals the change.
    context.ReplaceMetricEvents(events);
}

CalculationsEntity& CalculationsExtensions::GetStartMessagesInfo(CalculationsContext& context)
{
    if (CalculationsEntity* entity = context.startMessagesInfoEntity()) return *entity;
    CalculationsEntity& entity = context.SetStartMessagesInfo(std::make_shared<std::vector<std::string>>());
    entity.isSavableEntity(true);
    return entity;
}

} // namespace Vorek::Extentions
