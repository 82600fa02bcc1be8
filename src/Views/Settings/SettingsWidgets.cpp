/*
 * Turns presses in the settings menu into changes of language, page and banner choice and into bug
 * reports, and fills the menu's meshes with localized text. A tab press raises OnTabSelected and
 * repaints the tabs, while SettingsPages::SetPage shows the page of the state it is given and
 * hides the others. A language press stores the language first and then raises an event that
 * SettingsPages passes on. The banner switch goes through a confirmation window before AdsControl
 * is replaced. The bug report page collects logged errors from Init on, and its two uploads share
 * one Pending record that decides which form comes next.
 */
#include "Views/Settings/SettingsWidgets.h"

#include "Calculations/CalculationsContext.h"
#include "Calculations/CalculationsEntity.h"
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/MailAddress.h"
#include "Platform/Core/RegexText.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/ScrollRect.h"
#include "Services/Localization/ILocalization.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/ServicesContext.h"
#include "Services/Settings.h"
#include "Tools/DebugTools.h"
#include "Views/Grades/BotRequests.h"
#include "Views/Settings/SettingsView.h"

#include <utility>

namespace Vorek::Views::Settings {

namespace {

// Reads the stored language on every call, so texts fetched after SetLanguage come in the new
// language without any cache to refresh.
std::string Text(const ::ILocalization& localization, const char* key)
{
    return localization.Get(key, ::Vorek::Settings::Language());
}

void SetMeshText(Platform::Render::TextMesh* mesh, std::string value)
{
    if (mesh != nullptr) mesh->text = std::move(value);
}

// Switches the part's whole scene object, children included; a null or unattached part is skipped.
void SetObjectActive(Platform::Engine::ScenePart* part, bool active)
{
    if (part != nullptr && part->hasSceneObject()) part->sceneObject().SetActive(active);
}

// Replaces the old actions instead of adding to them. A confirmation window is bound again at each
// opening: with two yes actions left on the button, one press would flip the banner twice and
// leave it as it was.
void Rebind(Platform::UI::Button* button, std::function<void()> action)
{
    if (button == nullptr) return;
    button->RemoveAllOnClick();
    button->AddOnClick(std::move(action));
}

} // namespace

// Adds to the actions already bound, so code that may run more than once calls UnbindAction first.
void StateButton::BindAction(std::function<void()> action)
{
    if (button != nullptr) button->AddOnClick(std::move(action));
}

void StateButton::UnbindAction()
{
    if (button != nullptr) button->RemoveAllOnClick();
}

// The look is kept in the image's alpha alone, and looksActive reads it back from there; a button
// without an image never looks active.
void StateButton::SetActive(bool active)
{
    if (buttonImage == nullptr) return;
    buttonImage->alpha(active ? 1.0f : 0.5f);
    buttonImage->raycastTarget = active;
}

// Compares with the exact value SetActive(true) writes, so an alpha of 0.99 would already count as
// inactive.
bool StateButton::looksActive() const { return buttonImage != nullptr && buttonImage->alpha() == 1.0f; }

void StateButton::SetText(const std::string& value) { SetMeshText(text, value); }

void SettingsTab::Init()
{
    // The bound action keeps `this` and its own copy of the state, so the tab part must outlive
    // the actions on its buttons. Unbinding first keeps a second Init from reporting each press
    // twice.
    const auto bind = [this](StateButton* button, ::SettingsState state) {
        if (button == nullptr) return;
        button->UnbindAction();
        button->BindAction([this, state] {
            OnTabSelected(state);
            SetState(state);
        });
    };
    bind(languageButton, ::SettingsState::Language);
    bind(bugReportButton, ::SettingsState::BugReport);
    bind(aboutUsButton, ::SettingsState::AboutUs);
}

void SettingsTab::SetState(::SettingsState state)
{
    if (languageButton != nullptr) languageButton->SetActive(state == ::SettingsState::Language);
    if (bugReportButton != nullptr) bugReportButton->SetActive(state == ::SettingsState::BugReport);
    if (aboutUsButton != nullptr) aboutUsButton->SetActive(state == ::SettingsState::AboutUs);
}

void SettingsTab::ActivateAboutUs(bool active) { SetObjectActive(aboutUsButton, active); }

void SettingsTab::UpdateLocalization(const ::ILocalization& localization)
{
    if (languageButton != nullptr) languageButton->SetText(Text(localization, "language_settings_tab"));
    if (aboutUsButton != nullptr) aboutUsButton->SetText(Text(localization, "about_us_settings_tab"));
    if (bugReportButton != nullptr) bugReportButton->SetText(Text(localization, "bug_report_settings_tab"));
}

void SettingsLanguagePage::Init(const ::ILocalization& localization)
{
    if (russian != nullptr) {
        russian->UnbindAction();
        russian->BindAction([this] { OnChangeLanguage(::Vorek::Language::Russian); });
    }
    if (english != nullptr) {
        english->UnbindAction();
        english->BindAction([this] { OnChangeLanguage(::Vorek::Language::English); });
    }
    UpdateLooks();
    UpdateLocalization(localization);
}

// Follows the stored setting, not the button pressed: with Russian stored, the Russian image gets
// alpha 1 and the English one 0.5.
void SettingsLanguagePage::UpdateLooks()
{
    const ::Vorek::Language current = ::Vorek::Settings::Language();
    if (russian != nullptr) russian->SetActive(current == ::Vorek::Language::Russian);
    if (english != nullptr) english->SetActive(current == ::Vorek::Language::English);
}

// The language is stored first because both the looks and the listeners' text lookups read it back
// from Settings; raising the event earlier would bring the old language's texts.
void SettingsLanguagePage::OnChangeLanguage(::Vorek::Language language)
{
    ::Vorek::Settings::SetLanguage(language);
    UpdateLooks();
    OnChangeLanguageAction();
}

void SettingsLanguagePage::UpdateLocalization(const ::ILocalization& localization)
{
    SetMeshText(titleText, Text(localization, "chose_language_settings_title"));
}


void SettingsAboutUsPage::Init()
{
    // The normalized position runs from 0 at the bottom to 1 at the top.
    if (scrollRect != nullptr) scrollRect->verticalNormalizedPosition(1.0f);
}

void SettingsAboutUsPage::UpdateLocalization(const ::ILocalization& localization)
{
    const std::string raw = Text(localization, "about_us_titles");
    // Unescape throws on a malformed sequence. The raw string is kept apart so that a faulty
    // translation still shows as text instead of ending the whole language update.
    try {
        SetMeshText(text, Platform::Core::Regex::Unescape(raw));
    } catch (const std::exception&) {
        SetMeshText(text, raw);
    }
}

void SettingsPages::Init(::Contexts& contexts, const ::ILocalization& localization, SettingsView& view)
{
    if (language != nullptr) {
        language->Init(localization);
        // Drops every listener of the page's event, not just the one added below, so that repeated
        // Init calls forward a change once. Code that wants to hear of language changes subscribes
        // to SettingsPages::OnChangeLanguage instead.
        language->OnChangeLanguageAction.Clear();
        language->OnChangeLanguageAction.Add([this] { OnChangeLanguage(); });
    }
    if (bugReportPage != nullptr) bugReportPage->Init(contexts, view);
    if (aboutUsPage != nullptr) aboutUsPage->Init();
}

void SettingsPages::SetPage(::SettingsState state)
{
    SetObjectActive(language, state == ::SettingsState::Language);
    // Goes through OpenAndInit rather than SetObjectActive because showing this page must also
    // bring back its send form.
    if (bugReportPage != nullptr) bugReportPage->OpenAndInit(state == ::SettingsState::BugReport);
    SetObjectActive(aboutUsPage, state == ::SettingsState::AboutUs);
}

void SettingsPages::UpdateLocalization(const ::ILocalization& localization)
{
    if (language != nullptr) language->UpdateLocalization(localization);
    if (bugReportPage != nullptr) bugReportPage->UpdateLocalization(localization);
    if (aboutUsPage != nullptr) aboutUsPage->UpdateLocalization(localization);
}

void AdsEnableWindow::OpenWindow(std::function<void()> yesAction)
{
    SetObjectActive(this, true);
    Rebind(yesButton, std::move(yesAction));
}

void AdsEnableWindow::UpdateLocalization(const ::ILocalization& localization)
{
    SetMeshText(message, Text(localization, "ads_enable_message"));
    SetMeshText(yesButtonText, Text(localization, "ads_enable_yes_button"));
}

void AdsControlView::Init(::Contexts& injected, std::shared_ptr<::ILocalization> texts)
{
    // Held as a plain pointer, so the contexts must outlive this view; the localization is shared
    // and kept alive here.
    contexts = &injected;
    localization = std::move(texts);
    if (switchButton != nullptr) {
        switchButton->UnbindAction();
        switchButton->BindAction([this] { OnSwitch(); });
    }
    UpdateWindow();
}

// Also false before Init and while there is no AdsControl, which callers then treat like a banner
// that is off.
bool AdsControlView::HasBanner() const
{
    return contexts != nullptr && contexts->calculations->hasAdsControl() && contexts->calculations->adsControl().hasBanner;
}

// Must run after each change of AdsControl, since nothing here watches the component. With
// adsAvailable and hasBanner both true, the view is shown, the switch has alpha 0.5 and its text
// offers to disable.
void AdsControlView::UpdateWindow()
{
    const bool available =
        contexts != nullptr && contexts->calculations->hasAdsControl() && contexts->calculations->adsControl().adsAvailable;
    SetObjectActive(this, available);
    if (switchButton != nullptr) switchButton->SetActive(!HasBanner());
    UpdateLocalization();
}

void AdsControlView::UpdateLocalization()
{
    if (localization == nullptr) return;
    // The text names what a press leads to, hence the "disable" text while the banner is on.
    SetMeshText(buttonText, Text(*localization, HasBanner() ? "ads_main_disable" : "ads_main_enable"));
    if (disableWindow != nullptr) disableWindow->UpdateLocalization(*localization);
    if (enableWindow != nullptr) enableWindow->UpdateLocalization(*localization);
}

void AdsControlView::HideWindows()
{
    SetObjectActive(disableWindow, false);
    SetObjectActive(enableWindow, false);
}

void AdsControlView::OnSwitch()
{
    // The window is chosen by the banner's state at the press; the actions given to it run later,
    // on its own buttons. The first action passed to the disable window is the no.
    if (HasBanner()) {
        if (disableWindow == nullptr) return;
        disableWindow->OpenWindow([this] { SetObjectActive(disableWindow, false); },
                                  [this] {
                                      // The flip comes before UpdateWindow, which reads the
                                      // component again for the switch's look and text.
                                      Flip(true);
                                      SetObjectActive(disableWindow, false);
                                      UpdateWindow();
                                      Extentions::CalculationsExtensions::SendMetricEvent(*contexts->calculations,
                                                                              std::make_shared<Metrics::Events::AdButtonEvent>(true));
                                  });
        return;
    }
    if (enableWindow == nullptr) return;
    enableWindow->OpenWindow([this] {
        Flip(false);
        SetObjectActive(enableWindow, false);
        UpdateWindow();
        Extentions::CalculationsExtensions::SendMetricEvent(*contexts->calculations, std::make_shared<Metrics::Events::AdButtonEvent>(false));
    });
}

// The new value is the negation of the stored hasBanner: true becomes false and the other way
// round. The other fields are carried over unchanged. Without an AdsControl entity nothing
// happens.
void AdsControlView::Flip(bool)
{
    CalculationsEntity* const entity = contexts != nullptr ? contexts->calculations->adsControlEntity() : nullptr;
    if (entity == nullptr) return;
    const ::AdsControlComponent& control = entity->adsControl();
    entity->ReplaceAdsControl(control.adsAvailable, !control.hasBanner, control.bannerTimings, control.adsProvider);
}

} // namespace Vorek::Views::Settings

