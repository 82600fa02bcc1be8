/*
 * Runs the editor helper parts on scene objects, clips and contexts and checks the state and log
 * lines they leave behind. Each test or fixture creates a TestEngine before its scene objects,
 * adds the part under test with AddPart, fills in its public pointers by hand and then calls its
 * methods directly. The tests make clip ends and tweens happen explicitly, through RunToEnd on a
 * controller or Update on the tween manager, so no test waits for real time. Most expectations
 * compare positions, frames and active flags, and the rest look for text in the engine's log.
 */
#include "Test/TestTools/EditorTools.h"
#include "Test/TestTools/TestPanels.h"

#include "Animations/Sequences/IFrameObserverView.h"
#include "Contexts/Contexts.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Idenifier/GameIdentifierService.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Clips::ClipController;
using Vorek::Platform::Clips::VectorClip;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;

// A clip of `frames` frames with a controller, and per-frame data that records what is
// shown and saved.
class RecordingColliders final : public Vorek::Animations::Sequences::IFrameObserverView {
public:
    // The body can already use clip and controller, because the members' own initialisers run
    // before it.
    explicit RecordingColliders(int frames)
    {
        clip.frameCount = frames;
        clip.frameRate = 10.0f;
        controller.clip = &clip;
    }
    // controller is a reference member, so this const method can still hand out a mutable pointer.
    // From here on the method's name hides the type of the same name inside the class, which is
    // why the type is written in full.
    Vorek::Platform::Clips::ClipController* ClipController() const override { return &controller; }
    void UpdateView(int frame) override { shown.push_back(frame); }
    void SaveViewData(int frame) override { saved.push_back(frame); }

    // The order of declaration matters: clip and controller refer to parts that object creates, so
    // object has to be initialised before them.
    SceneObject object{"Head"};
    VectorClip& clip = object.AddPart<VectorClip>();
    Vorek::Platform::Clips::ClipController& controller = object.AddPart<Vorek::Platform::Clips::ClipController>();
    std::vector<int> shown;
    std::vector<int> saved;
};

// Twelve frames give the indices 0 to 11, so a step forward from 11 has to land on 0 and a step
// back from 0 on 11.
TEST(FrameCollidersEditorTest, StepsWrapAroundAndEachShowsItsFrame)
{
    Vorek::Testing::TestEngine engine;
    RecordingColliders colliders(12);
    SceneObject editorObject{"Editor"};
    auto& editor = editorObject.AddPart<FrameCollidersEditor>();
    editor.collidersController = &colliders;
    // Playback is started first so that the isPlaying check below shows TestButton stopping it,
    // not merely a controller that never ran.
    colliders.controller.Play();

    editor.TestButton();
    EXPECT_EQ(colliders.controller.currentFrame(), 10);
    EXPECT_FALSE(colliders.controller.isPlaying());

    // The steps start from frame 10, where TestButton left the controller: forward to 11, over the
    // end to 0, then back over the start to 11 and 10.
    const struct {
        void (FrameCollidersEditor::*step)();
        int frame;
    } steps[] = {{&FrameCollidersEditor::NextFrame, 11}, {&FrameCollidersEditor::NextFrame, 0},
                 {&FrameCollidersEditor::PrevFrame, 11}, {&FrameCollidersEditor::PrevFrame, 10}};
    for (const auto& step : steps) {
        (editor.*step.step)();
        EXPECT_EQ(colliders.controller.currentFrame(), step.frame);
        EXPECT_EQ(colliders.shown.back(), step.frame);
    }
    // The first 10 comes from TestButton, so it too updates the view. Comparing the whole list
    // also proves that no step updates the view twice.
    EXPECT_EQ(colliders.shown, (std::vector<int>{10, 11, 0, 11, 10}));

    editor.SetFrame();
    EXPECT_EQ(colliders.saved, std::vector<int>{10});
}

// Builds a flash from a five-frame clip, a background and a face, all wired before any test calls
// Start. Members are initialised in the order they are declared, so the engine and the tween
// manager exist before the scene objects and are destroyed after them.
class TestFaceFlashTest : public ::testing::Test {
protected:
    TestFaceFlashTest()
    {
        clip.frameCount = 5;
        clip.frameRate = 10.0f;
        controller.clip = &clip;
        flash.clip = &controller;
        flash.background = &background;
        flash.face = &face.transform();
    }

    Vorek::Testing::TestEngine engine;
    Vorek::Platform::Tween::TweenManager tweens;
    SceneObject clipObject{"Flash"};
    VectorClip& clip = clipObject.AddPart<VectorClip>();
    ClipController& controller = clipObject.AddPart<ClipController>();
    SceneObject background{"Background"};
    SceneObject face{"Face"};
    SceneObject root{"FaceFlash"};
    TestFaceFlash& flash = root.AddPart<TestFaceFlash>();
};

