/*
 * Hands out one outline of a sprite as a copy, checking the index first so that a bad one leaves
 * the caller's points untouched.
 */
#include "Platform/Render/Sprite.h"

#include <stdexcept>

namespace Vorek::Platform::Render {

int Sprite::GetPhysicsShape(int index, std::vector<Engine::Vector2>& points) const
{
    if (index < 0 || index >= GetPhysicsShapeCount())
        throw std::out_of_range("Sprite \"" + name + "\" has no physics shape " + std::to_string(index) + ".");
    points = physicsShapes[static_cast<std::size_t>(index)];
    return static_cast<int>(points.size());
}

} // namespace Vorek::Platform::Render
