#pragma once

// The sounds that gameplay asks for by command or by touch, and the sound timers.

#include "Feature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;
class GameEntity;
class InputEntity;
class LogicConfigEntity;

namespace Vorek::Systems::AudioSystems {

// On each PlayMoodSoundCommand: the positive mood sound when the command names the
// Love component, the negative one otherwise, unless a MoodSound is flagged (then
// an error is logged and nothing plays). Cleanup destroys every such command.
class PlayMoodSound final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity>,
                            public Platform::Ecs::ICleanupSystem {
public:
    static constexpr const char* AlreadyExistText = "MoodSound already exist????";

    explicit PlayMoodSound(Contexts& contexts);

    void Cleanup() override;

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

// One empty-screen tap sound in a frame in which at least one finger went down on
// nothing, however many did.
class SoundEmptyScreenTapSoundSystem final : public Platform::Ecs::ReactiveSystem<InputEntity> {
public:
    explicit SoundEmptyScreenTapSoundSystem(Contexts& contexts);

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    GameContext& gameContext_;
};

// Counts every SoundTimer down by the frame time (a replace); the frame in which it
// reaches 0 or below flags the sound StopSound.
class SoundTimerSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SoundTimerSystem(GameContext& gameContext);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& timers_;
};

// Not in any list: for every SoundQueue, adds the frame time to CurrentTime and
// makes a one-shot letter-assembling sound, every frame.
class PlaySoundQueueSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit PlaySoundQueueSystem(GameContext& gameContext);

    void Execute() override;

private:
    GameContext& gameContext_;
    Platform::Ecs::Group<GameEntity>& queues_;
};

class SoundFeature final : public Feature {
public:
    explicit SoundFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::AudioSystems
