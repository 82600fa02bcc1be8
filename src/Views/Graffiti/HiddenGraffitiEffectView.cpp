/*
 * Lays a column of clip strips over a target box, plays them at random rates and fades them with
 * the reveal's progress. StartEffect first has RecalculateEffectTransform choose, scale and place
 * the strips, then starts their clips. SetProgress and RenderOrder afterwards write to the clips
 * found through ClipOf, and StopEffect ends the run. All of them share the controllers list, in
 * which null entries are allowed and skipped.
 */
#include "Views/Graffiti/HiddenGraffitiEffectView.h"

#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Engine.h"

#include <cmath>
#include <numbers>

namespace Vorek::Views {

using Platform::Engine::Rect;
using Platform::Engine::Vector3;

namespace {

// A clip set on the controller wins; otherwise the one on the same scene object is used. The
// result can be null, so callers test it.
Platform::Clips::VectorClip* ClipOf(Platform::Clips::ClipController* controller)
{
    if (controller == nullptr) return nullptr;
    if (controller->clip != nullptr) return controller->clip;
    return controller->sceneObject().GetPart<Platform::Clips::VectorClip>();
}

// Axis 0 is X, 1 is Y and any other value is Z. A turn of 90 degrees about Z takes (1, 0, 0) to
// (0, 1, 0).
Vector3 RotateAxis(Vector3 v, float degrees, int axis)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    switch (axis) {
    case 0: return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
    case 1: return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
    default: return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
    }
}

} // namespace

// The order of the turns matters. With angles (90, 0, 90), an offset of (1, 0, 0) becomes (0, 1,
// 0) after Z and (0, 0, 1) after X; X first would end at (0, 1, 0).
Vector3 HiddenGraffitiEffectView::RotateAbout(Vector3 point, Vector3 pivot, Vector3 eulerDegrees)
{
    Vector3 v{point.x - pivot.x, point.y - pivot.y, point.z - pivot.z};
    v = RotateAxis(v, eulerDegrees.z, 2);
    v = RotateAxis(v, eulerDegrees.x, 0);
    v = RotateAxis(v, eulerDegrees.y, 1);
    return {pivot.x + v.x, pivot.y + v.y, pivot.z + v.z};
}

void HiddenGraffitiEffectView::RecalculateEffectTransform(Rect target, Vector3 rotation)
{
    const float w = rect.width;
    const float h = rect.height;
    const float c = w > h ? target.width / w : target.height / h;
    const float k = c * h;
    // A zero, negative or NaN strip height gives no strips, and the finite test keeps an infinite
    // quotient from the cast to int, which would be undefined.
    const int n = k > 0.0f && std::isfinite(target.height / k) ? static_cast<int>(std::floor(target.height / k)) : 0;
    // Everything goes off before the early return, so strips from a larger earlier layout do not
    // linger.
    for (HiddenGraffitiEffectPart* strip : controllers)
        if (strip != nullptr) strip->sceneObject().SetActive(false);
    if (n <= 0) return;
    const float centreX = target.x + target.width / 2.0f;
    const float centreY = target.y + target.height / 2.0f;
    const Vector3 pivot{centreX, centreY, 0.0f};
    // A null entry still uses up its slot and leaves a gap. The column is centred for n strips, so
    // with fewer controllers only the lower slots are filled.
    for (int i = 0; i < n && static_cast<std::size_t>(i) < controllers.size(); ++i) {
        HiddenGraffitiEffectPart* strip = controllers[static_cast<std::size_t>(i)];
        if (strip == nullptr) continue;
        strip->sceneObject().SetActive(true);
        Platform::Engine::Transform& transform = strip->transform();
        transform.localScale({c, c, c});
        // With a 4 x 1 reference and an 8 x 5 target, c and k are 2 and n is 2. The centres lie
        // 1.5 and 3.5 above the target's bottom, leaving 0.5 free at each end.
        const float y = (centreY - (target.y + k * static_cast<float>(n) / 2.0f)) + (target.y + k / 2.0f) +
                        k * static_cast<float>(i);
        transform.position(RotateAbout({centreX, y, 0.0f}, pivot, rotation));
    }
}

void HiddenGraffitiEffectView::StartEffect(Rect target, float, Vector3 rotation)
{
    RecalculateEffectTransform(target, rotation);
    Platform::Engine::Random& random = Platform::Engine::Engine::Current().random();
    for (HiddenGraffitiEffectPart* strip : controllers) {
        if (strip == nullptr || strip->clipController == nullptr) continue;
        strip->clipController->rateScale = random.Range(randomSpeedRangeMin, randomSpeedRangeMax);
        strip->clipController->Play();
        if (Platform::Clips::VectorClip* clip = ClipOf(strip->clipController)) clip->tint.a = 1.0f;
    }
}

void HiddenGraffitiEffectView::SetProgress(float progress)
{
    // Progress runs against the curve: with the default linear one, 0.25 gives alpha 0.75 and 1
    // gives full transparency. Color's own alpha is not used.
    const float alpha = effectCurve.Evaluate(1.0f - progress);
    for (HiddenGraffitiEffectPart* strip : controllers)
        if (strip != nullptr)
            if (Platform::Clips::VectorClip* clip = ClipOf(strip->clipController))
                clip->tint = {Color.r, Color.g, Color.b, alpha};
}

void HiddenGraffitiEffectView::StopEffect()
{
    for (HiddenGraffitiEffectPart* strip : controllers) {
        // A strip without a controller has nothing to stop but is still switched off.
        if (strip == nullptr) continue;
        if (strip->clipController != nullptr) strip->clipController->Stop();
        strip->sceneObject().SetActive(false);
    }
}

void HiddenGraffitiEffectView::RenderOrder(int value)
{
    renderOrder = value;
    for (HiddenGraffitiEffectPart* strip : controllers)
        if (strip != nullptr)
            if (Platform::Clips::VectorClip* clip = ClipOf(strip->clipController)) clip->sortingOrder = value;
}

} // namespace Vorek::Views
