#pragma once

// The root of a UI: what it is drawn over and in which order among other canvases.

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/SceneObject.h"

namespace Vorek::Platform::UI {

// How a canvas is placed: over the screen, or in front of its camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Engine::ScenePart {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera the canvas is placed in front of; null draws it over the screen.
    Engine::Camera* worldCamera = nullptr;
    int sortingOrder = 0;
};

} // namespace Vorek::Platform::UI
