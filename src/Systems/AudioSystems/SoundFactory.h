#pragma once

#include <cstdint>
#include <string>

class GameContext;
class GameEntity;

namespace Vorek::Systems::AudioSystems {

// Makes and stops sound entities of the game context.
class SoundFactory {
public:
    // A new one-shot sound: a game entity with AudioSound(path) and
    // SelfDestructableSound(""), which starts in the next run of the audio systems
    // and goes once it has ended. It is not flagged SavableEntity.
    static GameEntity& AudioSoundComponent(GameContext& gameContext, const std::string& path);

    // Flags StopSound on every sound owned by parentId (SoundOwner.OwnerId) that also
    // holds the game component of index withComponent; on every one of them when
    // withComponent is -1.
    static void RemoveSound(GameContext& gameContext, std::uint64_t parentId, int withComponent = -1);
};

} // namespace Vorek::Systems::AudioSystems
