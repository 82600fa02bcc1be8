/*
 * Turns a room and a hand sequence into the transforms of the two clip entities. Execute lets
 * through the states that have both, and Place reads the room's record, picks the placement for
 * the hand sequence and writes it to the clips found by the state's identifier.
 */
#include "Animations/Sequences/VorekSequencesPositionControlSystem.h"

#include "Configs/Animation/VorekSequencesConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::Sequences {

namespace {

// The three values are overwritten, not added to, so placing twice gives the same result;
// PositionDeltaModifier is left alone.
void Apply(GameEntity& view, const Configs::SequenceTransformData& transform)
{
    view.ReplacePosition(transform.Position);
    view.ReplaceRotation(transform.Rotation);
    view.ReplaceScale(transform.Scale);
}

} // namespace

VorekSequencesPositionControlSystem::VorekSequencesPositionControlSystem(
    Contexts& contexts, const Configs::VorekSequencesConfig& config)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::Added(GameMatcher::HandSequence()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::DrawAnimation()),
      })),
      contexts_(contexts),
      config_(config)
{
}

void VorekSequencesPositionControlSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* state : entities)
        if (state->hasCurrentVorekRoom() && state->hasHandSequence()) Place(*state);
}

void VorekSequencesPositionControlSystem::Place(GameEntity& state)
{
    const std::string& room = state.currentVorekRoom().Value;
    const Configs::RoomSequencesPositionConfig* roomConfig = config_.GetRoomConfig(room);
    if (roomConfig == nullptr) {
        Platform::Engine::Debug::LogError("Vorek sequences: no placement for room " + room);
        return;
    }
    // The clips point back at the state by its identifier: without one it has none.
    if (!state.hasUnsavableId()) return;
    const std::uint64_t id = state.unsavableId().Value;
    // The hand sequence alone picks the placement for both clips; of the head sequence only its
    // presence is checked further down.
    const Configs::HandSequenceConfig placement = roomConfig->GetConfig(state.handSequence().Sequence);
    // A clip that is not found is passed over, and a missing hand does not keep the head from
    // being placed.
    if (GameEntity* hand = ContextsExtensions::GetEntityWithHandSequenceViewData(*contexts_.game, id))
        Apply(*hand, placement.HandTransform);
    if (!state.hasHeadSequence()) return;
    if (GameEntity* head = ContextsExtensions::GetEntityWithHeadSequenceViewData(*contexts_.game, id))
        Apply(*head, placement.HeadTransform);
}

} // namespace Vorek::Animations::Sequences
