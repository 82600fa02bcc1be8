#pragma once

// A portal transition shown as a video on the HUD's full-screen video image. Taken
// from the pool it holds the game blocked, shows the image in StartColor, logs
// "!!!!!!!!!!!!!!!!!!!!!!! Play" and plays into the main camera. Once the video has
// started the image turns white and the camera zooms fully out behind it. At the end
// (or when the player reports an error, logged with the clip's name) the story hears
// VideoComplete for the entity and the entity's destruction is queued; the image then
// fades out over 0.5 s, is hidden, and the block is let go. A view sent back to the
// pool early lets go of its block and sends nothing.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/ValueTypes.h"
#include "Views/IContextsInjectable.h"
#include "Views/Video/VideoBehaviour.h"
#include "Views/Video/VideoViewSupport.h"

#include <string>

namespace Vorek::Platform::Video {
class VideoPlayer;
}
namespace Vorek::Services::UITextHud {
class UIVideoRenderer;
}

class PortalTransitionVideoBehaviour final : public ::VideoBehaviour, public ::Vorek::Views::IContextsInjectable {
public:
    static constexpr float FadeOutTime = 0.5f;
    static constexpr const char* PlayText = "!!!!!!!!!!!!!!!!!!!!!!! Play";

    ::Contexts* contexts = nullptr;
    ::Vorek::Platform::Video::VideoPlayer* player = nullptr;
    ::Vorek::Platform::Engine::Color StartColor{0.0f, 0.0f, 0.0f, 1.0f};

    ~PortalTransitionVideoBehaviour() override;
    void Inject(::Contexts& injected) override { contexts = &injected; }

    void InitPoolObj() override;
    void UninitPoolObj() override;

    bool blocksGame() const { return block_.held(); }

private:
    void Subscribe();
    void Unsubscribe();
    void OnPlayStarted();
    void ChangeColor();
    void OnEndVideo();
    void OnError(const std::string& message);
    ::Vorek::Services::UITextHud::UIVideoRenderer* VideoRenderer() const;

    ::Vorek::Views::Video::GameBlockHold block_;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&>::Token startToken_ = 0;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&>::Token colorToken_ = 0;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&>::Token endToken_ = 0;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&, const std::string&>::Token errorToken_ = 0;
    bool playing_ = false;
    bool inUse_ = false;
    bool fading_ = false;
    const void* fadingRenderer_ = nullptr;
};
