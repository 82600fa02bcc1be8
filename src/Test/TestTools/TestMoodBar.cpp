/*
 * Publishes the panel through the game context and turns two numbers into texts and bar fills.
 * Start and OnDestroy are paired through registered_, so a panel withdraws just the entry it made.
 */
#include "Test/TestTools/TestMoodBar.h"

#include "Contexts/Contexts.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Image.h"

#include <charconv>
#include <memory>

namespace {

// Gives the shortest text that reads back as the same float, whatever the locale: 0.5 becomes
// "0.5".
std::string Text(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

} // namespace

void TestMoodBar::Start()
{
    // An existing registration stays, so of two panels the first to start holds it.
    if (gameContext == nullptr || gameContext->hasTestMoodBar()) return;
    // The component points at the panel without owning it: the scene object does.
    gameContext->SetTestMoodBar(std::shared_ptr<TestMoodBar>(std::shared_ptr<void>(), this));
    registered_ = true;
}

void TestMoodBar::OnDestroy()
{
    // The pointer comparison spares an entry that has since been replaced by another panel's.
    if (registered_ && gameContext != nullptr && gameContext->hasTestMoodBar() &&
        gameContext->testMoodBar().Value.get() == this)
        gameContext->RemoveTestMoodBar();
    registered_ = false;
}

void TestMoodBar::Test(float good, float bad)
{
    if (goodText != nullptr) goodText->text(Text(good));
    if (badText != nullptr) badText->text(Text(bad));
    const float sum = good + bad;
    // Values 3 and 1 fill 0.75 and 0.25. The test is on the sum, so 1 and -1 also give half each
    // instead of dividing by zero.
    const float goodShare = sum == 0.0f ? 0.5f : good / sum;
    const float badShare = sum == 0.0f ? 0.5f : bad / sum;
    if (goodBar != nullptr) goodBar->fillAmount = goodShare;
    if (badBar != nullptr) badBar->fillAmount = badShare;
}
