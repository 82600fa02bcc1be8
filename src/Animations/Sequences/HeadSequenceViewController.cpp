/*
 * Brings the head clip entity into line with the state after its HeadSequence or DrawAnimation has
 * changed. Control reads the state as it is now rather than what changed, so handling the same
 * state twice with nothing altered between leaves a matching clip as it is. The config supplies
 * the view sample, and the entity carries it to be shown.
 */
#include "Animations/Sequences/HeadSequenceViewController.h"

#include "Animations/Sequences/HeadSequenceView.h"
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

void NoView(::HeadSequence sequence)
{
    Platform::Engine::Debug::LogError("Vorek sequences: no view for head sequence " +
                                      std::string(Platform::Core::EnumName(sequence)));
}

} // namespace

HeadSequenceViewController::HeadSequenceViewController(Contexts& contexts,
                                                       const Configs::VorekSequencesConfig& config)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::AddedOrRemoved(GameMatcher::HeadSequence()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::DrawAnimation()),
      })),
      contexts_(contexts),
      config_(config)
{
}

void HeadSequenceViewController::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* state : entities) Control(*state);
}

void HeadSequenceViewController::Control(GameEntity& state)
{
    const std::uint64_t id = state.unsavableId().Value;
    GameEntity* view = ContextsExtensions::GetEntityWithHeadSequenceViewData(*contexts_.game, id);
    // Comes first because a state that is not drawn loses its clip whatever its sequence is.
    if (!state.isDrawAnimation()) {
        if (view != nullptr) view->isDestructed(true);
        return;
    }
    if (!state.hasHeadSequence()) {
        if (view != nullptr) {
            // Removed along with the sequence, so that the outgoing entity is not taken for this
            // state's clip again.
            view->RemoveHeadSequenceViewData();
            view->isDestructed(true);
        }
        return;
    }
    const ::HeadSequence sequence = state.headSequence().Sequence;
    if (view != nullptr && view->headSequenceViewData().Sequence == sequence) return;
    const std::shared_ptr<HeadSequenceView> sample = config_.GetHeadView(sequence);
    // A missing view ends the call before the view data is replaced; the data therefore keeps
    // naming the sequence whose sample was last given to the entity.
    if (!sample) {
        NoView(sequence);
        return;
    }
    if (view != nullptr) {
        view->ReplaceHeadSequenceViewData(id, sequence);
        // A change from one head to another swaps the sample on the living entity, so its
        // position, colour and other components are not set again.
        view->ReplaceChangeView(sample, nullptr);
        return;
    }
    GameEntity& created = contexts_.game->CreateEntity();
    created.AddHeadSequenceViewData(id, sequence);
    created.AddPoolObjectSample(sample, nullptr);
    created.AddPosition(Vector3::zero());
    created.AddRotation(Vector3::zero());
    created.AddScale(Vector3::one());
    created.isVorekSequence(true);
    created.AddColor(Platform::Engine::Color::white());
    // Called last, when the new entity already has its view data, sample and placement.
    VorekSequencesFeature::ChangeVorekSequenceOrder(state, created);
}

} // namespace Vorek::Animations::Sequences
