/*
 * Runs one showing of the transition, from the pool to the end of the fade. InitPoolObj subscribes
 * to the player, takes the game block, prepares the HUD image and starts the clip; from then on
 * the player's events drive the view until OnEndVideo. The playing_ flag lets one showing end only
 * once. The fading_ flag marks the time in which the block belongs to the fade's callback, which
 * can outlast the view's stay in the scene.
 */
#include "Views/Video/PortalTransitionVideoBehaviour.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/RawImage.h"
#include "Platform/Video/VideoPlayer.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/UITextHudServices.h"
#include "Services/UITextHud/UIVideoRenderer.h"

using Vorek::Platform::Engine::Color;
using Vorek::Platform::Video::VideoPlayer;
using Vorek::Services::UITextHud::UIVideoRenderer;

PortalTransitionVideoBehaviour::~PortalTransitionVideoBehaviour()
{
    // The player's handlers and the fade's callback capture this, so both are cut off before the
    // object goes. The fade is found by the renderer it was started on.
    Unsubscribe();
    if (fading_ && Vorek::Platform::Tween::TweenManager::HasCurrent())
        Vorek::Platform::Tween::TweenManager::Current().Kill(fadingRenderer_);
}

UIVideoRenderer* PortalTransitionVideoBehaviour::VideoRenderer() const
{
    if (contexts == nullptr) return nullptr;
    auto* animator = Vorek::Services::UITextHud::FindSceneAnimator(*contexts);
    return animator != nullptr ? animator->VideoRenderer : nullptr;
}

void PortalTransitionVideoBehaviour::Subscribe()
{
    // Adding again without this would overwrite the old tokens, and their handlers could no longer
    // be removed.
    Unsubscribe();
    if (player == nullptr) return;
    startToken_ = player->started.Add([this](VideoPlayer&) { OnPlayStarted(); });
    colorToken_ = player->started.Add([this](VideoPlayer&) { ChangeColor(); });
    endToken_ = player->loopPointReached.Add([this](VideoPlayer&) { OnEndVideo(); });
    errorToken_ = player->errorReceived.Add([this](VideoPlayer&, const std::string& message) { OnError(message); });
}

void PortalTransitionVideoBehaviour::Unsubscribe()
{
    if (player == nullptr) return;
    // Token 0 means not subscribed. Both of these handlers hang on the started event.
    for (int token : {startToken_, colorToken_})
        if (token != 0) player->started.Remove(token);
    if (endToken_ != 0) player->loopPointReached.Remove(endToken_);
    if (errorToken_ != 0) player->errorReceived.Remove(errorToken_);
    startToken_ = colorToken_ = endToken_ = errorToken_ = 0;
}

void PortalTransitionVideoBehaviour::InitPoolObj()
{
    VideoBehaviour::InitPoolObj();
    inUse_ = true;
    Subscribe();
    if (contexts == nullptr) return;
    block_.Take(*contexts);
    if (UIVideoRenderer* const renderer = VideoRenderer()) {
        if (renderer->hasSceneObject()) renderer->sceneObject().SetActive(true);
        if (renderer->image != nullptr) renderer->image->color = StartColor;
    }
    Vorek::Platform::Engine::Debug::Log(PlayText);
    if (player == nullptr) return;
    // Set before Play, so that an end or error raised inside Play is not dropped by OnEndVideo.
    playing_ = true;
    player->Play();
    player->targetCamera = Vorek::Views::Video::MainCamera(*contexts);
}

void PortalTransitionVideoBehaviour::UninitPoolObj()
{
    inUse_ = false;
    VideoBehaviour::UninitPoolObj();
    Unsubscribe();
    // Still playing means the clip was cut short; OnEndVideo has already cleared the flag for a
    // finished one.
    if (playing_ && player != nullptr) player->Stop();
    playing_ = false;
    // The entity goes in the frames after the end: a running fade keeps the block.
    if (!fading_) block_.Release();
}

void PortalTransitionVideoBehaviour::OnPlayStarted()
{
    if (contexts == nullptr) return;
    ::GameEntity* const camera = contexts->game->mainCameraEntity();
    if (camera != nullptr && camera->hasCameraOrthographicSize() && camera->hasCameraZoomLimit())
        camera->ReplaceCameraOrthographicSize(camera->cameraZoomLimit().Maximum);
}

void PortalTransitionVideoBehaviour::ChangeColor()
{
    if (UIVideoRenderer* const renderer = VideoRenderer())
        if (renderer->image != nullptr) renderer->image->color = Color::white();
}

void PortalTransitionVideoBehaviour::OnEndVideo()
{
    // An error followed by a loop point ends the video once: the first call clears the flag and
    // the second returns here.
    if (!playing_) return;
    playing_ = false;
    UIVideoRenderer* const renderer = VideoRenderer();
    if (renderer != nullptr && renderer->hasSceneObject()) renderer->sceneObject().SetActive(true);
    Vorek::ComponentListeners::IViewController* const view = View();
    ::GameEntity* const entity = view != nullptr ? view->Entity() : nullptr;
    // Sent before the fade starts, so the story does not wait for the image to disappear.
    if (contexts != nullptr && entity != nullptr) Vorek::Views::Video::SendVideoCompleteAndDestroy(*contexts, *entity, this);
    // With nothing to fade there will be no callback, so the image is hidden and the block
    // released here.
    if (renderer == nullptr || renderer->image == nullptr || !Vorek::Platform::Tween::TweenManager::HasCurrent()) {
        if (renderer != nullptr && renderer->hasSceneObject()) renderer->sceneObject().SetActive(false);
        block_.Release();
        return;
    }
    fading_ = true;
    fadingRenderer_ = renderer;
    renderer->FadeOut(FadeOutTime, [this, renderer] {
        fading_ = false;
        if (renderer->hasSceneObject()) renderer->sceneObject().SetActive(false);
        block_.Release();
    });
}

void PortalTransitionVideoBehaviour::OnError(const std::string& message)
{
    Vorek::Platform::Engine::Debug::LogError(Vorek::Views::Video::VideoErrorText(
        "PortalTransitionVideoBehaviour", player != nullptr ? player->clipName() : std::string(), message));
    // A failed clip ends like a finished one, so the story still goes on.
    OnEndVideo();
}
