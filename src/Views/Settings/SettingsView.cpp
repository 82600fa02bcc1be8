/*
 * Runs the settings menu in answer to entity events, presses on the eyes and tab choices. Inject
 * fetches the services, binding attaches the view to its entity, and initialisation wires the
 * widgets and leaves the menu closed; from then on ChangeSettingsState alternates between Open and
 * Close. Injection has to come before initialisation, because the pages are set up only when
 * contexts and localization are present. The entity's settings component carries the state that
 * outlasts a closing: OnTabChanged stores the tab there and Open reads it back.
 */
#include "Views/Settings/SettingsView.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Localization/ILocalization.h"
#include "Services/ServicesContext.h"
#include "Views/Overlays/UIDisolveFogAnimationControl.h"
#include "Views/Settings/SettingsButtonEyes.h"
#include "Views/Settings/SettingsWidgets.h"
#include "Views/UIInputHandler.h"

#include <algorithm>

namespace Vorek::Views::Settings {

SettingsView::SettingsView() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

void SettingsView::Inject(::Contexts& injected)
{
    contexts = &injected;
    ServicesContext& services = *injected.services;
    // A service that is not registered leaves its pointer null, and the later steps that need it
    // are skipped.
    if (services.hasLocalization()) localization = services.localization().Value;
    if (services.hasEngineMainCamera()) camera = services.engineMainCamera().Value;
}

::GameEntity* SettingsView::Entity() const { return entity_.Get(); }

ComponentListeners::IViewController* SettingsView::GetViewController() const
{
    return const_cast<SettingsView*>(this)->View();
}

void SettingsView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    // With null only the base class is told; the entity tracked so far stays as it is.
    if (entity == nullptr) return;
    entity_.Set(*entity);
    entity->AddUpdateViewEventListener(this);
    entity->AddOrderInLayerListener(this);
    // The listeners have only just been added, so the values the entity already holds are applied
    // by hand here.
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
    OnUpdateViewEvent(*entity);
}

void SettingsView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = entity_.Get();
    // The pointer is taken out before the reset because the listeners still have to be removed
    // from that entity.
    entity_.Reset();
    if (entity == nullptr) return;
    if (entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void SettingsView::UninitPoolObj()
{
    // The fog animation is started with this view as its id, so this ends one still running, whose
    // completion would touch the backdrop.
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
    // A menu put away while open must not leave its entity flagged as opened. After Close isOpened
    // is already false and the flag is left alone.
    if (isOpened && Entity() != nullptr) Entity()->isMenuOpened(false);
    isOpened = false;
    EntityViewPoolObj::UninitPoolObj();
}

void SettingsView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (canvas != nullptr) canvas->sortingOrder = value;
}

void SettingsView::OnUpdateViewEvent(::GameEntity&)
{
    ApplyAboutRule();
    if (adsControlView != nullptr) adsControlView->UpdateWindow();
}

// HasAboutUs alone decides about the tab, while the pulse also needs the page to be unseen. With
// HasAboutUs true and UserSawAboutUs false the outline pulses; once Open has set the second flag,
// further update events keep it still.
void SettingsView::ApplyAboutRule()
{
    ::GameEntity* const entity = Entity();
    if (entity == nullptr || !entity->hasSettingsMenu()) return;
    const ::SettingsMenuComponent& menu = entity->settingsMenu();
    if (tabs != nullptr) tabs->ActivateAboutUs(menu.HasAboutUs);
    if (vorekButton != nullptr) vorekButton->ActiveAnimation(menu.HasAboutUs && !menu.UserSawAboutUs);
}

void SettingsView::UpdateLocalization()
{
    if (localization == nullptr) return;
    if (tabs != nullptr) tabs->UpdateLocalization(*localization);
    if (pages != nullptr) pages->UpdateLocalization(*localization);
    if (adsControlView != nullptr) adsControlView->UpdateLocalization();
}

