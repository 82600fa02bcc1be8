/*
 * Ties input fields to settings: Start fills the fields, then adds change handlers whose tokens
 * OnDestroy uses to remove them. Edits go through a strict parse, and text that fails it leaves
 * the last good setting in place.
 */
#include "Test/TestTools/TestPanels.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/InputField.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

std::string Text(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

// The whole text has to be consumed: "0.15" parses as a float, while "0.15m", " 0.15" and an empty
// text give nothing. For an integer "30.5" fails, because parsing stops at the point.
template <class T>
std::optional<T> Parse(const std::string& text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void ReactionsConfigBar::Start()
{
    if (input == nullptr || !reactionsConfig) return;
    // Filled before the handler exists, so showing the value does not write it back.
    input->text(Text(reactionsConfig->rubFastSpeedEdge));
    token_ = input->onValueChanged.Add([this](const std::string& text) {
        if (const auto value = Parse<float>(text)) reactionsConfig->rubFastSpeedEdge = *value;
    });
}

void ReactionsConfigBar::OnDestroy()
{
    // A token of -1 means nothing was added, as when Start returned early.
    if (input != nullptr && token_ != -1) input->onValueChanged.Remove(token_);
    token_ = -1;
}

void VibrationTestUI::Start()
{
    // These defaults precede the handlers, so showing 0.15 sets no RubVibrator; the first valid
    // edit does.
    if (rubDistance != nullptr) rubDistance->text("0.15");
    if (vibrationTime != nullptr) vibrationTime->text("30");
    if (dpi != nullptr) dpi->text(Text(Vorek::Platform::Engine::Screen::dpi()));
    if (rubDistance != nullptr)
        distanceToken_ = rubDistance->onValueChanged.Add([this](const std::string& text) {
            const auto distance = Parse<float>(text);
            if (!distance || gameContext == nullptr) return;
            // The component is unique, so it is set when absent and replaced when present; either
            // way its first value goes back to 0.
            if (gameContext->hasRubVibrator()) gameContext->ReplaceRubVibrator(0.0f, *distance);
            else gameContext->SetRubVibrator(0.0f, *distance);
        });
    if (vibrationTime != nullptr)
        timeToken_ = vibrationTime->onValueChanged.Add([](const std::string& text) {
            // The target is static, so the handler needs no panel and the value outlasts it.
            if (const auto time = Parse<std::int64_t>(text)) TestScript::vibrationTime = *time;
        });
}

void VibrationTestUI::OnDestroy()
{
    if (rubDistance != nullptr && distanceToken_ != -1) rubDistance->onValueChanged.Remove(distanceToken_);
    if (vibrationTime != nullptr && timeToken_ != -1) vibrationTime->onValueChanged.Remove(timeToken_);
    distanceToken_ = timeToken_ = -1;
}
