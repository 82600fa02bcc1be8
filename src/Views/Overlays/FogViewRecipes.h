#pragma once

// The recipes of the fog overlays' view templates, for the content-described room
// view templates: the blackout and the waiting-period fog, each a sprite one world
// unit square with a fog animation over a copy of the fog material.

#include <string>
#include <vector>

namespace Vorek::Platform::Engine {
class SceneObject;
}

namespace Vorek::Views {

struct FogViewRecipe {
    // The name of the fog material template whose copy the fog animates.
    std::string fogMaterial = "Fog";
    // The fog textures by name, in the order FogTextureIndex counts them.
    std::vector<std::string> fogTextures;
    // Whether each Init draws new twirl parameters and mirrors the picture at random.
    bool rngParams = true;
};

// Builds a BlackoutView (with its DynamicFogAnimation child) on `root`.
void BuildBlackoutView(Platform::Engine::SceneObject& root, const FogViewRecipe& recipe);
// Builds an IntervalPauseFogView (with its DynamicFogAnimation child) on `root`.
void BuildIntervalPauseFogView(Platform::Engine::SceneObject& root, const FogViewRecipe& recipe);

} // namespace Vorek::Views
