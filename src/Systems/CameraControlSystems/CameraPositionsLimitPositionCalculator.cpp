/*
 * Works out how far an orthographic camera's centre may travel within a limit rectangle, as a
 * range that is symmetric about the limit's centre.
 */
#include "Systems/CameraControlSystems/CameraPositionsLimitPositionCalculator.h"

#include "Tools/CameraTools.h"

#include <cmath>

namespace Vorek::Systems::CameraControlSystems {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;

LimitPositions CameraPositionsLimitPositionCalculator::CalculatePositions(float orthographicSize, Vector2 position,
                                                                          Rect limit)
{
    // For a limit at (0, 0) sized 10 x 6 and a view of 4 x 8, the centre is (5, 3) and the offsets
    // are (3, 0), giving (2, 3) to (8, 3).
    const Rect view = Tools::CameraTools::GetCameraViewPortRect(orthographicSize, position);
    const Vector2 centre{limit.x + limit.width * 0.5f, limit.y + limit.height * 0.5f};
    const Vector2 offsets = GetAbsOffsetLimit(limit, view);
    return {{centre.x - offsets.x, centre.y - offsets.y}, {centre.x + offsets.x, centre.y + offsets.y}};
}

Vector2 CameraPositionsLimitPositionCalculator::GetAbsOffsetLimit(Rect limit, Rect view)
{
    const Vector2 centre{limit.x + limit.width * 0.5f, limit.y + limit.height * 0.5f};
    // The size test must come first: fabs would turn the negative room of a too large view into a
    // positive offset.
    const float x = limit.width <= view.width ? 0.0f : std::fabs(centre.x - (limit.x + view.width * 0.5f));
    const float y = limit.height <= view.height ? 0.0f : std::fabs(centre.y - (limit.y + view.height * 0.5f));
    return {x, y};
}

} // namespace Vorek::Systems::CameraControlSystems
