/*
 * Moves Vorek's stored hand and head sequences on when their clips report completion. Each Execute
 * takes the entities flagged CompleteSequence from two groups, finds the configured set by the
 * name held on the state entity, and replaces the state's sequence with the one the set gives
 * after the current one. Of the clip entity only the flag is changed here; the new sequence
 * reaches it through the state.
 */
#include "Animations/Sequences/CompleteSequenceHandlerSystem.h"

#include "Configs/Animation/VorekSequencesConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::Sequences {

namespace {

void NoSet(const std::string& name)
{
    Platform::Engine::Debug::LogError("Vorek sequences: no animation set " + name);
}

} // namespace

CompleteSequenceHandlerSystem::CompleteSequenceHandlerSystem(Contexts& contexts,
                                                             const Configs::VorekSequencesConfig& config)
    : contexts_(contexts),
      config_(config),
      completedHands_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::CompleteSequence(), &GameMatcher::HandSequenceViewData()}))),
      completedHeads_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::CompleteSequence(), &GameMatcher::HeadSequenceViewData()})))
{
}

void CompleteSequenceHandlerSystem::Execute()
{
    // Clearing the flag takes a view out of its group: walk snapshots.
    for (GameEntity* view : completedHands_.GetEntities())
        if (view != nullptr) NextHands(*view);
    for (GameEntity* view : completedHeads_.GetEntities())
        if (view != nullptr) NextHead(*view);
}

// Two hand clips completed in one run move the state on twice, the second step starting from the
// first one's result.
void CompleteSequenceHandlerSystem::NextHands(GameEntity& view)
{
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state != nullptr && state->hasCurrentHandsSet() && state->hasHandSequence()) {
        const std::string& name = state->currentHandsSet().ConfigName;
        // With an unknown set name the present sequence stays and the name is logged.
        if (const Configs::VorekAnimationsSet* set = config_.GetAnimationsSet(name))
            state->ReplaceHandSequence(set->GetNextHandsSequence(state->handSequence().Sequence));
        else
            NoSet(name);
    }
    // Cleared on every path, even without a state or a set; otherwise the view would stay in its
    // group and be handled again at the next Execute.
    view.isCompleteSequence(false);
}

void CompleteSequenceHandlerSystem::NextHead(GameEntity& view)
{
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state != nullptr && state->hasCurrentHeadsSet() && state->hasHeadSequence()) {
        const std::string& name = state->currentHeadsSet().ConfigName;
        // The set is asked with the state's present sequence, not with the one in the clip's view
        // data.
        if (const Configs::VorekAnimationsSet* set = config_.GetAnimationsSet(name))
            state->ReplaceHeadSequence(set->GetNextHeadSequence(state->headSequence().Sequence));
        else
            NoSet(name);
    }
    view.isCompleteSequence(false);
}

} // namespace Vorek::Animations::Sequences
