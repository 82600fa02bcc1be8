// The sample game's question, gallery and diary, played by
// content/sample/Panels.touches: a question (asked at 3 s as the story's question
// command asks it) answered yes by its button, the gallery opened, swiped to its
// second picture and closed, and the diary (given two notes by the story's note
// command and opened at its newest note at 9 s, as a diary reminder opens it) swiped
// back one note and closed with the character button. The test checks each on its
// own, then compares the transcript with tests/Application/golden/panels.transcript;
// regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='PanelsSampleGame*'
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
#include "Logic/Actions/Diary/DiaryActions.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Resources/Resources.h"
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

class PanelsSampleGame : public ::testing::Test {
protected:
    ~PanelsSampleGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-panels-game");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(PanelsSampleGame, TheAnswerReachesTheStoryAndTheGalleryAndDiaryTurnTheirPages)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "Panels.touches");
    GameApplication game(std::move(options));
    Contexts& contexts = game.contexts();
    GameContext& world = *contexts.game;
    GameEntity* question = nullptr;
    bool diaryOpened = false;
    int mostLoads = 0;
    int frames = 0;
    for (; frames < 900 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        const float now = static_cast<float>(frames) * kFrame;
        if (question == nullptr && now >= 3.0f) {
            question = &world.CreateEntity();
            question->AddQuestion("Forest", "question_forest", "question_yes", "question_no");
            question->AddOrderInLayer(0, 0);
            question->AddSortingGroupMember(30);
            question->AddQuestionCounterType("Forest", ::QuestionResponseCouterType::Direct);
            question->isSavableEntity(true);
            question->isIgnoredByInputSystem(true);
        }
        if (!diaryOpened && now >= 9.0f) {
            diaryOpened = true;
            LogicConfigEntity& container = contexts.logicConfig->CreateEntity();
            AddDiaryNoteAction("first_night").ExecuteCommand(contexts, container);
            AddDiaryNoteAction("the_owl").ExecuteCommand(contexts, container);
            GameEntity* diary = world.diaryEntity();
            ASSERT_NE(diary, nullptr);
            diary->ReplaceDiaryCurrentNote(1);
            diary->isInNeedView(true);
        }
        mostLoads = std::max(mostLoads, Platform::Resources::Resources::Current().pendingCount());
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    for (int i = 0; i < 60; ++i) game.Frame(kFrame);

    // The answer: counted, and the question gone.
    EXPECT_EQ(world.GetGroup(GameMatcher::Question()).count(), 0) << "the destroy command removed the question";
    GameEntity* counter = ContextsExtensions::GetEntityWithTag(world, "Forest");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->questionCounter().Good, 1);
    EXPECT_EQ(counter->questionCounter().Bad, 0);
    // The gallery: closed again, its second page's pictures loaded (the missing one white).
    GameEntity* gallery = world.galleryEntity();
    ASSERT_NE(gallery, nullptr);
    EXPECT_FALSE(gallery->galleryState().IsOpened);
    EXPECT_EQ(gallery->gallery().Items->size(), 4u);
    const auto& resources = Platform::Resources::Resources::Current();
    EXPECT_EQ(resources.References("GalleryArt/Base/Window"), 1);
    EXPECT_EQ(resources.References("GalleryArt/Faces/Vorek"), 0) << "never the current page's neighbour";
    EXPECT_LE(mostLoads, 3);
    // The diary: back at its first note, which was shown on the turn; closed.
    GameEntity* diary = world.diaryEntity();
    ASSERT_NE(diary, nullptr);
    EXPECT_EQ(diary->diaryCurrentNote().CurrentNode, 0);
    EXPECT_EQ((*diary->diary().Notes)[1]->ViewsCount, 2) << "the newest note, freshly opened";
    EXPECT_EQ((*diary->diary().Notes)[0]->ViewsCount, 1);
    EXPECT_FALSE(diary->hasView()) << "the character button closed it";
    game.Quit();

    const Lines& transcript = game.transcript()->lines();
    const std::size_t asked = Find(transcript, "question \"question_forest\" asked");
    ASSERT_LT(asked, transcript.size());
    const std::size_t answered = Find(transcript, "question \"question_forest\" answered Yes", asked);
    ASSERT_LT(answered, transcript.size());
    const std::size_t heard = Find(transcript, "event LogicScriptControledEvent", answered);
    ASSERT_LT(heard, transcript.size()) << "the story heard the answer";
    EXPECT_LT(Find(transcript, "question counter Forest: good 1, bad 0", answered), transcript.size());
    const std::size_t opened = Find(transcript, "gallery opened", answered);
    ASSERT_LT(opened, transcript.size());
    EXPECT_LT(Find(transcript, "gallery closed", opened), transcript.size());
    const std::size_t notes = Find(transcript, "diary holds 2 notes, the last \"the_owl\"", opened);
    ASSERT_LT(notes, transcript.size());
    const std::size_t newest = Find(transcript, "diary at note 1", notes);
    ASSERT_LT(newest, transcript.size());
    EXPECT_LT(Find(transcript, "diary at note 0", newest), transcript.size());

    ExpectGoldenTranscript("panels.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
