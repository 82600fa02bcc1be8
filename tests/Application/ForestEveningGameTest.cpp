// The sample story's forest question, its silence and its signs, played by
// content/sample/ForestEvening.touches: a drag into Room1_2 makes the story ask its
// question and write a diary note, the yes button answers it, the answer writes a
// second note, switches the diary's reminders on and starts the interval pause (30 s of
// wall-clock time with one sign half way), and when the pause is over the story puts
// up its batch of signs. The test moves the game's fake clock through the pause, checks
// each move of the story on its own, then compares the transcript with
// tests/Application/golden/forest-evening.transcript; regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='ForestEveningGame*'
// and read its difference before keeping it.

#include "GameApplication.h"
#include "support/GoldenTranscript.h"
#include "support/SampleGame.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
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

std::size_t Find(const Lines& lines, std::string_view text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

bool HasPause(GameContext& world) { return world.GetGroup(GameMatcher::IntervalPauseStateData()).count() > 0; }

class ForestEveningGame : public ::testing::Test {
protected:
    ~ForestEveningGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-forest-evening");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(ForestEveningGame, TheAnswerStartsTheSilenceWhoseEndPutsUpTheBatch)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches =
        Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "ForestEvening.touches");
    auto* clock = dynamic_cast<Platform::Engine::FakeClock*>(options.clock.get());
    ASSERT_NE(clock, nullptr);
    GameApplication game(std::move(options));
    GameContext& world = *game.contexts().game;

    bool askedInRoom12 = false;
    bool pauseSeen = false;
    int clockMoves = 0;
    int frames = 0;
    for (; frames < 1200 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        if (!askedInRoom12 && world.GetGroup(GameMatcher::Question()).count() > 0)
            askedInRoom12 = world.roomStateEntity() != nullptr && world.roomState().Value == "Room1_2";
        pauseSeen = pauseSeen || HasPause(world);
        // Once the pause stands, the clock goes on 16 s a second: past the sign half way,
        // then past the end.
        if (HasPause(world) && clockMoves < 2 && frames % 60 == 0) {
            clock->AdvanceSeconds(16.0);
            ++clockMoves;
        }
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    for (int i = 0; i < 60; ++i) game.Frame(kFrame);

    EXPECT_TRUE(askedInRoom12) << "entering the room asked the question";
    GameEntity* counter = ContextsExtensions::GetEntityWithTag(world, "Forest");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->questionCounter().Good, 1);
    EXPECT_TRUE(pauseSeen) << "the answer started the pause";
    EXPECT_EQ(clockMoves, 2);
    EXPECT_FALSE(HasPause(world)) << "the pause ended on the clock";
    // The story wrote a note on entering and one on the answer; the reminders it switched
    // on with the answer went off with the end of the pause.
    GameEntity* diary = world.diaryEntity();
    ASSERT_NE(diary, nullptr);
    std::vector<std::string> notes;
    for (const auto& note : *diary->diary().Notes) notes.push_back(note->NoteId);
    EXPECT_EQ(notes, (std::vector<std::string>{"the_owl", "the_answer"}));
    ASSERT_TRUE(diary->hasDiaryNotificationSheduler());
    EXPECT_EQ(diary->diaryNotificationSheduler().config->TitleKey, "diary_answer_notification_title");
    EXPECT_EQ(diary->diaryNotificationSheduler().config->Nickname, "friend");
    EXPECT_FALSE(diary->isActiveSheduler());
    game.Quit();

    const Lines& transcript = game.transcript()->lines();
    const std::size_t asked = Find(transcript, "question \"question_forest\" asked");
    ASSERT_LT(asked, transcript.size());
    const std::size_t answered = Find(transcript, "question \"question_forest\" answered Yes", asked);
    ASSERT_LT(answered, transcript.size());
    const std::size_t listening = Find(transcript, "script ForestQuestion at forest-listen", answered);
    ASSERT_LT(listening, transcript.size()) << "the answer reached the story";
    const std::size_t paused = Find(transcript, "script ForestPause at forest-pause-wait", listening);
    ASSERT_LT(paused, transcript.size());
    const std::size_t sign = Find(transcript, "SpawnGraffitiTextWithLogicAction", paused);
    ASSERT_LT(sign, transcript.size()) << "the pause offered its sign half way";
    const std::size_t resumed = Find(transcript, "script ForestPause at forest-pause-done", paused);
    EXPECT_LT(sign, resumed);
    ASSERT_LT(resumed, transcript.size()) << "the pause's end moved its script on";
    const std::size_t signs = Find(transcript, "script ForestQuestion at forest-signs", resumed);
    ASSERT_LT(signs, transcript.size()) << "the story went on after the pause";
    const std::size_t batch = Find(transcript, "script ForestSigns at forest-signs-batch", signs);
    ASSERT_LT(batch, transcript.size());
    // The batch spawns its first inscription only; the next waits for that one's end.
    const std::size_t spawned = Find(transcript, "GraffitiBatchInfo, LogicCommand, SetEntityLogicScriptAction, SpawnGraffitiTextAction", batch);
    ASSERT_LT(spawned, transcript.size()) << "the batch spawned its first sign";
    EXPECT_EQ(Find(transcript, "GraffitiBatchInfo", spawned + 1), transcript.size()) << "one sign at a time";

    ExpectGoldenTranscript("forest-evening.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
