/*
 * Makes sure a state entity for Vorek stands ready with a view sample to load. Initialize looks
 * the state up first and calls CreateState only when there is none, so a state already in the
 * context keeps its values. Both paths then meet at the view check.
 */
#include "Animations/Sequences/VorekInitializeSystem.h"

#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameComponentsLookup.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"
#include "Views/VorekStateInputEventObjectView.h"

namespace Vorek::Animations::Sequences {

namespace {

GameEntity& CreateState(Contexts& contexts)
{
    GameEntity& state = contexts.game->CreateEntity();
    state.isVorekState(true);
    state.isSavableEntity(true);
    // This identifier ties the two entities together: the state carries it, and the lookup below
    // takes it as both of its first arguments.
    const std::uint64_t id = EcsExtentions::ServicesExtentions::NextUnsavableId(*contexts.services);
    state.AddUnsavableId(id);
    state.AddCurrentVorekRoom("Room1_1");
    state.AddTag("vorek");
    state.AddLove(0.0f);
    state.AddShark(0.0f);
    state.isInteractable(true);
    state.AddOrderInLayer(0, 0);
    state.AddSortingGroupMember(10);
    ::MoodExtentions::SetMood(state, ::VorekMood::Lyric);

    GameEntity& lookup = contexts.game->CreateEntity();
    lookup.AddEventReactionLoockup(id, id, GameComponentsLookup::VorekState);
    // A state found by Initialize skips this function, so no second lookup is made for it; the
    // lookup is flagged savable just like the state.
    lookup.isSavableEntity(true);
    return state;
}

} // namespace

VorekInitializeSystem::VorekInitializeSystem(Contexts& contexts, const Configs::BodyPartsConfig& bodyPartsConfig,
                                             const Configs::ReactionsLogicConfig&)
    : contexts_(contexts), bodyPartsConfig_(bodyPartsConfig)
{
}

void VorekInitializeSystem::Initialize()
{
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state == nullptr) state = &CreateState(contexts_);
    if (state->hasView()) return;
    // Without a template there is nothing to load (and the loader would log it every frame).
    const auto& sample = bodyPartsConfig_.VorekEventObjectView();
    if (sample) state->ReplacePoolObjectSample(sample, nullptr);
}

} // namespace Vorek::Animations::Sequences
