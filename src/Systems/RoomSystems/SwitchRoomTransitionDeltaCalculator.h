#pragma once

// Where the next room of a switch lies while the camera travels into it: beside the
// current room, on the side of the switch's direction.

#include "Components/FieldTypes.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Configs {
class RoomConfig;
} // namespace Vorek::Configs

namespace Vorek::Systems::RoomSystems {

class SwitchRoomTransitionDeltaCalculator {
public:
    // `next` moved beside `current` (sizes kept): Right puts its left edge on the
    // current room's right edge, Left its right edge on the left edge, Up its bottom on
    // the top, Down its top on the bottom; horizontally placed rooms share the current
    // room's vertical centre, vertically placed ones its horizontal centre. Any other
    // direction logs "Undefined direction: <name>" as an error and returns `next`.
    static Platform::Engine::Rect GetNextRoomRect(::SwitchDirection direction, Platform::Engine::Rect next,
                                                  Platform::Engine::Rect current);

    // Where the next room's authoring origin goes so that its limit lands beside the
    // current room: the centre of GetNextRoomRect for the two room limits plus the next
    // room's NullPointDirectionVector (z: the vector's z). Adding it to a position
    // authored in the next room draws that position beside the current room.
    static Platform::Engine::Vector3 GetNextRoomNullPoint(const Configs::RoomConfig& next,
                                                          const Configs::RoomConfig& current,
                                                          ::SwitchDirection direction);
};

} // namespace Vorek::Systems::RoomSystems
