/*
 * Reacts to changes of the rub distance by comparing the stroke's slow and fast parts, then passes
 * that one verdict to both the friction sound and the head pose, so the two agree.
 */
#include "Systems/ReactionSystems/VorekReactionSpeedIndicator.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/AudioSystems/SoundUpdateLogics.h"

#include <string>

namespace Vorek::Systems::ReactionSystems {

using Platform::Ecs::AddedOrRemoved;

VorekReactionSpeedIndicator::VorekReactionSpeedIndicator(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({AddedOrRemoved(GameMatcher::RubDistance())})), contexts_(contexts)
{
}

bool VorekReactionSpeedIndicator::Filter(GameEntity& entity) { return entity.isVorekState(); }

void VorekReactionSpeedIndicator::Execute(std::vector<GameEntity*>& entities)
{
    using State = AudioSystems::VorekFrictionSoundUpdateLogic::State;
    GameContext& game = *contexts_.game;
    for (GameEntity* vorek : entities) {
        // The collector also reports a removed rub distance. Such an entity is skipped, which
        // leaves the sound's timer unrefreshed.
        if (!vorek->hasRubDistance() || !vorek->hasRubPathData()) continue;
        const auto& parts = vorek->rubPathData();
        // A tie is not fast: 3 slow and 3 fast parts give Positive, 3 slow and 4 fast give
        // Negative.
        const bool fast = parts.SlowParts < parts.FastParts;
        const State state = fast ? State::Negative : State::Positive;

        GameEntity* sound = game.vorekFrictionEntity();
        if (sound != nullptr) {
            sound->ReplaceVorekFriction(state);
        } else {
            sound = &AudioSystems::SoundFactory::AudioSoundComponent(
                game, std::string(Constants::SoundEventsMap::VorekFrictionsSound));
            // This component is what vorekFrictionEntity looks up, so the next move reuses this
            // sound.
            sound->AddVorekFriction(state);
        }
        sound->ReplaceSoundTimer(FrictionSoundTime);
        vorek->ReplaceHeadSequence(fast ? ::HeadSequence::Evil : ::HeadSequence::FunPupilied);
    }
}

} // namespace Vorek::Systems::ReactionSystems
