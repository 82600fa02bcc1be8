/*
 * Clears gesture and pointer components from game entities, together with the input entities that
 * stand for their touches. Gesture cleanup first tests a few words of held bits, worked out at
 * compile time, and goes through the components one by one when a bit is set. Pointer cleanup
 * walks a table of id slots, resolves each id to its stored touch through the input context, and
 * then removes the id before destroying the touch. The overloads differ in how they choose which
 * touches to act on.
 */
#include "Extentions/ReactionExtentions.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace Extentions {

// PointerCanceledEventId does not count here, although CleanPointedObjects also removes that id.
bool ReactionExtentions::IsPointed(const GameEntity& target)
{
    return target.hasPointerUpEventId() || target.hasPointerDownEventId() || target.hasPointerHoldEventId() ||
           target.hasPointerMoveEventId();
}

// A leftover MultitapSpeed or MultitapComplete alone does not count as a multitap in progress, yet
// CleanMultitapProcess clears both.
bool ReactionExtentions::HasMultitapProcess(const GameEntity& target)
{
    return target.hasMultitapEvent() || target.hasMultitapCount() || target.hasMultitapTimer();
}

void ReactionExtentions::CleanMultitapProcess(GameEntity& target)
{
    if (target.hasMultitapEvent()) target.RemoveMultitapEvent();
    if (target.hasMultitapCount()) target.RemoveMultitapCount();
    if (target.hasMultitapTimer()) target.RemoveMultitapTimer();
    if (target.hasMultitapSpeed()) target.RemoveMultitapSpeed();
    target.isMultitapComplete(false);
}

void ReactionExtentions::CleanMultiswipeProcess(GameEntity& target)
{
    if (target.hasMultiswipeEvent()) target.RemoveMultiswipeEvent();
    if (target.hasMultiswipeCount()) target.RemoveMultiswipeCount();
    if (target.hasMultiswipeTimer()) target.RemoveMultiswipeTimer();
    if (target.hasMultiswipeSpeed()) target.RemoveMultiswipeSpeed();
    if (target.hasMultiswipeRubPathData()) target.RemoveMultiswipeRubPathData();
    target.isMultiswipeComplete(false);
}

namespace {

// The held-bit words of the gesture events the cleanup removes, each with its mask:
// most targets hold none of them, and a look at a few words settles those.
struct EventWord {
    std::size_t word = 0;
    std::uint64_t mask = 0;
};

// This list must name every component CleanReactionEvents takes away. One left out would go
// uncleaned on an entity that holds none of the others, because the early return would skip it.
constexpr std::array<int, 16> gestureEvents{
    GameComponentsLookup::MultitapEvent,    GameComponentsLookup::MultitapCount,
    GameComponentsLookup::MultitapTimer,    GameComponentsLookup::MultitapSpeed,
    GameComponentsLookup::MultitapComplete, GameComponentsLookup::MultiswipeEvent,
    GameComponentsLookup::MultiswipeCount,  GameComponentsLookup::MultiswipeTimer,
    GameComponentsLookup::MultiswipeSpeed,  GameComponentsLookup::MultiswipeRubPathData,
    GameComponentsLookup::MultiswipeComplete, GameComponentsLookup::SwipeEvent,
    GameComponentsLookup::RubEvent,         GameComponentsLookup::Tapped,
    GameComponentsLookup::GameLogicEvent,   GameComponentsLookup::ShakedEvent,
};

// Groups the indexes by 64-bit word so that each word is read once. For example, indexes 70 and
// 100 both fall in word 1, as bits 6 and 36, and share one entry, while 130 opens a second entry
// for word 2 with bit 2. The array has room for the worst case of one word per event, so the count
// says how many entries are filled.
constexpr auto gestureEventWords = [] {
    std::array<EventWord, gestureEvents.size()> words{};
    std::size_t count = 0;
    for (const int index : gestureEvents) {
        const auto word = static_cast<std::size_t>(index) / 64;
        std::size_t at = 0;
        while (at < count && words[at].word != word) ++at;
        if (at == count) words[count++].word = word;
        // The one is widened to 64 bits before the shift, since the bit number can reach 63.
        words[at].mask |= std::uint64_t{1} << (static_cast<std::size_t>(index) % 64);
    }
    return std::pair{words, count};
}();

bool HoldsGestureEvent(const GameEntity& target)
{
    const auto& [words, count] = gestureEventWords;
    for (std::size_t at = 0; at < count; ++at)
        if ((target.HeldBits(words[at].word) & words[at].mask) != 0) return true;
    return false;
}

} // namespace

