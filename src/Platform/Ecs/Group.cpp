#include "Platform/Ecs/Group.h"

#include "Platform/Ecs/Collector.h"
#include "Platform/Ecs/EcsException.h"

#include <exception>

namespace Vorek::Platform::Ecs {

void EntityList::Grow(std::size_t slot) { places_.resize(slot + 1 + slot / 2, Place{-1, noRound}); }

void EntityList::Clear()
{
    entities_.clear();
    snapshotValid_ = false;
    if (++round_ != noRound) return;
    // The rounds went all the way round: no place may be taken for one of the new round.
    for (Place& place : places_) place = {-1, noRound};
    round_ = noRound + 1;
}

std::shared_ptr<const std::vector<Entity*>> EntityList::Snapshot()
{
    if (!snapshotValid_) {
        // Somebody may still be walking the last snapshot: give them their copy.
        if (!snapshot_ || snapshot_.use_count() > 1) snapshot_ = std::make_shared<std::vector<Entity*>>();
        snapshot_->assign(entities_.begin(), entities_.end());
        snapshotValid_ = true;
    }
    return snapshot_;
}

void GroupBase::FailSeveral() const
{
    const auto& entities = entities_.live();
    std::string list;
    for (const Entity* entity : entities) {
        list += '\n';
        list += entity->ToString();
    }
    throw EcsException("Cannot get the single entity from " + matcher_.ToString() + "!\nGroup contains " +
                           std::to_string(entities.size()) + " entities:" + list,
                       "Make sure a matcher selects at most one entity when you read its single entity.");
}

void GroupBase::HandleEntitySilently(Entity& entity)
{
    if (matcher_.Matches(entity))
        entities_.Add(entity);
    else
        entities_.Remove(entity);
}

void GroupBase::Raise(Change change, Entity& entity, int index, IComponent* component)
{
    // Most handlers of a group's events are collectors: their calls are inline.
    if (change == Change::Added)
        OnEntityAdded.Raise<&CollectorBase::Collect>(*this, entity, index, component);
    else if (change == Change::Removed)
        OnEntityRemoved.Raise<&CollectorBase::Collect>(*this, entity, index, component);
}

void GroupBase::RaiseReplaced(Entity& entity, int index, IComponent* previous, IComponent* replacement)
{
    // Removed, added, then updated; an event nobody listens to is passed over. All
    // of them run even when a handler throws; the first exception follows.
    std::exception_ptr failure;
    const Entity* const outer = replacing_; // a handler may replace on another entity
    replacing_ = &entity;
    if ((heard_ & removedBit) != 0) {
        try {
            OnEntityRemoved.Raise<&CollectorBase::Collect>(*this, entity, index, previous);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if ((heard_ & addedBit) != 0) {
        try {
            OnEntityAdded.Raise<&CollectorBase::Collect>(*this, entity, index, replacement);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    replacing_ = outer;
    if ((heard_ & updatedBit) != 0) {
        try {
            OnEntityUpdated(*this, entity, index, previous, replacement);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void GroupBase::RemoveAllEventHandlers()
{
    OnEntityAdded.Clear();
    OnEntityRemoved.Clear();
    OnEntityUpdated.Clear();
}

} // namespace Vorek::Platform::Ecs
