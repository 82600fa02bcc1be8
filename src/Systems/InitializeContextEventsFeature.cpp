/*
 * Assembles the systems that listen to group changes. Building them here matters in itself:
 * InitializeGameLogicEventsSetter, for one, subscribes in its constructor and so reacts before any
 * initialization.
 */
#include "Systems/InitializeContextEventsFeature.h"

#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/RoomSystems/GraffitiPlaces/InitializeRoomFeatureGroupEvents.h"
#include "Systems/SortingLayerGroups/SortingGroupMemberDataProcessor.h"
#include "Systems/UISystems/ScreenBlockersListenerSystem.h"

namespace Vorek::Systems {

InitializeContextEventsFeature::InitializeContextEventsFeature(Contexts& contexts, IScreenBlocker* screenBlocker)
    : Feature("InitializeContextEventsFeature")
{
    Add<SortingLayerGroups::SortingGroupMemberDataProcessor>(contexts);
    Add<RoomSystems::InitializeRoomFeatureGroupEvents>(contexts);
    Add<InitializeGameLogicEventsSetter>(contexts);
    // The pointer is handed on as it came, null included.
    Add<UISystems::ScreenBlockersListenerSystem>(contexts, screenBlocker);
}

} // namespace Vorek::Systems
