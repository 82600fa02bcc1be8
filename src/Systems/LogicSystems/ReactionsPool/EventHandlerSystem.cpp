#include "Systems/LogicSystems/ReactionsPool/EventHandlerSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Vorek::Systems::LogicSystems {

namespace {

bool IsComponentIndex(int index) { return index >= 0 && index < GameComponentsLookup::TotalComponents; }

} // namespace

EventHandlerSystem::EventHandlerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ReactionTrigger())), game_(*contexts.game),
      logicConfig_(*contexts.logicConfig), services_(*contexts.services),
      identifiers_(IdentifierHolders(*contexts.services)),
      containers_(contexts.logicConfig->GetGroup(LogicConfigMatcher::EventDataContainer()))
{
    std::vector<int> indices;
    std::size_t slots = 0;
    std::size_t vorekSlot = SIZE_MAX;
    std::size_t roomSlot = SIZE_MAX;
    const auto shared = [&slots](std::size_t& slot) {
        if (slot == SIZE_MAX) slot = slots++;
        return slot;
    };
    for (const Logic::GameLogicTrackableParam& param : trackableParams_.TrackableParams) {
        indices.push_back(param.ComponentIndex);
        Logic::TrackableObjectGetterBase* getter = param.TrackableObjectType.get();
        if (dynamic_cast<Logic::SelfTrackableObjectGetter*>(getter) != nullptr) getter = nullptr;
        std::size_t slot = 0; // unread without a getter
        if (dynamic_cast<Logic::VorekTrackableobjectGetter*>(getter) != nullptr) slot = shared(vorekSlot);
        else if (dynamic_cast<Logic::RoomStateObjectGetter*>(getter) != nullptr) slot = shared(roomSlot);
        else if (getter != nullptr) slot = slots++;
        params_.push_back(Param{param.ComponentIndex, getter, slot});
    }
    slotIds_.assign(slots, std::nullopt);
    std::sort(indices.begin(), indices.end());
    distinctParamIndices_ = std::adjacent_find(indices.begin(), indices.end()) == indices.end();
}

bool EventHandlerSystem::Filter(GameEntity& entity) { return entity.hasReactionTrigger(); }

void EventHandlerSystem::Execute(std::vector<GameEntity*>& entities)
{
    handledObjects_.Clear();
    for (GameEntity* trigger : entities) {
        const std::uint64_t objectId = trigger->reactionTrigger().TriggerObjId;
        if (handledObjects_.Contains(objectId)) continue;

        LogicConfigEntity& container = logicConfig_.CreateEntity();
        container.AddUnsavableId(NextId());
        std::shared_ptr<Logic::EventDataContainerDictionaryPool::Dictionary> map = pool_.PopDictionary();
        AddPermanentLookups(objectId, *map);
        AddTrackableParams(objectId, *map);
        container.AddEventDataContainer(map);
        container.AddTriggeredObjectId(objectId);
        handledObjects_.TryInsert(objectId, true);
    }
}

void EventHandlerSystem::AddPermanentLookups(std::uint64_t objectId,
                                             Logic::EventDataContainerDictionaryPool::Dictionary& map)
{
    // In the order the lookups joined the index, that is their creation order: the
    // first lookup per component index wins. Nothing here changes the key or
    // destroys a lookup, so the live set is walked as it is.
    //
    // An object's set grows by a trigger and a few parameter lookups each pass it is
    // triggered in, every one of them Destructed until the frame's end, so in a long
    // chain most of the walk is such lookups: their own id is read only when it is
    // written out, and the few tracked entities are looked up once a walk.
    tracked_.Clear();
    for (GameEntity* lookup : ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId(game_, objectId)) {
        if (!lookup->hasUnsavableId()) {
            // A new id may be one the walk looked up as missing.
            const std::uint64_t id = NextId();
            lookup->AddUnsavableId(id);
            tracked_.Forget(id);
        }
        const EventReactionLoockupComponent& loockup = lookup->eventReactionLoockup();
        GameEntity* tracked = tracked_.Get(game_, loockup.TrackableObjId);
        if (tracked == nullptr || tracked->isDestructed()) {
            Platform::Engine::Debug::Log("Reaction lookup " + std::to_string(lookup->unsavableId().Value) +
                                         " skipped: its tracked entity " + std::to_string(loockup.TrackableObjId) +
                                         (tracked == nullptr ? " does not exist" : " is destructed"));
            continue;
        }
        if (lookup->isDestructed()) continue;
        if (!IsComponentIndex(loockup.ComponentIndex) || !tracked->HasComponent(loockup.ComponentIndex)) continue;
        map.try_emplace(loockup.ComponentIndex, lookup->unsavableId().Value);
    }
}

