#pragma once

// The settings menu: a full-screen UI view of the unique settings entity, opened and
// closed by the eyes in a corner of the screen. Open, it shows the tabs (language,
// bug report and, once the story unlocked it, about), the page of the stored tab and
// the banner switch over a fog backdrop that dissolves in and out (0.8 s, the view
// as tween id). The entity is flagged MenuOpened while the menu is open, and its
// SettingsMenu.State keeps the last tab chosen. Every graphic below the view reports
// touches as a touch on the menu, and the canvas is drawn at the entity's
// OrderInLayer.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Ecs/Event.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <vector>

class Contexts;
class GameEntity;
class ILocalization;
class IEngineCamera;

namespace Vorek::Platform::Engine {
class SceneObject;
}
namespace Vorek::Platform::UI {
class Canvas;
class Image;
}

namespace Vorek::Views {
class UIInputHandler;
class UIDisolveFogAnimationControl;
}

namespace Vorek::Views::Settings {

class AdsControlView;
class SettingsOpenCloseButton;
class SettingsPages;
class SettingsTab;

class SettingsView : public ComponentListeners::EntityViewPoolObj,
                     public ::IUpdateViewEventListener,
                     public ::IOrderInLayerListener,
                     public ::InputSystem::IInputEventObject,
                     public Services::UITextHud::IInputUIElement,
                     public IContextsInjectable {
public:
    static constexpr float kFogTime = 0.8f;

    std::vector<UIInputHandler*> inputHandlers;
    Platform::UI::Canvas* canvas = nullptr;
    SettingsOpenCloseButton* vorekButton = nullptr;
    Platform::Engine::SceneObject* settingsRoot = nullptr;
    SettingsTab* tabs = nullptr;
    SettingsPages* pages = nullptr;
    Platform::UI::Image* backgroundImage = nullptr;
    UIDisolveFogAnimationControl* disolveFogAnimationControl = nullptr;
    AdsControlView* adsControlView = nullptr;
    std::shared_ptr<::IEngineCamera> camera;
    std::shared_ptr<::ILocalization> localization;
    ::Contexts* contexts = nullptr;
    bool isOpened = false;
    // Scene data; 0 when nothing configures it.
    int depth = 0;

    SettingsView();

    void Inject(::Contexts& contexts) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    int Depth() const override { return depth; }

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;
    // Sets the menu up: texts, input handlers, the eyes, the tabs and pages, closed.
    void OnViewLoadedAndInitialized() override;
    void UninitPoolObj() override;

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    // Applies the about rule and updates the banner switch.
    void OnUpdateViewEvent(::GameEntity& entity) override;

    // A press on the eyes: opens a closed menu, closes an open one.
    void ChangeSettingsState();
    // A tab chosen: its page is shown and the state stored in SettingsMenu.
    void OnTabChanged(::SettingsState state);
    // Tabs, pages and the banner switch in the language of the settings.
    void UpdateLocalization();

    // The authoring step the template recipe ends with: one UIInputHandler for every
    // graphic below the view (the view's own object excluded), added where missing.
    void OnValidate();

private:
    ::GameEntity* Entity() const;
    void ApplyAboutRule();
    void Open();
    void Close();

    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ComponentListeners::TrackedEntity<::GameEntity> entity_;
    Platform::Ecs::Event<>::Token languageToken_ = 0;
    Platform::Ecs::Event<::SettingsState>::Token tabToken_ = 0;
    bool subscribed_ = false;
};

} // namespace Vorek::Views::Settings
