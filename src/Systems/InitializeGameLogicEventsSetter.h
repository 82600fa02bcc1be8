#pragma once

// Mirrors the live game logic events onto their targets: while at least one event
// entity of a type lives for a target, the target's GameLogicEvents map holds an
// entry for that type. Works from the moment it is built, synchronously, inside
// whatever adds or removes a GameLogicEvent.

#include "Platform/Core/OrderedMap.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Contexts;
class GameContext;
class GameEntity;
enum class GameLogicEvent : int;

namespace Vorek::Systems {

class InitializeGameLogicEventsSetter final : public Platform::Ecs::IInitializeSystem,
                                              public Platform::Ecs::ICleanupSystem {
public:
    using EventsMap = Platform::Core::OrderedMap<GameLogicEvent, std::uint64_t>;

    explicit InitializeGameLogicEventsSetter(Contexts& contexts);
    ~InitializeGameLogicEventsSetter() override;
    InitializeGameLogicEventsSetter(const InitializeGameLogicEventsSetter&) = delete;
    InitializeGameLogicEventsSetter& operator=(const InitializeGameLogicEventsSetter&) = delete;

    // Nothing to do: the work is done by the group handlers.
    void Initialize() override {}
    // Lets go of the event entities it destroyed for want of a target (see OnAdded).
    void Cleanup() override;

    // The live event entities of the type for the target (by its UnsavableId).
    int LiveEvents(std::uint64_t targetId, GameLogicEvent eventType) const;
    // The event maps waiting for reuse.
    std::size_t pooledMaps() const { return pool_.size(); }

private:
    struct Key {
        std::uint64_t target;
        int type;
        bool operator==(const Key&) const = default;
    };

    void OnAdded(GameEntity& event, const Platform::Ecs::IComponent* component);
    void OnRemoved(GameEntity& event, const Platform::Ecs::IComponent* component);
    std::shared_ptr<EventsMap> PopMap();
    void PushMap(std::shared_ptr<EventsMap> map);
    void ReleaseDropped();

    GameContext& game_;
    Platform::Ecs::Group<GameEntity>& events_;
    Platform::Ecs::GroupBase::ChangeEvent::Token addedToken_ = 0;
    Platform::Ecs::GroupBase::ChangeEvent::Token removedToken_ = 0;
    // Live event entities per (target, type), and the event entities counted there.
    // Events live for one pass, so both stay short: flat lists, walked, keep their
    // storage where a node map would allocate for every event.
    std::vector<std::pair<Key, int>> counts_;
    std::vector<const GameEntity*> counted_;
    std::vector<std::shared_ptr<EventsMap>> pool_;
    // Events destroyed inside their own added handler, held until the next cleanup.
    std::vector<GameEntity*> dropped_;
};

} // namespace Vorek::Systems
