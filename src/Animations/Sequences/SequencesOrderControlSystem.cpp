/*
 * Keeps the clips' drawing order tied to Vorek's state: each collected state is paired with each
 * entity of the VorekSequence group, and ChangeVorekSequenceOrder does the copying.
 */
#include "Animations/Sequences/SequencesOrderControlSystem.h"

#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"

namespace Vorek::Animations::Sequences {

// Removals are collected as well, since an order the state loses has to leave the clips too.
SequencesOrderControlSystem::SequencesOrderControlSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::AddedOrRemoved(GameMatcher::OrderInLayer()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::SortingGroupMember()),
      })),
      sequences_(contexts.game->GetGroup(GameMatcher::VorekSequence()))
{
}

void SequencesOrderControlSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* state : entities)
        for (GameEntity* sequence : sequences_.GetEntities())
            if (sequence != nullptr) VorekSequencesFeature::ChangeVorekSequenceOrder(*state, *sequence);
}

} // namespace Vorek::Animations::Sequences
