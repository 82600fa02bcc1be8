// The sample story's inscriptions played end to end, as `vorek --touches
// content/sample/<stream> --seed 7 --transcript FILE` plays them: a swipe over Vorek
// while the story rests starts the inscriptions' script, which puts a tap and a rub
// inscription in the player's room, then a hidden one, then an iterated batch of two.
// RubInscription.touches taps the first and rubs the second away;
// HiddenInscription.touches goes on, taps the hidden one until it is revealed and
// complete, and taps the batch's two entries. Each test checks the story's moves on
// its own, then compares the transcript with its file in tests/Application/golden/;
// regenerate those with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='InscriptionsSampleGame*'
// and read their difference before keeping them.

#include "GameApplication.h"
#include "support/GoldenTranscript.h"
#include "support/SampleGame.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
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

// The first line at or after `from` holding `text`; the end when none does.
std::size_t Find(const Lines& lines, std::string_view text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

std::size_t Count(const Lines& lines, std::string_view text)
{
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

class InscriptionsSampleGame : public ::testing::Test {
protected:
    ~InscriptionsSampleGame() override { fs::remove_all(folder); }

    // Replays the stream to its end and quits; the game stays for the checks.
    GameApplication& Play(const char* stream)
    {
        GameOptions options = SampleGameOptions(folder / "data");
        options.transcript = true;
        options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / stream);
        game = std::make_unique<GameApplication>(std::move(options));
        int frames = 0;
        for (; frames < 2400 && !game->touchPlayer()->finished(); ++frames) game->Frame(frames == 0 ? 0.0f : kFrame);
        EXPECT_TRUE(game->touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
        game->Quit();
        return *game;
    }
    GameEntity* Tagged(const std::string& tag) { return ContextsExtensions::GetEntityWithTag(*game->contexts().game, tag); }

    fs::path folder = FreshTempFolder("vorek-inscriptions-game");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
    std::unique_ptr<GameApplication> game;
};

TEST_F(InscriptionsSampleGame, TheRubbedInscriptionGoesAndTheStoryMovesOnToTheHiddenOne)
{
    Play("RubInscription.touches");
    const Lines& transcript = game->transcript()->lines();

    const std::size_t started = Find(transcript, "script Inscriptions at ins-place");
    ASSERT_LT(started, transcript.size()) << "the swipe over Vorek did not start the inscriptions";
    EXPECT_LT(Find(transcript, "script MainStory at inscriptions-wait"), transcript.size());
    // Both texts land in the player's room, the rub one through its request.
    const std::size_t tap = Find(transcript, "inscription tap-me on t3_4 in Room1_3", started);
    const std::size_t request = Find(transcript, "inscription request \"sample_rub_me\" for place t3_5", started);
    const std::size_t placed = Find(transcript, "inscription rub-me on t3_5 in Room1_3", request);
    EXPECT_LT(tap, transcript.size());
    ASSERT_LT(placed, transcript.size());
    EXPECT_LT(Find(transcript, "inscription rub-me runs its step phase", placed), transcript.size());

    // The rub goes by quarters to the whole distance, and the end phase follows.
    std::size_t at = placed;
    for (const char* quarter : {"rubbed 1/4", "rubbed 2/4", "rubbed 3/4", "rubbed 4/4"}) {
        const std::size_t next = Find(transcript, std::string("inscription rub-me ") + quarter, at);
        ASSERT_LT(next, transcript.size()) << quarter;
        at = next;
    }
    const std::size_t end = Find(transcript, "inscription rub-me runs its end phase", at);
    ASSERT_LT(end, transcript.size());
    const std::size_t complete = Find(transcript, "event CompleteGraffitiLogic for", end);
    ASSERT_LT(complete, transcript.size());
    EXPECT_LT(Find(transcript, "inscription rub-me ends", end), transcript.size());
    EXPECT_EQ(Count(transcript, "event CompleteGraffitiLogic"), 2u) << "the tapped one and the rubbed one";

    // The script heard both ends and shows the hidden inscription.
    EXPECT_LT(Find(transcript, "script Inscriptions at ins-hidden-wait", complete), transcript.size());
    EXPECT_EQ(Tagged("tap-me"), nullptr);
    EXPECT_EQ(Tagged("rub-me"), nullptr);
    GameEntity* hidden = Tagged("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isHiddenGraffiti());
    EXPECT_EQ(hidden->graffitiPlaceId().Value, "t3_6");

    ExpectGoldenTranscript("rub-inscription.transcript", transcript);
}

TEST_F(InscriptionsSampleGame, TheHiddenInscriptionAndTheBatchCompleteAndTheStoryGoesBackToRest)
{
    Play("HiddenInscription.touches");
    const Lines& transcript = game->transcript()->lines();

    const std::size_t hidden = Find(transcript, "inscription hidden on t3_6 in Room1_3");
    ASSERT_LT(hidden, transcript.size());
    const std::size_t revealed = Find(transcript, "inscription hidden revealed", hidden);
    ASSERT_LT(revealed, transcript.size()) << "the first tap reveals it";
    const std::size_t tapped = Find(transcript, "inscription hidden taps 3/3", revealed);
    ASSERT_LT(tapped, transcript.size());
    const std::size_t ended = Find(transcript, "inscription hidden runs its end phase", tapped);
    ASSERT_LT(ended, transcript.size());
    const std::size_t heard = Find(transcript, "event CompleteGraffitiLogic for", ended);
    ASSERT_LT(heard, transcript.size());

    // The batch: entry 0 with the answer "incomplete", then, once it is tapped, entry 1
    // with "complete". Each answer is raised in the pass that spawns its entry.
    const std::size_t more = Find(transcript, "event LogicScriptControledEvent for", heard);
    ASSERT_LT(more, transcript.size());
    EXPECT_NE(transcript[more].find("(incomplete)"), std::string::npos) << transcript[more];
    const std::size_t first = Find(transcript, "inscription pair-1 on t3_4", more);
    ASSERT_LT(first, transcript.size());
    EXPECT_LT(Find(transcript, "script Inscriptions at ins-batch-entry", more), transcript.size());
    const std::size_t firstEnded = Find(transcript, "inscription pair-1 runs its end phase", first);
    ASSERT_LT(firstEnded, transcript.size());
    const std::size_t done = Find(transcript, "event LogicScriptControledEvent for", firstEnded);
    ASSERT_LT(done, transcript.size());
    EXPECT_NE(transcript[done].find("(complete)"), std::string::npos) << transcript[done];
    EXPECT_LT(Find(transcript, "inscription pair-2 on t3_5", done), transcript.size());
    EXPECT_LT(Find(transcript, "script Inscriptions at ins-batch-last", done), transcript.size());

    // The script ends, and the waiting main story goes back to rest.
    const std::size_t over = Find(transcript, "script MainStory at inscriptions-done", done);
    ASSERT_LT(over, transcript.size());
    EXPECT_LT(Find(transcript, "hud text \"You read them all.\"", over), transcript.size());
    EXPECT_LT(Find(transcript, "script MainStory at main-rest", over), transcript.size());
    EXPECT_EQ(game->contexts().game->GetGroup(GameMatcher::Graffiti()).count() -
                  game->contexts().game->GetGroup(GameMatcher::OutscreenGraffiti()).count(),
              0)
        << "every sample inscription is gone";
    EXPECT_EQ(Tagged("sample-pair"), nullptr) << "the finished iterator goes";

    ExpectGoldenTranscript("hidden-inscription.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
