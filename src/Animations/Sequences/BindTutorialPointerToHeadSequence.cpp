/*
 * Ties the tutorial pointer to Vorek's head clip and tints his clips while such a pointer exists.
 * Work arrives from two sides: a changed clip updates all bound pointers, and a newly added
 * pointer looks up the clips by the id of the Vorek state. Both sides end in the same helpers,
 * which set the pointer's visibility and copy the head's placement.
 */
#include "Animations/Sequences/BindTutorialPointerToHeadSequence.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"

namespace Vorek::Animations::Sequences {

namespace {

using Platform::Ecs::Added;

// Shows the pointer only while Vorek's room is the room shown.
void ShowInRoom(GameEntity& pointer, GameContext& game, const std::string& room)
{
    // Without a room state entity the pointer counts as not shown.
    GameEntity* roomState = game.roomStateEntity();
    const bool shown = roomState != nullptr && roomState->roomState().Value == room;
    // The two flags are set as opposites. If Vorek is in room A and A is shown, they become true
    // and false; if B is shown, false and true.
    pointer.isInNeedView(shown);
    pointer.isRemovedView(!shown);
}

// Copies only the components the head has, so a missing position or rotation leaves the pointer's
// own value in place.
void Follow(GameEntity& pointer, GameEntity& head)
{
    if (head.hasPosition()) pointer.ReplacePosition(head.position().Value);
    if (head.hasRotation()) pointer.ReplaceRotation(head.rotation().Value);
}

} // namespace

// The Color and Position triggers bring a clip back whenever it is tinted or moved, which is how
// the pointer keeps up with a moving head.
BindTutorialPointerToHeadSequence::BindTutorialPointerToHeadSequence(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({
          Added(GameMatcher::TutorialPointer()),
          Added(GameMatcher::HeadSequenceViewData()),
          Added(GameMatcher::AllOf({&GameMatcher::HeadSequenceViewData(), &GameMatcher::Color()})),
          Added(GameMatcher::AllOf({&GameMatcher::HeadSequenceViewData(), &GameMatcher::Position()})),
          Added(GameMatcher::AllOf({&GameMatcher::HandSequenceViewData(), &GameMatcher::Color()})),
          Added(GameMatcher::AllOf({&GameMatcher::HandSequenceViewData(), &GameMatcher::Position()})),
      })),
      contexts_(contexts),
      headPointers_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::TutorialPointer(), &GameMatcher::BindToVorekHead()})))
{
}

bool BindTutorialPointerToHeadSequence::Filter(GameEntity& entity)
{
    // A head clip must have a position, since the pointer is placed by it. A hand clip needs none
    // because it is only tinted.
    return (entity.hasHeadSequenceViewData() && entity.hasPosition()) || entity.hasTutorialPointer() ||
           entity.hasHandSequenceViewData();
}

void BindTutorialPointerToHeadSequence::Execute(std::vector<GameEntity*>& entities)
{
    // The pointers are gathered once, without null entries, so Handle can dereference them freely
    // and all entities of this pass see the same list.
    const auto snapshot = headPointers_.GetEntities();
    std::vector<GameEntity*> pointers;
    for (GameEntity* pointer : snapshot)
        if (pointer != nullptr) pointers.push_back(pointer);
    for (GameEntity* entity : entities) Handle(*entity, pointers);
}

// An entity may meet several of the conditions below, so they are tested one after another and not
// as alternatives.
void BindTutorialPointerToHeadSequence::Handle(GameEntity& entity, const std::vector<GameEntity*>& pointers)
{
    GameContext& game = *contexts_.game;
    GameEntity* state = game.vorekStateEntity();
    // Also proves that state is not null; the branches that read the room rely on it.
    const bool inRoom = state != nullptr && state->hasCurrentVorekRoom();

    if (entity.hasHandSequenceViewData() && !pointers.empty()) entity.ReplaceColor(tutorVorekColor);

    if (entity.hasHeadSequenceViewData()) {
        // The tint needs only a bound pointer, while placement also needs Vorek's room to be
        // known.
        if (!pointers.empty()) entity.ReplaceColor(tutorVorekColor);
        if (inRoom) {
            const std::string& room = state->currentVorekRoom().Value;
            for (GameEntity* pointer : pointers) {
                Follow(*pointer, entity);
                pointer->ReplaceBindToRoomState(room);
                ShowInRoom(*pointer, game, room);
            }
        }
    }

    if (entity.hasTutorialPointer() && entity.isBindToVorekHead() && inRoom) {
        const std::string room = state->currentVorekRoom().Value;
        ShowInRoom(entity, game, room);
        // Visibility is already set by now, so a state without an id still shows or hides the
        // pointer correctly for the room, but tints and moves nothing.
        if (!state->hasUnsavableId()) return;
        const std::uint64_t id = state->unsavableId().Value;
        GameEntity* head = ContextsExtensions::GetEntityWithHeadSequenceViewData(game, id);
        // Without a head clip the hand is not tinted either, and the pointer keeps its place and
        // its bound room.
        if (head == nullptr) return;
        head->ReplaceColor(tutorVorekColor);
        if (GameEntity* hand = ContextsExtensions::GetEntityWithHandSequenceViewData(game, id))
            hand->ReplaceColor(tutorVorekColor);
        entity.ReplaceBindToRoomState(room);
        Follow(entity, *head);
    }
}

} // namespace Vorek::Animations::Sequences
