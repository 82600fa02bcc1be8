#pragma once

// The range of camera centre positions for which an orthographic camera's view stays
// inside a limit rectangle. The view's size comes from the camera's size and the
// screen's width over height; on an axis where the limit is no wider (or higher) than
// the view, the range shrinks to the limit's centre: the view is never widened.

#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Systems::CameraControlSystems {

struct LimitPositions {
    Platform::Engine::Vector2 Minimum{};
    Platform::Engine::Vector2 Maximum{};

    bool operator==(const LimitPositions&) const = default;
};

class CameraPositionsLimitPositionCalculator {
public:
    // Minimum = the limit's centre minus the offsets of GetAbsOffsetLimit, Maximum =
    // the centre plus them. Only the size of the view at `position` matters.
    static LimitPositions CalculatePositions(float orthographicSize, Platform::Engine::Vector2 position,
                                             Platform::Engine::Rect limit);

    // Per axis, how far the view's centre may move from the limit's centre: 0 when
    // the limit is no larger than the view on that axis, else
    // |centre - (limit's minimum edge + half the view's extent)|.
    static Platform::Engine::Vector2 GetAbsOffsetLimit(Platform::Engine::Rect limit, Platform::Engine::Rect view);
};

} // namespace Vorek::Systems::CameraControlSystems
