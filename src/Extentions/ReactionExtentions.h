#pragma once

// Removing gesture and pointer state from game entities.

#include "Platform/Ecs/Group.h"

#include <span>

class GameEntity;
class InputContext;
class InputEntity;

namespace Extentions {

class ReactionExtentions {
public:
    // Whether the entity holds a pointer id: PointerUpEventId, PointerDownEventId,
    // PointerHoldEventId or PointerMoveEventId.
    static bool IsPointed(const GameEntity& target);

    // Whether a multitap is in progress: MultitapEvent, MultitapCount or MultitapTimer.
    static bool HasMultitapProcess(const GameEntity& target);

    // Removes whichever of MultitapEvent, MultitapCount, MultitapTimer and
    // MultitapSpeed are present and clears MultitapComplete.
    static void CleanMultitapProcess(GameEntity& target);

    // Removes whichever of MultiswipeEvent, MultiswipeCount, MultiswipeTimer,
    // MultiswipeSpeed and MultiswipeRubPathData are present and clears MultiswipeComplete.
    static void CleanMultiswipeProcess(GameEntity& target);

    // Both cleanups above, then removes whichever of SwipeEvent, RubEvent, Tapped and
    // GameLogicEvent are present and clears ShakedEvent.
    static void CleanReactionEvents(GameEntity& target);

    // For every entity of the group and each of its pointer ids, in the order
    // PointerDownEventId, PointerHoldEventId, PointerMoveEventId, PointerUpEventId,
    // PointerCanceledEventId, finds the stored touch: the input entity whose
    // StorageTouch equals the id.
    // Without an end touch (null) it removes the id and destroys the stored touch
    // when there is one. With an end touch it acts only where the stored touch exists
    // and has the end touch's EventId: there it removes the id and destroys the
    // stored touch; the ids of other touches stay. The end touch may itself be one of
    // the stored touches; its EventId is read before anything is destroyed.
    static void CleanPointedObjects(Vorek::Platform::Ecs::Group<GameEntity>& group, InputContext& inputContext,
                                    InputEntity* endTouch);

    // For every entity of the group, removes each pointer id whose stored touch
    // exists and has one of the given EventIds (finger ids), and destroys that
    // stored touch. Ids of other fingers, and ids whose stored touch is gone, stay.
    static void CleanPointedObjects(Vorek::Platform::Ecs::Group<GameEntity>& group, InputContext& inputContext,
                                    std::span<const int> fingerIds);

    // Destroys every stored touch of the group whose EventId is one of the given
    // finger ids, also those no entity names any more.
    static void DestroyStoredTouches(Vorek::Platform::Ecs::Group<InputEntity>& storedTouches,
                                     std::span<const int> fingerIds);
};

} // namespace Extentions
