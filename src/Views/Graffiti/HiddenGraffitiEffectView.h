#pragma once

// The reveal overlay of a hidden inscription: a column of equal bands of looping
// clips (the strips) laid across the text's box and turned with the inscription.
//
// RecalculateEffectTransform (target T, rotation q): with w x h the reference `rect`
// one strip covers at scale 1, the scale is c = T.width / w when w > h, else
// T.height / h; a strip is k = c x h high and n = floor(T.height / k) of them fit.
// Every strip is switched off; the first min(n, strips) are switched on at scale
// (c, c, c), centred on T horizontally and stacked from the bottom of the centred
// column, each position turned about T's centre by q (Euler degrees), z 0.
// StartEffect lays them out, gives each a play rate drawn from
// [randomSpeedRangeMin, randomSpeedRangeMax], plays it and makes it opaque;
// SetProgress (p) tints every strip with Color's red, green and blue at the alpha
// effectCurve gives for 1 - p; StopEffect stops and switches off every strip; the
// RenderOrder is every strip's sorting order.

#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Pool/PoolObjBase.h"

#include <vector>

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Views {

// One strip of the overlay.
class HiddenGraffitiEffectPart : public Platform::Engine::ScenePart {
public:
    Platform::Clips::ClipController* clipController = nullptr;
};

class IHiddenGraffitiEffect {
public:
    virtual ~IHiddenGraffitiEffect() = default;
    virtual void StartEffect(Platform::Engine::Rect rect, float zPosition, Platform::Engine::Vector3 rotation) = 0;
    virtual int RenderOrder() const = 0;
    virtual void RenderOrder(int value) = 0;
};

class HiddenGraffitiEffectView : public ::PoolObjBase, public IHiddenGraffitiEffect {
public:
    std::vector<HiddenGraffitiEffectPart*> controllers;
    int renderOrder = 0;
    Platform::Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    float randomSpeedRangeMin = 0.5f;
    float randomSpeedRangeMax = 1.5f;
    Platform::Engine::Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    Platform::Engine::AnimationCurve effectCurve = Platform::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Only for drawing the reference rectangle while authoring.
    Platform::Clips::ClipController* clipController = nullptr;
    Platform::Engine::Transform* clipTransform = nullptr;

    void StartEffect(Platform::Engine::Rect target, float zPosition, Platform::Engine::Vector3 rotation) override;
    void SetProgress(float progress);
    void StopEffect();
    int RenderOrder() const override { return renderOrder; }
    void RenderOrder(int value) override;
    void RecalculateEffectTransform(Platform::Engine::Rect target, Platform::Engine::Vector3 rotation);

    // Turns `point` about `pivot` by Euler angles in degrees (about Z, then X, then Y).
    static Platform::Engine::Vector3 RotateAbout(Platform::Engine::Vector3 point, Platform::Engine::Vector3 pivot,
                                                 Platform::Engine::Vector3 eulerDegrees);
};

} // namespace Vorek::Views
