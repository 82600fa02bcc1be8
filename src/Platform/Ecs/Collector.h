#pragma once

#include "Platform/Ecs/Group.h"

#include <initializer_list>
#include <vector>

namespace Vorek::Platform::Ecs {

enum class GroupEvent { Added, Removed, AddedOrRemoved };

// A matcher with the group event that triggers on it.
struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent;
};

inline TriggerOnEvent Added(Matcher matcher) { return {std::move(matcher), GroupEvent::Added}; }
inline TriggerOnEvent Removed(Matcher matcher) { return {std::move(matcher), GroupEvent::Removed}; }
inline TriggerOnEvent AddedOrRemoved(Matcher matcher) { return {std::move(matcher), GroupEvent::AddedOrRemoved}; }

// Collects the entities that entered (or left) one or more groups, each once, in
// the order they were first collected, and retains them until cleared. Active from
// construction. Must not outlive the context of its groups.
class CollectorBase : public EntityHolder {
public:
    CollectorBase(std::vector<GroupBase*> groups, std::vector<GroupEvent> groupEvents);
    ~CollectorBase() override;
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;

    void Activate();
    // Stops collecting and lets go of what was collected.
    void Deactivate();
    void ClearCollectedEntities();
    int count() const { return static_cast<int>(collected_.size()); }
    // The list of what was collected, for a reader that only asks whether it is empty.
    const EntityList& collectedList() const { return collected_; }
    bool Holds(const Entity& entity) const override { return collected_.Contains(entity); }
    // Empties the collector in collected order: `keep(entity)` says whether the
    // caller takes the collector's hold of the entity over; the others are let go.
    template <class F>
    void HandOver(F&& keep);
    // The context of the collector's groups; null when it has none.
    ContextBase* context() const { return groups_.empty() ? nullptr : groups_.front()->context(); }

protected:
    const std::vector<Entity*>& collected() const { return collected_.live(); }
    std::shared_ptr<const std::vector<Entity*>> snapshot() { return collected_.Snapshot(); }

private:
    friend class Entity;    // a replace collects inline
    friend class GroupBase; // and so does a group's raise

    // The handler a collector adds to its groups' events, and the same work inline:
    // the entity is collected and held unless it was already.
    static void Collect(void* collector, GroupBase&, Entity& entity, int, IComponent*)
    {
        CollectInline(collector, entity, static_cast<std::size_t>(entity.slot()));
    }
    static void CollectInline(void* collector, Entity& entity, std::size_t slot)
    {
        if (static_cast<CollectorBase*>(collector)->collected_.AddAt(entity, slot)) entity.Hold();
    }
    // The same where the collect needs no more room, making no call; false (and
    // nothing collected) when the list must grow first.
    [[gnu::always_inline]] static bool CollectInPlace(void* collector, Entity& entity, std::size_t slot)
    {
        const int added = static_cast<CollectorBase*>(collector)->collected_.AddInPlace(entity, slot);
        if (added > 0) entity.Hold();
        return added >= 0;
    }

    std::vector<GroupBase*> groups_;
    std::vector<GroupEvent> groupEvents_;
    std::vector<GroupBase::ChangeEvent::Token> addedTokens_;
    std::vector<GroupBase::ChangeEvent::Token> removedTokens_;
    EntityList collected_;
    bool active_ = false;
};

template <class E>
class Collector : public CollectorBase {
public:
    using CollectorBase::CollectorBase;

    // A copy of the collected entities, in the order they were collected.
    EntitySnapshot<E> collectedEntities() { return EntitySnapshot<E>(snapshot()); }
    template <class F>
    void ForEach(F&& f) const
    {
        for (Entity* entity : collected()) f(static_cast<E&>(*entity));
    }
    std::vector<E*>& GetCollectedEntities(std::vector<E*>& buffer) const
    {
        buffer.clear();
        for (Entity* entity : collected()) buffer.push_back(static_cast<E*>(entity));
        return buffer;
    }
};

template <class F>
void CollectorBase::HandOver(F&& keep)
{
    const auto& entities = collected_.live();
    std::size_t at = 0;
    try {
        for (; at < entities.size(); ++at)
            if (!keep(*entities[at])) entities[at]->LetGo();
    } catch (...) {
        // What the caller did not take yet is let go all the same.
        for (; at < entities.size(); ++at) entities[at]->LetGo();
        collected_.Clear();
        throw;
    }
    collected_.Clear();
}

} // namespace Vorek::Platform::Ecs
