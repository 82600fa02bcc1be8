#include "Systems/SortingLayerGroups/SortingGroupMemberDataProcessor.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Services/Pool/SortedListPool.h"

namespace Vorek::Systems::SortingLayerGroups {

using Platform::Ecs::Entity;
using Platform::Ecs::GroupBase;
using Platform::Ecs::IComponent;
using Platform::Ecs::Matcher;

namespace {

Services::Pool::SortedListPool<int, int>& Pool() { return Services::Pool::SortedListPool<int, int>::Instance(); }

// The maps belong to the process-wide pool, which outlives every context: the
// statistics hold them without owning them.
std::shared_ptr<std::map<int, int>> SpawnSortedOrders()
{
    return std::shared_ptr<std::map<int, int>>(std::shared_ptr<void>(), &Pool().Spawn());
}

} // namespace

SortingGroupMemberDataProcessor::SortingGroupMemberDataProcessor(Contexts& contexts)
    : calculations_(*contexts.calculations),
      members_(contexts.game->GetGroup(Matcher::AllOf({&GameMatcher::OrderInLayer(), &GameMatcher::SortingGroupMember()}))),
      lastGroups_(std::make_shared<EntityValues>()),
      lastOrders_(std::make_shared<EntityValues>()),
      sortedOrders_(std::make_shared<SortedOrdersByGroup>())
{
    calculations_.ReplaceSortingGroupsData(lastGroups_, lastOrders_, sortedOrders_);
    addedToken_ = members_.OnEntityAdded.Add(
        [this](GroupBase&, Entity& entity, int, IComponent*) { OnMemberAdded(static_cast<GameEntity&>(entity)); });
    removedToken_ = members_.OnEntityRemoved.Add(
        [this](GroupBase&, Entity& entity, int, IComponent*) { OnMemberRemoved(static_cast<GameEntity&>(entity)); });

    // Members made before the system lists (scene objects enabled early) are never
    // announced by the group: count them here, so that their group is evaluated
    // and their leaving undoes what they added.
    for (GameEntity* member : members_.GetEntities()) {
        Add(*member, {member->sortingGroupMember().Order, member->orderInLayer().DefaultValue});
        earlyMembers_.emplace_back(*member);
    }
}

SortingGroupMemberDataProcessor::~SortingGroupMemberDataProcessor()
{
    members_.OnEntityAdded.Remove(addedToken_);
    members_.OnEntityRemoved.Remove(removedToken_);
    for (auto& [group, orders] : *sortedOrders_) Pool().Despawn(*orders);
    sortedOrders_->clear();
}

void SortingGroupMemberDataProcessor::Initialize()
{
    std::vector<Platform::Ecs::EntityRef<GameEntity>> early;
    early.swap(earlyMembers_);
    for (const auto& reference : early) {
        GameEntity* member = reference.Get();
        if (member == nullptr || !member->hasSortingGroupMember() || !member->hasOrderInLayer()) continue;
        member->ReplaceComponent(GameComponentsLookup::SortingGroupMember, &member->sortingGroupMember());
    }
}

void SortingGroupMemberDataProcessor::OnMemberAdded(GameEntity& member)
{
    const Record record{member.sortingGroupMember().Order, member.orderInLayer().DefaultValue};
    if (held_.member == &member) {
        const Record before = held_.record;
        held_ = {};
        // A replacement that keeps the group and the order would take the count back
        // and add it again: the statistics come out as they are, with a request.
        if (before.group == record.group && before.order == record.order &&
            ContextsExtensions::GetEntityWithSortingGroup(calculations_, record.group) != nullptr &&
            sortedOrders_->contains(record.group)) {
            RequestUpdate(record.group);
            return;
        }
        Remove(member, before);
    } else {
        FlushHeldRemoval();
    }
    Add(member, record);
}

void SortingGroupMemberDataProcessor::OnMemberRemoved(GameEntity& member)
{
    FlushHeldRemoval();
    // What is undone is what the member's last joining recorded, not the component
    // it leaves with: a replacement takes back exactly what the previous one added.
    const auto group = lastGroups_->find(&member);
    if (group == lastGroups_->end()) return;
    const auto order = lastOrders_->find(&member);
    const Record record{group->second, order == lastOrders_->end() ? 0 : order->second};
    if (members_.replacingEntity() == &member) {
        held_ = {&member, record};
        return;
    }
    Remove(member, record);
}

void SortingGroupMemberDataProcessor::FlushHeldRemoval()
{
    if (held_.member == nullptr) return;
    const HeldRemoval held = held_;
    held_ = {};
    Remove(*held.member, held.record);
}

void SortingGroupMemberDataProcessor::Add(GameEntity& member, Record record)
{
    lastGroups_->insert_or_assign(&member, record.group);
    lastOrders_->insert_or_assign(&member, record.order);

    if (ContextsExtensions::GetEntityWithSortingGroup(calculations_, record.group) == nullptr)
        calculations_.CreateEntity().AddSortingGroup(record.group, 0, 0, 0);

    auto found = sortedOrders_->find(record.group);
    if (found == sortedOrders_->end()) found = sortedOrders_->try_emplace(record.group, SpawnSortedOrders()).first;
    ++(*found->second)[record.order];

    RequestUpdate(record.group);
}

void SortingGroupMemberDataProcessor::Remove(GameEntity& member, Record record)
{
    const auto found = sortedOrders_->find(record.group);
    if (ContextsExtensions::GetEntityWithSortingGroup(calculations_, record.group) != nullptr &&
        found != sortedOrders_->end()) {
        SortedOrders& orders = *found->second;
        const auto count = orders.find(record.order);
        if (count != orders.end() && --count->second <= 0) orders.erase(count);
        if (!orders.empty()) {
            RequestUpdate(record.group);
        } else {
            // The group keeps its entity and its last extremes; only its map goes.
            Pool().Despawn(orders);
            sortedOrders_->erase(record.group);
        }
    }

    lastGroups_->erase(&member);
    lastOrders_->erase(&member);
}

void SortingGroupMemberDataProcessor::RequestUpdate(int group)
{
    if (ContextsExtensions::GetEntityWithSorgingGroupUpdateRequest(calculations_, group) != nullptr) return;
    calculations_.CreateEntity().AddSorgingGroupUpdateRequest(group);
}

} // namespace Vorek::Systems::SortingLayerGroups
