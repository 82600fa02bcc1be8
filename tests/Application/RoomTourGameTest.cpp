// One session of the sample game that tours the rooms and the window portal, as
// `vorek --touches content/sample/RoomTour.touches --seed 7 --transcript FILE` plays
// it: a drag into the next room of the ring, a drag back, a wide pinch that enters the
// start room's window portal and a small one that falls back. The test checks that on
// its own, then compares the transcript with tests/Application/golden/room-tour.transcript;
// regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='RoomTourGame*'

#include "GameApplication.h"
#include "support/GoldenTranscript.h"
#include "support/SampleGame.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// The text of a transcript line after its frame number.
std::string_view TextOf(const std::string& line)
{
    const std::size_t space = line.find(' ');
    return space == std::string::npos ? std::string_view{} : std::string_view(line).substr(space + 1);
}

// The index of the first line at or after `from` whose text starts with `text`; the
// end when none does.
std::size_t Find(const Lines& lines, std::string_view text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (TextOf(lines[i]).starts_with(text)) return i;
    return lines.size();
}

std::size_t Count(const Lines& lines, std::string_view text, std::size_t from, std::size_t to)
{
    std::size_t count = 0;
    for (std::size_t i = from; i < to && i < lines.size(); ++i)
        if (TextOf(lines[i]).starts_with(text)) ++count;
    return count;
}

class RoomTourGame : public ::testing::Test {
protected:
    ~RoomTourGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-room-tour");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(RoomTourGame, SwitchesToTheNextRoomAndBackThenEntersTheWindowPortalAndFallsBack)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "RoomTour.touches");
    GameApplication game(std::move(options));
    // The current room each time it changes, and the size of the room's view.
    std::vector<std::string> rooms;
    float roomSize = 0.0f;
    int frames = 0;
    for (; frames < 1500 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        GameContext& context = *game.contexts().game;
        if (context.hasRoomState() && (rooms.empty() || rooms.back() != context.roomState().Value))
            rooms.push_back(context.roomState().Value);
        const GameEntity* camera = context.mainCameraEntity();
        if (roomSize == 0.0f && camera != nullptr && camera->hasCameraZoomLimit())
            roomSize = camera->cameraZoomLimit().Maximum;
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    game.Quit();

    Contexts& contexts = game.contexts();
    EXPECT_EQ(rooms, (std::vector<std::string>{"Room1_3", "Room1_1", "Room1_3"}))
        << "to the right wraps to Room1_1, to the left comes back";
    EXPECT_FALSE(contexts.game->hasSwitchToDirectionTransition()) << "the switch ended";
    GameEntity* camera = contexts.game->mainCameraEntity();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->hasCameraCloser()) << "the glide ended";
    ASSERT_GT(roomSize, 0.0f);
    EXPECT_FLOAT_EQ(camera->cameraOrthographicSize().Value, roomSize) << "back at the room's view";
    EXPECT_NEAR(camera->position().Value.x, 0.0f, 0.05f) << "on the start room's centre";
    EXPECT_NEAR(camera->position().Value.y, 0.0f, 0.06f);
    const InputEntity* zoomData = contexts.input->cameraZoomDataEntity();
    ASSERT_NE(zoomData, nullptr);
    EXPECT_FALSE(zoomData->hasCameraZoomPortalTransitionProgress()) << "both zooms finished";

    // Each switch plays one swipe sound between its start and its end.
    const Lines& transcript = game.transcript()->lines();
    const std::size_t right = Find(transcript, "room switch Right from Room1_3 to Room1_1");
    const std::size_t rightEnds = Find(transcript, "room switch ends", right);
    const std::size_t left = Find(transcript, "room switch Left from Room1_1 to Room1_3", rightEnds);
    const std::size_t leftEnds = Find(transcript, "room switch ends", left);
    ASSERT_LT(leftEnds, transcript.size()) << "both switches started and ended, in turn";
    EXPECT_EQ(Count(transcript, "room switch", 0, transcript.size()), 4u);
    EXPECT_EQ(Count(transcript, "sound event:/Screen/Screen_Swipe", right, rightEnds), 1u);
    EXPECT_EQ(Count(transcript, "sound event:/Screen/Screen_Swipe", left, leftEnds), 1u);
    EXPECT_EQ(Count(transcript, "sound event:/Screen/Screen_Swipe", 0, transcript.size()), 2u);

    // Back in the start room, the wide pinch runs into the portal and the story hears
    // EnterToPortal from a command for a throw-away trigger; the small one falls back.
    const std::size_t firstZoom = Find(transcript, "portal zoom starts on Room1_3/Window", leftEnds);
    const std::size_t entered = Find(transcript, "portal zoom enters Room1_3/Window", firstZoom);
    const std::size_t command = Find(transcript, "command for ", entered);
    const std::size_t event = Find(transcript, "event EnterToPortal for ", entered);
    ASSERT_LT(event, transcript.size()) << "the wide pinch entered the portal after the switches";
    EXPECT_EQ(command + 1, event);
    EXPECT_NE(transcript[command].find("TriggerGameEventAction"), std::string::npos) << transcript[command];
    EXPECT_EQ(Count(transcript, "event EnterToPortal", 0, transcript.size()), 1u) << "the small pinch did not enter";
    const std::size_t secondZoom = Find(transcript, "portal zoom starts on Room1_3/Window", event);
    const std::size_t fellBack = Find(transcript, "portal zoom falls back from Room1_3/Window", secondZoom);
    EXPECT_LT(fellBack, transcript.size()) << "the small pinch fell back";
    EXPECT_EQ(Count(transcript, "portal zoom", 0, transcript.size()), 4u);

    ExpectGoldenTranscript("room-tour.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
