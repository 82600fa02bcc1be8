#include "Systems/InitializeContextEventsFeature.h"

#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/PendingFeature.h"
#include "Systems/SortingLayerGroups/SortingGroupMemberDataProcessor.h"
#include "Systems/UISystems/ScreenBlockersListenerSystem.h"

namespace Vorek::Systems {

namespace {

// The member whose listeners are not written yet.
VOREK_PENDING_ENTRY(InitializeRoomFeatureGroupEvents);

} // namespace

InitializeContextEventsFeature::InitializeContextEventsFeature(Contexts& contexts, IScreenBlocker* screenBlocker)
    : Feature("InitializeContextEventsFeature")
{
    Add<SortingLayerGroups::SortingGroupMemberDataProcessor>(contexts);
    Add<InitializeRoomFeatureGroupEvents>(contexts);
    Add<InitializeGameLogicEventsSetter>(contexts);
    Add<UISystems::ScreenBlockersListenerSystem>(contexts, screenBlocker);
}

} // namespace Vorek::Systems
