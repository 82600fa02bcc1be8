#pragma once

#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Tools {

class CameraTools {
public:
    // The world rectangle an orthographic camera of this size shows when it fills the
    // screen and stands at `position`: 2 x orthographicSize high, as wide as the
    // screen's width over height makes it, centred on position.
    static Platform::Engine::Rect GetCameraViewPortRect(float orthographicSize, Platform::Engine::Vector2 position);

    // A rectangle of the main camera's aspect (width over height), centred on the zoom
    // area. When mainCameraRect.x - zoomArea.x exceeds mainCameraRect.y - zoomArea.y it
    // keeps the zoom area's width, otherwise its height, and takes the other side from
    // the aspect.
    static Platform::Engine::Rect GetPortaledCameraRect(Platform::Engine::Rect mainCameraRect,
                                                        Platform::Engine::Rect zoomArea);
};

} // namespace Vorek::Tools
