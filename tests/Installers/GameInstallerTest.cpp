/*
 * Boots the whole application on the sample content, with a fake clock and a fixed seed, and
 * checks how the scene's input side is wired. Frames run until the controller has its systems;
 * then the scene's first object, the registered input service and the list of raycasters are
 * examined. Last, a touch is fed into the engine's input and followed through one frame into the
 * input module's record.
 */
#include "EcsController.h"
#include "support/SourcePaths.h"
#include "GameApplication.h"

#include "Contexts/Contexts.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/UI/Canvas.h"
#include "Services/InputService/ExtendedStandaloneInputModule.h"
#include "Services/Pool/IPoolObject.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;

class GameInstallerTest : public ::testing::Test {
protected:
    // The application is a local of the test body, so it is already gone when this removes the
    // data folder it worked in.
    ~GameInstallerTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-installer");
};

TEST_F(GameInstallerTest, EventSystemComesFirstAndIsTheInputService)
{
    GameOptions options;
    options.dataFolder = folder;
    options.contentFolder = VorekTest::SampleContentDir();
    options.seed = 3;
    options.clock = std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
    options.logToTerminal = false;
    GameApplication app(std::move(options));
    // Start-up is spread over several frames, so this steps until the controller exists and has
    // its systems. The cap of 200 frames, about 3.3 seconds of game time, keeps a stalled start
    // from looping forever.
    for (int frame = 0; frame < 200 && (app.controller() == nullptr || app.controller()->systems() == nullptr); ++frame)
        app.Frame(1.0f / 60.0f);
    ASSERT_NE(app.controller(), nullptr);

    // The scene's first object updates before the controller's main list.
    const auto& objects = app.scenes().activeScene()->objects();
    ASSERT_FALSE(objects.empty());
    const Platform::Engine::SceneObject& first = *objects.front();
    EXPECT_EQ("EventSystem", first.name());
    ASSERT_NE(nullptr, first.GetPart<Platform::Input::EventSystem>());
    auto* module = first.GetPart<Services::InputService::ExtendedStandaloneInputModule>();
    ASSERT_NE(nullptr, module);
    ASSERT_TRUE(app.contexts().services->hasInputService());
    // The upcast gives both sides the same pointer type, so this compares identity: the registered
    // service is this very module and not a second instance.
    EXPECT_EQ(static_cast<Services::InputService::IInputService*>(module),
              app.contexts().services->inputService().Value.get());

    // The UI canvas and the main camera carry the casters; the camera's see through it.
    int ui = 0;
    int world = 0;
    for (const auto* caster : Platform::Input::BaseRaycaster::All()) {
        // Pooled views (and their templates) bring canvases of their own.
        if (caster->sceneObject().GetPart<IPoolObject>() != nullptr) continue;
        if (caster->screenSpace()) {
            ++ui;
            EXPECT_NE(nullptr, caster->sceneObject().GetPart<Platform::UI::Canvas>());
        } else {
            ++world;
            EXPECT_NE(nullptr, caster->eventCamera);
        }
    }
    EXPECT_EQ(1, ui);
    EXPECT_EQ(2, world);

    // A finger put down gets its record in the frame it touches.
    app.engine().input().SetTouches({{.fingerId = 2, .position = {540, 960}}});
    app.Frame(1.0f / 60.0f);
    const auto* record = module->GetLastPointerEventData(2);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ((Platform::Engine::Vector2{540, 960}), record->position);
}

} // namespace
} // namespace Vorek::Testing
