#pragma once

// The two assembling-animation templates: an animation object whose chunk renderers
// draw through a UI canvas renderer (for HUD texts) or through a mesh renderer and
// filter (for texts in the world). The chunk template waits, inactive, under the
// animation object. The effect material is the registered template "TextAssemble"
// when there is one, else a fresh material of that name.

#include <string_view>

namespace Vorek::Platform::Engine {
class SceneObject;
}
namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views::GraffitiEffects {

struct TextAssembleTemplates {
    static constexpr std::string_view CanvasTemplate = "TextAssembleCanvas";
    static constexpr std::string_view MeshFilterTemplate = "TextAssembleMeshFilter";
    static constexpr std::string_view MaterialName = "TextAssemble";

    static void BuildCanvas(Platform::Engine::SceneObject& root);
    static void BuildMeshFilter(Platform::Engine::SceneObject& root);
    // Registers both under the names above.
    static void Register(Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views::GraffitiEffects
