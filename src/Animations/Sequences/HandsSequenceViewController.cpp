/*
 * Keeps one hand clip entity in step with each state entity it is given. A change of the state's
 * HandSequence or DrawAnimation wakes it, and Control then removes, keeps, switches or creates the
 * clip. The clip is found through the state's id, which is stored in its HandSequenceViewData
 * together with the sequence shown.
 */
#include "Animations/Sequences/HandsSequenceViewController.h"

#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Components/EnumNames.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::Sequences {

namespace {

using Platform::Engine::Vector3;

void NoView(::HandsSequence sequence)
{
    Platform::Engine::Debug::LogError("Vorek sequences: no view for hand sequence " +
                                      std::string(Platform::Core::EnumName(sequence)));
}

} // namespace

HandsSequenceViewController::HandsSequenceViewController(Contexts& contexts,
                                                       const Configs::VorekSequencesConfig& config)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::AddedOrRemoved(GameMatcher::HandSequence()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::DrawAnimation()),
      })),
      contexts_(contexts),
      config_(config)
{
}

void HandsSequenceViewController::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* state : entities) Control(*state);
}

void HandsSequenceViewController::Control(GameEntity& state)
{
    // Read before any other check, so each state handled here must carry an unsavableId.
    const std::uint64_t id = state.unsavableId().Value;
    GameEntity* view = ContextsExtensions::GetEntityWithHandSequenceViewData(*contexts_.game, id);
    if (!state.isDrawAnimation()) {
        if (view != nullptr) view->isDestructed(true);
        return;
    }
    if (!state.hasHandSequence()) {
        if (view != nullptr) {
            // Without its view data the clip can no longer be found by the state's id, so a
            // sequence set later gets a new entity.
            view->RemoveHandSequenceViewData();
            view->isDestructed(true);
        }
        return;
    }
    const ::HandsSequence sequence = state.handSequence().Sequence;
    // The clip already shows this sequence: it is left alone and no view is looked up.
    if (view != nullptr && view->handSequenceViewData().Sequence == sequence) return;
    const std::shared_ptr<HandSequenceView> sample = config_.GetHandView(sequence);
    // Checked before anything is changed, so with no configured view an existing clip goes on
    // showing its former sequence.
    if (!sample) {
        NoView(sequence);
        return;
    }
    if (view != nullptr) {
        // The same entity is kept; the data must follow the view, or the comparison above would go
        // on seeing the old sequence.
        view->ReplaceHandSequenceViewData(id, sequence);
        view->ReplaceChangeView(sample, nullptr);
        return;
    }
    GameEntity& created = contexts_.game->CreateEntity();
    // The id stored here is what lets the next Control find this entity instead of creating a
    // second one.
    created.AddHandSequenceViewData(id, sequence);
    created.AddPoolObjectSample(sample, nullptr);
    created.AddPosition(Vector3::zero());
    created.AddRotation(Vector3::zero());
    created.AddScale(Vector3::one());
    created.isVorekSequence(true);
    created.AddColor(Platform::Engine::Color::white());
    VorekSequencesFeature::ChangeVorekSequenceOrder(state, created);
}

} // namespace Vorek::Animations::Sequences
