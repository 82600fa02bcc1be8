#pragma once

#include "Platform/Ecs/Context.h"
#include "Platform/Ecs/Systems.h"

#include <memory>
#include <vector>

// The common work of the event systems whose listeners hear a flag both when it is
// set and when it is cleared. The callback carries only the entity; the listener
// reads the flag itself.
//
// TListComponent is the flag's listener component (its `value` is the list of
// listeners), ListIndex its component index and Callback the listener's member to
// call.
template <class TEntity, class TListComponent, int ListIndex, auto Callback>
class CustomEventSystem : public ::Vorek::Platform::Ecs::ReactiveSystem<TEntity> {
public:
    using Listener = typename decltype(TListComponent::value)::element_type::value_type;

protected:
    CustomEventSystem(::Vorek::Platform::Ecs::Context<TEntity>& context, const ::Vorek::Platform::Ecs::Matcher& flag)
        : ::Vorek::Platform::Ecs::ReactiveSystem<TEntity>(
              context.CreateCollector(flag, ::Vorek::Platform::Ecs::GroupEvent::AddedOrRemoved))
    {
    }

    // Whether the flag is set or not: the listeners are told in both cases.
    bool Filter(TEntity& entity) override { return entity.HasComponent(ListIndex); }

    void Execute(std::vector<TEntity*>& entities) override
    {
        for (TEntity* entity : entities) {
            // A listener of an earlier entity may have taken this one's list away.
            if (!entity->HasComponent(ListIndex)) continue;
            // The listeners are called from a copy, so one may add or remove listeners
            // during its call without disturbing the others; one added now is called
            // the next time.
            const auto& listeners = static_cast<const TListComponent&>(*entity->GetComponent(ListIndex)).value;
            if (listeners)
                listenerBuffer_.assign(listeners->begin(), listeners->end());
            else
                listenerBuffer_.clear();
            for (Listener listener : listenerBuffer_) (listener->*Callback)(*entity);
        }
        listenerBuffer_.clear();
    }

private:
    std::vector<Listener> listenerBuffer_;
};
