#include "Platform/Ecs/Entity.h"

#include "Platform/Ecs/Context.h"
#include "Platform/Ecs/EcsException.h"

#include <algorithm>
#include <bit>
#include <exception>

namespace Vorek::Platform::Ecs {

namespace {

std::string ComponentName(const Entity& entity, int index)
{
    const auto& names = entity.contextInfo().componentNames;
    const auto at = static_cast<std::size_t>(index);
    return at < names.size() ? names[at] : std::to_string(index);
}

} // namespace

const ContextInfo& Entity::contextInfo() const { return context_->contextInfo(); }

void Entity::ThrowDestroyed(const char* verb) const
{
    throw EcsException(std::string("Cannot ") + verb + " " + ToString() + "!",
                       "The entity was destroyed: it takes no changes any more.");
}

void Entity::AddComponent(int index, IComponent* component)
{
    if (!enabled_) ThrowDestroyed("add a component to");
    if (HasComponent(index))
        throw EcsException("Cannot add component '" + ComponentName(*this, index) + "' to " + ToString() + "!",
                           "You should check if an entity already has the component before adding it or use "
                           "entity.ReplaceComponent().");
    components_[static_cast<std::size_t>(index)] = component;
    MarkHeld(static_cast<std::size_t>(index));
    ++componentCount_;
    context_->ComponentAddedOrRemoved(*this, index, component);
}

void Entity::RemoveComponent(int index)
{
    if (!enabled_) ThrowDestroyed("remove a component from");
    if (!HasComponent(index))
        throw EcsException("Cannot remove component '" + ComponentName(*this, index) + "' from " + ToString() + "!",
                           "You should check if an entity has the component before removing it.");
    IComponent* previous = components_[static_cast<std::size_t>(index)];
    components_[static_cast<std::size_t>(index)] = nullptr;
    MarkFree(static_cast<std::size_t>(index));
    --componentCount_;
    try {
        context_->ComponentAddedOrRemoved(*this, index, previous);
    } catch (...) {
        // The component is gone from the entity whatever a handler did.
        GetComponentPool(index).push_back(previous);
        throw;
    }
    GetComponentPool(index).push_back(previous);
}

void Entity::ReplaceComponent(int index, IComponent* component)
{
    if (!enabled_) ThrowDestroyed("replace a component on");
    IComponent* previous = components_[static_cast<std::size_t>(index)];
    if (previous == nullptr) {
        if (component != nullptr) AddComponent(index, component);
        return;
    }
    if (component == nullptr) {
        RemoveComponent(index);
        return;
    }
    components_[static_cast<std::size_t>(index)] = component;
    try {
        context_->ComponentReplaced(*this, index, previous, component);
    } catch (...) {
        if (previous != component) GetComponentPool(index).push_back(previous);
        throw;
    }
    if (previous != component) GetComponentPool(index).push_back(previous);
}

IComponent* Entity::GetComponent(int index) const
{
    IComponent* component = components_[static_cast<std::size_t>(index)];
    if (component == nullptr)
        throw EcsException("Cannot get component '" + ComponentName(*this, index) + "' from " + ToString() + "!",
                           "You should check if an entity has the component before getting it.");
    return component;
}

bool Entity::HasComponents(std::span<const int> indices) const
{
    return std::all_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

bool Entity::HasAnyComponent(std::span<const int> indices) const
{
    return std::any_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

void Entity::GetComponentIndices(std::vector<int>& out) const
{
    out.clear();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i] != nullptr) out.push_back(static_cast<int>(i));
}

void Entity::RemoveAllComponents()
{
    // Ascending index order, each held slot taken as the walk reaches it: a handler
    // that adds a component above the walk sees it removed too, one below is kept.
    // The walk reads the held bits, not the slots, so it costs the words of bits
    // and the held slots only. A throwing handler does not stop it: every held
    // component goes, and the first exception is rethrown at the end.
    std::exception_ptr failure;
    const std::size_t total = components_.size();
    std::size_t from = 0;
    while (from < total && componentCount_ > 0) {
        const std::size_t word = from / 64;
        const std::uint64_t bits = held_[word] & (~std::uint64_t{0} << (from % 64));
        if (bits == 0) {
            from = (word + 1) * 64;
            continue;
        }
        const std::size_t i = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        from = i + 1;
        IComponent* previous = components_[i];
        components_[i] = nullptr;
        MarkFree(i);
        --componentCount_;
        try {
            context_->ComponentAddedOrRemoved(*this, static_cast<int>(i), previous);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
        GetComponentPool(static_cast<int>(i)).push_back(previous);
    }
    if (failure) std::rethrow_exception(failure);
}

std::vector<IComponent*>& Entity::GetComponentPool(int index) const
{
    return (*pools_)[static_cast<std::size_t>(index)];
}

IComponent* Entity::Adopt(std::unique_ptr<IComponent> component) { return context_->Adopt(std::move(component)); }

void Entity::Retain(const void* owner)
{
    if (IsRetainedBy(owner))
        throw EcsException("Entity is already retained by this object: " + ToString() + "!",
                           "The same object may retain an entity only once.");
    owners_.push_back(owner);
}

void Entity::Release(const void* owner)
{
    auto found = std::find(owners_.begin(), owners_.end(), owner);
    if (found == owners_.end())
        throw EcsException("Entity is not retained by this object: " + ToString() + "!",
                           "An entity can only be released by an object that retained it.");
    *found = owners_.back();
    owners_.pop_back();
    if (owners_.empty()) context_->EntityReleased(*this);
}

bool Entity::IsRetainedBy(const void* owner) const
{
    return std::find(owners_.begin(), owners_.end(), owner) != owners_.end();
}

void Entity::Destroy() { context_->DestroyEntity(*this); }

void Entity::Reactivate(int creationIndex, std::uint64_t lifeStamp)
{
    creationIndex_ = creationIndex;
    lifeStamp_ = lifeStamp;
    enabled_ = true;
}

std::string Entity::ToString() const
{
    std::string out = "Entity_" + std::to_string(creationIndex_) + "(";
    bool first = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i] == nullptr) continue;
        if (!first) out += ", ";
        out += ComponentName(*this, static_cast<int>(i));
        first = false;
    }
    return out + ")";
}

} // namespace Vorek::Platform::Ecs
