#pragma once

#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Extentions {

class VectorExtentions {
public:
    // (x, y), dropping z.
    static constexpr Platform::Engine::Vector2 ToVector2(Platform::Engine::Vector3 vector)
    {
        return {vector.x, vector.y};
    }
};

} // namespace Vorek::Extentions
