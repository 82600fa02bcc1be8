#pragma once

// The HUD's full-screen video image. The video views switch its object on, tint it
// and fade it out at the end of a video.

#include "Platform/Engine/Scenes.h"

#include <functional>

namespace Vorek::Platform::UI {
class RawImage;
}

namespace Vorek::Services::UITextHud {

class UIVideoRenderer final : public Platform::Engine::Behaviour {
public:
    // The image covering the screen; set when the scene is built.
    Platform::UI::RawImage* image = nullptr;

    // Makes the image opaque and fades its alpha to 0 over `seconds` (the tween's
    // identifier is the renderer), then runs `onComplete`. Colour is kept.
    void FadeOut(float seconds, std::function<void()> onComplete);
};

} // namespace Vorek::Services::UITextHud
