/*
 * Runs timed scares from start to end by counting timers in components down by the frame's delta
 * time. A flash passes through two systems: the first flags it active when its delay is over, and
 * that flag brings it into the group of the second, which plays it. A chorea has one system, which
 * holds its clock until the view reports that it is ready. Both kinds end in Finish, and both find
 * their sounds through the owner's unsavable id, so that id must exist before a sound is started
 * or looked up.
 */
#include "Systems/VideoSystems/FaceFlashes/FaceFlashesSystems.h"

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Views/Video/ChoreaVideo.h"
#include "Views/Video/FaceFlashView.h"

#include <cstdint>
#include <vector>

namespace Vorek::Systems::VideoSystems::FaceFlashes {

using Logic::ReactionsLogicExtentions;
using Platform::Engine::Engine;

namespace {

float DeltaTime() { return Engine::Current().time().deltaTime(); }

const Configs::FaceFlashesConfig* Config(Contexts& contexts)
{
    // Null when the service or its value is missing, so callers must check the result before they
    // ask for a view. The pointer stays owned by the configuration.
    ServicesContext& services = *contexts.services;
    if (!services.hasConfigsService() || !services.configsService().Value) return nullptr;
    return services.configsService().Value->FaceFlashesConfig.get();
}

// The sounds the entity owns, copied: the index's own set changes as they change.
std::vector<GameEntity*>& Children(Contexts& contexts, std::uint64_t id)
{
    // One buffer per thread serves every call, so a result is valid only until the next call.
    // Don't call this again, directly or through Finish, while looping over an earlier result.
    thread_local std::vector<GameEntity*> children;
    children.clear();
    for (GameEntity* child : ContextsExtensions::GetEntitiesWithUnsavableParentId(*contexts.game, id))
        children.push_back(child);
    return children;
}

void StartChildSound(Contexts& contexts, std::uint64_t ownerId, const char* path)
{
    // The parent id is the only link from the sound to its owner here; Children finds the sound by
    // it.
    GameEntity& sound = AudioSystems::SoundFactory::AudioSoundComponent(*contexts.game, path);
    sound.AddUnsavableParentId(ownerId);
}

void DrawFlashDistance(GameEntity& sound)
{
    // The draw gives 0, 1 or 2: 1 makes the flash Close, 0 and 2 make it Middle.
    const ::FaceFlashType type =
        Engine::Current().random().Range(0, 3) == 1 ? ::FaceFlashType::Close : ::FaceFlashType::Middle;
    // A sound that was just created has no such component yet and needs Add; on later draws it is
    // there and is replaced.
    if (sound.hasFaceFlashSound())
        sound.ReplaceFaceFlashSound(type);
    else
        sound.AddFaceFlashSound(type);
}

// VideoComplete for the entity, then its destruction by id, and its sounds stop.
void Finish(Contexts& contexts, GameEntity& entity, std::uint64_t id, const void* lane)
{
    // Both commands share one hash, made from the address of the calling system, and the order
    // matters: the event is queued first because it is raised only while the entity still exists.
    const int hash = Logic::LogicCommandIterator::IdentityHashCode(lane);
    LogicConfigEntity& complete = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, entity, hash);
    complete.AddTriggerGameEventAction(::GameLogicEvent::VideoComplete, id);
    ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, entity, hash,
                                                           std::span<const std::uint64_t>(&id, 1));
    for (GameEntity* child : Children(contexts, id)) child->isStopSound(true);
}

} // namespace

FaceFlashesSystem::FaceFlashesSystem(Contexts& contexts) : flashes_(contexts.game->GetGroup(GameMatcher::FaceFlash())) {}

void FaceFlashesSystem::Execute()
{
    // With a delay of 0.03 s and frames of 0.02 s the timer goes to 0.01, then to -0.01, and the
    // flash starts in the third frame. A delay of zero starts at the first visit. IsExecuted then
    // keeps the first branch from running again, although the timer goes on falling below zero.
    for (GameEntity* entity : flashes_.GetEntities()) {
        const ::FaceFlashComponent& flash = entity->faceFlash();
        if (flash.ExecuteTimer <= 0.0f && !flash.IsExecuted) {
            entity->ReplaceFaceFlash(0.0f, true);
            entity->isFaceFlashSequenceActive(true);
        } else {
            entity->ReplaceFaceFlash(flash.ExecuteTimer - DeltaTime(), flash.IsExecuted);
        }
    }
}

