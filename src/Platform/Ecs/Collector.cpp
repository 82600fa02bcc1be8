/*
 * Ties a collector's subscriptions and entity holds to its lifetime: construction registers it
 * with its groups' context, if any, and subscribes; destruction undoes both and lets the collected
 * entities go.
 */
#include "Platform/Ecs/Collector.h"

#include "Platform/Ecs/Context.h"
#include "Platform/Ecs/EcsException.h"

namespace Vorek::Platform::Ecs {

CollectorBase::CollectorBase(std::vector<GroupBase*> groups, std::vector<GroupEvent> groupEvents)
    : groups_(std::move(groups)), groupEvents_(std::move(groupEvents))
{
    // Checked before anything is registered, since the destructor does not run when the
    // constructor throws.
    if (groups_.size() != groupEvents_.size())
        throw EcsException("Unbalanced count with groups (" + std::to_string(groups_.size()) + ") and group events (" +
                               std::to_string(groupEvents_.size()) + ").",
                           "Group and group event count must be equal.");
    if (ContextBase* owner = context()) owner->AddHolder(this, *this);
    Activate();
}

CollectorBase::~CollectorBase()
{
    Deactivate();
    if (ContextBase* owner = context()) owner->RemoveHolder(this);
}

void CollectorBase::Activate()
{
    // Subscribing again would overwrite the tokens, leaving the first subscriptions with no way to
    // be removed.
    if (active_) return;
    active_ = true;
    addedTokens_.assign(groups_.size(), 0);
    removedTokens_.assign(groups_.size(), 0);
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const GroupEvent groupEvent = groupEvents_[i];
        // Both tests exclude, so AddedOrRemoved passes each and subscribes twice, while Added
        // leaves its removed token at 0, which Deactivate skips.
        if (groupEvent != GroupEvent::Removed) addedTokens_[i] = groups_[i]->OnEntityAdded.Add(&Collect, this);
        if (groupEvent != GroupEvent::Added) removedTokens_[i] = groups_[i]->OnEntityRemoved.Add(&Collect, this);
    }
}

void CollectorBase::Deactivate()
{
    if (active_) {
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            if (addedTokens_[i] != 0) groups_[i]->OnEntityAdded.Remove(addedTokens_[i]);
            if (removedTokens_[i] != 0) groups_[i]->OnEntityRemoved.Remove(removedTokens_[i]);
        }
        active_ = false;
    }
    ClearCollectedEntities();
}

void CollectorBase::ClearCollectedEntities()
{
    if (collected_.size() == 0) return;
    // Gives back the one hold taken when each entity was collected, while the list still has the
    // pointers.
    for (Entity* entity : collected_.live()) entity->LetGo();
    collected_.Clear();
}

} // namespace Vorek::Platform::Ecs
