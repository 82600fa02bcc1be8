/*
 * Fades the video image with a tween on its alpha, started from full opacity.
 */
#include "Services/UITextHud/UIVideoRenderer.h"

#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/RawImage.h"

#include <stdexcept>
#include <utility>

namespace Vorek::Services::UITextHud {

void UIVideoRenderer::FadeOut(float seconds, std::function<void()> onComplete)
{
    if (image == nullptr) throw std::logic_error("UIVideoRenderer::FadeOut: the renderer has no image.");
    // The tween's functions hold this image, not the renderer's field, so a later change of the
    // field does not redirect a running fade.
    Platform::UI::RawImage* const target = image;
    target->alpha(1.0f);
    auto& tween = Platform::Tween::TweenManager::Current()
                      .To([target] { return target->alpha(); }, [target](float value) { target->alpha(value); }, 0.0f,
                          seconds)
                      .SetId(this)
                      .SetLink(*this);
    // An empty callback is not attached.
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

} // namespace Vorek::Services::UITextHud