FaceFlashesViewControlSystem::FaceFlashesViewControlSystem(Contexts& contexts)
    : contexts_(contexts),
      flashes_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::FaceFlashSequence(), &GameMatcher::FaceFlashSequenceActive()})))
{
}

void FaceFlashesViewControlSystem::Execute()
{
    const float deltaTime = DeltaTime();
    for (GameEntity* entity : flashes_.GetEntities()) {
        const std::uint64_t id = ReactionsLogicExtentions::EnsureUnsavableId(*entity, *contexts_.services);
        // This branch repeats in each frame until the view is attached. The child check keeps it
        // to one loop sound and the sample check to one view request, but the distance is drawn
        // anew each time.
        if (!entity->hasView()) {
            if (Children(contexts_, id).empty()) StartChildSound(contexts_, id, LoopSound);
            for (GameEntity* child : Children(contexts_, id)) DrawFlashDistance(*child);
            entity->isUpdateViewEvent(true);
            const Configs::FaceFlashesConfig* config = Config(contexts_);
            if (config != nullptr && config->View && !entity->hasPoolObjectSample())
                entity->AddPoolObjectSample(config->View, nullptr);
        }
        // The show time runs from the activation on, whether or not the view is there yet, unlike
        // a chorea's play time.
        const ::FaceFlashSequenceComponent& sequence = entity->faceFlashSequence();
        const float timer = sequence.Timer - deltaTime;
        float untilSwap = sequence.LayersChangeTimeCurrent - deltaTime;
        // The end is tested before the swap, so when both fall in one frame no new faces are drawn
        // for a flash that is over.
        if (timer <= 0.0f) {
            Finish(contexts_, *entity, id, this);
        } else if (untilSwap <= 0.0f) {
            for (GameEntity* child : Children(contexts_, id)) DrawFlashDistance(*child);
            entity->isUpdateViewEvent(true);
            // The wait restarts at its full length and the overshoot is dropped: with an interval
            // of 0.1 s, a wait that reached -0.02 becomes 0.1, not 0.08.
            untilSwap = sequence.LayersChangeTime;
        }
        entity->ReplaceFaceFlashSequence(timer, sequence.Layers, sequence.LayersChangeTime, untilSwap,
                                         sequence.IsInfinite);
    }
}

ChoreaControlSystem::ChoreaControlSystem(Contexts& contexts)
    : contexts_(contexts), choreas_(contexts.game->GetGroup(GameMatcher::ChoreaVideo()))
{
}

void ChoreaControlSystem::Execute()
{
    const float deltaTime = DeltaTime();
    for (GameEntity* entity : choreas_.GetEntities()) {
        if (!entity->hasView()) {
            const Configs::FaceFlashesConfig* config = Config(contexts_);
            if (config != nullptr && config->ChoreaView && !entity->hasPoolObjectSample())
                entity->AddPoolObjectSample(config->ChoreaView, nullptr);
            // No time is counted without a view, so slow loading does not shorten the clip.
            continue;
        }
        if (!entity->hasChoreaVideoViewData() || !entity->choreaVideoViewData().IsPreparationsComplete) continue;
        const std::uint64_t id = ReactionsLogicExtentions::EnsureUnsavableId(*entity, *contexts_.services);
        // The second value of the view data records that the scream was started, which keeps later
        // frames from starting another.
        if (!entity->choreaVideoViewData().IsHasSound) {
            StartChildSound(contexts_, id, ScreamSound);
            entity->ReplaceChoreaVideoViewData(true, true);
        }
        const float playTime = entity->choreaVideo().PlayTime - deltaTime;
        if (playTime <= 0.0f) Finish(contexts_, *entity, id, this);
        entity->ReplaceChoreaVideo(playTime);
    }
}

} // namespace Vorek::Systems::VideoSystems::FaceFlashes

FaceFlashesFeature::FaceFlashesFeature(Contexts& contexts) : Feature("FaceFlashesFeature")
{
    using namespace Vorek::Systems::VideoSystems::FaceFlashes;
    // Starting comes before playing, so a flash flagged here can be picked up by the next system
    // in the same frame.
    Add<FaceFlashesSystem>(contexts);
    Add<FaceFlashesViewControlSystem>(contexts);
    Add<ChoreaControlSystem>(contexts);
}