// This class lives in the global namespace, so the helper Rebind has to be named in full.
void AdsDisableWindow::OpenWindow(std::function<void()> noAction, std::function<void()> yesAction)
{
    if (hasSceneObject()) sceneObject().SetActive(true);
    ::Vorek::Views::Settings::Rebind(noButton, std::move(noAction));
    ::Vorek::Views::Settings::Rebind(yesButton, std::move(yesAction));
}

void AdsDisableWindow::UpdateLocalization(const ::ILocalization& localization)
{
    const auto language = ::Vorek::Settings::Language();
    if (message != nullptr) message->text = localization.Get("ads_disable_message", language);
    if (noButtonText != nullptr) noButtonText->text = localization.Get("ads_disable_no_button", language);
    if (yesButtonText != nullptr) yesButtonText->text = localization.Get("ads_disable_yes_button", language);
}

namespace Test::DebugConsole {

using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Views::Settings::SetMeshText;
using Vorek::Views::Settings::Text;

namespace {

// An empty text counts as blank too, since the search finds nothing: "" and " \t" are blank, " a"
// is not.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

void ShowObject(Vorek::Platform::Engine::SceneObject* object, bool shown)
{
    if (object != nullptr) object->SetActive(shown);
}

// A field that is not set reads as empty text, so SendComment needs no null checks of its own.
std::string FieldText(const Vorek::Platform::UI::InputField* field)
{
    return field != nullptr ? field->text() : std::string();
}

} // namespace

// The log's listener holds `this`, so it has to be removed before the page goes.
SettingsBugReportPage::~SettingsBugReportPage() { Unsubscribe(); }

// An id of -1 means not subscribed, which makes repeated calls harmless. When the engine is
// already gone, just the id is forgotten.
void SettingsBugReportPage::Unsubscribe()
{
    if (subscription_ >= 0 && Engine::HasCurrent()) Engine::Current().log().messageLogged.Remove(subscription_);
    subscription_ = -1;
}

void SettingsBugReportPage::Init(::Contexts& contexts, Vorek::Views::Settings::SettingsView& view)
{
    contexts_ = &contexts;
    settingsView = &view;
    // The page empties the table nowhere else, so a later report carries the errors of earlier
    // ones as well.
    errors_.Clear();
    // Completions of an upload begun before this Init find their record gone and do nothing.
    pending_.reset();
    // Must precede the Add below, or a second Init would leave the old listener in place and its
    // id lost.
    Unsubscribe();
    if (Engine::HasCurrent())
        subscription_ = Engine::Current().log().messageLogged.Add(
            [this](LogLevel level, std::string_view message) { OnError(level, message, {}); });
    if (sendComment != nullptr) {
        sendComment->UnbindAction();
        sendComment->BindAction([this] { SendComment(); });
        // An upload dropped above may have left the button inactive, and its completion will no
        // longer restore it.
        sendComment->SetActive(true);
    }
    if (reportDeliveredButton != nullptr) {
        reportDeliveredButton->UnbindAction();
        reportDeliveredButton->BindAction([this] { CloseReport(); });
    }
    if (hasSceneObject()) sceneObject().SetActive(false);
}

void SettingsBugReportPage::OpenAndInit(bool show)
{
    if (hasSceneObject()) sceneObject().SetActive(show);
    // Each opening starts from the send form, even when the page was left on the delivered one.
    if (show) IsReportDeliveredFormActive(false);
}

void SettingsBugReportPage::IsReportDeliveredFormActive(bool on)
{
    ShowObject(reportDeliveredForm, on);
    ShowObject(sendMessageForm, !on);
}

void SettingsBugReportPage::UpdateLocalization(const ::ILocalization& localization)
{
    SetMeshText(titleText, Text(localization, "bug_report_settings_title"));
    SetMeshText(emailPlaceholder, Text(localization, "bug_report_settings_email"));
    SetMeshText(commentPlaceholderText, Text(localization, "bug_report_settings_comment"));
    SetMeshText(sendButtonText, Text(localization, "bug_report_settings_report_button"));
    SetMeshText(reportDeliveredTitle, Text(localization, "bugReport_settings_report_delivered_title"));
    SetMeshText(reportDeliveredButtonTitle, Text(localization, "bug_report_settings_report_delivered_button_title"));
}

void SettingsBugReportPage::OnError(LogLevel level, std::string_view message, std::string_view stackTrace)
{
    if (level != LogLevel::Error || contexts_ == nullptr) return;
    // The script state is taken as the error arrives, so it describes that moment and not the time
    // of sending.
    errors_.Record(message, stackTrace, Vorek::Tools::DebugTools::GetScriptState(*contexts_->game));
}

bool SettingsBugReportPage::IsValidEmail(const std::string& text)
{
    return !IsBlank(text) && Vorek::Platform::Core::MailAddress::TryParse(text).has_value();
}

void SettingsBugReportPage::SendComment()
{
    if (pending_ != nullptr) return; // the last report is still on its way
    const std::string mail = FieldText(email);
    const std::string text = FieldText(comment);
    // One of the three is enough: a blank form with one recorded error is sent, and so is a
    // comment with a malformed address, which goes out as typed.
    if (!IsValidEmail(mail) && IsBlank(text) && errors_.size() == 0) return;
    if (bot == nullptr || !bot->enabled() || contexts_ == nullptr) {
        IsReportDeliveredFormActive(false);
        Vorek::Platform::Engine::Debug::LogError("No bot requests: the bug report is not sent.");
        return;
    }

    // The same id goes into the captions of both documents, so the two halves of a report can be
    // matched.
    const std::string id = Vorek::Platform::Core::Guid::NewGuid().ToCompactString();
    const std::string title = id + "\n" + mail + "\n" + text;
    const std::string scriptState = Vorek::Tools::DebugTools::GetScriptState(*contexts_->game);

    using Vorek::Services::SaveLoadService::SaveLoadService;
    // Runs before the saves are taken, so GetDebugSaves sees the entities already marked.
    SaveLoadService::MarkViewedEntities(*contexts_);
    std::vector<std::uint8_t> state;
    // Without a save service, or with one of another type, the state stays empty and the document
    // is sent all the same.
    if (contexts_->services->hasSaveLoadService()) {
        if (auto* service = dynamic_cast<SaveLoadService*>(contexts_->services->saveLoadService().Value.get()))
            state = service->GetDebugSaves(*contexts_);
    }

    // Set before either upload starts, so that a completion arriving at once finds it. Its count
    // of 2 matches the two SendDocument calls below.
    pending_ = std::make_shared<Pending>();
    if (sendComment != nullptr) sendComment->SetActive(false);
    // The completions hold the report, not the page: a page that is gone drops it.
    std::weak_ptr<Pending> report = pending_;
    // pending_ is the lasting owner of the record, so a successful lock shows that the page still
    // exists and still waits for this report; `this` is used only after that.
    auto done = [this, report](bool delivered) {
        if (report.lock() != nullptr) OnUploaded(delivered);
    };
    bot->SendDocument(std::string(state.begin(), state.end()), SaveLoadService::DebugSaveDocumentName,
                      std::string(Vorek::Platform::Engine::Application::version())
                          .append(": ")
                          .append(id)
                          .append("\n")
                          .append(mail)
                          .append("\n")
                          .append(scriptState),
                      done);
    bot->SendDocument(errors_.Document(title), "errors.html", title, done);
}

// Runs once per upload. If the first fails and the second arrives, waiting goes 2, 1 and returns,
// then 1, 0 with failed set, and the send form comes back.
void SettingsBugReportPage::OnUploaded(bool delivered)
{
    if (!delivered) pending_->failed = true;
    if (--pending_->waiting > 0) return;
    // Copied out because the reset on the next line destroys the record.
    const bool failed = pending_->failed;
    pending_.reset();
    if (sendComment != nullptr) sendComment->SetActive(true);
    if (failed) {
        IsReportDeliveredFormActive(false);
        Vorek::Platform::Engine::Debug::LogError("The bug report was not delivered.");
        return;
    }
    IsReportDeliveredFormActive(true);
    // The texts are cleared only after a full delivery, so a failed report can be sent again
    // without retyping.
    if (email != nullptr) email->text("");
    if (comment != nullptr) comment->text("");
}

void SettingsBugReportPage::CloseReport()
{
    if (settingsView != nullptr) settingsView->ChangeSettingsState();
    // Written after ChangeSettingsState has run, and just when the game has a settings menu entity
    // to hold it.
    if (contexts_ != nullptr && contexts_->game->hasSettingsMenu())
        contexts_->game->settingsMenuEntity()->settingsMenu().State = ::SettingsState::Language;
}

} // namespace Test::DebugConsole
