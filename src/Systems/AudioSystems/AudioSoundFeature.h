#pragma once

// Sound entities become playing instances of the audio middleware, stop when asked,
// and go once the middleware has destroyed their instance.

#include "Feature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <memory>
#include <vector>

class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Platform::Audio {
class IAudioMiddleware;
}

namespace Vorek::Systems::AudioSystems {

class AudioEventsStatic;

// On AudioSound added or replaced: an entity without a live instance gets one for
// its path, started and released at once, with the destroyed callback registered
// and the entity mapped by the instance's handle. While the middleware has not
// loaded every bank, the entity is collected again next frame. A path the
// middleware does not know is logged and gives no instance.
class LoadAudioAudioSourceSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    LoadAudioAudioSourceSystem(GameContext& gameContext, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware,
                               AudioEventsStatic& events);
    // The entities of this world leave the map with it.
    ~LoadAudioAudioSourceSystem() override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& gameContext_;
    std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware_;
    AudioEventsStatic& events_;
};

// Every frame, every sound with a live instance and StopSound: the instance is
// stopped with its fade-out and the entity is no longer saved. The flag stays, so
// the stop is asked for again until the entity goes.
class StopAndCleanDestructedSoundEvents final : public Platform::Ecs::IExecuteSystem {
public:
    StopAndCleanDestructedSoundEvents(GameContext& gameContext,
                                      std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& stopping_;
    std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware_;
};

// Every frame: each instance the middleware has destroyed since flags its sound
// entity Destructed (the end-of-frame cleanup destroys it). Handles of no live
// sound entity are passed over.
class HandleAudioDestructedEntities final : public Platform::Ecs::IExecuteSystem {
public:
    explicit HandleAudioDestructedEntities(AudioEventsStatic& events);

    void Execute() override;

private:
    AudioEventsStatic& events_;
    std::vector<std::uint64_t> keys_;
};

// Not in any list: the loading step's twin on SelfDestructableSound added. It maps
// an entity's live instance by its handle and registers a callback for every kind
// of callback; like the destroyed callback, that only queues the handle, and the
// main thread flags the entity Destructed.
class SelfDestructableSoundSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    SelfDestructableSoundSystem(GameContext& gameContext, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware,
                                AudioEventsStatic& events);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& gameContext_;
    std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware_;
    AudioEventsStatic& events_;
};

class AudioSoundFeature final : public Feature {
public:
    // Over the installed middleware and the process-wide map and queue.
    explicit AudioSoundFeature(Contexts& contexts);
    AudioSoundFeature(Contexts& contexts, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware,
                      AudioEventsStatic& events);
};

} // namespace Vorek::Systems::AudioSystems
