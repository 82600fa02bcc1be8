/*
 * Creates one-shot sound entities and flags owned sounds to stop. It never calls the middleware:
 * the audio systems react to the components and flags set here.
 */
#include "Systems/AudioSystems/SoundFactory.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

#include <vector>

namespace Vorek::Systems::AudioSystems {

GameEntity& SoundFactory::AudioSoundComponent(GameContext& gameContext, const std::string& path)
{
    GameEntity& sound = gameContext.CreateEntity();
    sound.AddAudioSound(path);
    sound.AddSelfDestructableSound("");
    return sound;
}

void SoundFactory::RemoveSound(GameContext& gameContext, std::uint64_t parentId, int withComponent)
{
    // A copy: the index hands out its own live set.
    const std::vector<GameEntity*> sounds =
        ContextsExtensions::GetEntitiesWithSoundOwner(gameContext, parentId).ToVector();
    for (GameEntity* sound : sounds) {
        // The test for -1 comes first, so HasComponent is never asked about that index. Sounds
        // that are already flagged are simply flagged again.
        if (withComponent == -1 || sound->HasComponent(withComponent)) sound->isStopSound(true);
    }
}

} // namespace Vorek::Systems::AudioSystems
