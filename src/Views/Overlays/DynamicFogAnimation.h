#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Platform::Engine {
class Random;
}

namespace Vorek::Views {

// The fog over a sprite: an instance of the fog material, made once and kept while
// the object lives, whose dissolve level, twirl centre and twirl strength follow the
// level it is given. Each Init picks the fog's texture and, unless switched off,
// new twirl parameters and a random mirroring of the picture.
class DynamicFogAnimation : public Platform::Engine::ScenePart {
public:
    static constexpr const char* DisolveProperty = "_Disolve";
    static constexpr const char* TwirlStrenghtProperty = "_TwirlStrenght";
    static constexpr const char* TwirlCenterProperty = "_TwirlCenter";
    static constexpr const char* AlphamapProperty = "_AlphamapTex";

    // Not read.
    Platform::Engine::Vector2 size{};
    // The template the instance copies.
    std::shared_ptr<Platform::Render::Material> fogMaterial;
    Platform::Render::SpriteRenderer* renderer = nullptr;
    // Made by the first Init.
    std::shared_ptr<Platform::Render::Material> materialInstance;
    Platform::Engine::Vector2 TwirlCenterFrom{};
    Platform::Engine::Vector2 TwirlCenterTo{};
    float TwirlStrenghtFrom = 0.0f;
    float TwirlStrenghtTo = 0.0f;
    bool rngParams = true;
    // Not read.
    float progress = 0.0f;
    std::vector<std::shared_ptr<Platform::Render::Texture>> fogTextures;

    // Makes the material instance on the first call and hands it to the renderer,
    // sets the fog texture at `textureIndex`, then draws new parameters. An index
    // that is missing or outside fogTextures is logged as an error naming
    // `entityName`, and no texture is set.
    void Init(std::optional<int> textureIndex, const std::string& entityName = {});
    // "_Disolve" := level as it is; the twirl centre and strength are the lerps of
    // their two ends by the level clamped to [0, 1].
    void SetValue(float level);
    // When rngParams is set: new twirl ends from the engine's random generator, and
    // each local scale axis negated on a coin flip.
    void RngParams();

    // The absolute components of a random point inside the unit circle.
    static Platform::Engine::Vector2 RandomTwirlCenter(Platform::Engine::Random& random);
    // A random twirl strength in [-0.5, 1].
    static float RandomTwirlStrenght(Platform::Engine::Random& random);
    // Whether a random integer drawn from {0, 1} is 1.
    static bool RandomFlip(Platform::Engine::Random& random);
    // The shared property writes of a fog level between the two twirl ends.
    static void ApplyLevel(Platform::Render::Material& material, float level, Platform::Engine::Vector2 centerFrom,
                           Platform::Engine::Vector2 centerTo, float strenghtFrom, float strenghtTo);
};

} // namespace Vorek::Views
