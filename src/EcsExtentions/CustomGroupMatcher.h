#pragma once

#include "Platform/Ecs/Group.h"

#include <functional>
#include <utility>

namespace Vorek::EcsExtentions {

// The members of a group that also pass a predicate, kept current from the group's
// events. An entity is tested when it joins the group and again whenever one of the
// group's components is replaced on it; a change the group does not watch is not
// seen. Must not outlive the group's context.
template <class TEntity>
class CustomGroupMatcher {
public:
    using Predicate = std::function<bool(TEntity&)>;

    CustomGroupMatcher(::Vorek::Platform::Ecs::Group<TEntity>& group, Predicate predicate)
        : group_(group), predicate_(std::move(predicate))
    {
        using ::Vorek::Platform::Ecs::Entity;
        using ::Vorek::Platform::Ecs::GroupBase;
        using ::Vorek::Platform::Ecs::IComponent;
        added_ = group_.OnEntityAdded.Add([this](GroupBase&, Entity& entity, int, IComponent*) { Test(entity); });
        removed_ = group_.OnEntityRemoved.Add(
            [this](GroupBase&, Entity& entity, int, IComponent*) { entities_.Remove(entity); });
        for (TEntity* entity : group_.GetEntities()) Test(*entity);
    }
    ~CustomGroupMatcher()
    {
        group_.OnEntityAdded.Remove(added_);
        group_.OnEntityRemoved.Remove(removed_);
    }
    CustomGroupMatcher(const CustomGroupMatcher&) = delete;
    CustomGroupMatcher& operator=(const CustomGroupMatcher&) = delete;

    int count() const { return static_cast<int>(entities_.size()); }
    bool ContainsEntity(const TEntity& entity) const { return entities_.Contains(entity); }
    // A copy that stays unchanged while the mirror changes.
    ::Vorek::Platform::Ecs::EntitySnapshot<TEntity> GetEntities()
    {
        return ::Vorek::Platform::Ecs::EntitySnapshot<TEntity>(entities_.Snapshot());
    }

private:
    void Test(::Vorek::Platform::Ecs::Entity& entity)
    {
        if (predicate_(static_cast<TEntity&>(entity)))
            entities_.Add(entity);
        else
            entities_.Remove(entity);
    }

    ::Vorek::Platform::Ecs::Group<TEntity>& group_;
    Predicate predicate_;
    ::Vorek::Platform::Ecs::EntityList entities_;
    ::Vorek::Platform::Ecs::GroupBase::ChangeEvent::Token added_ = 0;
    ::Vorek::Platform::Ecs::GroupBase::ChangeEvent::Token removed_ = 0;
};

} // namespace Vorek::EcsExtentions
