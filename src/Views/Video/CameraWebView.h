#pragma once

// The live camera background. Taken from the pool it waits, once a frame, for the
// user's camera permission (asking for it once when it is not granted yet) and then
// starts the feed: the raw image shows a camera texture of (screen height, screen
// width) in a canvas placed in front of the scene camera, its parent sized the same,
// and the fitter keeps the texture's ratio, enveloping the parent. Only the sizes are
// logged. Its canvas takes the entity's OrderInLayer. Sent back to the pool it stops
// waiting, stops the texture and hides the image.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/Routines.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <optional>

class IEngineCamera;

namespace Vorek::Platform::DeviceCamera {
class WebCamTexture;
}
namespace Vorek::Platform::UI {
class AspectRatioFitter;
class Canvas;
class RawImage;
class RectTransform;
} // namespace Vorek::Platform::UI

class CameraWebView final : public ::Vorek::ComponentListeners::EntityViewPoolObj,
                            public ::Vorek::ComponentListeners::IEventListener,
                            public ::IOrderInLayerListener,
                            public ::Vorek::Views::IContextsInjectable {
public:
    static constexpr const char* TemplatePath = "CameraWebView";

    ::Vorek::Platform::UI::Canvas* rootCanvas = nullptr;
    std::shared_ptr<::Vorek::Platform::DeviceCamera::WebCamTexture> cameraTexture;
    ::Vorek::Platform::UI::RectTransform* parentImage = nullptr;
    ::Vorek::Platform::UI::RawImage* RawImage = nullptr;
    ::Vorek::Platform::UI::AspectRatioFitter* fitter = nullptr;
    std::shared_ptr<::IEngineCamera> engineCamera;

    void Inject(::Contexts& contexts) override;

    void InitPoolObj() override;
    void UninitPoolObj() override;
    // Steps the permission wait.
    void Update() override;

    void RegisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    bool isWaitingForPermission() const { return tryPlayCoroutine.has_value(); }

private:
    void StepRoutine(float deltaTime);
    ::Vorek::Platform::Engine::Routine TryPlay();
    void StartFeed();
    void StopWaiting();

    std::optional<::Vorek::Platform::Engine::Routine> tryPlayCoroutine;
    ::Vorek::ComponentListeners::TrackedEntity<::GameEntity> listened_;
    bool stepping_ = false;
    bool stopped_ = false;
};
