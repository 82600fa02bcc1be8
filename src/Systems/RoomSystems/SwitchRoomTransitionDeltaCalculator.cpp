/*
 * Works out where a neighbouring room goes from the two rooms' rectangles and a direction.
 * GetNextRoomNullPoint relies on GetNextRoomRect for the placement and uses just the centre of its
 * result. Neither keeps state, so calls may come in any order.
 */
#include "Systems/RoomSystems/SwitchRoomTransitionDeltaCalculator.h"

#include "Components/EnumNames.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Platform/Engine/Engine.h"

#include <string>
#include <string_view>

namespace Vorek::Systems::RoomSystems {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

Rect SwitchRoomTransitionDeltaCalculator::GetNextRoomRect(::SwitchDirection direction, Rect next, Rect current)
{
    const Vector2 centre = current.center();
    Vector2 placed{};
    // Each case finds the centre of the moved room, hence the half sizes. With current x 0 and
    // width 10 and a next width of 6, Right gives centre x 13, which the final return turns back
    // into a left edge of 10.
    switch (direction) {
    case ::SwitchDirection::Right:
        placed = {current.x + current.width + next.width / 2.0f, centre.y};
        break;
    case ::SwitchDirection::Left:
        placed = {current.x - next.width / 2.0f, centre.y};
        break;
    case ::SwitchDirection::Up:
        placed = {centre.x, current.y + current.height + next.height / 2.0f};
        break;
    case ::SwitchDirection::Down:
        placed = {centre.x, current.y - next.height / 2.0f};
        break;
    default:
    {
        const std::string_view name = Platform::Core::EnumName(direction);
        Platform::Engine::Debug::LogError("Undefined direction: " +
                                          (name.empty() ? std::to_string(static_cast<int>(direction)) : std::string(name)));
        // The rectangle goes back unmoved, so GetNextRoomNullPoint then answers with the next
        // room's own centre plus its vector.
        return next;
    }
    }
    return {placed.x - next.width / 2.0f, placed.y - next.height / 2.0f, next.width, next.height};
}

Vector3 SwitchRoomTransitionDeltaCalculator::GetNextRoomNullPoint(const Configs::RoomConfig& next,
                                                                  const Configs::RoomConfig& current,
                                                                  ::SwitchDirection direction)
{
    const Vector2 centre = GetNextRoomRect(direction, next.RoomLimit, current.RoomLimit).center();
    const Vector3 toOrigin = next.NullPointDirectionVector;
    return {centre.x + toOrigin.x, centre.y + toOrigin.y, toOrigin.z};
}

} // namespace Vorek::Systems::RoomSystems
