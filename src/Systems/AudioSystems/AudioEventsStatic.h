#pragma once

// What the audio systems share across threads: the live sound entities by their
// instance handle (main thread only) and the queue of handles whose instances the
// middleware has destroyed (filled on the middleware's thread, drained on the main
// thread).

#include "Platform/Audio/Audio.h"
#include "Platform/Ecs/Entity.h"

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class GameContext;
class GameEntity;

namespace Vorek::Systems::AudioSystems {

// A first-in, first-out queue that any thread may fill and drain.
class DestructedEntitiesQueue {
public:
    void Enqueue(Platform::Audio::InstanceHandle key);
    // Moves every queued key, in order, into `keys` (cleared first).
    void TakeAll(std::vector<Platform::Audio::InstanceHandle>& keys);
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<Platform::Audio::InstanceHandle> keys_;
};

class AudioEventsStatic {
public:
    struct SoundEntry {
        // The context the entity belongs to, so that a world's entries can go with it.
        const GameContext* context = nullptr;
        Platform::Ecs::EntityRef<GameEntity> entity;
    };

    // The process-wide one, made on first use and kept to the end of the process
    // (the middleware's thread may still report into it while statics go).
    static AudioEventsStatic& Instance();

    // Keyed by the whole instance handle: two handles never share a key.
    std::unordered_map<Platform::Audio::InstanceHandle, SoundEntry> EntitiesByEvent;
    const std::shared_ptr<DestructedEntitiesQueue> DestructedEntities = std::make_shared<DestructedEntitiesQueue>();

    // The callback that the middleware calls when an instance is destroyed, from
    // its own thread: it queues the handle and touches nothing else.
    Platform::Audio::EventCallback DestroyedCallback() const;

    // Drops the entries of the entities of `context` (its world is going).
    void Forget(const GameContext& context);
};

} // namespace Vorek::Systems::AudioSystems
