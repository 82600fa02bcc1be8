// The game played end to end on the sample story, as `vorek --touches
// content/sample/TapVorek.touches --seed 7 --transcript FILE` plays it: a seeded replay
// of a recorded tap on Vorek on the game's fake clock, whose story transcript (events,
// commands, HUD texts, Vorek's changes, sounds, each by frame) must equal the golden
// transcript tests/Application/golden/tap-vorek.transcript line for line; then a second
// start on the same data folder, which resumes the story where the first left it.
//
// After a deliberate change to the sample story or to the transcript, regenerate the
// golden file by running this test with VOREK_UPDATE_GOLDEN=1 in the environment, e.g.
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='EndToEnd*'
// and read its difference before keeping it.

#include "EcsController.h"
#include "support/SourcePaths.h"
#include "GameApplication.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "UI/UIEntity.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;
const fs::path sampleFolder = VorekTest::SampleContentDir();
const fs::path goldenFile = fs::path(VorekTest::GoldenDir()) / "tap-vorek.transcript";

GameOptions OptionsFor(const fs::path& data)
{
    GameOptions options;
    options.dataFolder = data;
    options.contentFolder = sampleFolder;
    options.seed = 7;
    options.clock = std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
    options.logToTerminal = false;
    options.transcript = true;
    return options;
}

Lines ReadLines(const fs::path& file)
{
    Lines lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines that differ, as a line diff ("-" the golden file's, "+" this run's), with
// two lines of context around each change.
std::string Difference(const Lines& expected, const Lines& actual)
{
    const std::size_t n = expected.size();
    const std::size_t m = actual.size();
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    struct Row {
        char mark;
        std::string text;
    };
    std::vector<Row> rows;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            rows.push_back({' ', expected[i++]});
            ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            rows.push_back({'+', actual[j++]});
        } else {
            rows.push_back({'-', expected[i++]});
        }
    }
    std::ostringstream out;
    std::size_t lastShown = 0;
    bool any = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto near = [&](std::size_t at) {
            for (std::size_t k = (at >= 2 ? at - 2 : 0); k <= std::min(rows.size() - 1, at + 2); ++k)
                if (rows[k].mark != ' ') return true;
            return false;
        };
        if (!near(row)) continue;
        if (any && row > lastShown + 1) out << "   ...\n";
        out << ' ' << rows[row].mark << ' ' << rows[row].text << '\n';
        lastShown = row;
        any = true;
    }
    return out.str();
}

// The error lines of the run; the remote configuration's fetch, which fails in a run
// without a network, aside.
Lines LoggedErrors(GameApplication& app)
{
    Lines errors;
    for (const auto& record : app.engine().log().records())
        if (record.level == Platform::Engine::LogLevel::Error && !record.text.starts_with("FetchComplete"))
            errors.push_back(record.text);
    return errors;
}

