// The window portal of the sample story played end to end, as `vorek --touches
// content/sample/PortalWindow.touches --seed 7 --transcript FILE` plays it: a wide
// pinch enters the portal (the story hears EnterToPortal and the room loads afresh), a
// small one falls back. The test checks that on its own, then compares the transcript
// with tests/Application/golden/portal.transcript; regenerate that with
//   VOREK_UPDATE_GOLDEN=1 build/tests/vorek_tests --gtest_filter='PortalGame*'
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
#include "Input/InputEntity.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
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

int FrameOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

class PortalGame : public ::testing::Test {
protected:
    ~PortalGame() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-portal-game");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
};

TEST_F(PortalGame, AWidePinchEntersTheWindowPortalAndASmallOneFallsBack)
{
    GameOptions options = SampleGameOptions(folder / "data");
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VorekTest::SampleContentDir()) / "PortalWindow.touches");
    GameApplication game(std::move(options));
    // The size of the room's view and the window's zoom centre, read while playing.
    float roomSize = 0.0f;
    float smallestSize = 1e9f;
    float secondProgress = 0.0f;
    // The room loads heard from the greeting on (before the first pinch at 4 s).
    std::unique_ptr<Platform::Ecs::Collector<GameEntity>> roomLoads;
    int frames = 0;
    for (; frames < 1200 && !game.touchPlayer()->finished(); ++frames) {
        game.Frame(frames == 0 ? 0.0f : kFrame);
        if (frames == 200) roomLoads = game.contexts().game->CreateCollector(GameMatcher::RoomState());
        // The second pinch starts at 7 s (frame 420), after the portal tunnel.
        const InputEntity* zoom = game.contexts().input->cameraZoomDataEntity();
        if (frames > 390 && zoom != nullptr && zoom->hasCameraZoomPortalTransitionProgress())
            secondProgress = std::max(secondProgress, zoom->cameraZoomPortalTransitionProgress().Value);
        GameEntity* camera = game.contexts().game->mainCameraEntity();
        if (camera == nullptr || !camera->hasCameraOrthographicSize()) continue;
        if (roomSize == 0.0f && camera->hasCameraZoomLimit()) roomSize = camera->cameraZoomLimit().Maximum;
        smallestSize = std::min(smallestSize, camera->cameraOrthographicSize().Value);
    }
    ASSERT_TRUE(game.touchPlayer()->finished()) << "the stream was not replayed in " << frames << " frames";
    ASSERT_NE(roomLoads, nullptr);
    EXPECT_EQ(roomLoads->count(), 1) << "the entry loads the room afresh, the fall-back does not";
    roomLoads.reset();
    game.Quit();

    Contexts& contexts = game.contexts();
    GameEntity* portal = ContextsExtensions::GetEntityWithPortalPortalId(*contexts.game, "Room1_3/Window");
    ASSERT_NE(portal, nullptr) << "the greeting places the window";
    EXPECT_TRUE(portal->isPortalActive());
    EXPECT_EQ(contexts.game->roomState().Value, "Room1_3") << "entering a portal does not change the room";
    EXPECT_LT(smallestSize, roomSize) << "the pinch zoomed in";
    EXPECT_GT(secondProgress, 0.0f) << "the small pinch zoomed in";
    EXPECT_LT(secondProgress, 0.5f) << "but not half way, so it fell back";
    GameEntity* camera = contexts.game->mainCameraEntity();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->cameraOrthographicSize().Value, roomSize) << "back at the room's view";
    // Within one closing step (3 % of the way to the window's zoom centre, (1.2, 1.5))
    // of the room's centre, the origin.
    EXPECT_NEAR(camera->position().Value.x, 0.0f, 0.05f);
    EXPECT_NEAR(camera->position().Value.y, 0.0f, 0.06f);
    const InputEntity* zoomData = contexts.input->cameraZoomDataEntity();
    ASSERT_NE(zoomData, nullptr);
    EXPECT_FALSE(zoomData->hasCameraZoomPortalTransitionProgress()) << "both zooms finished";

    // The entry: EnterToPortal once, for a throw-away trigger that a second command
    // destroys, some frames after the lift at 4.6 s (frame 276).
    const Lines& transcript = game.transcript()->lines();
    const std::size_t entered = Find(transcript, "event EnterToPortal");
    ASSERT_LT(entered, transcript.size()) << "the wide pinch entered the portal";
    EXPECT_GT(FrameOf(transcript[entered]), 276);
    EXPECT_EQ(Find(transcript, "event EnterToPortal", entered + 1), transcript.size()) << "the small one did not";
    EXPECT_LT(Find(transcript, "DestroyEntitiesWithIdAction", entered), transcript.size());

    ExpectGoldenTranscript("portal.transcript", transcript);
}

} // namespace
} // namespace Vorek::Testing
