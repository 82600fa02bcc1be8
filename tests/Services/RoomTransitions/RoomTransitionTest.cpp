/*
 * Tests the room transition effect alone in a small scene, then its transition, stretch renderer
 * and volume manager one by one, and last inside the whole application. On its first frame the
 * effect makes one volume holding a stretch and a depth of field, both switched off, and gives the
 * same two objects to its transition. Playing leaves them switched off and calls no callback. The
 * volume goes when the scene does. The scene tests use a manager of their own, while the
 * application uses the shared one, so that test compares volume counts before and after.
 */
#include "Services/RoomTransitions/RoomTransitionPostEffect.h"
#include "support/SourcePaths.h"
#include "Services/RoomTransitions/Stretch.h"
#include "Services/RoomTransitions/WhipPanTransition.h"

#include "Contexts/Contexts.h"
#include "EcsController.h"
#include "GameApplication.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Render/PostProcessing.h"
#include "Services/TestEngine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Engine::Vector2;
using Platform::Render::DepthOfField;
using Platform::Render::PostProcessManager;
using Platform::Render::PostProcessVolume;
using Services::RoomTransitions::IRoomTransition;
using Services::RoomTransitions::RoomTransitionPostEffect;
using Services::RoomTransitions::Stretch;
using Services::RoomTransitions::StretchRenderer;
using Services::RoomTransitions::WhipPanTransition;

// A game scene holding the effect alone, its volume made with a manager of the test's own.
class RoomTransitionSceneTest : public ::testing::Test {
protected:
    RoomTransitionSceneTest()
    {
        // The builder runs when the scene is loaded, so effect stays null until then. The scene
        // owns the object: the pointer is good only while scene 1 is loaded.
        scenes.Register(1, "Game", [this](Platform::Engine::Scene& scene) {
            effect = &scene.CreateObject("RoomTransitionPostEffect").AddPart<RoomTransitionPostEffect>(&manager);
        });
        scenes.Register(2, "Other", [](Platform::Engine::Scene&) {});
    }

    // The effect holds the manager's address and its volume leaves the manager along with the
    // scene, so the manager is declared before the scenes and outlives them.
    TestEngine engine;
    PostProcessManager manager;
    Platform::Engine::SceneManager scenes;
    RoomTransitionPostEffect* effect = nullptr;
};

TEST_F(RoomTransitionSceneTest, StartingSwitchesBothEffectsOffInOneVolumeOnTheCamerasLayer)
{
    scenes.LoadScene(1);
    ASSERT_NE(nullptr, effect);
    // Loading alone makes nothing. Volume, settings and transition all appear with the first
    // frame, so code that runs between the two must expect null.
    EXPECT_TRUE(manager.volumes().empty());
    EXPECT_EQ(nullptr, effect->postProcessVolume);
    EXPECT_EQ(nullptr, effect->transition.get());

    for (int frame = 0; frame < 3; ++frame) scenes.Frame(1.0f / 60.0f);

    // Made once, however many frames run.
    ASSERT_EQ(1u, manager.volumes().size());
    const PostProcessVolume& volume = *manager.volumes().front();
    EXPECT_EQ(&volume, effect->postProcessVolume);
    EXPECT_EQ("Cameras", volume.layer());
    EXPECT_EQ(100.0f, volume.priority);

    // Stretch first, then the depth of field: the effect's own objects, both switched off.
    ASSERT_EQ(2u, volume.settings().size());
    ASSERT_NE(nullptr, effect->stretch.get());
    ASSERT_NE(nullptr, effect->depthOfField.get());
    // Identity matters here, not equal values: switching the effect's own objects on or off only
    // shows if the volume holds those same objects.
    EXPECT_EQ(effect->stretch.get(), volume.settings()[0].get());
    EXPECT_EQ(effect->depthOfField.get(), volume.settings()[1].get());
    EXPECT_FALSE(volume.settings()[0]->enabled);
    EXPECT_FALSE(volume.settings()[1]->enabled);
    EXPECT_EQ(effect->depthOfField.get(), volume.GetSetting<DepthOfField>());

    // The transition works on those very objects.
    ASSERT_NE(nullptr, effect->transition.get());
    EXPECT_EQ(effect->stretch.get(), effect->transition->stretch().get());
    EXPECT_EQ(effect->depthOfField.get(), effect->transition->depthOfField().get());

    // A second start makes nothing new.
    const Stretch* stretch = effect->stretch.get();
    // Calls Start() directly, as no frame would run it again. It has to notice the existing
    // volume; otherwise a second one would be left in the manager.
    effect->Start();
    EXPECT_EQ(1u, manager.volumes().size());
    EXPECT_EQ(stretch, effect->stretch.get());
}

