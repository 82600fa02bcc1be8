/*
 * Animates a background's fog level with a single tween and gives each start a new random look.
 * The look is drawn first, its mirroring goes to the transform at once, and its twirl ends are
 * kept by the tween's setter, which hands them to the fog's shared level function at every step.
 */
#include "Views/Overlays/DisolveFogAnimationControl.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Views/Overlays/DynamicFogAnimation.h"

namespace Vorek::Views {

using Platform::Engine::Engine;

DisolveFogAnimationData DisolveFogAnimationControl::DrawAnimationData(Platform::Engine::Random& random)
{
    DisolveFogAnimationData data;
    // Each draw advances the generator, so changing the order of these lines changes the picture
    // that a given seed yields.
    data.TwirlCenterFrom = DynamicFogAnimation::RandomTwirlCenter(random);
    data.TwirlCenterTo = DynamicFogAnimation::RandomTwirlCenter(random);
    data.TwirlStrenghtFrom = DynamicFogAnimation::RandomTwirlStrenght(random);
    data.TwirlStrenghtTo = DynamicFogAnimation::RandomTwirlStrenght(random);
    data.LocalScale.x = DynamicFogAnimation::RandomFlip(random) ? -1.0f : 1.0f;
    data.LocalScale.y = DynamicFogAnimation::RandomFlip(random) ? -1.0f : 1.0f;
    return data;
}

Platform::Tween::Tween& DisolveFogAnimationControl::StartBackgroundAnimation(float duration, bool raise,
                                                                             const void* tweenId)
{
    Platform::Tween::TweenManager& tweens = Platform::Tween::TweenManager::Current();
    // Two tweens with the same id would write competing levels to one material, so the old one
    // goes first.
    tweens.Kill(tweenId, false);

    const DisolveFogAnimationData data =
        DrawAnimationData(Engine::HasCurrent() ? Engine::Current().random() : tweens.random());
    // The getter and setter outlive this call and need the same number, hence the shared
    // ownership.
    auto level = std::make_shared<float>(raise ? 0.0f : 1.0f);

    Platform::Engine::Transform& background = Transform();
    Platform::Engine::Vector3 scale = background.localScale();
    // Multiplying keeps the size and builds on the current sign: a scale of 2 with a draw of -1
    // becomes -2, and another -1 at the next start makes it 2 again.
    scale.x *= data.LocalScale.x;
    scale.y *= data.LocalScale.y;
    background.localScale(scale);

    Platform::Tween::Tween& tween = tweens.To(
        [level] { return *level; },
        [this, level, data](float value) {
            *level = value;
            // Asked for at each step, so a material that is replaced or missing during the tween
            // is handled.
            if (const std::shared_ptr<Platform::Render::Material> material = Material())
                DynamicFogAnimation::ApplyLevel(*material, value, data.TwirlCenterFrom, data.TwirlCenterTo,
                                                data.TwirlStrenghtFrom, data.TwirlStrenghtTo);
        },
        raise ? 1.0f : 0.0f, duration);
    tween.SetId(tweenId);
    // A control that is a scene part stops its tween when its object goes.
    if (const auto* part = dynamic_cast<const Platform::Engine::ScenePart*>(this)) tween.SetLink(*part);
    return tween;
}

} // namespace Vorek::Views
