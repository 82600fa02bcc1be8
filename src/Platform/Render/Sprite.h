#pragma once

// A sprite as the views use it: a name and the outlines its physics shapes were
// traced to, each a closed polygon in the sprite's local space. The pixels are not
// kept: nothing here draws.

#include "Platform/Engine/ValueTypes.h"

#include <string>
#include <vector>

namespace Vorek::Platform::Render {

class Sprite {
public:
    std::string name;
    std::vector<std::vector<Engine::Vector2>> physicsShapes;

    int GetPhysicsShapeCount() const { return static_cast<int>(physicsShapes.size()); }
    // Replaces `points` with the shape's points and returns how many there are.
    // Fails with std::out_of_range for an index outside [0, GetPhysicsShapeCount()).
    int GetPhysicsShape(int index, std::vector<Engine::Vector2>& points) const;
};

} // namespace Vorek::Platform::Render
