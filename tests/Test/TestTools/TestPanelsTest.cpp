/*
 * Checks three test panels that tie text fields and bars to game state. Each test creates the
 * widgets under a common root, assigns them to the panel and calls Start, which fills the fields
 * from the current values. From then on, setting a field's text is enough to push a new value into
 * the configuration, the context or a static setting, while text that doesn't parse leaves the old
 * value.
 */
#include "Test/TestTools/TestMoodBar.h"
#include "Test/TestTools/TestPanels.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
namespace UI = Vorek::Platform::UI;
using Vorek::Platform::Text::TextComponent;

// Returns the new part instead of its object, so a test can store the part's address in a panel
// directly.
template <class Part>
Part& Child(SceneObject& parent, const char* name)
{
    return Objects().CreateChild(parent.transform(), name).AddPart<Part>();
}

class TestPanelsTest : public ::testing::Test {
protected:
    // The panels go first, while the contexts and the engine they point to still exist.
    ~TestPanelsTest() override { Objects().Destroy(root); }
    Vorek::Testing::TestEngine engine;
    Contexts contexts;
    SceneObject& root = Objects().Create("TestPanels");
};

TEST_F(TestPanelsTest, TheMoodBarFillsByEachValuesShare)
{
    auto& bar = root.AddPart<TestMoodBar>();
    bar.gameContext = contexts.game.get();
    bar.goodText = &Child<TextComponent>(root, "Good");
    bar.badText = &Child<TextComponent>(root, "Bad");
    bar.goodBar = &Child<UI::Image>(root, "GoodBar");
    bar.badBar = &Child<UI::Image>(root, "BadBar");
    bar.Start();
    ASSERT_TRUE(contexts.game->hasTestMoodBar());
    EXPECT_EQ(contexts.game->testMoodBar().Value.get(), &bar);

    // Each bar is filled by value / (good + bad): 3 and 1 give 3/4 and 1/4. With both at 0 there
    // is no share to compute, so each bar gets one half.
    const struct {
        float good, bad, goodFill, badFill;
        const char *goodText, *badText;
    } cases[] = {{3, 1, 0.75f, 0.25f, "3", "1"}, {0, 0, 0.5f, 0.5f, "0", "0"}, {0, 2, 0.0f, 1.0f, "0", "2"}};
    for (const auto& c : cases) {
        bar.Test(c.good, c.bad);
        EXPECT_FLOAT_EQ(bar.goodBar->fillAmount, c.goodFill) << c.good << "/" << c.bad;
        EXPECT_FLOAT_EQ(bar.badBar->fillAmount, c.badFill) << c.good << "/" << c.bad;
        EXPECT_EQ(bar.goodText->text(), c.goodText);
        EXPECT_EQ(bar.badText->text(), c.badText);
    }
    // Removes the component from the context, which would otherwise keep referring to the bar.
    bar.OnDestroy();
    EXPECT_FALSE(contexts.game->hasTestMoodBar());
}

TEST_F(TestPanelsTest, TheReactionsBarWritesEachNumberTypedIntoTheConfiguration)
{
    auto& bar = root.AddPart<ReactionsConfigBar>();
    bar.reactionsConfig = std::make_shared<ReactionsConfig>();
    bar.reactionsConfig->rubFastSpeedEdge = 420.5f;
    bar.input = &Child<UI::InputField>(root, "Edge");
    bar.Start();
    EXPECT_EQ(bar.input->text(), "420.5");
    bar.input->text("610");
    EXPECT_FLOAT_EQ(bar.reactionsConfig->rubFastSpeedEdge, 610.0f);
    // The whole text has to be a number. The leading 61 isn't taken on its own, so the edge stays
    // at 610.
    bar.input->text("61x");
    EXPECT_FLOAT_EQ(bar.reactionsConfig->rubFastSpeedEdge, 610.0f);
    bar.OnDestroy();
}

TEST_F(TestPanelsTest, TheVibrationPanelSetsTheRubVibratorAndTheSharedTime)
{
    // Fixes the screen for the length of the test, so the dpi label has a known value of 300.
    Vorek::Platform::Engine::Screen::Scope screen({1080, 1920, 300.0f});
    auto& panel = root.AddPart<VibrationTestUI>();
    panel.gameContext = contexts.game.get();
    panel.rubDistance = &Child<UI::InputField>(root, "Distance");
    panel.vibrationTime = &Child<UI::InputField>(root, "Time");
    panel.dpi = &Child<TextComponent>(root, "Dpi");
    panel.Start();
    EXPECT_EQ(panel.rubDistance->text(), "0.15");
    EXPECT_EQ(panel.vibrationTime->text(), "30");
    EXPECT_EQ(panel.dpi->text(), "300");
    // Start only fills the fields. The test adds the vibrator itself below, before it types a
    // distance.
    EXPECT_FALSE(contexts.game->hasRubVibrator());

    contexts.game->SetRubVibrator(0.7f, 1.0f);
    // A new distance also restarts the progress: the current distance falls from 0.7 to 0 while
    // the full one goes from 1 to 0.4.
    panel.rubDistance->text("0.4");
    EXPECT_FLOAT_EQ(contexts.game->rubVibrator().CurrentRubbedDistance, 0.0f);
    EXPECT_FLOAT_EQ(contexts.game->rubVibrator().AllRubbedDistance, 0.4f);
    panel.rubDistance->text("far");
    EXPECT_FLOAT_EQ(contexts.game->rubVibrator().AllRubbedDistance, 0.4f);

    panel.vibrationTime->text("45");
    EXPECT_EQ(TestScript::vibrationTime, 45);
    // The time takes whole numbers only, so 4.5 is rejected and not cut to 4.
    panel.vibrationTime->text("4.5");
    EXPECT_EQ(TestScript::vibrationTime, 45);
    // This static outlives the test, so the value shown at Start is put back for tests that run
    // later in the same process.
    TestScript::vibrationTime = 30;
    panel.OnDestroy();
}

} // namespace
