#pragma once

// Turns the pass's reaction triggers into event data containers: one container per
// triggered object per pass, listing the parameters the object's situation offers
// (game component index -> the lookup entity through which conditions read it).
// Containers and their maps live until the Cleanup phase of the same pass.

#include "Game/GameEntity.h"
#include "Logic/EventDataContainerDictionaryPool.h"
#include "Logic/GameLogicEventTrackableParams.h"
#include "Platform/Core/FlatKeyMap.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class Contexts;
class GameContext;
class LogicConfigContext;
class LogicConfigEntity;
class ServicesContext;
class ServicesEntity;

namespace Vorek::Systems::LogicSystems {

class EventHandlerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity>,
                                 public Platform::Ecs::ICleanupSystem {
public:
    explicit EventHandlerSystem(Contexts& contexts);

    // Destroys every container with the pool requests made for it; the maps go back
    // to the pool.
    void Cleanup() override;

    const Logic::EventDataContainerDictionaryPool& dictionaryPool() const { return pool_; }

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void AddPermanentLookups(std::uint64_t objectId, Logic::EventDataContainerDictionaryPool::Dictionary& map);
    void AddTrackableParams(std::uint64_t objectId, Logic::EventDataContainerDictionaryPool::Dictionary& map);
    std::uint64_t NextId();

    // The entities of the few ids one walk looks up, remembered for that walk (no
    // entity is destroyed meanwhile; an id given out meanwhile is forgotten).
    class TrackedEntities {
    public:
        void Clear() { count_ = 0; }
        GameEntity* Get(GameContext& game, std::uint64_t id);
        void Forget(std::uint64_t id);

    private:
        static constexpr std::size_t Size = 4;
        std::uint64_t ids_[Size] = {};
        GameEntity* entities_[Size] = {};
        std::size_t count_ = 0;
        std::size_t next_ = 0;
    };

    GameContext& game_;
    LogicConfigContext& logicConfig_;
    ServicesContext& services_;
    // The identifier service's holder: a pass draws several ids for every object.
    Platform::Ecs::Group<ServicesEntity>& identifiers_;
    Logic::EventDataContainerDictionaryPool pool_;
    Platform::Core::FlatKeyMap<std::uint64_t, bool> handledObjects_;
    Logic::GameLogicEventTrackableParams trackableParams_;
    // The parameters in their order, the getter left out (null) where it names the
    // triggered object itself. Getters of one stateless kind (Vorek's state, the room
    // state) share a slot, so a call asks each kind once.
    struct Param {
        int componentIndex;
        Logic::TrackableObjectGetterBase* getter;
        std::size_t slot;
    };
    std::vector<Param> params_;
    // A call's tracked ids by slot, once the slot was asked.
    std::vector<std::optional<std::uint64_t>> slotIds_;
    // Whether no two trackable parameters share a component index.
    bool distinctParamIndices_ = false;
    Platform::Ecs::Group<LogicConfigEntity>& containers_;
    std::vector<LogicConfigEntity*> requests_;
    TrackedEntities tracked_;
};

} // namespace Vorek::Systems::LogicSystems