void ReactionExtentions::CleanReactionEvents(GameEntity& target)
{
    // Skips sixteen separate component checks for the common target that holds none of them.
    if (!HoldsGestureEvent(target)) return;
    CleanMultitapProcess(target);
    CleanMultiswipeProcess(target);
    if (target.hasSwipeEvent()) target.RemoveSwipeEvent();
    if (target.hasRubEvent()) target.RemoveRubEvent();
    if (target.hasTapped()) target.RemoveTapped();
    if (target.hasGameLogicEvent()) target.RemoveGameLogicEvent();
    target.isShakedEvent(false);
}

namespace {

// One pointer id slot of a game entity: reading, and removing, its id.
struct PointerSlot {
    // The has and remove calls are plain member pointers, but each id lives in a component type of
    // its own, so reading it takes a small function that returns the bare number.
    bool (GameEntity::*has)() const;
    std::uint64_t (*value)(const GameEntity&);
    void (GameEntity::*remove)();
};

// The order of the rows is the order in which the cleanups visit an entity's ids; a new kind of
// pointer id needs a row here to be cleaned.
constexpr std::array<PointerSlot, 5> pointerSlots{{
    {&GameEntity::hasPointerDownEventId, [](const GameEntity& e) { return e.pointerDownEventId().Value; },
     &GameEntity::RemovePointerDownEventId},
    {&GameEntity::hasPointerHoldEventId, [](const GameEntity& e) { return e.pointerHoldEventId().Value; },
     &GameEntity::RemovePointerHoldEventId},
    {&GameEntity::hasPointerMoveEventId, [](const GameEntity& e) { return e.pointerMoveEventId().Value; },
     &GameEntity::RemovePointerMoveEventId},
    {&GameEntity::hasPointerUpEventId, [](const GameEntity& e) { return e.pointerUpEventId().Value; },
     &GameEntity::RemovePointerUpEventId},
    {&GameEntity::hasPointerCanceledEventId, [](const GameEntity& e) { return e.pointerCanceledEventId().Value; },
     &GameEntity::RemovePointerCanceledEventId},
}};

} // namespace

void ReactionExtentions::CleanPointedObjects(Vorek::Platform::Ecs::Group<GameEntity>& group, InputContext& inputContext,
                                             InputEntity* endTouch)
{
    // Read first: the end touch may be among the stored touches destroyed below.
    std::optional<int> endEventId;
    if (endTouch != nullptr && endTouch->hasEventId()) endEventId = endTouch->eventId().Value;

    for (GameEntity* entity : group.GetEntities()) {
        for (const PointerSlot& slot : pointerSlots) {
            if (!(entity->*slot.has)()) continue;
            InputEntity* stored = ContextsExtensions::GetEntityWithStorageTouch(inputContext, slot.value(*entity));
            // With an end touch of EventId 2, a slot whose stored touch has EventId 1 is left
            // alone and one with EventId 2 is cleared. With no end touch this filter is skipped,
            // so the slot is cleared even if no stored touch is found.
            if (endTouch != nullptr) {
                // An end touch without an EventId matches no stored touch.
                if (stored == nullptr || !endEventId || !stored->hasEventId() || stored->eventId().Value != *endEventId)
                    continue;
            }
            (entity->*slot.remove)();
            if (stored != nullptr) stored->Destroy();
        }
    }
}

namespace {

// A touch without an EventId matches no finger, whatever the list holds.
bool IsOneOf(const InputEntity& touch, std::span<const int> fingerIds)
{
    return touch.hasEventId() && std::find(fingerIds.begin(), fingerIds.end(), touch.eventId().Value) != fingerIds.end();
}

} // namespace

void ReactionExtentions::CleanPointedObjects(Vorek::Platform::Ecs::Group<GameEntity>& group, InputContext& inputContext,
                                             std::span<const int> fingerIds)
{
    // No finger can match an empty list, so the walk and its index lookups are spared.
    if (fingerIds.empty()) return;
    for (GameEntity* entity : group.GetEntities()) {
        for (const PointerSlot& slot : pointerSlots) {
            if (!(entity->*slot.has)()) continue;
            InputEntity* stored = ContextsExtensions::GetEntityWithStorageTouch(inputContext, slot.value(*entity));
            // Unlike the overload without an end touch, an id whose touch cannot be found stays,
            // since its finger is unknown.
            if (stored == nullptr || !IsOneOf(*stored, fingerIds)) continue;
            (entity->*slot.remove)();
            stored->Destroy();
        }
    }
}

void ReactionExtentions::DestroyStoredTouches(Vorek::Platform::Ecs::Group<InputEntity>& storedTouches,
                                              std::span<const int> fingerIds)
{
    if (fingerIds.empty()) return;
    for (InputEntity* touch : storedTouches.GetEntities()) {
        // Membership is asked again for each touch, because destroying an earlier one may have
        // taken others out of the group; the test comes before the touch is read.
        if (storedTouches.ContainsEntity(*touch) && IsOneOf(*touch, fingerIds)) touch->Destroy();
    }
}

} // namespace Extentions
