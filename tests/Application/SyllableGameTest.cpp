// The sample story's syllable game played end to end, as `vorek --touches
// content/sample/SyllableGame.touches --seed 7 --transcript FILE` plays it: a tap on
// the window while the story rests starts the game, and the syllables tapped in word
// order win it; the story shows its answer, whose letters assemble before it fades out
// and goes, and rests again. The test checks that on
// its own, then compares the transcript with
// tests/Application/golden/syllable-game.transcript; regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='SyllableSampleGame*'
// and read its difference before keeping it.

#include "GameApplication.h"
#include "support/GoldenTranscript.h"
#include "support/SampleGame.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"

#include <gtest/gtest.h>

#include <algorithm>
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

class SyllableSampleGame : public ::testing::Test {
protected:
    ~SyllableSampleGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-syllable-game");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(SyllableSampleGame, TheSyllablesTappedInWordOrderWinAndTheStoryMovesOn)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "SyllableGame.touches");
    GameApplication game(std::move(options));
    // The most syllables seen on the board and the most of them placed at once.
    std::size_t most = 0;
    std::size_t mostPlaced = 0;
    int frames = 0;
    // Frames in which the answer showed, and in which its assembling effect was on.
    int answerFrames = 0;
    int assemblingFrames = 0;
    for (; frames < 1500 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        std::size_t placed = 0;
        const auto syllables = game.contexts().game->GetGroup(GameMatcher::Syllable()).GetEntities();
        for (GameEntity* syllable : syllables)
            if (syllable->isPlacedSyllable()) ++placed;
        most = std::max(most, syllables.size());
        mostPlaced = std::max(mostPlaced, placed);
        if (GameEntity* answer = ContextsExtensions::GetEntityWithTag(*game.contexts().game, "syllable-won")) {
            ++answerFrames;
            if (answer->hasGraffitiEffect() && answer->hasView()) ++assemblingFrames;
        }
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    game.Quit();

    GameContext& context = *game.contexts().game;
    EXPECT_EQ(most, 3u) << "the word has three syllables";
    EXPECT_EQ(mostPlaced, 2u) << "the third placement ends the game at once";
    EXPECT_EQ(context.GetGroup(GameMatcher::Syllable()).count(), 0) << "a won game takes its syllables away";
    EXPECT_EQ(context.GetGroup(GameMatcher::SyllableGame()).count(), 0);
    // The won game's entity now shows the whole word.
    GameEntity* shown = nullptr;
    for (GameEntity* entity : context.GetGroup(GameMatcher::PoolObjectSamplePath()).GetEntities())
        if (entity->poolObjectSamplePath().Path == Constants::Views::SyllableFullTextPath) shown = entity;
    ASSERT_NE(shown, nullptr) << "the game was not won";
    ASSERT_TRUE(shown->hasText());
    EXPECT_EQ(shown->text().Value, "nevermore");

    // The transcript: the game starts after the tap on the window, is won without a failed
    // attempt, and the story answers and rests again.
    const Lines& transcript = game.transcript()->lines();
    const std::size_t started = Find(transcript, "syllable game starts, 3 attempts: \"ne\" \"ver\" \"more\"");
    ASSERT_LT(started, transcript.size());
    EXPECT_LT(Find(transcript, "script MainStory at syllable-wait"), started + 1);
    const std::size_t won = Find(transcript, "syllable game won \"nevermore\" after 0 failed attempts", started);
    ASSERT_LT(won, transcript.size());
    EXPECT_EQ(Find(transcript, "syllable game lost"), transcript.size());
    const std::size_t heard = Find(transcript, "event GraffitiLogicNextStep", won);
    ASSERT_LT(heard, transcript.size()) << "the story heard the win";
    const std::size_t moved = Find(transcript, "script MainStory at syllable-end", heard);
    ASSERT_LT(moved, transcript.size());
    EXPECT_LT(Find(transcript, "script MainStory at main-rest", moved), transcript.size());
    EXPECT_LT(Find(transcript, "hud text \"Nevermore. You remember.\"", moved), transcript.size());

    // The answer is an inscription: its letters assemble (the effect starts, is given
    // again to the loaded view, plays its cues and completes), the follow-up raises the
    // next step, the timer fades it out and the end reports it and destroys it.
    EXPECT_GT(assemblingFrames, 30) << "the letters assemble over about two seconds";
    EXPECT_GT(answerFrames, assemblingFrames + 100) << "the timer shows the text for 2 s after it assembled";
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(context, "syllable-won"), nullptr) << "the end destroys the answer";
    std::size_t at = Find(transcript, "hud text \"Nevermore. You remember.\"", moved);
    const std::vector<std::string_view> phases{
        "text effect starts TextAssembleInitializationEffectParams",
        "text effect given again TextAssembleInitializationEffectParams",
        "sound event:/Inscriptions/Letter_Assembling",
        "text effect complete for",
        "text effect ends for",
        "event GraffitiLogicNextStep for",
        "script AssemblingText at fading",
        "event GraffitiLogicNextStep for",
        "script AssemblingText at assembling-finish",
        "event CompleteGraffitiLogic for",
    };
    for (const std::string_view phase : phases) {
        SCOPED_TRACE(std::string(phase));
        const std::size_t next = Find(transcript, phase, at);
        ASSERT_LT(next, transcript.size());
        if (transcript[next].find(" for ") != std::string::npos) {
            EXPECT_NE(transcript[next].find("(syllable-won)"), std::string::npos) << transcript[next];
        }
        at = next + 1;
    }
    EXPECT_EQ(std::count_if(transcript.begin(), transcript.end(),
                            [](const std::string& line) { return line.find("text effect given again") != std::string::npos; }),
              1)
        << "the loaded view gets the effect once, not again in every frame";
    for (const auto& record : game.engine().log().records())
        if (record.level == Platform::Engine::LogLevel::Error && !record.text.starts_with("FetchComplete"))
            ADD_FAILURE() << record.text;

    ExpectGoldenTranscript("syllable-game.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
