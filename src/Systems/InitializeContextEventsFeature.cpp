#include "Systems/InitializeContextEventsFeature.h"

#include "Contexts/Contexts.h"

namespace Vorek::Systems {

namespace {

// The members whose listeners are not written yet: each is the named, empty
// feature that stands in its place until it is.
class SortingGroupMemberDataProcessor final : public Feature {
public:
    explicit SortingGroupMemberDataProcessor(Contexts&) : Feature("SortingGroupMemberDataProcessor") {}
};

class InitializeRoomFeatureGroupEvents final : public Feature {
public:
    explicit InitializeRoomFeatureGroupEvents(Contexts&) : Feature("InitializeRoomFeatureGroupEvents") {}
};

class InitializeGameLogicEventsSetter final : public Feature {
public:
    explicit InitializeGameLogicEventsSetter(Contexts&) : Feature("InitializeGameLogicEventsSetter") {}
};

class ScreenBlockersListenerSystem final : public Feature {
public:
    ScreenBlockersListenerSystem(Contexts&, IScreenBlocker*) : Feature("ScreenBlockersListenerSystem") {}
};

} // namespace

InitializeContextEventsFeature::InitializeContextEventsFeature(Contexts& contexts, IScreenBlocker* screenBlocker)
    : Feature("InitializeContextEventsFeature")
{
    Add<SortingGroupMemberDataProcessor>(contexts);
    Add<InitializeRoomFeatureGroupEvents>(contexts);
    Add<InitializeGameLogicEventsSetter>(contexts);
    Add<ScreenBlockersListenerSystem>(contexts, screenBlocker);
}

} // namespace Vorek::Systems