bool AnyLineHas(const Lines& lines, std::string_view text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class EndToEndTest : public ::testing::Test {
protected:
    ~EndToEndTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-end-to-end");
    // The stream's screen header sets the screen; the next test gets its own back.
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(EndToEndTest, ATapOnVorekPlaysAsTheGoldenTranscriptSaysAndASecondStartResumesTheStory)
{
    {
        GameOptions options = OptionsFor(folder / "data");
        options.touches = Platform::Input::TouchStream::Load(sampleFolder / "TapVorek.touches");
        GameApplication first(std::move(options));
        int frames = 0;
        for (; frames < 1200 && !first.touchPlayer()->finished(); ++frames) first.Frame(frames == 0 ? 0.0f : kFrame);
        ASSERT_TRUE(first.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
        EXPECT_EQ(first.touchPlayer()->replayedTouchSamples(), 4u) << "the accept and the tap, down and up";
        first.Quit();
        EXPECT_EQ(LoggedErrors(first), Lines{});

        // What the story did, as a player would see it: the state it ended in.
        Contexts& contexts = first.contexts();
        GameEntity* vorek = contexts.game->vorekStateEntity();
        ASSERT_NE(vorek, nullptr);
        EXPECT_EQ(vorek->currentVorekRoom().Value, "Room1_3") << "he came into the player's room";
        EXPECT_EQ(vorek->love().Value, 1.0f) << "the tap pleased him";
        EXPECT_EQ(vorek->currentHeadsSet().ConfigName, "Joy");
        EXPECT_EQ(vorek->headSequence().Sequence, ::HeadSequence::FunPupilied);
        GameEntity* main = contexts.game->logicMainScriptContainerEntity();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->hasLogicScriptMode());
        EXPECT_EQ(main->logicScriptMode().ScriptNodeId, "main-rest") << "the story moved on after the HUD texts";
        EXPECT_NE(ContextsExtensions::GetEntityWithTag(*contexts.game, "after"), nullptr);
        ASSERT_NE(contexts.uI->uIRootEntity(), nullptr);
        EXPECT_FALSE(contexts.uI->uIRootEntity()->isGameBlocked()) << "the HUD queue ended";

        const Lines& transcript = first.transcript()->lines();
        for (const char* happening : {"event:/Vorek/Tapped", "hud queue part 1/2 \"You found me.\"",
                                      "hud queue part 2/2 \"Stay now.\"", "event HudAnimationActionComplete",
                                      "script MainStory at main-rest"})
            EXPECT_TRUE(AnyLineHas(transcript, happening)) << happening;

        if (const char* update = std::getenv("VOREK_UPDATE_GOLDEN"); update != nullptr && std::string_view(update) == "1") {
            fs::create_directories(goldenFile.parent_path());
            std::ofstream out(goldenFile, std::ios::trunc);
            for (const std::string& line : transcript) out << line << '\n';
            std::cout << "[ golden   ] wrote " << transcript.size() << " lines to " << goldenFile.string() << "\n";
        } else {
            ASSERT_TRUE(fs::exists(goldenFile)) << goldenFile.string() << " is missing; make it with VOREK_UPDATE_GOLDEN=1";
            const Lines golden = ReadLines(goldenFile);
            EXPECT_TRUE(golden == transcript) << "the transcript differs from " << goldenFile.string()
                                              << " (- golden, + this run):\n"
                                              << Difference(golden, transcript);
        }
    }

    // The second start loads what the first saved and goes on from there.
    GameApplication second(OptionsFor(folder / "data"));
    for (int frame = 0; frame < 200; ++frame) second.Frame(frame == 0 ? 0.0f : kFrame);
    ASSERT_NE(second.controller(), nullptr);
    EXPECT_EQ(LoggedErrors(second), Lines{});
    Contexts& contexts = second.contexts();
    GameEntity* main = contexts.game->logicMainScriptContainerEntity();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->hasLogicScriptMode());
    EXPECT_EQ(main->logicScriptMode().ScriptId, "MainStory");
    EXPECT_EQ(main->logicScriptMode().ScriptNodeId, "main-rest");
    GameEntity* vorek = contexts.game->vorekStateEntity();
    ASSERT_NE(vorek, nullptr);
    EXPECT_EQ(vorek->love().Value, 1.0f);
    EXPECT_EQ(vorek->currentHeadsSet().ConfigName, "Joy");
    EXPECT_EQ(vorek->currentVorekRoom().Value, "Room1_3");
    EXPECT_TRUE(vorek->isDrawAnimation()) << "he is drawn in the room the game restored";
    int afterTexts = 0;
    for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::Tag()).GetEntities())
        if (entity->tag().Value == "after") ++afterTexts;
    EXPECT_EQ(afterTexts, 1) << "the last word came back from the save, once";

    // Nothing of the first beat ran again: no greeting, no answer to a tap.
    const Lines& transcript = second.transcript()->lines();
    EXPECT_FALSE(AnyLineHas(transcript, "ShowHudTextAction sample_greeting"));
    EXPECT_FALSE(AnyLineHas(transcript, "sound event:/Vorek/Greeting"));
    EXPECT_FALSE(AnyLineHas(transcript, "StartScriptAction MainStory"));
    EXPECT_FALSE(AnyLineHas(transcript, "ShowHudQueueTextAction"));
    EXPECT_FALSE(AnyLineHas(transcript, "script MainStory at main-wait"));
}

} // namespace
} // namespace Vorek::Testing
