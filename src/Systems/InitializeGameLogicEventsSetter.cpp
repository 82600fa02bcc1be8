/*
 * Mirrors the live game logic events onto the entities they name: a target's GameLogicEvents has
 * an entry for an event type while counted events of that type exist for it. The work is done
 * inside the group's callbacks, as an event enters or leaves. counts_ holds the number of events
 * for a target and type, and counted_ the event entities that were counted, so that a removal is
 * matched with its arrival. Emptied maps and extracted nodes are kept for reuse.
 */
#include "Systems/InitializeGameLogicEventsSetter.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Tools/SpareNodes.h"

#include <utility>

namespace Vorek::Systems {

using Platform::Ecs::Entity;
using Platform::Ecs::GroupBase;
using Platform::Ecs::IComponent;

InitializeGameLogicEventsSetter::InitializeGameLogicEventsSetter(Contexts& contexts)
    : game_(*contexts.game), events_(contexts.game->GetGroup(GameMatcher::GameLogicEvent()))
{
    addedToken_ = events_.OnEntityAdded.Add([this](GroupBase&, Entity& entity, int, IComponent* component) {
        OnAdded(static_cast<GameEntity&>(entity), component);
    });
    removedToken_ = events_.OnEntityRemoved.Add([this](GroupBase&, Entity& entity, int, IComponent* component) {
        OnRemoved(static_cast<GameEntity&>(entity), component);
    });
}

InitializeGameLogicEventsSetter::~InitializeGameLogicEventsSetter()
{
    // The callbacks hold a pointer to this object, so they must be gone before its members are.
    events_.OnEntityAdded.Remove(addedToken_);
    events_.OnEntityRemoved.Remove(removedToken_);
    ReleaseDropped();
}

void InitializeGameLogicEventsSetter::Cleanup() { ReleaseDropped(); }

int InitializeGameLogicEventsSetter::LiveEvents(std::uint64_t targetId, GameLogicEvent eventType) const
{
    // Looked up with find, so asking about an unknown pair adds no entry.
    const auto found = counts_.find({targetId, static_cast<int>(eventType)});
    return found == counts_.end() ? 0 : found->second;
}

void InitializeGameLogicEventsSetter::OnAdded(GameEntity& event, const IComponent* component)
{
    const auto& logicEvent = static_cast<const GameLogicEventComponent&>(*component);
    const std::uint64_t targetId = logicEvent.TriggeredEntityId;
    GameEntity* target = ContextsExtensions::GetEntityWithUnsavableId(game_, targetId);
    if (target == nullptr) {
        // Handlers of this group added after this one still receive the added event
        // of the entity destroyed here: held until the next cleanup, it is not reused
        // for another entity while they may still collect it.
        event.Retain(this);
        dropped_.push_back(&event);
        event.Destroy();
        return;
    }

    const Key key{targetId, static_cast<int>(logicEvent.EventType)};
    auto count = counts_.find(key);
    if (count == counts_.end()) {
        count = Tools::InsertWithSpare(counts_, freeCounts_, key);
        // Set explicitly, as the node may be a reused one from freeCounts_.
        count->second = 0;
    }
    // Two events of one type for target 7 bring this to 2: the first removal leaves 1 and the
    // target's entry stays, the second reaches 0 and the entry goes.
    ++count->second;
    Tools::InsertWithSpare(counted_, freeCounted_, &event);
    if (!target->hasGameLogicEvents()) target->AddGameLogicEvents(PopMap());
    const std::shared_ptr<EventsMap>& map = target->gameLogicEvents().Events;
    if (!map->contains(logicEvent.EventType)) map->try_emplace(logicEvent.EventType, target->unsavableId().Value);
}

void InitializeGameLogicEventsSetter::OnRemoved(GameEntity& event, const IComponent* component)
{
    // Only events counted when they arrived are taken off (an event dropped for want
    // of a target leaves the group too).
    const auto counted = counted_.find(&event);
    if (counted == counted_.end()) return;
    // Extracted, not erased, so the node can serve a later insertion.
    freeCounted_.push_back(counted_.extract(counted));
    const auto& logicEvent = static_cast<const GameLogicEventComponent&>(*component);
    const std::uint64_t targetId = logicEvent.TriggeredEntityId;
    const auto count = counts_.find({targetId, static_cast<int>(logicEvent.EventType)});
    // The count goes down inside the condition; while other events of this pair remain, the target
    // is left alone.
    if (count != counts_.end() && --count->second > 0) return;
    if (count != counts_.end()) freeCounts_.push_back(counts_.extract(count));

    // The target can be gone before its event; the counts are already settled above, so nothing is
    // left to do.
    GameEntity* target = ContextsExtensions::GetEntityWithUnsavableId(game_, targetId);
    if (target == nullptr || !target->hasGameLogicEvents()) return;
    // This copy of the pointer keeps the map alive once the component is removed, so it can go
    // back to the pool.
    const std::shared_ptr<EventsMap> map = target->gameLogicEvents().Events;
    if (!map) return;
    map->erase(logicEvent.EventType);
    if (!map->empty()) return;
    target->RemoveGameLogicEvents();
    PushMap(map);
}

std::shared_ptr<InitializeGameLogicEventsSetter::EventsMap> InitializeGameLogicEventsSetter::PopMap()
{
    if (pool_.empty()) return std::make_shared<EventsMap>();
    std::shared_ptr<EventsMap> map = std::move(pool_.back());
    pool_.pop_back();
    map->clear();
    return map;
}

void InitializeGameLogicEventsSetter::PushMap(std::shared_ptr<EventsMap> map)
{
    map->clear();
    pool_.push_back(std::move(map));
}

void InitializeGameLogicEventsSetter::ReleaseDropped()
{
    std::vector<GameEntity*> dropped;
    // Swapped out first: an event dropped while these are released lands in the emptied list and
    // waits for the next cleanup, without disturbing the loop.
    dropped.swap(dropped_);
    for (GameEntity* event : dropped) event->Release(this);
}

} // namespace Vorek::Systems
