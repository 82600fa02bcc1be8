// The sample replayed and quit at a frame, then started again on the same data folder
// and replayed again with one more tap on Vorek after the recorded ones: wherever the
// first run was quit (before the consent, while Vorek waits, mid-tap, while his HUD
// texts show, after them), the second run brings the story to its end. Both runs step
// headless at 60 Hz on the game's fake clock with a fixed seed.

#include "GameApplication.h"
#include "support/SampleGame.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Input::TouchStream;

constexpr float kFrame = 1.0f / 60.0f;
// Frames the second run may take after its replay for the story to end.
constexpr int kSettleFrames = 240;

GameOptions OptionsFor(const fs::path& data, const TouchStream& touches)
{
    GameOptions options = SampleGameOptions(data);
    options.transcript = true;
    options.touches = touches;
    return options;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool StoryEnded(GameApplication& app)
{
    GameEntity* main = app.contexts().game->logicMainScriptContainerEntity();
    return main != nullptr && !main->hasLogicScriptMode() && AnyLineHas(app.transcript()->lines(), "script MainRoot at root-end");
}

class QuitAndResumeTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        const fs::path file = fs::path(VorekTest::SampleContentDir()) / "TapVorek.touches";
        recorded = std::make_unique<TouchStream>(TouchStream::Load(file));
        // Once the recorded taps have played out, the player taps Vorek once more.
        withOneMoreTap = std::make_unique<TouchStream>(TouchStream::Parse(
            ReadText(file) + "9.500 0 began 540 960\n9.600 0 ended 540 960\n", file.string() + " and one more tap"));
    }
    static void TearDownTestSuite()
    {
        recorded.reset();
        withOneMoreTap.reset();
    }
    ~QuitAndResumeTest() override { fs::remove_all(folder); }

    static std::unique_ptr<TouchStream> recorded;
    static std::unique_ptr<TouchStream> withOneMoreTap;
    fs::path folder = FreshTempFolder("vorek-quit-and-resume");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

std::unique_ptr<TouchStream> QuitAndResumeTest::recorded;
std::unique_ptr<TouchStream> QuitAndResumeTest::withOneMoreTap;

TEST_P(QuitAndResumeTest, TheStoryEndsWithOneMoreTapAfterTheGameWasQuitAndStartedAgain)
{
    const int quitFrame = GetParam();
    {
        GameApplication first(OptionsFor(folder, *recorded));
        for (int frame = 0; frame < quitFrame; ++frame) first.Frame(frame == 0 ? 0.0f : kFrame);
        first.Quit();
        ASSERT_FALSE(StoryEnded(first)) << "the recorded taps alone do not end the story";
    }

    GameApplication second(OptionsFor(folder, *withOneMoreTap));
    int frame = 0;
    for (; !second.touchPlayer()->finished() && frame < 1200; ++frame) second.Frame(frame == 0 ? 0.0f : kFrame);
    ASSERT_TRUE(second.touchPlayer()->finished()) << "the stream was not replayed in " << frame << " frames";
    for (int settle = 0; settle < kSettleFrames && !StoryEnded(second); ++settle) second.Frame(kFrame);
    EXPECT_TRUE(StoryEnded(second)) << "quit at frame " << quitFrame;
}

// The consent is accepted at frame 120 and the tap on Vorek lands at frames 240 to 246;
// his HUD texts show from frame 247 to 385, the story moves on at 386, and the stream
// ends at frame 540.
INSTANTIATE_TEST_SUITE_P(Frames, QuitAndResumeTest,
                         ::testing::Values(0, 1, 40, 63, 64, 100, 121, 155, 156, 200, 240, 243, 246, 247, 248, 280,
                                           300, 316, 317, 350, 384, 385, 386, 387, 420, 478, 500, 541),
                         [](const ::testing::TestParamInfo<int>& info) { return "QuitAtFrame" + std::to_string(info.param); });

} // namespace
} // namespace Vorek::Testing