TEST_F(RoomTransitionSceneTest, PlayingChangesNothingAndTheVolumeGoesWithTheScene)
{
    scenes.LoadScene(1);
    scenes.Frame(1.0f / 60.0f);
    ASSERT_NE(nullptr, effect->postProcessVolume);

    Contexts contexts;
    GameEntity& roomState = contexts.game->CreateEntity();
    int calls = 0;
    IRoomTransition& service = *effect;
    // Plays once through the service interface and once on the transition itself. All four
    // callbacks raise the same counter, so a single zero covers both ways.
    service.Play(roomState, SwitchDirection::Left, 0.5f, [&calls] { ++calls; }, [&calls] { ++calls; });
    effect->transition->Play(roomState, SwitchDirection::Right, 0.5f, [&calls] { ++calls; }, [&calls] { ++calls; });
    // Sixty frames make about one second, which gives a callback put off to a later frame the
    // chance to show itself.
    for (int frame = 0; frame < 60; ++frame) scenes.Frame(1.0f / 60.0f);
    service.Stop();
    effect->transition->Stop();
    EXPECT_EQ(0, calls);
    EXPECT_FALSE(effect->stretch->enabled);
    EXPECT_FALSE(effect->depthOfField->enabled);
    // Stays None although Left and Right were passed in.
    EXPECT_EQ(SwitchDirection::None, effect->transition->direction);

    // Leaving scene 1 destroys the effect, and its volume must leave the manager with it. The
    // effect pointer must not be used from here on.
    scenes.LoadScene(2);
    EXPECT_TRUE(manager.volumes().empty());
}

TEST(WhipPanTransitionTest, TakesBothSettingsAndRunsEachPhaseForOneSecond)
{
    auto stretch = std::make_shared<Stretch>();
    auto depthOfField = std::make_shared<DepthOfField>();
    const WhipPanTransition transition(stretch, depthOfField);
    EXPECT_EQ(stretch.get(), transition.stretch().get());
    EXPECT_EQ(depthOfField.get(), transition.depthOfField().get());
    EXPECT_EQ(1.0f, transition.slideTime);
    EXPECT_EQ(1.0f, transition.stretchTime);
    EXPECT_EQ(1.0f, transition.stretchToNormalTime);

    // Either setting being null is refused on construction, so a transition that exists has both.
    EXPECT_THROW(WhipPanTransition(nullptr, depthOfField), std::invalid_argument);
    EXPECT_THROW(WhipPanTransition(stretch, nullptr), std::invalid_argument);
}

TEST(StretchTest, DrawsTheSourceOnceWithItsScaleAndOffsetAsTheyAreWhenItRenders)
{
    auto stretch = std::make_shared<Stretch>();
    EXPECT_TRUE(stretch->enabled);
    EXPECT_EQ((Vector2{1.0f, 1.0f}), stretch->Scale);
    EXPECT_EQ((Vector2{0.0f, 0.0f}), stretch->Offset);

    // Built before the scale and offset are changed: the blit can only show the new values if the
    // renderer keeps the shared settings and reads them while rendering.
    StretchRenderer renderer(stretch);
    stretch->Scale = {2.0f, 0.5f};
    stretch->Offset = {-0.25f, 0.75f};
    Platform::Render::PostProcessRenderContext context;
    context.source = {"CameraTarget"};
    context.destination = {"Temporary"};
    renderer.Render(context);

    ASSERT_EQ(1u, context.blits().size());
    // Source, destination, scale and offset, in that order. The numbers are exact as floats, so
    // plain equality works.
    const Platform::Render::FullscreenBlit expected{{"CameraTarget"}, {"Temporary"}, {2.0f, 0.5f}, {-0.25f, 0.75f}};
    EXPECT_EQ(expected, context.blits().front());

    EXPECT_THROW(StretchRenderer(nullptr), std::invalid_argument);
}

