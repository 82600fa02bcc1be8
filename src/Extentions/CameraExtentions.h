#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Extentions {

class CameraExtentions {
public:
    // The world rectangle the camera shows: the viewport corners (0, 0) and (1, 1) at
    // depth 0 as world points give its width and height, and it is centred on the
    // camera's position.
    static Platform::Engine::Rect GetCameraViewportRect(const Platform::Engine::Camera& camera)
    {
        const Platform::Engine::Vector3 bottomLeft = camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
        const Platform::Engine::Vector3 topRight = camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
        const float width = topRight.x - bottomLeft.x;
        const float height = topRight.y - bottomLeft.y;
        const Platform::Engine::Vector3 position = camera.transform().position();
        return {position.x - width / 2.0f, position.y - height / 2.0f, width, height};
    }
};

} // namespace Vorek::Extentions
