/*
 * Assembles the blackout and the interval pause fog on a given scene object: the view part and a
 * TransformListener go on the root, the sprite renderer and the fog animation on a child. The two
 * builders differ only in the view part and share BuildFog, which wires the child and returns the
 * animation for the view to point at. The fog is not started here: the animation just holds its
 * template material, textures and flag until its Init runs.
 */
#include "Views/Overlays/FogViewRecipes.h"

#include "ComponentListeners/TransformListener.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"
#include "Views/Overlays/BlackoutView.h"
#include "Views/Overlays/DynamicFogAnimation.h"
#include "Views/Overlays/IntervalPauseFogView.h"

#include <memory>

namespace Vorek::Views {

using Platform::Engine::SceneObject;

namespace {

// The one world unit square the overlays are drawn on, shared by every fog view.
const std::shared_ptr<Platform::Render::Sprite>& FogSquare()
{
    // Made on the first call; the renderers hold the same pointer, so a change to this sprite
    // shows in each fog.
    static const auto square = [] {
        auto sprite = std::make_shared<Platform::Render::Sprite>();
        sprite->name = "FogSquare";
        return sprite;
    }();
    return square;
}

// The child "Fog" of `root`: the square sprite with the fog animation on it.
DynamicFogAnimation& BuildFog(SceneObject& root, const FogViewRecipe& recipe)
{
    SceneObject& fog = Platform::Engine::Objects().CreateChild(root.transform(), "Fog");
    auto& renderer = fog.AddPart<Platform::Render::SpriteRenderer>();
    renderer.sprite = FogSquare();
    auto& animation = fog.AddPart<DynamicFogAnimation>();
    animation.renderer = &renderer;
    animation.rngParams = recipe.rngParams;
    animation.fogMaterial = Platform::Render::Materials::Find(recipe.fogMaterial);
    // A missing template does not stop the build: the animation keeps a null fogMaterial, and the
    // error is logged only while an engine is current.
    if (!animation.fogMaterial && Platform::Engine::Engine::HasCurrent())
        Platform::Engine::Debug::LogError("No material template named " + recipe.fogMaterial + " for the fog of " +
                                          root.name());
    // One entry is pushed per name, whatever Get returns, so positions stay those of the recipe.
    for (const std::string& name : recipe.fogTextures)
        animation.fogTextures.push_back(Platform::Render::Textures::Get(name));
    return animation;
}

} // namespace

void BuildBlackoutView(SceneObject& root, const FogViewRecipe& recipe)
{
    auto& view = root.AddPart<BlackoutView>();
    root.AddPart<TransformListener>();
    view.fogEffect = &BuildFog(root, recipe);
}

void BuildIntervalPauseFogView(SceneObject& root, const FogViewRecipe& recipe)
{
    auto& view = root.AddPart<IntervalPauseFogView>();
    root.AddPart<TransformListener>();
    view.fogAnimation = &BuildFog(root, recipe);
}

} // namespace Vorek::Views