TEST_F(TestFaceFlashTest, TheClipPlaysOnceAndTheEndHidesEverything)
{
    flash.Start();
    EXPECT_TRUE(clipObject.activeSelf());
    EXPECT_TRUE(background.activeSelf());
    EXPECT_TRUE(controller.isPlaying());
    EXPECT_EQ(controller.loopMode, Vorek::Platform::Clips::LoopMode::Once);

    // The test calls nothing on flash between this line and the checks, so the flash has to learn
    // of the end from the controller itself.
    controller.RunToEnd();
    EXPECT_FALSE(clipObject.activeSelf());
    EXPECT_FALSE(background.activeSelf());
    EXPECT_FALSE(face.activeSelf());

    // No key, no flash; the J key flashes again.
    flash.Update();
    EXPECT_FALSE(clipObject.activeSelf());
    // The Update without a key left the clip hidden, so the press is what makes the next Update
    // start the flash again.
    Vorek::Platform::Input::Keyboard::Press(TestFaceFlash::FlashKey);
    flash.Update();
    EXPECT_TRUE(clipObject.activeSelf());
    EXPECT_TRUE(background.activeSelf());
    EXPECT_TRUE(controller.isPlaying());
    flash.OnDestroy();
}

// Both flights share one face object. The first leaves it at its own target with scale 2.25, so
// the start checks in the second round show that each flight resets position and scale before it
// moves.
TEST_F(TestFaceFlashTest, TheFacesFlyFromTheirStartAndEndAsTheClipDoes)
{
    const struct {
        void (TestFaceFlash::*fly)();
        Vector3 target;
        float scale;
        float seconds;
    } faces[] = {{&TestFaceFlash::TestFace1, {-1.75f, 1.92f, 0.0f}, 2.25f, 1.5f},
                 {&TestFaceFlash::TestFace2, {-8.62f, -2.39f, 0.0f}, 3.91f, 1.25f}};
    for (const auto& c : faces) {
        // The end of a flight hides the background. Without showing it again here, the last check
        // of the second round would pass even if that flight never touched it.
        background.SetActive(true);
        (flash.*c.fly)();
        EXPECT_TRUE(face.activeSelf());
        EXPECT_EQ(face.transform().position(), (Vector3{-0.44f, -0.3f, 0.0f}));
        EXPECT_FLOAT_EQ(face.transform().localScale().x, 0.7f);

        // Halfway, the scale need only have grown, which leaves the easing curve open. The second
        // step overshoots by 0.01 s, for example 0.75 + 0.76 = 1.51 for the 1.5 s flight, so float
        // rounding can't leave the tween just short of its end.
        tweens.Update(c.seconds * 0.5f);
        EXPECT_TRUE(face.activeSelf());
        EXPECT_GT(face.transform().localScale().x, 0.7f);
        tweens.Update(c.seconds * 0.5f + 0.01f);
        EXPECT_NEAR(face.transform().position().x, c.target.x, 1e-4f);
        EXPECT_NEAR(face.transform().position().y, c.target.y, 1e-4f);
        EXPECT_NEAR(face.transform().localScale().x, c.scale, 1e-4f);
        EXPECT_FALSE(face.activeSelf());
        EXPECT_FALSE(background.activeSelf());
    }
}

TEST(TestLoadContextTest, LoadsTheSavedStateAndRegistersTheIdentifierService)
{
    Vorek::Testing::TestEngine engine;
    Vorek::Services::SaveLoadService::SaveLoadService saves;
    {
        // These contexts end with the block, so the position found later must have come through
        // the save service and not from the entity created here.
        Contexts played;
        GameEntity& entity = played.game->CreateEntity();
        entity.isSavableEntity(true);
        entity.AddPosition(Vector3{1.0f, 2.0f, 3.0f});
        saves.SaveState(played, Vorek::Services::SaveLoadService::SaveLoadService::MainState);
        // Puts the end of the write before the load that Start performs below.
        saves.WaitUntilWritten();
    }

    Contexts contexts;
    SceneObject object{"Loader"};
    auto& loader = object.AddPart<TestLoadContext>();
    loader.contexts = &contexts;
    loader.saveLoadService = &saves;
    loader.Start();
    // Stops the test here on failure, since the checks that follow read what a successful Start
    // puts into the contexts.
    ASSERT_TRUE(loader.started());

    // Searches the whole group, because neither the order of the loaded entities nor their number
    // is part of the expectation.
    bool restored = false;
    for (GameEntity* e : contexts.game->GetGroup(GameMatcher::Position()).GetEntities())
        restored = restored || e->position().Value == Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(restored);
    ASSERT_TRUE(contexts.services->hasIdentifier());
    EXPECT_EQ(contexts.services->identifier().Value, loader.identifierService);
    EXPECT_TRUE(contexts.services->identifierEntity()->isSavableEntity());

    loader.Update();
    loader.OnDestroy();
    EXPECT_FALSE(loader.started());
}

