/*
 * Drives a fog material from a single level. Init must come first: it gives the renderer a
 * material instance of its own, picks the texture and draws the random twirl ends and mirroring.
 * SetValue then writes the level and the twirl belonging to it. The level and draw functions take
 * what they need as arguments, so other fog animations can use them too.
 */
#include "Views/Overlays/DynamicFogAnimation.h"

#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorek::Views {

using Platform::Engine::Engine;
using Platform::Engine::Random;
using Platform::Engine::Vector2;

void DynamicFogAnimation::Init(std::optional<int> textureIndex, const std::string& entityName)
{
    if (!materialInstance) {
        // Levels are written to a copy, which leaves the shared fogMaterial unchanged. Later calls
        // of Init reuse that copy.
        materialInstance = fogMaterial ? fogMaterial->Instantiate() : std::make_shared<Platform::Render::Material>();
    }
    if (renderer != nullptr) renderer->material = materialInstance;

    const int count = static_cast<int>(fogTextures.size());
    if (!textureIndex) {
        // A missing or bad index is logged and the fog still starts, with the texture its material
        // already had. With 3 textures, 0 to 2 are accepted, while -1 and 3 are reported.
        if (Engine::HasCurrent())
            Platform::Engine::Debug::LogError("The fog view's entity has no FogTextureIndex: " + entityName);
    } else if (*textureIndex < 0 || *textureIndex >= count) {
        if (Engine::HasCurrent())
            Platform::Engine::Debug::LogError("Fog texture index " + std::to_string(*textureIndex) +
                                              " is outside the " + std::to_string(count) +
                                              " fog textures, on entity: " + entityName);
    } else {
        materialInstance->SetTexture(AlphamapProperty, fogTextures[static_cast<std::size_t>(*textureIndex)]);
    }
    RngParams();
}

void DynamicFogAnimation::ApplyLevel(Platform::Render::Material& material, float level, Vector2 centerFrom,
                                     Vector2 centerTo, float strenghtFrom, float strenghtTo)
{
    material.SetFloat(DisolveProperty, level);
    // The dissolve gets the raw level, while the twirl stops at its ends. Between 0.2 and 0.6, a
    // level of 0.5 gives 0.4 and a level of 1.25 gives 0.6.
    const float clamped = std::clamp(level, 0.0f, 1.0f);
    material.SetVector(TwirlCenterProperty, {centerFrom.x + (centerTo.x - centerFrom.x) * clamped,
                                             centerFrom.y + (centerTo.y - centerFrom.y) * clamped, 0.0f, 0.0f});
    material.SetFloat(TwirlStrenghtProperty, strenghtFrom + clamped * (strenghtTo - strenghtFrom));
}

void DynamicFogAnimation::SetValue(float level)
{
    // A level that arrives before Init is dropped, not kept for later.
    if (!materialInstance) return;
    ApplyLevel(*materialInstance, level, TwirlCenterFrom, TwirlCenterTo, TwirlStrenghtFrom, TwirlStrenghtTo);
}

Vector2 DynamicFogAnimation::RandomTwirlCenter(Random& random)
{
    // Uniform over the disc: the radius goes with the square root of a uniform draw.
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float radius = std::sqrt(random.Range(0.0f, 1.0f));
    // The absolute values fold the disc into its positive quarter, so both coordinates lie between
    // 0 and 1. The fold keeps the spread even.
    return {std::fabs(radius * std::cos(angle)), std::fabs(radius * std::sin(angle))};
}

float DynamicFogAnimation::RandomTwirlStrenght(Random& random) { return random.Range(-0.5f, 1.0f); }

bool DynamicFogAnimation::RandomFlip(Random& random) { return random.Range(0, 2) == 1; }

void DynamicFogAnimation::RngParams()
{
    if (!rngParams || !Engine::HasCurrent()) return;
    Random& random = Engine::Current().random();
    TwirlCenterFrom = RandomTwirlCenter(random);
    TwirlCenterTo = RandomTwirlCenter(random);
    TwirlStrenghtFrom = RandomTwirlStrenght(random);
    TwirlStrenghtTo = RandomTwirlStrenght(random);
    // Both flips are drawn before the scene object is checked, so the generator advances equally
    // with or without one.
    const bool flipX = RandomFlip(random);
    const bool flipY = RandomFlip(random);
    if (!hasSceneObject()) return;
    Platform::Engine::Transform& own = transform();
    Platform::Engine::Vector3 scale = own.localScale();
    if (flipX) scale.x = -scale.x;
    if (flipY) scale.y = -scale.y;
    own.localScale(scale);
}

} // namespace Vorek::Views
