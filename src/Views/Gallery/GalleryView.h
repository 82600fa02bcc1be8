#pragma once

// The gallery: a button that opens and closes a full-screen viewer of the game's art.
// The pages are pooled; only the current picture and its two neighbours are shown,
// each loaded asynchronously from the resources and black until it has loaded.
//
// A page object reused for another picture before its load completed does not take
// the late picture: a completion applies only while the object still shows the
// picture that asked for it; otherwise the sprite is let go again at once.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Pool/PoolObjBase.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <string>
#include <vector>

class IPoolManager;
class IEngineCamera;

namespace Vorek::Configs {
class GalleryConfig;
}
namespace Vorek::Platform::Render {
class Sprite;
}
namespace Vorek::Platform::UI {
class AspectRatioFitter;
class Button;
class Canvas;
class Image;
class PagingScrollView;
class RectTransform;
class ScrollRect;
} // namespace Vorek::Platform::UI
namespace Vorek::Views {
class UIInputHandler;
}

namespace Vorek::Views::Gallery {

// One page: a picture fitted into the page.
class GalleryObject final : public ::PoolObjBase {
public:
    Platform::UI::Image* image = nullptr;
    Platform::UI::AspectRatioFitter* aspectRationFitter = nullptr;
    // The path loaded or being loaded; "" when none.
    std::string imagePath;
    std::vector<UIInputHandler*> inputHandlers;

    Platform::UI::RectTransform* RectTransform() const;

    // Binds the page's input handlers to the view; the scroll is not used.
    void Init(Platform::UI::ScrollRect* parentScrollRect, ::InputSystem::IInputEventObject* inputObj,
              Services::UITextHud::IInputUIElement* uiElement);
    // Nothing for the path already there or on its way; otherwise black until the
    // sprite has loaded, then white, at the picture's size and fitted into the page.
    void SetImage(const std::string& path, Platform::Engine::Vector2 size);
    // Takes the sprite off and lets go of it.
    void UnloadImage();

    // Whether a load is on its way.
    bool loading() const { return loading_; }

private:
    void Loaded(const std::shared_ptr<Platform::Render::Sprite>& sprite, Platform::Engine::Vector2 size);

    std::shared_ptr<Platform::Render::Sprite> sprite_;
    // Counts the pictures the object was asked to show; a completion for an earlier
    // one is late.
    unsigned shown_ = 0;
    bool loading_ = false;
};

class GalleryView final : public ComponentListeners::EntityViewPoolObj,
                          public ComponentListeners::IEventListener,
                          public ::IGalleryStateListener,
                          public ::IOrderInLayerListener,
                          public ::InputSystem::IInputEventObject,
                          public Services::UITextHud::IInputUIElement,
                          public IContextsInjectable {
public:
    Platform::UI::Canvas* mainCanvas = nullptr;
    Platform::UI::Button* galleryButton = nullptr;
    Platform::UI::RectTransform* galleryRoot = nullptr;
    Platform::UI::Image* targetImage = nullptr;
    std::vector<UIInputHandler*> inputHandlers;
    std::shared_ptr<::IPoolManager> poolManager;
    ::Contexts* contexts = nullptr;
    std::shared_ptr<::IEngineCamera> mainCamera;
    std::shared_ptr<Configs::GalleryConfig> galleryConfig;
    Platform::UI::PagingScrollView* scrollSnap = nullptr;
    Platform::UI::ScrollRect* horizontalScroll = nullptr;
    int currentPage = -1;
    std::vector<GalleryObject*> viewedObjects;
    Platform::Engine::Transform* contentPanel = nullptr;

    void Inject(::Contexts& contexts) override;

    void InitPoolObj() override;
    void UninitPoolObj() override;
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;

    void OnGalleryState(::GameEntity& entity, bool isOpened) override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    int Depth() const override;

    // The button's action.
    void Toggle();

private:
    void OnPageChange(int page);
    void SizeContent();
    void ShowPage(int page);
    void LoadObject(int index, int count);
    int ItemCount() const;

    ComponentListeners::TrackedEntity<::GameEntity> listened_;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_ =
        std::make_shared<::InputSystem::InputEventObjectData>();
    int pageChangeToken_ = -1;
};

} // namespace Vorek::Views::Gallery
