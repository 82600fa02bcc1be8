#pragma once

// What a renderer part records of how its object is drawn. Nothing draws here: the
// values are kept for whoever inspects the scene (tests, a future back end).

#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Material.h"

#include <memory>

namespace Vorek::Platform::Render {

class Renderer : public Engine::ScenePart {
public:
    // Higher orders are drawn over lower ones.
    int sortingOrder = 0;
    bool enabled = true;
    // What it draws with: a shared template, or an instance of its own to animate.
    // Null draws with the default material.
    std::shared_ptr<Material> material;
};

} // namespace Vorek::Platform::Render
