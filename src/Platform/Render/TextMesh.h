#pragma once

// A text drawn in the world: its characters, colour and place in the drawing order.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

#include <string>

namespace Vorek::Platform::Render {

class TextMesh : public Engine::ScenePart {
public:
    std::string text;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int sortingOrder = 0;
};

} // namespace Vorek::Platform::Render
