#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Mesh.h"

#include <memory>

namespace Vorek::Platform::Render {

// Holds the mesh its object's MeshRenderer draws.
class MeshFilter : public Engine::ScenePart {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace Vorek::Platform::Render
