#pragma once

// A scroll view's position, as the pages that scroll to a place read and set it.

#include "Platform/Engine/SceneObject.h"

namespace Vorek::Platform::UI {

class ScrollRect : public Engine::ScenePart {
public:
    // 0 is the bottom of the content, 1 its top.
    float verticalNormalizedPosition = 1.0f;
};

} // namespace Vorek::Platform::UI
