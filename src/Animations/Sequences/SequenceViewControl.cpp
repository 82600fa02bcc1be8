/*
 * Reacts to changes of a state's sequence or of its DrawAnimation flag and brings the state's view
 * entity into line. The logic is written once as a template, while HeadSequenceKind and
 * HandSequenceKind supply the component accessors that differ, so one state can have a head view
 * and a hand view side by side. Execute passes the collected states to Control, which finds the
 * view by the state's unsavable id and then destructs, keeps, swaps or creates it. That id, stored
 * in the view data, is what links a view to its state.
 */
#include "Animations/Sequences/SequenceViewControl.h"

#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Components/EnumNames.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Animations::Sequences {

using Platform::Engine::Vector3;

// The head's members of the state, of the clip entity and of the configuration.
struct HeadSequenceKind {
    using Sequence = ::HeadSequence;
    static constexpr const char* name = "head";
    static const Platform::Ecs::Matcher& StateSequence() { return GameMatcher::HeadSequence(); }
    static bool HasSequence(GameEntity& state) { return state.hasHeadSequence(); }
    static Sequence StateSequenceOf(GameEntity& state) { return state.headSequence().Sequence; }
    // Searches by the id held in the view data, which Control fills with the state's unsavable id.
    // Control takes null to mean that the state has no view yet.
    static GameEntity* FindView(GameContext& game, std::uint64_t id)
    {
        return ContextsExtensions::GetEntityWithHeadSequenceViewData(game, id);
    }
    static Sequence ViewSequence(GameEntity& view) { return view.headSequenceViewData().Sequence; }
    static void RemoveViewData(GameEntity& view) { view.RemoveHeadSequenceViewData(); }
    static void AddViewData(GameEntity& view, std::uint64_t id, Sequence sequence)
    {
        view.AddHeadSequenceViewData(id, sequence);
    }
    static void ReplaceViewData(GameEntity& view, std::uint64_t id, Sequence sequence)
    {
        view.ReplaceHeadSequenceViewData(id, sequence);
    }
    // An empty pointer stands for a sequence without a configured view; Control tests for it
    // before it touches the view entity.
    static std::shared_ptr<HeadSequenceView> Sample(const Configs::VorekSequencesConfig& config, Sequence sequence)
    {
        return config.GetHeadView(sequence);
    }
};

// The hand's.
struct HandSequenceKind {
    using Sequence = ::HandsSequence;
    static constexpr const char* name = "hand";
    static const Platform::Ecs::Matcher& StateSequence() { return GameMatcher::HandSequence(); }
    static bool HasSequence(GameEntity& state) { return state.hasHandSequence(); }
    static Sequence StateSequenceOf(GameEntity& state) { return state.handSequence().Sequence; }
    static GameEntity* FindView(GameContext& game, std::uint64_t id)
    {
        return ContextsExtensions::GetEntityWithHandSequenceViewData(game, id);
    }
    static Sequence ViewSequence(GameEntity& view) { return view.handSequenceViewData().Sequence; }
    static void RemoveViewData(GameEntity& view) { view.RemoveHandSequenceViewData(); }
    static void AddViewData(GameEntity& view, std::uint64_t id, Sequence sequence)
    {
        view.AddHandSequenceViewData(id, sequence);
    }
    static void ReplaceViewData(GameEntity& view, std::uint64_t id, Sequence sequence)
    {
        view.ReplaceHandSequenceViewData(id, sequence);
    }
    static std::shared_ptr<HandSequenceView> Sample(const Configs::VorekSequencesConfig& config, Sequence sequence)
    {
        return config.GetHandView(sequence);
    }
};

template <class Kind>
SequenceViewControl<Kind>::SequenceViewControl(Contexts& contexts, const Configs::VorekSequencesConfig& config)
    : Platform::Ecs::ReactiveSystem<GameEntity>(contexts.game->CreateCollector({
          // Removal triggers as well as addition, because losing the sequence or the DrawAnimation
          // flag has to take the view down.
          Platform::Ecs::AddedOrRemoved(Kind::StateSequence()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::DrawAnimation()),
      })),
      contexts_(contexts),
      config_(config)
{
}

template <class Kind>
void SequenceViewControl<Kind>::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* state : entities) Control(*state);
}

template <class Kind>
void SequenceViewControl<Kind>::Control(GameEntity& state)
{
    // Filter has let through only entities with an unsavable id, so it is read here without a
    // check.
    const std::uint64_t id = state.unsavableId().Value;
    GameEntity* view = Kind::FindView(*contexts_.game, id);
    // Tested before the sequence, so a state that is not drawn loses its view whatever sequence it
    // holds.
    if (!state.isDrawAnimation()) {
        if (view != nullptr) view->isDestructed(true);
        return;
    }
    if (!Kind::HasSequence(state)) {
        if (view != nullptr) {
            // Once the view data is gone, a lookup by this id no longer leads to the entity that
            // is being destructed.
            Kind::RemoveViewData(*view);
            view->isDestructed(true);
        }
        return;
    }
    const typename Kind::Sequence sequence = Kind::StateSequenceOf(state);
    // A trigger does not prove that the sequence differs, since the DrawAnimation flag raises one
    // too. Returning here keeps a running view from being replaced by itself.
    if (view != nullptr && Kind::ViewSequence(*view) == sequence) return;
    const auto sample = Kind::Sample(config_, sequence);
    if (!sample) {
        Platform::Engine::Debug::LogError(std::string("Vorek sequences: no view for ")
                                              .append(Kind::name)
                                              .append(" sequence ")
                                              .append(Platform::Core::EnumName(sequence)));
        return;
    }
    // The entity survives a change of sequence. Going from one sequence to another rewrites the
    // view data under the same id and requests the new view, while position, rotation, scale and
    // colour are left alone.
    if (view != nullptr) {
        Kind::ReplaceViewData(*view, id, sequence);
        view->ReplaceChangeView(sample, nullptr);
        return;
    }
    GameEntity& created = contexts_.game->CreateEntity();
    // The stored id and sequence let the next call of Control find this entity and compare what it
    // shows.
    Kind::AddViewData(created, id, sequence);
    created.AddPoolObjectSample(sample, nullptr);
    created.AddPosition(Vector3::zero());
    created.AddRotation(Vector3::zero());
    created.AddScale(Vector3::one());
    created.isVorekSequence(true);
    created.AddColor(Platform::Engine::Color::white());
    // Called once the new entity has its sample, placement and colour; the swap branch above does
    // not call it.
    VorekSequencesFeature::ChangeVorekSequenceOrder(state, created);
}

// The member definitions and the two kinds are defined here, while the header only declares them,
// so the instantiations it marks extern have to be made here. A further kind needs a line in both
// places.
template class SequenceViewControl<HeadSequenceKind>;
template class SequenceViewControl<HandSequenceKind>;

} // namespace Vorek::Animations::Sequences
