#pragma once

// The parts of the settings menu: its two-look buttons, the tabs, the pages and the
// banner switch with its two confirmation windows.

#include "Components/FieldTypes.h"
#include "Platform/Ecs/Event.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Localization/Language.h"
#include "Test/DebugConsole/DebugError.h"
#include "Views/Grades/IBotRequestsInjectable.h"

#include <functional>
#include <memory>
#include <string>

class Contexts;
class ILocalization;

namespace Vorek::Platform::Engine {
enum class LogLevel;
}
namespace Vorek::Platform::Render {
class TextMesh;
}
namespace Vorek::Platform::UI {
class Button;
class Image;
class InputField;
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

} // namespace Vorek::Views::Settings

namespace Test::DebugConsole {

// The bug report tab: from Init on it records every error the engine logs (once per
// message and script position); its send button uploads the game state and an HTML page
// of the recorded errors to the bug-report chat. The delivered form shows only once both
// uploads arrived; while they run the send button is inactive, and a failure (or bot
// requests being off) brings the send form back with its texts and logs an error. With
// nothing to send (no valid address, no comment, no error) the send form stays.
class SettingsBugReportPage : public Vorek::Platform::Engine::ScenePart,
                              public Vorek::Views::Grades::IBotRequestsInjectable {
public:
    Vorek::Platform::Render::TextMesh* titleText = nullptr;
    Vorek::Platform::Render::TextMesh* emailPlaceholder = nullptr;
    Vorek::Platform::Render::TextMesh* commentPlaceholderText = nullptr;
    Vorek::Platform::Render::TextMesh* sendButtonText = nullptr;
    Vorek::Platform::UI::InputField* email = nullptr;
    Vorek::Platform::UI::InputField* comment = nullptr;
    Vorek::Views::Settings::StateButton* sendComment = nullptr;
    Vorek::Platform::Render::TextMesh* reportDeliveredTitle = nullptr;
    Vorek::Platform::Render::TextMesh* reportDeliveredButtonTitle = nullptr;
    Vorek::Views::Settings::StateButton* reportDeliveredButton = nullptr;
    Vorek::Platform::Engine::SceneObject* sendMessageForm = nullptr;
    Vorek::Platform::Engine::SceneObject* reportDeliveredForm = nullptr;
    Vorek::Views::Settings::SettingsView* settingsView = nullptr;
    std::shared_ptr<Vorek::Views::Grades::BotRequests> bot;

    ~SettingsBugReportPage() override;
    void InjectBot(std::shared_ptr<Vorek::Views::Grades::BotRequests> injected) override { bot = std::move(injected); }

    // Starts a fresh error table, listens to the log (once), binds the two buttons, hides.
    void Init(::Contexts& contexts, Vorek::Views::Settings::SettingsView& view);
    // Shows the page with its send form when `show`, hides it otherwise.
    void OpenAndInit(bool show);
    void IsReportDeliveredFormActive(bool on);
    void UpdateLocalization(const ::ILocalization& localization);

    void OnError(Vorek::Platform::Engine::LogLevel level, std::string_view message, std::string_view stackTrace);
    void SendComment();
    void CloseReport();

    const DebugErrorTable& errors() const { return errors_; }
    // Whether an upload of the last report is still on its way.
    bool sending() const { return pending_ != nullptr; }

    // Valid when not blank and the mail-address parser accepts it.
    static bool IsValidEmail(const std::string& text);

private:
    struct Pending {
        int waiting = 2;
        bool failed = false;
    };
    void Unsubscribe();
    void OnUploaded(bool delivered);

    ::Contexts* contexts_ = nullptr;
    DebugErrorTable errors_;
    int subscription_ = -1;
    std::shared_ptr<Pending> pending_;
};

} // namespace Test::DebugConsole

namespace Vorek::Views::Settings {

using ::Test::DebugConsole::SettingsBugReportPage;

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
