/*
 * Waits for the camera permission in a coroutine and then starts the feed. InitPoolObj creates the
 * routine and makes its first step, Update makes one step per call until it is done, and
 * StopWaiting drops it. The injected camera is read when the feed starts, which can be during
 * InitPoolObj, so Inject has to come before that for the canvas to get a camera.
 */
#include "Views/Video/CameraWebView.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/DeviceCamera/DeviceCamera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/AspectRatioFitter.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Services/Camera/IEngineCamera.h"

#include <stdexcept>
#include <string>

using Vorek::Platform::DeviceCamera::CameraPermission;
using Vorek::Platform::DeviceCamera::WebCamTexture;
using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::Screen;

void CameraWebView::Inject(::Contexts& contexts)
{
    // Without a main camera in the services the member keeps its earlier value, null at first.
    if (contexts.services->hasEngineMainCamera()) engineCamera = contexts.services->engineMainCamera().Value;
}

void CameraWebView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    // Drops a wait left from an earlier use before a new routine takes its place.
    StopWaiting();
    tryPlayCoroutine.emplace(TryPlay());
    // A started routine runs up to its first wait at once.
    StepRoutine(0.0f);
}

void CameraWebView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    StopWaiting();
    // The texture is null when the feed has not started yet, for instance when the permission
    // never came.
    if (cameraTexture) cameraTexture->Stop();
    if (RawImage != nullptr && RawImage->hasSceneObject()) RawImage->sceneObject().SetActive(false);
}

void CameraWebView::StopWaiting()
{
    // A coroutine must not be destroyed while it is running. A call from inside a step only sets
    // the flag, and StepRoutine drops the routine once the step has returned.
    if (stepping_)
        stopped_ = true;
    else
        tryPlayCoroutine.reset();
}

void CameraWebView::Update() { StepRoutine(Engine::HasCurrent() ? Engine::Current().time().deltaTime() : 0.0f); }

void CameraWebView::StepRoutine(float deltaTime)
{
    if (!tryPlayCoroutine) return;
    stepping_ = true;
    stopped_ = false;
    try {
        tryPlayCoroutine->Step(deltaTime);
    } catch (...) {
        // Without this reset a later StopWaiting would believe a step is still running and only
        // set its flag. The failed routine is dropped, so the next Update does not step it again.
        stepping_ = false;
        tryPlayCoroutine.reset();
        throw;
    }
    stepping_ = false;
    // Covers both endings: a stop asked for during the step, and a routine that ran to its end.
    if (stopped_ || tryPlayCoroutine->done()) tryPlayCoroutine.reset();
    stopped_ = false;
}

Vorek::Platform::Engine::Routine CameraWebView::TryPlay()
{
    // With the permission already granted there is no wait, so the feed starts within the first
    // step, inside InitPoolObj.
    if (!CameraPermission::HasUserAuthorizedPermission()) {
        CameraPermission::RequestUserPermission();
        while (!CameraPermission::HasUserAuthorizedPermission()) co_await Vorek::Platform::Engine::NextFrame{};
    }
    StartFeed();
}

void CameraWebView::StartFeed()
{
    // Width and height are swapped on purpose: a 1080x1920 screen asks for a 1920x1080 texture,
    // and the parent below gets the same swapped size.
    const int width = Screen::height();
    const int height = Screen::width();
    if (RawImage != nullptr && RawImage->hasSceneObject()) RawImage->sceneObject().SetActive(true);
    if (rootCanvas != nullptr) {
        rootCanvas->renderMode = Vorek::Platform::UI::RenderMode::ScreenSpaceCamera;
        // The canvas holds a plain pointer to the camera, while the engineCamera member shares
        // ownership of the object that provides it.
        rootCanvas->worldCamera = engineCamera ? &engineCamera->Camera() : nullptr;
    }
    cameraTexture = std::make_shared<WebCamTexture>(width, height);
    if (RawImage != nullptr) {
        RawImage->texture = cameraTexture;
        cameraTexture->Play();
        // The size is read from the texture after Play, not taken from the request, as a device
        // may deliver another size than the one asked for.
        RawImage->nativeSize = {static_cast<float>(cameraTexture->width()), static_cast<float>(cameraTexture->height())};
        RawImage->SetNativeSize();
    } else {
        // Without an image the feed still plays, and the sizes below are read from it.
        cameraTexture->Play();
    }
    const Vorek::Platform::Engine::Vector2 parentSize{static_cast<float>(width), static_cast<float>(height)};
    if (parentImage != nullptr) {
        parentImage->sizeDelta(parentSize);
        parentImage->transform().localPosition({0.0f, 0.0f, 0.0f});
    }
    if (fitter != nullptr) {
        fitter->aspectMode = Vorek::Platform::UI::AspectRatioFitter::AspectMode::EnvelopeParent;
        // The ratio is the texture's own. A 640x480 texture gives about 1.33, and covering a
        // 1920x1080 parent at that ratio takes 1920x1440, so the picture overhangs in height.
        fitter->aspectRatio = static_cast<float>(cameraTexture->width()) / static_cast<float>(cameraTexture->height());
        fitter->Fit(parentSize);
    }
    Vorek::Platform::Engine::Debug::Log("CameraWebView: camera texture " + std::to_string(cameraTexture->width()) + "x" +
                                        std::to_string(cameraTexture->height()) + ", screen " +
                                        std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
}

void CameraWebView::RegisterListeners(Vorek::Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("CameraWebView: the view listens to a game entity only.");
    game->AddOrderInLayerListener(this);
    listened_.Set(*game);
}

void CameraWebView::UnregisterListeners(Vorek::Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Forgotten first, so a repeated call finds no entity and does nothing.
    listened_.Reset();
    if (entity != nullptr && entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void CameraWebView::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    // Applies an order that was set before the view subscribed; later changes arrive through
    // OnOrderInLayer.
    if (entity != nullptr && entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
}

void CameraWebView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (rootCanvas != nullptr) rootCanvas->sortingOrder = value;
}
