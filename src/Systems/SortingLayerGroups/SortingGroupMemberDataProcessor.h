#pragma once

// Keeps, for every sorting group, how many of its members have each order inside
// the group, and asks for the group's extremes to be evaluated again whenever a
// member joins, changes or leaves. Works from the moment it is built, inside
// whatever adds, replaces or removes a member's OrderInLayer or SortingGroupMember.

#include "Platform/Core/OrderedMap.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <map>
#include <memory>
#include <vector>

class CalculationsContext;
class Contexts;
class GameEntity;

namespace Vorek::Systems::SortingLayerGroups {

class SortingGroupMemberDataProcessor final : public Platform::Ecs::IInitializeSystem {
public:
    using EntityValues = Platform::Core::OrderedMap<GameEntity*, int>;
    using SortedOrders = std::map<int, int>;
    using SortedOrdersByGroup = Platform::Core::OrderedMap<int, std::shared_ptr<SortedOrders>>;

    // Puts empty statistics into the calculations context (SortingGroupsData) and
    // takes the members that already exist into them at once.
    explicit SortingGroupMemberDataProcessor(Contexts& contexts);
    // Returns the group maps it still holds to the shared pool.
    ~SortingGroupMemberDataProcessor() override;
    SortingGroupMemberDataProcessor(const SortingGroupMemberDataProcessor&) = delete;
    SortingGroupMemberDataProcessor& operator=(const SortingGroupMemberDataProcessor&) = delete;

    // The members that existed before this processor was built were counted without
    // anyone else hearing of them: touches each one that is still a member, so that
    // the value system, built since, computes its order in the first frame.
    void Initialize() override;

private:
    // What a member's last joining recorded.
    struct Record {
        int group;
        int order;
    };
    // A member whose component is being replaced: its removal, held back until the
    // added event that follows shows whether its group or order changed.
    struct HeldRemoval {
        GameEntity* member = nullptr;
        Record record{};
    };

    void OnMemberAdded(GameEntity& member);
    void OnMemberRemoved(GameEntity& member);
    void Add(GameEntity& member, Record record);
    void Remove(GameEntity& member, Record record);
    void FlushHeldRemoval();
    void RequestUpdate(int group);

    CalculationsContext& calculations_;
    Platform::Ecs::Group<GameEntity>& members_;
    Platform::Ecs::GroupBase::ChangeEvent::Token addedToken_ = 0;
    Platform::Ecs::GroupBase::ChangeEvent::Token removedToken_ = 0;
    // The maps this processor put into SortingGroupsData.
    std::shared_ptr<EntityValues> lastGroups_;
    std::shared_ptr<EntityValues> lastOrders_;
    std::shared_ptr<SortedOrdersByGroup> sortedOrders_;
    std::vector<Platform::Ecs::EntityRef<GameEntity>> earlyMembers_;
    HeldRemoval held_;
};

} // namespace Vorek::Systems::SortingLayerGroups
