#pragma once

// The orthographic camera the rooms are seen through. It looks along +z from its
// position without rotation and fills the whole screen: its view is
// 2 x orthographicSize world units high and as wide as the screen's aspect makes it.

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::Engine {

class Camera {
public:
    Vector3 position{};
    float orthographicSize = 5.0f;

    // Screen width over screen height.
    float aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

    // A viewport point, (0, 0) at the bottom left of the view and (1, 1) at the top
    // right, with z the distance in front of the camera, as a world point.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const
    {
        const float height = 2.0f * orthographicSize;
        const float width = height * aspect();
        return {position.x + (viewport.x - 0.5f) * width, position.y + (viewport.y - 0.5f) * height,
                position.z + viewport.z};
    }
};

} // namespace Vorek::Platform::Engine
