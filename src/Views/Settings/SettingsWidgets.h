#pragma once

// The parts of the settings menu: its two-look buttons, the tabs, the pages and the
// banner switch with its two confirmation windows.

#include "Components/FieldTypes.h"
#include "Platform/Ecs/Event.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Localization/Language.h"

#include <functional>
#include <memory>
#include <string>

class Contexts;
class ILocalization;

namespace Vorek::Platform::Render {
class TextMesh;
}
namespace Vorek::Platform::UI {
class Button;
class Image;
class ScrollRect;
}

namespace Vorek::Views::Settings {

class SettingsView;

// A button with two looks: active (image opaque and answering touches) and inactive
// (image at alpha 0.5 and not answering touches); the button itself stays clickable.
class StateButton : public Platform::Engine::ScenePart {
public:
    Platform::UI::Button* button = nullptr;
    Platform::Render::TextMesh* text = nullptr;
    Platform::UI::Image* buttonImage = nullptr;

    void BindAction(std::function<void()> action);
    void UnbindAction();
    // Only the image's alpha changes.
    void SetActive(bool active);
    bool looksActive() const;
    void SetText(const std::string& value);
};

class SettingsTab : public Platform::Engine::ScenePart {
public:
    StateButton* languageButton = nullptr;
    StateButton* bugReportButton = nullptr;
    StateButton* aboutUsButton = nullptr;
    Platform::Ecs::Event<::SettingsState> OnTabSelected;

    // Each button reports its state through OnTabSelected, then selects it.
    void Init();
    // A button looks active exactly when the state is its own.
    void SetState(::SettingsState state);
    void ActivateAboutUs(bool active);
    void UpdateLocalization(const ::ILocalization& localization);
};

class SettingsLanguagePage : public Platform::Engine::ScenePart {
public:
    Platform::Render::TextMesh* titleText = nullptr;
    StateButton* russian = nullptr;
    StateButton* english = nullptr;
    Platform::Ecs::Event<> OnChangeLanguageAction;

    void Init(const ::ILocalization& localization);
    void OnChangeLanguage(::Vorek::Language language);
    void UpdateLocalization(const ::ILocalization& localization);

private:
    void UpdateLooks();
};

// The bug report page; its content comes later, so for now the tab shows an empty page.
class SettingsBugReportPage : public Platform::Engine::ScenePart {
public:
    void Init(::Contexts& contexts, SettingsView& view);
    // Shows the page when `open`, hides it otherwise.
    void OpenAndInit(bool open);
    void UpdateLocalization(const ::ILocalization&) {}
};

class SettingsAboutUsPage : public Platform::Engine::ScenePart {
public:
    Platform::Render::TextMesh* text = nullptr;
    Platform::UI::ScrollRect* scrollRect = nullptr;

    // Scrolls to the top.
    void Init();
    // The text of "about_us_titles" with its escape sequences resolved (as it stands
    // when it holds a broken one).
    void UpdateLocalization(const ::ILocalization& localization);
};

class SettingsPages : public Platform::Engine::ScenePart {
public:
    SettingsLanguagePage* language = nullptr;
    SettingsBugReportPage* bugReportPage = nullptr;
    SettingsAboutUsPage* aboutUsPage = nullptr;
    Platform::Ecs::Event<> OnChangeLanguage;

    void Init(::Contexts& contexts, const ::ILocalization& localization, SettingsView& view);
    void SetPage(::SettingsState state);
    void UpdateLocalization(const ::ILocalization& localization);
};

class AdsEnableWindow : public Platform::Engine::ScenePart {
public:
    Platform::Render::TextMesh* message = nullptr;
    Platform::Render::TextMesh* yesButtonText = nullptr;
    Platform::UI::Button* yesButton = nullptr;

    void OpenWindow(std::function<void()> yesAction);
    void UpdateLocalization(const ::ILocalization& localization);
};

} // namespace Vorek::Views::Settings

class AdsDisableWindow : public ::Vorek::Platform::Engine::ScenePart {
public:
    ::Vorek::Platform::Render::TextMesh* message = nullptr;
    ::Vorek::Platform::Render::TextMesh* yesButtonText = nullptr;
    ::Vorek::Platform::UI::Button* yesButton = nullptr;
    ::Vorek::Platform::Render::TextMesh* noButtonText = nullptr;
    ::Vorek::Platform::UI::Button* noButton = nullptr;

    void OpenWindow(std::function<void()> noAction, std::function<void()> yesAction);
    void UpdateLocalization(const ::ILocalization& localization);
};

namespace Vorek::Views::Settings {

// The banner switch: shown only while the banner feature is available; it has the
// active look while the banner is off. A press asks for confirmation in one of the
// two windows; a yes flips the player's choice, replaces AdsControl so the banner
// systems react and sends AdButtonEvent.
class AdsControlView : public Platform::Engine::ScenePart {
public:
    StateButton* switchButton = nullptr;
    Platform::Render::TextMesh* buttonText = nullptr;
    ::AdsDisableWindow* disableWindow = nullptr;
    AdsEnableWindow* enableWindow = nullptr;
    ::Contexts* contexts = nullptr;
    std::shared_ptr<::ILocalization> localization;

    void Init(::Contexts& contexts, std::shared_ptr<::ILocalization> localization);
    void UpdateWindow();
    void UpdateLocalization();
    void HideWindows();

private:
    void OnSwitch();
    void Flip(bool disabled);
    bool HasBanner() const;
};

} // namespace Vorek::Views::Settings
