/*
 * Groups the indicator systems into two features, added in the order in which data passes between
 * them. Events are dropped or aged first, the control systems then update the direction maps, an
 * emptied something-here indicator is flagged after that, and the camera systems place the
 * indicators last.
 */
#include "Systems/UISystems/SomethingIndicators/SomethingIndicatorFeatures.h"

#include "Contexts/Contexts.h"
#include "Systems/UISystems/SomethingIndicators/SomethingIndicatorSystems.h"

namespace Vorek::Systems::UISystems::SomethingIndicators {

SomethingHereFeature::SomethingHereFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : Feature("SomethingHereFeature")
{
    Add<RemoveSomethingHereIndicatorOnTargetRoom>(contexts);
    Add<SomethingHereControlSystem>(contexts, roomsConfig);
    Add<DestroyEmptySomethingEventDictionaryIndicatorSystem>(contexts);
    Add<BindSomethingHereIndicatorToCamera>(contexts);
}

SomethingAboveFeature::SomethingAboveFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : Feature("SomethingAboveFeature")
{
    Add<SomethingAboveEventTimer>(contexts);
    Add<SomethingAboveControlSystem>(contexts, roomsConfig);
    Add<BindSomethingAboveIndicatorToCamera>(contexts);
}

} // namespace Vorek::Systems::UISystems::SomethingIndicators
