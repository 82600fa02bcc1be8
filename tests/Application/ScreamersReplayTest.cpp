// The sample story played through its screamers, as `vorek --touches
// content/sample/Screamers.touches --seed 7 --transcript FILE` plays it: after the
// second tap on Vorek the story blocks the game, a face flash and then a chorea video
// play and end, and the story unblocks the game and ends. The transcript must equal
// tests/Application/golden/screamers.transcript line for line (VOREK_UPDATE_GOLDEN=1
// rewrites it, as for the tap replay); the test's own checks follow the block, both
// videos and the end without reading the golden file.

#include "GameApplication.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"
#include "UI/UIEntity.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Every frame after the first advances the game by this step, so n frames after the first stand
// for n/60 of a second.
constexpr float kFrame = 1.0f / 60.0f;
// Built from the path the compiler was given for this source, so the golden file is read and
// rewritten beside the test and not in a build folder. If that path is relative, the working
// directory of the run decides where it points.
const fs::path goldenFile = fs::path(__FILE__).parent_path() / "golden" / "screamers.transcript";

// Each line loses its newline here, which matches the writer at the end of the test: it puts one
// newline after each line, and the last one yields no extra empty entry. A file that cannot be
// opened gives an empty list, not an error, so the caller asserts that the file exists first.
Lines ReadLines(const fs::path& file)
{
    Lines lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first frame whose line has the text; -1 when none does.
int FrameOf(const Lines& lines, std::string_view text)
{
    // The number comes from atoi, which reads the digits a line starts with and stops at the first
    // other character, so this relies on transcript lines beginning with their frame. A matching
    // line without a leading number would give 0.
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return std::atoi(line.c_str());
    return -1;
}

class ScreamersReplay : public ::testing::Test {
protected:
    // This body runs after the test's local game is destroyed and before the folder member is, so
    // the path is still valid and the game no longer uses the files.
    ~ScreamersReplay() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-screamers");
    // Held as a member so that it exists before the test body builds the game and outlasts it.
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(ScreamersReplay, TheSecondTapBlocksTheGameThroughAFaceFlashAndAChoreaThenTheStoryEnds)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "Screamers.touches");
    GameApplication game(std::move(options));

    // Both stay at -1 until their condition first holds, and are then never overwritten.
    int blockedFrom = -1;
    int blockedUntil = -1;
    bool flashShown = false;
    bool choreaShown = false;
    int frames = 0;
    // The cap ends the loop when the stream never finishes; 1200 frames are about 20 seconds of
    // play.
    for (; frames < 1200 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        Contexts& contexts = game.contexts();
        UIEntity* root = contexts.uI->uIRootEntity();
        const bool blocked = root != nullptr && root->isGameBlocked();
        // The flags here only ever turn true, because both screamers' entities must be gone by the
        // end and could not be asked then.
        for (GameEntity* flash : contexts.game->GetGroup(GameMatcher::FaceFlash()).GetEntities())
            flashShown = flashShown || flash->hasView();
        for (GameEntity* chorea : contexts.game->GetGroup(GameMatcher::ChoreaVideo()).GetEntities())
            choreaShown = choreaShown || (chorea->hasChoreaVideoViewData() && chorea->choreaVideoViewData().IsHasSound);
        // Takes the first blocked frame after frame 400, about 6.7 seconds in, so blocks seen
        // earlier do not count. The flash loop above has already run for this frame, so a block
        // first seen together with the flash's view is not recorded either: the block must come
        // before the flash.
        if (blocked && blockedFrom < 0 && flashShown == false && frames > 400) blockedFrom = frames;
        // Waiting for the chorea keeps a short unblocked gap between the two videos from being
        // taken for the end of the block.
        if (!blocked && blockedFrom >= 0 && blockedUntil < 0 && choreaShown) blockedUntil = frames;
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    EXPECT_TRUE(flashShown) << "the face flash got its view";
    EXPECT_TRUE(choreaShown) << "the chorea's clip was prepared and it screamed";
    EXPECT_GT(blockedFrom, 0) << "the story blocked the game for the screamers";
    EXPECT_GT(blockedUntil, blockedFrom) << "and unblocked it after them";

    Contexts& contexts = game.contexts();
    EXPECT_FALSE(contexts.uI->uIRootEntity()->isGameBlocked());
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::FaceFlash()).count(), 0u) << "the flash is gone";
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::ChoreaVideo()).count(), 0u) << "the chorea is gone";
    GameEntity* main = contexts.game->logicMainScriptContainerEntity();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->hasLogicScriptMode()) << "the main story ended";

    const Lines& transcript = game.transcript()->lines();
    const int flashSound = FrameOf(transcript, "event:/Screamers/Face_Flash_Loop");
    const int scream = FrameOf(transcript, "event:/Screamers/Chorea_Screamer");
    const int end = FrameOf(transcript, "script of the main container ends");
    // Compares frame numbers and not positions in the transcript: the first completed video and
    // the script's step must fall in the same frame.
    EXPECT_EQ(FrameOf(transcript, "event VideoComplete for"), FrameOf(transcript, "script MainStory at chorea-wait"))
        << "the flash's end moves the story on to the chorea";
    // The three checks form a chain, so a text that is missing, and so gives -1, fails one of
    // them.
    EXPECT_GT(flashSound, 0);
    EXPECT_GT(scream, flashSound) << "the chorea follows the flash";
    EXPECT_GT(end, scream) << "the story ends after both";
    game.Quit();

    // Null is ruled out before the string_view is made, since building one from null is undefined.
    // Only the exact value 1 rewrites the file, and that run compares nothing. A failed ASSERT
    // above returns before this point, but a failed EXPECT does not, so look at the test's result
    // before keeping a new golden file.
    if (const char* update = std::getenv("VOREK_UPDATE_GOLDEN"); update != nullptr && std::string_view(update) == "1") {
        std::ofstream out(goldenFile, std::ios::trunc);
        for (const std::string& line : transcript) out << line << '\n';
        std::cout << "[ golden   ] wrote " << transcript.size() << " lines to " << goldenFile.string() << "\n";
    } else {
        ASSERT_TRUE(fs::exists(goldenFile)) << goldenFile.string() << " is missing; make it with VOREK_UPDATE_GOLDEN=1";
        // Comparing inside EXPECT_TRUE keeps a failure down to the message, where EXPECT_EQ would
        // also print the contents of both lists.
        EXPECT_TRUE(ReadLines(goldenFile) == transcript) << "the transcript differs from " << goldenFile.string();
    }
}

} // namespace
} // namespace Vorek::Testing
