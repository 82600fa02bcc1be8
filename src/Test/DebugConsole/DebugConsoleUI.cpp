/*
 * Mirrors the engine log into a text and carries out the console's buttons. Start subscribes to
 * the log and binds the buttons; from then on each message is stored as a coloured line and marks
 * the text dirty, and LateUpdate rebuilds the text from the kept lines. The handlers act directly
 * on the engine, the settings or the game context, and report bad input through the same log, so
 * their errors show up in the console as well. The log handler holds a plain pointer to the
 * console and must be removed before the console goes away.
 */
#include "Test/DebugConsole/DebugConsoleUI.h"

#include "Configs/Notifications/NotificationTime.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "Services/Settings.h"
#include "Test/DebugConsole/DebugConsoleBugReport.h"
#include "Tools/DebugTools.h"

#include <charconv>
#include <optional>

using Vorek::Platform::Engine::Debug;
using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::LogLevel;

namespace {

// The whole text as a number, or nothing (an error naming the input is logged).
template <class T>
std::optional<T> ParseInput(const Vorek::Platform::UI::InputField* input, const char* name)
{
    // A missing field counts as an empty text, which is refused like any other text that is no
    // number.
    const std::string text = input != nullptr ? input->text() : std::string();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is compared as well:
    // "12x" gives 12 but stops before the x and is refused, as is "3.5" for an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Debug::LogError(std::string("Not a number in ").append(name).append(": \"").append(text).append("\""));
        return std::nullopt;
    }
    return value;
}

void Bind(Vorek::Platform::UI::Button* button, std::function<void()> handler)
{
    if (button != nullptr) button->AddOnClick(std::move(handler));
}

} // namespace

DebugConsoleUI::~DebugConsoleUI() { Unsubscribe(); }

// May be called repeatedly, as Start, OnDestroy and the destructor all do: the token goes back to
// -1, which means no handler. The engine is checked first because the console may be destroyed
// after it.
void DebugConsoleUI::Unsubscribe()
{
    if (subscription_ >= 0 && Engine::HasCurrent()) Engine::Current().log().messageLogged.Remove(subscription_);
    subscription_ = -1;
}

void DebugConsoleUI::OnDestroy() { Unsubscribe(); }

void DebugConsoleUI::Start()
{
    // Drops an earlier log handler first, so a second Start does not mirror each message twice.
    Unsubscribe();
    subscription_ = Engine::Current().log().messageLogged.Add(
        [this](LogLevel level, std::string_view message) { OnDebugLog(level, message); });
    if (console != nullptr) console->SetActive(false);

    Bind(consoleButton, [this] { ToggleConsole(); });
    Bind(showLog, [this] { ShowLog(); });
    Bind(restartButton, [this] { Restart(); });
    Bind(speed1, [this] { SetSpeed(1.0f); });
    Bind(speed3, [this] { SetSpeed(3.0f); });
    Bind(speed10, [this] { SetSpeed(10.0f); });
    Bind(notificationFactorButton, [this] { SetNotificationFactor(); });
    Bind(scriptState, [this] { CopyScriptState(); });
    Bind(skipIntervalPause, [this] { SkipIntervalPause(); });
    Bind(setMoodPoints, [this] { SetMoodPoints(); });
    Bind(SetLanguageButton, [this] { SetLanguage(); });
    Bind(openBugReport, [this] { OpenBugReport(); });
    Bind(test1, [this] { ProbeRemoteConfig(); });

    if (bugReport != nullptr && contexts != nullptr) bugReport->Init(*contexts, routines);
}

void DebugConsoleUI::OnDebugLog(LogLevel level, std::string_view message)
{
    const bool error = level == LogLevel::Error;
    if (error && consoleButtonImage != nullptr) consoleButtonImage->color = {1.0f, 0.0f, 0.0f, 1.0f};
    // Each line starts with its own line feed, so LogText can join the lines without a separator.
    lines_.push_back(std::string("\n<color=").append(error ? "red" : "white").append(">").append(message).append(
        "</color>"));
    textDirty_ = true;
}

void DebugConsoleUI::LateUpdate()
{
    // The text is rebuilt once a frame at most, however many lines came.
    if (!textDirty_ || text == nullptr) return;
    // With no text to write to, the method has already returned with the flag still set, so the
    // lines appear once a text is assigned.
    text->text(LogText());
    textDirty_ = false;
}

std::string DebugConsoleUI::LogText() const
{
    std::string all;
    for (const auto& line : lines_) all.append(line);
    return all;
}

