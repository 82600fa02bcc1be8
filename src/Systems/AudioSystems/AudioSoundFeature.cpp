/*
 * Turns sound entities into middleware instances and follows each one to its end. Loading creates
 * and starts the instance, stores it on the entity and maps its handle to that entity. Stopping
 * only asks the middleware to fade out. When an instance is destroyed, the callback queues its
 * handle, and a later main-thread step looks it up in the map and flags the entity Destructed. The
 * shared map and queue in AudioEventsStatic link these steps, and the feature lists the systems in
 * the order they depend on.
 */
#include "Systems/AudioSystems/AudioSoundFeature.h"

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/AudioEventsStatic.h"
#include "Systems/AudioSystems/SoundUpdateLogics.h"

#include <string>

namespace Vorek::Systems::AudioSystems {

using Platform::Audio::IAudioMiddleware;
using Platform::Audio::InstanceHandle;
using Platform::Audio::Result;
using Platform::Engine::Debug;

LoadAudioAudioSourceSystem::LoadAudioAudioSourceSystem(GameContext& gameContext,
                                                       std::shared_ptr<IAudioMiddleware> middleware,
                                                       AudioEventsStatic& events)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::AudioSound())),
      gameContext_(gameContext),
      middleware_(std::move(middleware)),
      events_(events)
{
}

// Handles of this world that are drained later find no entry and are passed over.
LoadAudioAudioSourceSystem::~LoadAudioAudioSourceSystem() { events_.Forget(gameContext_); }

bool LoadAudioAudioSourceSystem::Filter(GameEntity& entity) { return entity.hasAudioSound(); }

void LoadAudioAudioSourceSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Asked once, so the whole batch is either played or put off together.
    const bool banksLoaded = middleware_->HaveAllBanksLoaded();
    for (GameEntity* entity : entities) {
        // A new path on a playing sound changes nothing.
        if (entity->hasAudioSoundEventInstance()) continue;
        // A copy, so that the path does not depend on the component that is replaced below.
        const std::string path = entity->audioSound().Path;
        if (!banksLoaded) {
            // Collected again, and so tried again, next frame.
            entity->ReplaceAudioSound(path);
            continue;
        }
        InstanceHandle handle = 0;
        const Result created = middleware_->CreateInstance(path, handle);
        if (created != Result::Ok) {
            Debug::LogError("Could not play the sound '" + path + "': " + std::string(ResultName(created)) + ".");
            // The entity keeps its AudioSound but gets no instance. Nothing collects it again
            // until that component is replaced.
            continue;
        }
        middleware_->Start(handle);
        entity->AddAudioSoundEventInstance(std::make_shared<Platform::Audio::EventInstance>(handle), path);
        middleware_->Release(handle);
        // A destruction reported before the entry below exists does no harm to the lookup: the
        // handle waits in the queue, which is drained by another system on this same thread.
        middleware_->SetCallback(handle, events_.DestroyedCallback(),
                                 Platform::Audio::MaskOf(Platform::Audio::CallbackType::Destroyed));
        // A handle held for an entity that has gone since is free again.
        auto [entry, added] = events_.EntitiesByEvent.try_emplace(handle);
        // try_emplace leaves an existing entry as it is, so a handle that is mapped to a living
        // entity keeps that entity.
        if (added || !entry->second.entity) {
            entry->second.context = &gameContext_;
            entry->second.entity = Platform::Ecs::EntityRef<GameEntity>(*entity);
        }
    }
}

StopAndCleanDestructedSoundEvents::StopAndCleanDestructedSoundEvents(GameContext& gameContext,
                                                                     std::shared_ptr<IAudioMiddleware> middleware)
    : stopping_(gameContext.GetGroup(GameMatcher::AllOf({&GameMatcher::AudioSoundEventInstance(), &GameMatcher::StopSound()}))),
      middleware_(std::move(middleware))
{
}

