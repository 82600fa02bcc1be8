// The sample game replays content/sample/SwitchRoom.touches: the consent accepted,
// then one finger drags the camera past the right edge of the first room and lifts.
// The game must end in the next room of the ring, and its transcript must equal
// tests/Application/golden/switch-room.transcript line for line (VOREK_UPDATE_GOLDEN=1
// rewrites it; read its difference before keeping it).

#include "GameApplication.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"
#include "support/GoldenTranscript.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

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

class SwitchRoomGameTest : public ::testing::Test {
protected:
    ~SwitchRoomGameTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-switch-room");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(SwitchRoomGameTest, ADragPastTheRightEdgeEndsInTheNextRoomOfTheRing)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "SwitchRoom.touches");
    GameApplication game(std::move(options));
    int frames = 0;
    for (; frames < 1200 && !game.touchPlayer()->finished(); ++frames) game.Frame(frames == 0 ? 0.0f : kFrame);
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    game.Quit();

    Contexts& contexts = game.contexts();
    ASSERT_TRUE(contexts.game->hasRoomState());
    EXPECT_EQ(contexts.game->roomState().Value, "Room1_1") << "the ring Room1_1, Room1_2, Room1_3 wraps to the right";
    EXPECT_FALSE(contexts.game->hasSwitchToDirectionTransition()) << "the switch ended";
    GameEntity* camera = contexts.game->mainCameraEntity();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->hasCameraCloser()) << "the glide ended";

    const Lines& transcript = game.transcript()->lines();
    const auto count = [&](std::string_view text) {
        return std::count_if(transcript.begin(), transcript.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("room switch Right from Room1_3 to Room1_1"), 1);
    EXPECT_EQ(count("sound event:/Screen/Screen_Swipe"), 1);
    EXPECT_EQ(count("room Room1_1 Black"), 1);

    ExpectGoldenTranscript("switch-room.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
