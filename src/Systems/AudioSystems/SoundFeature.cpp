/*
 * Turns mood commands and taps on empty screen into one-shot sound entities, and stops sounds
 * whose timer has run out. The systems work only on entities and leave playback to the audio
 * systems: new sounds go through SoundFactory, and expired ones get the StopSound flag. Mood
 * commands live until Cleanup, which must run after Execute has read them.
 */
#include "Systems/AudioSystems/SoundFeature.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"
#include "Input/InputMatcher.h"
#include "LogicConfig/LogicConfigContext.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/SoundFactory.h"

#include <string>

namespace Vorek::Systems::AudioSystems {

using Platform::Engine::Debug;

PlayMoodSound::PlayMoodSound(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::PlayMoodSoundCommand())),
      contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::PlayMoodSoundCommand()))
{
}

bool PlayMoodSound::Filter(LogicConfigEntity& entity) { return entity.hasPlayMoodSoundCommand(); }

void PlayMoodSound::Execute(std::vector<LogicConfigEntity*>& entities)
{
    GameContext& game = *contexts_.game;
    for (LogicConfigEntity* entity : entities) {
        if (game.isMoodSound()) {
            Debug::LogError(AlreadyExistText);
            continue;
        }
        // Any index other than Love counts as negative, so a newly added mood component would get
        // the negative sound unless it is handled here.
        const bool love = entity->playMoodSoundCommand().MoodComponentIndex == GameComponentsLookup::Love;
        SoundFactory::AudioSoundComponent(game, std::string(love ? Constants::SoundEventsMap::MoodPositiveReaction
                                                                 : Constants::SoundEventsMap::MoodNegativeReaction));
    }
}

// Works from the group and not from the batch, so commands refused because of a MoodSound are
// destroyed too.
void PlayMoodSound::Cleanup()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) command->Destroy();
}

SoundEmptyScreenTapSoundSystem::SoundEmptyScreenTapSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::Touch())), gameContext_(*contexts.game)
{
}

// A touch counts only in its FingerAdd event and only without an EventObject, so moves, releases
// and touches that hit something are left out.
bool SoundEmptyScreenTapSoundSystem::Filter(InputEntity& entity)
{
    return entity.hasEventType() && entity.eventType().Value == InputEventType::FingerAdd && !entity.hasEventObject();
}

void SoundEmptyScreenTapSoundSystem::Execute(std::vector<InputEntity*>& entities)
{
    // The batch serves only as a yes or no: three fingers down in one frame still make one sound.
    if (entities.empty()) return;
    SoundFactory::AudioSoundComponent(gameContext_, std::string(Constants::SoundEventsMap::EmptyScreenTap));
}

SoundTimerSystem::SoundTimerSystem(GameContext& gameContext) : timers_(gameContext.GetGroup(GameMatcher::SoundTimer()))
{
}

void SoundTimerSystem::Execute()
{
    const float frameTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : timers_.GetEntities()) {
        // With 0.03 left and frames of 0.02, the first frame leaves about 0.01 and the second
        // about -0.01, which sets the flag. The value is not clamped, so it goes on falling, and
        // the flag is set again each frame while the timer stays.
        const float time = entity->soundTimer().Time - frameTime;
        entity->ReplaceSoundTimer(time);
        if (time <= 0.0f) entity->isStopSound(true);
    }
}

PlaySoundQueueSystem::PlaySoundQueueSystem(GameContext& gameContext)
    : gameContext_(gameContext), queues_(gameContext.GetGroup(GameMatcher::SoundQueue()))
{
}

void PlaySoundQueueSystem::Execute()
{
    const float frameTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : queues_.GetEntities()) {
        // Written straight into the component, unlike the replace that SoundTimerSystem uses.
        entity->soundQueue().CurrentTime += frameTime;
        SoundFactory::AudioSoundComponent(gameContext_, std::string(Constants::SoundEventsMap::LetterAssemble));
    }
}

SoundFeature::SoundFeature(Contexts& contexts) : Feature("SoundFeature")
{
    Add<PlayMoodSound>(contexts);
    Add<SoundEmptyScreenTapSoundSystem>(contexts);
    Add<SoundTimerSystem>(*contexts.game);
}

} // namespace Vorek::Systems::AudioSystems
