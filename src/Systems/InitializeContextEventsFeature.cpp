#include "Systems/InitializeContextEventsFeature.h"

#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/PendingFeature.h"
#include "Systems/SortingLayerGroups/SortingGroupMemberDataProcessor.h"

namespace Vorek::Systems {

namespace {

// The members whose listeners are not written yet.
VOREK_PENDING_ENTRY(InitializeRoomFeatureGroupEvents);
VOREK_PENDING_ENTRY(ScreenBlockersListenerSystem);

} // namespace

InitializeContextEventsFeature::InitializeContextEventsFeature(Contexts& contexts, IScreenBlocker* screenBlocker)
    : Feature("InitializeContextEventsFeature")
{
    Add<SortingLayerGroups::SortingGroupMemberDataProcessor>(contexts);
    Add<InitializeRoomFeatureGroupEvents>(contexts);
    Add<InitializeGameLogicEventsSetter>(contexts);
    Add<ScreenBlockersListenerSystem>(contexts, screenBlocker);
}

} // namespace Vorek::Systems