void SettingsView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    UpdateLocalization();
    for (UIInputHandler* handler : inputHandlers)
        if (handler != nullptr) handler->Init(this, this);
    // subscribed_ keeps a repeated initialisation from adding the handlers again, which would run
    // them twice for one event.
    if (pages != nullptr && !subscribed_) {
        languageToken_ = pages->OnChangeLanguage.Add([this] { UpdateLocalization(); });
    }
    if (vorekButton != nullptr) {
        if (camera != nullptr) vorekButton->camera = &camera->Camera();
        vorekButton->Init();
    }
    if (canvas != nullptr && camera != nullptr) canvas->worldCamera = &camera->Camera();
    isOpened = false;
    if (tabs != nullptr) tabs->Init();
    // Init takes both by reference, hence the null checks on contexts and localization.
    if (pages != nullptr && contexts != nullptr && localization != nullptr) pages->Init(*contexts, *localization, *this);
    if (tabs != nullptr && !subscribed_) {
        tabToken_ = tabs->OnTabSelected.Add([this](::SettingsState state) { OnTabChanged(state); });
    }
    subscribed_ = true;
    if (vorekButton != nullptr && vorekButton->button != nullptr) {
        // The click handler is renewed on each initialisation instead of being guarded by
        // subscribed_. Two handlers on one press would open the menu and close it again.
        vorekButton->button->RemoveAllOnClick();
        vorekButton->button->AddOnClick([this] { ChangeSettingsState(); });
    }
    if (settingsRoot != nullptr) settingsRoot->SetActive(false);
    if (backgroundImage != nullptr && backgroundImage->hasSceneObject()) backgroundImage->sceneObject().SetActive(false);
    if (adsControlView != nullptr && contexts != nullptr) adsControlView->Init(*contexts, localization);
    // Has to follow the button's Init, which kills its tweens and clears the outline and so would
    // end a pulse started earlier.
    ApplyAboutRule();
}

void SettingsView::OnTabChanged(::SettingsState state)
{
    if (pages != nullptr) pages->SetPage(state);
    // Open reads this value back, so the menu reopens on the tab chosen last.
    if (::GameEntity* const entity = Entity(); entity != nullptr && entity->hasSettingsMenu())
        entity->settingsMenu().State = state;
}

void SettingsView::ChangeSettingsState()
{
    if (isOpened)
        Close();
    else
        Open();
}

void SettingsView::Open()
{
    ::GameEntity* const entity = Entity();
    UpdateLocalization();
    if (backgroundImage != nullptr) {
        if (backgroundImage->hasSceneObject()) backgroundImage->sceneObject().SetActive(true);
        backgroundImage->raycastTarget = true;
    }
    if (disolveFogAnimationControl != nullptr) disolveFogAnimationControl->StartBackgroundAnimation(kFogTime, true, this);
    if (settingsRoot != nullptr) settingsRoot->SetActive(true);
    const ::SettingsState state =
        entity != nullptr && entity->hasSettingsMenu() ? entity->settingsMenu().State : ::SettingsState::None;
    if (tabs != nullptr) tabs->SetState(state);
    if (pages != nullptr) pages->SetPage(state);
    isOpened = true;
    // Opening the menu counts as having seen the about page, whichever tab comes up, so the pulse
    // stops here.
    if (entity != nullptr && entity->hasSettingsMenu() && entity->settingsMenu().HasAboutUs) {
        entity->settingsMenu().UserSawAboutUs = true;
        if (vorekButton != nullptr) vorekButton->ActiveAnimation(false);
    }
    if (entity != nullptr) entity->isMenuOpened(true);
    if (adsControlView != nullptr) {
        adsControlView->UpdateWindow();
        adsControlView->HideWindows();
    }
}

void SettingsView::Close()
{
    if (::GameEntity* const entity = Entity()) entity->isMenuOpened(false);
    if (disolveFogAnimationControl != nullptr) {
        Platform::Engine::SceneObject* const backdrop =
            backgroundImage != nullptr && backgroundImage->hasSceneObject() ? &backgroundImage->sceneObject() : nullptr;
        // The backdrop stays active while the fog dissolves and is switched off on completion;
        // hiding it now would cut the animation short. Without the fog control it goes at once, in
        // the branch below.
        disolveFogAnimationControl->StartBackgroundAnimation(kFogTime, false, this).OnComplete([backdrop] {
            if (backdrop != nullptr) backdrop->SetActive(false);
        });
    } else if (backgroundImage != nullptr && backgroundImage->hasSceneObject()) {
        backgroundImage->sceneObject().SetActive(false);
    }
    // Cleared right away, so the fading backdrop takes no touches during the 0.8 seconds it is
    // still drawn.
    if (backgroundImage != nullptr) backgroundImage->raycastTarget = false;
    if (settingsRoot != nullptr) settingsRoot->SetActive(false);
    isOpened = false;
}

// Rebuilds the list from nothing and reuses handlers already present, so running it again adds no
// second handler to an object.
void SettingsView::OnValidate()
{
    std::vector<Platform::UI::Graphic*> graphics;
    sceneObject().GetPartsInChildren(graphics, true);
    inputHandlers.clear();
    for (Platform::UI::Graphic* graphic : graphics) {
        Platform::Engine::SceneObject& object = graphic->sceneObject();
        if (&object == &sceneObject()) continue;
        auto* handler = object.GetPart<UIInputHandler>();
        if (handler == nullptr) handler = &object.AddPart<UIInputHandler>();
        // An object with several graphics turns up once for each of them, but its one handler may
        // be listed only once.
        if (std::find(inputHandlers.begin(), inputHandlers.end(), handler) == inputHandlers.end())
            inputHandlers.push_back(handler);
    }
}

} // namespace Vorek::Views::Settings
