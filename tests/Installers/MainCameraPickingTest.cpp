// Touch picking through the game scene's main camera on the sample content: the camera
// stands in front of the rooms' plane, so that a finger on Vorek hits his head's clip
// collider (a box with depth around that plane) and a finger on a room image hits the
// image's 2D collider.

#include "EcsController.h"
#include "support/SourcePaths.h"
#include "GameApplication.h"

#include "Animations/Sequences/ClipCollider.h"
#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/EventSystem.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/InputService/IInputService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

class MainCameraPickingTest : public ::testing::Test {
protected:
    MainCameraPickingTest()
    {
        GameOptions options;
        options.dataFolder = folder;
        options.contentFolder = VorekTest::SampleContentDir();
        options.seed = 7;
        options.clock =
            std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
        options.logToTerminal = false;
        app = std::make_unique<GameApplication>(std::move(options));
    }
    ~MainCameraPickingTest() override
    {
        app.reset();
        fs::remove_all(folder);
    }

    // The world hits (not the screen-space UI) under a finger put down at the world
    // point, front-most first.
    std::vector<Platform::Input::RaycastResult> WorldHitsAt(Vector3 world)
    {
        Platform::Engine::Camera& camera = app->contexts().services->engineMainCamera().Value->Camera();
        const Vector3 screen = camera.WorldToScreenPoint(world);
        app->engine().input().SetTouches(
            {{.fingerId = 0, .position = {screen.x, screen.y}, .phase = Platform::Input::TouchPhase::Began}});
        app->Frame(kFrame);
        app->engine().input().SetTouches({});
        std::vector<Platform::Input::RaycastResult> all;
        app->contexts().services->inputService().Value->RaycastAll(0, all);
        std::vector<Platform::Input::RaycastResult> world3;
        for (const auto& hit : all)
            if (!hit.module->screenSpace()) world3.push_back(hit);
        app->Frame(kFrame);
        return world3;
    }

    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
    fs::path folder = FreshTempFolder("vorek-camera-picking");
    std::unique_ptr<GameApplication> app;
};

TEST_F(MainCameraPickingTest, AFingerOnVorekHitsHisHeadsClipColliderAndOneOnARoomImageHitsTheImage)
{
    for (int frame = 0; frame < 200 && (app->controller() == nullptr || app->controller()->systems() == nullptr); ++frame)
        app->Frame(kFrame);
    ASSERT_NE(app->controller(), nullptr);
    Contexts& contexts = app->contexts();
    ASSERT_TRUE(contexts.game->hasRoomState());
    // Vorek comes into the room the game shows ("Room1_3").
    SetVorekRoomAction::SetRoom(contexts, contexts.game->roomState().Value);
    for (int frame = 0; frame < 3; ++frame) app->Frame(kFrame);
    GameEntity* vorek = contexts.game->vorekStateEntity();
    ASSERT_NE(vorek, nullptr);
    ASSERT_TRUE(vorek->isDrawAnimation());

    const Platform::Engine::Camera& camera = contexts.services->engineMainCamera().Value->Camera();
    EXPECT_LT(camera.transform().position().z, 0.0f) << "in front of the rooms' plane";

    // His head stands at (0, 0.5) in Room1_3 (VorekSequencesConfig.json), its collider
    // 1.6 x 1.8 around it; nothing of the room lies behind it there.
    const std::vector<Platform::Input::RaycastResult> onHead = WorldHitsAt({0.0f, 0.5f, 0.0f});
    ASSERT_FALSE(onHead.empty()) << "the finger on his head hits nothing";
    const auto* collider = onHead.front().gameObject->GetPart<Animations::Sequences::ClipCollider>();
    ASSERT_NE(collider, nullptr) << onHead.front().gameObject->name();
    ASSERT_NE(collider->GetViewController(), nullptr);
    GameEntity* view = collider->GetViewController()->Entity();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVorekSequence());
    EXPECT_TRUE(view->hasHeadSequenceViewData()) << "the head's view, not the hand's";
    EXPECT_GT(onHead.front().distance, 0.0f);

    // The room's window image (at (-1.5, 1.8)) is hit through the same camera.
    const std::vector<Platform::Input::RaycastResult> onWindow = WorldHitsAt({-1.5f, 1.8f, 0.0f});
    ASSERT_FALSE(onWindow.empty());
    EXPECT_NE(onWindow.front().gameObject->name().find("Window"), std::string::npos)
        << onWindow.front().gameObject->name();
}

} // namespace
} // namespace Vorek::Testing
