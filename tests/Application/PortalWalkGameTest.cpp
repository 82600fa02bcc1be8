// The portal walk of the sample story played end to end, as `vorek --touches
// content/sample/PortalWalk.touches --seed 7 --transcript FILE` plays it: a wide pinch
// enters the window portal; the walk script, a sub-script of the root, plays the
// portal tunnel, shows the camera web, blocks vertical camera moves and puts a swipe
// hint in the window's room, and when the tunnel ends takes web and block away. The
// test checks that on its own, then compares the transcript with
// tests/Application/golden/portal-walk.transcript; regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='PortalWalkGame*'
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

int FrameOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

class PortalWalkGame : public ::testing::Test {
protected:
    ~PortalWalkGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-portal-walk");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(PortalWalkGame, TheEntryPlaysTheTunnelWithWebBlockAndHintAndItsEndTakesWebAndBlockAway)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "PortalWalk.touches");
    GameApplication game(std::move(options));
    // What the walk put up, seen while it stood.
    bool sawTunnel = false;
    bool sawWeb = false;
    bool sawBlock = false;
    int frames = 0;
    for (; frames < 1200 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        GameContext& world = *game.contexts().game;
        sawTunnel = sawTunnel || ContextsExtensions::GetEntityWithTag(world, "portal-tunnel") != nullptr;
        sawWeb = sawWeb || world.cameraWebEntity() != nullptr;
        sawBlock = sawBlock || (world.hasCameraBlock() && world.cameraBlock().BlockDirections->size() == 2);
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    game.Quit();

    Contexts& contexts = game.contexts();
    GameContext& world = *contexts.game;
    EXPECT_TRUE(sawTunnel) << "the entry played the tagged tunnel";
    EXPECT_TRUE(sawWeb);
    EXPECT_TRUE(sawBlock) << "Up, Down, Up blocks two directions";
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(world, "portal-tunnel"), nullptr) << "the tunnel ended";
    EXPECT_EQ(world.cameraWebEntity(), nullptr) << "the tunnel's end took the web away";
    ASSERT_TRUE(world.hasCameraBlock());
    EXPECT_TRUE(world.cameraBlock().BlockDirections->empty()) << "and the block";
    GameEntity* hint = ContextsExtensions::GetEntityWithTag(world, "walk-hint");
    ASSERT_NE(hint, nullptr) << "the swipe hint stays";
    EXPECT_EQ(hint->tutorialPointer().Type, ::PointerType::SwipeGesture);
    EXPECT_EQ(hint->swipePointerDirection().Direction, ::SwipeDirection::Left);
    EXPECT_EQ(hint->bindToRoomState().Value, "Room1_3");
    EXPECT_TRUE(hint->isStorageData());

    // In the transcript: the entry, then one command with the walk's four commands,
    // then the tunnel's VideoComplete, then the command that takes web and block away.
    const Lines& transcript = game.transcript()->lines();
    const std::size_t entered = Find(transcript, "event EnterToPortal");
    ASSERT_LT(entered, transcript.size());
    const std::size_t tunnel = Find(transcript, "PlayPortalTransitionAction", entered);
    ASSERT_LT(tunnel, transcript.size()) << "the walk heard the entry";
    for (const char* command : {"CameraBackgroundControlAction", "SetCameraBlockerAction",
                                "SpawnTutorialPointerLogicCommand"})
        EXPECT_NE(transcript[tunnel].find(command), std::string::npos) << command << " in " << transcript[tunnel];
    const std::size_t over = Find(transcript, "event VideoComplete", tunnel);
    ASSERT_LT(over, transcript.size()) << "the tunnel ended";
    EXPECT_GT(FrameOf(transcript[over]), FrameOf(transcript[tunnel]));
    const std::size_t after = Find(transcript, "CameraBackgroundControlAction", over);
    ASSERT_LT(after, transcript.size()) << "the walk went on after the tunnel";
    EXPECT_NE(transcript[after].find("SetCameraBlockerAction"), std::string::npos);
    EXPECT_LT(Find(transcript, "script PortalWalk at walk-end", over), after) << "the walk ended";

    ExpectGoldenTranscript("portal-walk.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