// With contexts and saveLoadService left unset, Start reports an error in the log and returns with
// started still false.
TEST(TestLoadContextTest, WithoutItsReferencesItRefusesToStart)
{
    Vorek::Testing::TestEngine engine;
    SceneObject object{"Loader"};
    auto& loader = object.AddPart<TestLoadContext>();
    loader.Start();
    EXPECT_FALSE(loader.started());
    EXPECT_TRUE(engine.log().Contains("TestLoadContext needs its contexts and the save service.", LogLevel::Error));
}

TEST(TestScriptTest, TheExperimentsGiveTheirResults)
{
    Vorek::Testing::TestEngine engine;
    // A placeholder is an opening brace, a digit, and a closing brace somewhere after it: {12 x}
    // counts, {a} and the unclosed {7 don't. A doubled opening brace is an escape, so {{1} gives
    // 0, while the spare closing brace in {1}} changes nothing.
    const struct {
        const char* text;
        int count;
    } placeholders[] = {{"<alpha=#{1}>Она <alpha=#{0}>идёт", 2}, {"{{1}", 0}, {"{1}}", 1}, {"{a}", 0},
                        {"{12 x}{3}", 2}, {"{7", 0}, {"", 0}};
    for (const auto& c : placeholders) EXPECT_EQ(TestScript::CountPlaceholders(c.text), c.count) << c.text;
    SceneObject object{"Script"};
    auto& script = object.AddPart<TestScript>();
    EXPECT_EQ(script.CountSamplePlaceholders(), 2);
    EXPECT_TRUE(engine.log().Contains("Placeholders: 2", LogLevel::Info));

    EXPECT_EQ(script.PositionJson(), R"({"Value":{"x":10.0,"y":20.0,"z":30.0}})");
    EXPECT_TRUE(engine.log().Contains("10.0, 20.0, 30.0", LogLevel::Info));

    // The expected order follows the last number and then the middle one, with keys (1,1), (1,5),
    // (3,2) and (3,4). The first numbers, 9, 0, 1 and 4, play no part.
    const auto ordered = TestScript::OrderLists({{1, 2, 3}, {0, 5, 1}, {9, 1, 1}, {4, 4, 3}});
    EXPECT_EQ(ordered, (std::vector<std::vector<int>>{{9, 1, 1}, {0, 5, 1}, {1, 2, 3}, {4, 4, 3}}));
    EXPECT_TRUE(engine.log().Contains(std::to_string(std::numeric_limits<std::uint64_t>::max()), LogLevel::Info));
    // The measured time differs from run to run, so only the text around it is compared. rfind
    // with position 0 can match only at the start of the record.
    bool timed = false;
    for (const auto& record : engine.log().records())
        timed = timed || (record.text.rfind("Execution Time: ", 0) == 0 && record.text.ends_with(" ms"));
    EXPECT_TRUE(timed);

    // The second list names keys to leave out: 9 is dropped before the extremes are taken, which
    // is why the log gives 5 as the maximum.
    EXPECT_EQ(TestScript::SortedKeys({5, 1, 9, 3}, {9}), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(engine.log().Contains(std::string(57, '!'), LogLevel::Info));
    EXPECT_TRUE(engine.log().Contains("Minimum: 1", LogLevel::Info));
    EXPECT_TRUE(engine.log().Contains("Maximum: 5", LogLevel::Info));

    TestScript::OnVideoEnd();
    EXPECT_TRUE(engine.log().Contains("Video end", LogLevel::Info));
    // Equal values cancel under XOR, so 5, 3, 5 folds to 3, and an empty list gives the neutral
    // value 0.
    EXPECT_EQ(TestScript::XorFold({5, 3, 5}), 3);
    EXPECT_EQ(TestScript::XorFold({}), 0);
    // The result is the smaller of the two side ratios, so the item fits both ways: min(4/2, 4/1)
    // = 2 here and min(4/1, 2/2) = 1 in the next line.
    EXPECT_FLOAT_EQ(TestScript::FitScale(2.0f, 1.0f, 4.0f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(TestScript::FitScale(1.0f, 2.0f, 4.0f, 2.0f), 1.0f);

    Contexts contexts;
    TestScript::LogContextNames(contexts);
    for (const char* name : {"Calculations", "Game", "Input", "LogicConfig", "RoomsConfig", "Services", "UI"})
        EXPECT_TRUE(engine.log().Contains(name, LogLevel::Info)) << name;
    // Two different numbers are passed so that swapping the group order and the default order in
    // the layer would show.
    GameEntity& sorted = TestScript::CreateSortedEntity(*contexts.game, 3, 7);
    EXPECT_EQ(sorted.sortingGroupMember().Order, 3);
    EXPECT_EQ(sorted.orderInLayer().DefaultValue, 7);
}

} // namespace