// Toggling either way counts as having seen the errors and turns the button white again. It also
// rewrites the factor field with the value in force, dropping anything typed but not applied.
void DebugConsoleUI::ToggleConsole()
{
    if (console != nullptr) console->SetActive(!console->activeSelf());
    if (consoleButtonImage != nullptr) consoleButtonImage->color = {1.0f, 1.0f, 1.0f, 1.0f};
    if (notificationFactor != nullptr) {
        notificationFactor->text(std::to_string(Vorek::Configs::Notifications::NotificationTime::Modifier()));
    }
}

void DebugConsoleUI::ShowLog() { Debug::Log("The on-device log console is not available on this platform."); }

void DebugConsoleUI::Restart()
{
    auto& preferences = Engine::Current().preferences();
    // The flag must be saved before the quit, as the wiping is left to the next start.
    preferences.SetInt(ClearDataOnNextInit, 1);
    if (!preferences.Save()) Debug::LogError("Could not write the preferences: the saves stay.");
    Vorek::Platform::Engine::Application::Quit();
}

void DebugConsoleUI::SetSpeed(float scale) { Engine::Current().time().timeScale(scale); }

// Unlike the other fields, a text that is no number leaves the factor as it was, with the error
// already logged by ParseInput.
void DebugConsoleUI::SetNotificationFactor()
{
    if (const auto factor = ParseInput<float>(notificationFactor, "the notification factor")) {
        Vorek::Configs::Notifications::NotificationTime::Modifier(*factor);
    }
}

void DebugConsoleUI::CopyScriptState()
{
    if (contexts == nullptr) return;
    const std::string state = Vorek::Tools::DebugTools::GetScriptState(*contexts->game);
    // The Russian line says that it is in the clipboard.
    Debug::Log("Оно в буфере обмена!");
    Vorek::Platform::Engine::Clipboard::SetText(state);
    Debug::Log(state);
}

void DebugConsoleUI::SkipIntervalPause()
{
    if (contexts == nullptr) return;
    const auto now = Engine::Current().clock().Now();
    for (GameEntity* entity : contexts->game->GetGroup(GameMatcher::IntervalPauseStateData()).GetEntities()) {
        // The end time is set to now in the entity's own component, which is then handed back
        // through ReplaceComponent, so the change goes through the entity and is not just a silent
        // write to a field.
        entity->intervalPauseStateData().EndTime = now;
        entity->ReplaceComponent(GameComponentsLookup::IntervalPauseStateData, &entity->intervalPauseStateData());
    }
}

void DebugConsoleUI::SetMoodPoints()
{
    // Both numbers are read before either is set, so a bad one changes nothing.
    const auto sharkPoints = ParseInput<int>(shark, "shark");
    const auto lovePoints = ParseInput<int>(love, "love");
    if (!sharkPoints || !lovePoints || contexts == nullptr) return;
    GameEntity* vorek = contexts->game->vorekStateEntity();
    if (vorek == nullptr) {
        Debug::LogError("There is no character to set the mood points of.");
        return;
    }
    vorek->ReplaceShark(static_cast<float>(*sharkPoints));
    vorek->ReplaceLove(static_cast<float>(*lovePoints));
}

void DebugConsoleUI::SetLanguage()
{
    const int choice = languages != nullptr ? languages->value : 0;
    // Dropdown entries count from 0 and languages from 1, so entry 0 is Russian and entry 1 is
    // English. A missing dropdown counts as entry 0.
    const auto language = static_cast<Vorek::Language>(choice + 1);
    if (language != Vorek::Language::Russian && language != Vorek::Language::English) {
        Debug::LogError("No language at entry " + std::to_string(choice));
        return;
    }
    Debug::Log(language == Vorek::Language::Russian ? "Russian" : "English");
    Vorek::Settings::SetLanguage(language);
}

void DebugConsoleUI::OpenBugReport()
{
    if (bugReport != nullptr && bugReport->hasSceneObject()) bugReport->sceneObject().SetActive(true);
}

void DebugConsoleUI::ProbeRemoteConfig()
{
    if (remoteConfig == nullptr) return;
    // The callback captures nothing, so it may arrive after the console is gone.
    remoteConfig->GetValueFromBeaconInstance([](const Vorek::Ads::RemoteConfigValues& values) {
        Debug::Log(values.GetBoolean(std::string(Vorek::Ads::RemoteConfigService::BannerAvailable)) ? "True" : "False");
    });
}