TEST(PostProcessManagerTest, RefusesBrokenVolumesAndForeignOnesKeepingWhatItHolds)
{
    PostProcessManager manager;
    PostProcessVolume& kept = manager.QuickVolume("Cameras", 100.0f, {std::make_shared<DepthOfField>()});
    EXPECT_THROW(manager.QuickVolume("", 1.0f, {}), std::invalid_argument);
    // The null comes after a valid setting, so the list must be refused as a whole, with no
    // half-made volume left behind.
    EXPECT_THROW(manager.QuickVolume("Cameras", 1.0f, {std::make_shared<Stretch>(), nullptr}), std::invalid_argument);
    // Has the same layer as the kept volume but was not made by this manager. Ownership goes by
    // the object itself, so destroying it must throw and not remove the lookalike.
    const PostProcessVolume foreign("Cameras", 1.0f, {});
    EXPECT_THROW(manager.DestroyVolume(foreign), std::invalid_argument);
    ASSERT_EQ(1u, manager.volumes().size());
    EXPECT_EQ(&kept, manager.volumes().front().get());

    // The reference kept is dead after this call; only the manager's list is looked at.
    manager.DestroyVolume(kept);
    EXPECT_TRUE(manager.volumes().empty());
}

// The game scene as the application builds it.
class RoomTransitionServiceTest : public ::testing::Test {
protected:
    // Done in the destructor, so the folder is also removed when an ASSERT ends the test early.
    ~RoomTransitionServiceTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-room-transition");
};

TEST_F(RoomTransitionServiceTest, TheGameSceneRegistersTheStartedEffect)
{
    PostProcessManager& shared = PostProcessManager::instance();
    // The shared manager lives as long as the process and may already hold volumes, so the test
    // checks for one more rather than for one.
    const std::size_t before = shared.volumes().size();
    {
        GameOptions options;
        options.dataFolder = folder;
        options.contentFolder = VorekTest::SampleContentDir();
        options.seed = 3;
        options.clock =
            std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
        options.logToTerminal = false;
        // The options are moved in, clock included, and must not be used afterwards. The
        // application ends with this block, which lets the last check see what it leaves behind.
        GameApplication app(std::move(options));
        // Loading spreads over several frames. The loop ends once the controller has its systems,
        // and the bound of 200 turns a load that never finishes into a failed assertion below
        // instead of a hang.
        for (int frame = 0; frame < 200 && (app.controller() == nullptr || app.controller()->systems() == nullptr);
             ++frame)
            app.Frame(1.0f / 60.0f);
        ASSERT_NE(app.controller(), nullptr);
        // One more frame, because the effect makes its volume on a frame and not when its scene is
        // loaded.
        app.Frame(1.0f / 60.0f);

        ASSERT_TRUE(app.contexts().services->hasRoomTransition());
        // The service is held by its interface. The cast gives null if something other than this
        // effect was registered.
        auto* effect = dynamic_cast<RoomTransitionPostEffect*>(app.contexts().services->roomTransition().Value.get());
        ASSERT_NE(nullptr, effect);
        // One object of the game scene, made from the effect's template.
        int holders = 0;
        // The registered service must be the very part that sits in the active scene, and the only
        // one of its type there.
        for (const auto& object : app.scenes().activeScene()->objects())
            if (object->GetPart<RoomTransitionPostEffect>() != nullptr) {
                ++holders;
                EXPECT_EQ(effect, object->GetPart<RoomTransitionPostEffect>());
                EXPECT_TRUE(object->hasRecipe());
            }
        EXPECT_EQ(1, holders);

        ASSERT_NE(nullptr, effect->postProcessVolume);
        EXPECT_TRUE(shared.Contains(*effect->postProcessVolume));
        EXPECT_EQ(before + 1, shared.volumes().size());
        EXPECT_EQ("Cameras", effect->postProcessVolume->layer());
        EXPECT_FALSE(effect->stretch->enabled);
        EXPECT_FALSE(effect->depthOfField->enabled);
    }
    // The application is gone, and its volume with it, so the shared manager is back at its
    // earlier count.
    EXPECT_EQ(before, shared.volumes().size());
}

} // namespace
} // namespace Vorek::Testing
