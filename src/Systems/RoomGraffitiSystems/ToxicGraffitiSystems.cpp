/*
 * Drives toxic inscriptions through a fixed number of timed steps and mirrors their progress in a
 * bar. ToxicGraffitiLogicSystem either adds frame time or hands over to Step, which pays out the
 * points and, after the last step, ends the inscription by commands. Both paths change the
 * ToxicGraffiti component in place and then replace it with itself. That replacement is what wakes
 * ToxicGraffitiColorChangeSystem, so a change without it would leave the bar behind.
 */
#include "Systems/RoomGraffitiSystems/ToxicGraffitiSystems.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "LogicConfig/LogicConfigContext.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/RoomGraffitiSystems/PartialGraffitiSystems.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Vorek::Systems::RoomGraffitiSystems {

using ToxicState = AudioSystems::ToxicGraffitiUpdateLogic::State;

ToxicGraffitiLogicSystem::ToxicGraffitiLogicSystem(Contexts& contexts)
    : contexts_(contexts),
      toxic_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::ToxicGraffiti, GameComponentsLookup::PartialGraffitiLogic})
              .NoneOf({GameComponentsLookup::Destructed})))
{
}

void ToxicGraffitiLogicSystem::Execute()
{
    const float deltaTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : toxic_.GetEntities()) {
        if (!toxic_.ContainsEntity(*entity)) continue;
        // Runs ahead of the step test, so parts also fade in the frames that take a step.
        GraffitiPartsRestoration::Restore(*entity, deltaTime);
        ::ToxicGraffitiComponent& toxic = entity->toxicGraffiti();
        // A step uses up a whole frame, in which no time is added. With a ChangePointsTime of 2, a
        // clock at 1.99 grows to 2.01, steps in the next frame and restarts at 0, losing the extra
        // 0.01.
        if (toxic.CurrentTime >= toxic.ChangePointsTime) {
            Step(*entity);
            continue;
        }
        toxic.CurrentTime += deltaTime;
        entity->ReplaceComponent(GameComponentsLookup::ToxicGraffiti, &toxic);
    }
}

void ToxicGraffitiLogicSystem::Step(GameEntity& entity)
{
    GameContext& game = *contexts_.game;
    ::ToxicGraffitiComponent& toxic = entity.toxicGraffiti();
    const bool good = toxic.GoodPoints;
    if (GameEntity* vorek = game.vorekStateEntity()) {
        // The mood command names the character by id, so one is ensured before the command is
        // built.
        const std::uint64_t vorekId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts_.services);
        contexts_.logicConfig->CreateEntity().AddChangeMoodParamCommand(
            toxic.ChangePointsValue, good ? GameComponentsLookup::Love : GameComponentsLookup::Shark, vorekId);
        AudioSystems::SoundFactory::AudioSoundComponent(game, good ? "event:/Inscriptions/Toxic_Particles_Positive"
                                                                   : "event:/Inscriptions/Toxic_Particles_Negative");
    }
    toxic.CurrentTime = 0.0f;
    toxic.CurrentChangedPoints += 1;

    // The owned sounds, copied: replacing and flagging them must not walk the live set.
    sounds_.clear();
    // Sounds are looked up by their owner's id, so an inscription without one leaves the list
    // empty and the loops below do nothing.
    if (entity.hasUnsavableId()) {
        const auto& owned = ContextsExtensions::GetEntitiesWithSoundOwner(game, entity.unsavableId().Value);
        sounds_.assign(owned.begin(), owned.end());
    }
    for (GameEntity* sound : sounds_)
        if (sound->hasToxicGraffitiSound()) sound->ReplaceToxicGraffitiSound(good ? ToxicState::Positive : ToxicState::Negative);

    // Comes before the last-step test, so the final step is announced too. The component is read
    // afresh afterwards.
    entity.ReplaceComponent(GameComponentsLookup::ToxicGraffiti, &toxic);
    const ::ToxicGraffitiComponent& stepped = entity.toxicGraffiti();
    // The count already includes this step: with a ChangePointsCount of 3, steps one and two
    // return here and the third goes on to the ending.
    if (stepped.CurrentChangedPoints < stepped.ChangePointsCount) return;

    // Stops every sound the inscription owns, not just those with ToxicGraffitiSound.
    for (GameEntity* sound : sounds_) sound->isStopSound(true);
    if (!stepped.GoodPoints)
        Extentions::CalculationsExtensions::SendMetricEvent(
            *contexts_.calculations,
            std::make_shared<Metrics::Events::ToxicInscriptionEvent>(
                entity.hasLocalizationKey() ? entity.localizationKey().Key : std::string(), true, 0.0f));
    // Both commands below carry the same hash, taken from this system and not from the
    // inscription.
    const int hash = Logic::LogicCommandIterator::IdentityHashCode(this);
    Logic::ReactionsLogicExtentions::TriggerGameEventCommand(contexts_, entity, ::GameLogicEvent::CompleteGraffitiLogic,
                                                             hash);
    // The destroy command finds its targets by id, so the inscription gets one here if it had
    // none. It is issued after the completion event.
    const std::array<std::uint64_t, 1> ids{Logic::ReactionsLogicExtentions::EnsureUnsavableId(entity, *contexts_.services)};
    Logic::ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts_, entity, hash, ids);
}

ToxicGraffitiColorChangeSystem::ToxicGraffitiColorChangeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ToxicGraffiti()))
{
}

// Checks the component again because the entity may have lost it since it was collected. Color
// only decides which entities get a bar; its value is not read.
bool ToxicGraffitiColorChangeSystem::Filter(GameEntity& entity) { return entity.hasToxicGraffiti() && entity.hasColor(); }

void ToxicGraffitiColorChangeSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const ::ToxicGraffitiComponent& toxic = entity->toxicGraffiti();
        if (toxic.GoodPoints) {
            // Points can turn good while a bar is up, so a leftover bar is taken away.
            if (entity->hasUITextProgress()) entity->RemoveUITextProgress();
            continue;
        }
        const float whole = toxic.ChangePointsTime * static_cast<float>(toxic.ChangePointsCount);
        // With a ChangePointsTime of 2, a ChangePointsCount of 3, one step done and a clock at 1,
        // done is 3 of a whole 6, giving 0.5. Just before the last step the clock may stand at
        // 2.01, which makes 6.01 of 6; the clamp keeps that at 1.
        const float done = toxic.ChangePointsTime * static_cast<float>(toxic.CurrentChangedPoints) + toxic.CurrentTime;
        entity->ReplaceUITextProgress(whole == 0.0f ? 0.0f : std::clamp(done / whole, 0.0f, 1.0f));
    }
}

} // namespace Vorek::Systems::RoomGraffitiSystems
