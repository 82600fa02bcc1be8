#pragma once

// The physics layers of the project, by index: the engine's built-in layers and the
// project's own from index 8. A layer index selects one bit of a physics query's
// layer mask.

#include <array>
#include <string_view>
#include <utility>

namespace Vorek::Platform::Engine {

class LayerMask {
public:
    // The index of the layer with this name, or -1 when no layer has it.
    static constexpr int NameToLayer(std::string_view name)
    {
        for (const auto& [index, layerName] : layers)
            if (layerName == name) return index;
        return -1;
    }

    // The name of the layer at this index, or empty when there is none.
    static constexpr std::string_view LayerToName(int layer)
    {
        for (const auto& [index, layerName] : layers)
            if (index == layer) return layerName;
        return {};
    }

private:
    static constexpr std::array<std::pair<int, std::string_view>, 6> layers{{
        {0, "Default"},
        {1, "TransparentFX"},
        {2, "Ignore Raycast"},
        {4, "Water"},
        {5, "UI"},
        {8, "Graffiti"},
    }};
};

} // namespace Vorek::Platform::Engine
