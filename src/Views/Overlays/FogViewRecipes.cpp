#include "Views/Overlays/FogViewRecipes.h"

// Skeleton: the fog views' recipes are filled in with the fog views.

namespace Vorek::Views {

void BuildBlackoutView(Platform::Engine::SceneObject& /*root*/, const FogViewRecipe& /*recipe*/) {}
void BuildIntervalPauseFogView(Platform::Engine::SceneObject& /*root*/, const FogViewRecipe& /*recipe*/) {}

} // namespace Vorek::Views
