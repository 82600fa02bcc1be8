#pragma once

#include "Platform/Render/Renderer.h"

namespace Vorek::Platform::Render {

// Draws its object's mesh (the text meshes of inscriptions among them).
class MeshRenderer : public Renderer {};

} // namespace Vorek::Platform::Render