// Nothing is destroyed or unmapped here. The entity goes by the same path as a sound that ends by
// itself, once the middleware reports its instance destroyed.
void StopAndCleanDestructedSoundEvents::Execute()
{
    for (GameEntity* entity : stopping_.GetEntities()) {
        const auto& instance = entity->audioSoundEventInstance().InstanceId;
        // The instance pointer may be null. Then there is nothing to stop, but the entity still
        // loses its savable flag.
        if (instance) middleware_->Stop(instance->handle(), Platform::Audio::StopMode::AllowFadeOut);
        entity->isSavableEntity(false);
    }
}

HandleAudioDestructedEntities::HandleAudioDestructedEntities(AudioEventsStatic& events) : events_(events) {}

// Each handle is used up by its first lookup: if the same handle is queued twice, the second finds
// no entry and is skipped.
void HandleAudioDestructedEntities::Execute()
{
    events_.DestructedEntities->TakeAll(keys_);
    for (const InstanceHandle key : keys_) {
        const auto found = events_.EntitiesByEvent.find(key);
        if (found == events_.EntitiesByEvent.end()) continue;
        // Read before the erase, which invalidates the iterator. It is null when the entity has
        // gone already, and then only the map entry is dropped.
        GameEntity* entity = found->second.entity.Get();
        events_.EntitiesByEvent.erase(found);
        if (entity != nullptr) entity->isDestructed(true);
    }
}

SelfDestructableSoundSystem::SelfDestructableSoundSystem(GameContext& gameContext,
                                                         std::shared_ptr<IAudioMiddleware> middleware,
                                                         AudioEventsStatic& events)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::SelfDestructableSound())),
      gameContext_(gameContext),
      middleware_(std::move(middleware)),
      events_(events)
{
}

// The collector watches SelfDestructableSound alone, so an entity that has no instance when it is
// filtered is not collected again when the instance arrives.
bool SelfDestructableSoundSystem::Filter(GameEntity& entity)
{
    return entity.hasSelfDestructableSound() && entity.hasAudioSoundEventInstance();
}

void SelfDestructableSoundSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const auto& instance = entity->audioSoundEventInstance().InstanceId;
        if (!instance) continue;
        // An entity that the loading step has mapped keeps its entry, and only the callback
        // registration changes.
        auto [entry, added] = events_.EntitiesByEvent.try_emplace(instance->handle());
        if (added || !entry->second.entity) {
            entry->second.context = &gameContext_;
            entry->second.entity = Platform::Ecs::EntityRef<GameEntity>(*entity);
        }
        middleware_->SetCallback(instance->handle(), events_.DestroyedCallback(), Platform::Audio::AllCallbackTypes);
    }
}

AudioSoundFeature::AudioSoundFeature(Contexts& contexts)
    : AudioSoundFeature(contexts, IAudioMiddleware::Current(), AudioEventsStatic::Instance())
{
}

AudioSoundFeature::AudioSoundFeature(Contexts& contexts, std::shared_ptr<IAudioMiddleware> middleware,
                                     AudioEventsStatic& events)
    : Feature("AudioSoundFeature")
{
    GameContext& game = *contexts.game;
    // Loading comes before the parameter systems because their filter drops an entity without an
    // instance. With this order, a sound made together with its parameter component has its
    // instance by the time they look.
    Add<LoadAudioAudioSourceSystem>(game, middleware, events);
    Add<StopAndCleanDestructedSoundEvents>(game, middleware);
    Add<HandleAudioDestructedEntities>(events);
    Add<BackgroundSoundUpdateLogic>(game, middleware);
    Add<MainBackgroundSoundUpdateLogic>(game, middleware);
    Add<LayerStateUpdateLogic>(game, middleware);
    Add<FanSoundUpdateLogic>(game, middleware);
    Add<ToxicGraffitiUpdateLogic>(game, middleware);
    Add<FaceFlashSoundUpdateLogic>(game, middleware);
    Add<VorekFrictionSoundUpdateLogic>(game, middleware);
    Add<HiddenInscriptionTimerSoundUpdateLogic>(game, middleware);
}

} // namespace Vorek::Systems::AudioSystems
