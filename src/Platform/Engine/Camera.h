#pragma once

// The orthographic camera the rooms are seen through, a part of its scene object: it
// stands at its transform's world position, looks along +z without rotation (the
// transform's rotation and scale do not turn or stretch the view) and fills the whole
// screen: its view is 2 x orthographicSize world units high and as wide as the
// screen's aspect makes it.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::Engine {

class Camera : public ScenePart {
public:
    // Half the height of the view, in world units.
    float orthographicSize = 5.0f;

    // Screen width over screen height.
    float aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

    // A viewport point, (0, 0) at the bottom left of the view and (1, 1) at the top
    // right, with z the distance in front of the camera, as a world point.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const
    {
        const Vector3 at = transform().position();
        const Vector2 size = viewSize();
        return {at.x + (viewport.x - 0.5f) * size.x, at.y + (viewport.y - 0.5f) * size.y, at.z + viewport.z};
    }

    // The inverse: a world point as a viewport point, z its distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const
    {
        const Vector3 at = transform().position();
        const Vector2 size = viewSize();
        return {(world.x - at.x) / size.x + 0.5f, (world.y - at.y) / size.y + 0.5f, world.z - at.z};
    }

    // Screen points are in pixels from the bottom left of the screen, z as for the viewport.
    Vector3 ScreenToWorldPoint(Vector3 screen) const
    {
        return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::width()),
                                     screen.y / static_cast<float>(Screen::height()), screen.z});
    }
    Vector3 WorldToScreenPoint(Vector3 world) const
    {
        const Vector3 viewport = WorldToViewportPoint(world);
        return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
                viewport.z};
    }

    // The world rectangle the camera sees, centred on its position.
    Rect ViewportWorldRect() const
    {
        const Vector3 at = transform().position();
        const Vector2 size = viewSize();
        return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
    }

private:
    Vector2 viewSize() const
    {
        const float height = 2.0f * orthographicSize;
        return {height * aspect(), height};
    }
};

} // namespace Vorek::Platform::Engine
