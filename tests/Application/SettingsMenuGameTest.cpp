// The sample story's settings menu opened and used from a recorded stream, as `vorek
// --touches content/sample/Settings.touches --seed 7 --transcript FILE` plays it: the
// eyes open the menu, the language tab is chosen and kept, Russian is pressed and the
// eyes close the menu. The test checks that on its own, then compares the transcript
// with tests/Application/golden/settings-menu.transcript; regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='SettingsMenuSampleGame*'
// and read its difference before keeping it.

#include "GameApplication.h"
#include "support/GoldenTranscript.h"
#include "support/SampleGame.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Services/Settings.h"
#include "Tools/StoryTranscript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

std::size_t Find(const Lines& lines, std::string_view text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

class SettingsMenuSampleGame : public ::testing::Test {
protected:
    ~SettingsMenuSampleGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-settings-menu");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(SettingsMenuSampleGame, TheEyesOpenTheMenuAndTheChosenTabIsKept)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "Settings.touches");
    GameApplication game(std::move(options));
    int openFrames = 0;
    int frames = 0;
    for (; frames < 1200 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        GameEntity* settings = game.contexts().game->settingsMenuEntity();
        if (settings != nullptr && settings->isMenuOpened()) ++openFrames;
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    GameEntity* settings = game.contexts().game->settingsMenuEntity();
    ASSERT_NE(settings, nullptr);
    // Open from the tap at 3 s to the one at 6.5 s.
    EXPECT_NEAR(openFrames, 210, 6);
    EXPECT_FALSE(settings->isMenuOpened());
    EXPECT_EQ(settings->settingsMenu().State, SettingsState::Language);
    EXPECT_EQ(Settings::Language(), Language::Russian);
    game.Quit();

    const Lines& transcript = game.transcript()->lines();
    const std::size_t opened = Find(transcript, "settings menu opens on None");
    ASSERT_LT(opened, transcript.size());
    EXPECT_LT(Find(transcript, "settings menu closes on Language", opened), transcript.size());
    ExpectGoldenTranscript("settings-menu.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