std::uint64_t EventHandlerSystem::NextId() { return EcsExtentions::ServicesExtentions::NextUnsavableId(identifiers_, services_); }

GameEntity* EventHandlerSystem::TrackedEntities::Get(GameContext& game, std::uint64_t id)
{
    for (std::size_t i = 0; i < count_; ++i)
        if (ids_[i] == id) return entities_[i];
    GameEntity* entity = ContextsExtensions::GetEntityWithUnsavableId(game, id);
    const std::size_t at = count_ < Size ? count_++ : next_++ % Size;
    ids_[at] = id;
    entities_[at] = entity;
    return entity;
}

void EventHandlerSystem::TrackedEntities::Forget(std::uint64_t id)
{
    for (std::size_t i = 0; i < count_; ++i)
        if (ids_[i] == id) {
            --count_;
            ids_[i] = ids_[count_];
            entities_[i] = entities_[count_];
            return;
        }
}

void EventHandlerSystem::AddTrackableParams(std::uint64_t objectId,
                                            Logic::EventDataContainerDictionaryPool::Dictionary& map)
{
    // Most parameters track the object itself, the rest Vorek's state or the room
    // state: each is looked up once a call.
    tracked_.Clear();
    // Without permanent lookups only a parameter's own index could be in the map
    // already, and the indices of the parameters differ: nothing needs a look.
    const bool look = !map.empty() || !distinctParamIndices_;
    // Nothing below moves Vorek or the room state: one ask a kind holds for the call.
    std::fill(slotIds_.begin(), slotIds_.end(), std::nullopt);
    for (const Param& param : params_) {
        if (look && map.contains(param.componentIndex)) continue;
        std::uint64_t trackedId = objectId;
        if (param.getter != nullptr) {
            std::optional<std::uint64_t>& asked = slotIds_[param.slot];
            if (!asked) asked = param.getter->GetTrackableObjId(objectId, game_);
            trackedId = *asked;
        }
        GameEntity* tracked = tracked_.Get(game_, trackedId);
        if (tracked == nullptr || tracked->isDestructed() || !tracked->HasComponent(param.componentIndex)) continue;

        GameEntity& lookup = game_.CreateEntity();
        const std::uint64_t lookupId = NextId();
        lookup.AddUnsavableId(lookupId);
        // A new id may be one looked up as missing.
        tracked_.Forget(lookupId);
        lookup.AddEventReactionLoockup(objectId, trackedId, param.componentIndex);
        lookup.isDestructed(true);
        map.try_emplace(param.componentIndex, lookupId);
    }
}

void EventHandlerSystem::Cleanup()
{
    for (LogicConfigEntity* container : containers_.GetEntities()) {
        if (container->hasUnsavableId()) {
            // Copied first: destroying a request takes it out of the index's set.
            const std::uint64_t containerId = container->unsavableId().Value;
            const auto& requests = ContextsExtensions::GetEntitiesWithSelectReactionsFromPool(logicConfig_, containerId);
            requests_.assign(requests.begin(), requests.end());
            for (LogicConfigEntity* request : requests_)
                if (request->isEnabled()) request->Destroy();
            requests_.clear();
        }
        pool_.PushDictionary(container->eventDataContainer().ComponentIdexComponentLoockupId);
        container->Destroy();
    }
}

} // namespace Vorek::Systems::LogicSystems
