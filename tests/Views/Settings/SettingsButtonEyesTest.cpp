// The settings button's eyes: the weighted choice of behaviour, blinking, the hidden
// state, where the pupils sit and the outline pulse.

#include "Platform/Engine/Objects.h"
#include "Platform/Spline/Spline.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Views/Settings/SettingsButtonEyes.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Settings/SettingsViewTemplates.h"
#include "support/FrameTestWorld.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Vorek::Views::Settings {
namespace {

using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;

// Builds the settings view straight from its template, with no entity or menu around it, and tests
// only the eyes button found on it. Time moves only when a test calls Step or Update on the eyes,
// a single state or the tween manager, so every frame is counted. The world is declared first, so
// it exists before the root object is created. Chance is controlled by feeding listed floats to
// the eyes' generator, in the exact order the code draws them.
class SettingsEyes : public ::testing::Test {
protected:
    SettingsEyes()
    {
        SettingsViewTemplates::BuildSettingsView(root);
        eyes = root.GetPart<SettingsView>()->vorekButton;
    }
    // Has to run before Init, which already draws from the generator.
    void Script() { eyes->generator().SetSource(&random); }
    // Gives one character per eye, left first: "LR" when both pupils show, "--" when neither does.
    std::string Pupils() const
    {
        return std::string(eyes->pupilLeft->pupilActive() ? "L" : "-") + (eyes->pupilRight->pupilActive() ? "R" : "-");
    }

    Testing::FrameTestWorld world;
    Testing::ScriptedRandom random;
    Platform::Tween::TweenManager tweens;
    SceneObject& root = Platform::Engine::Objects().Create("SettingsView");
    SettingsOpenCloseButton* eyes = nullptr;
};

TEST_F(SettingsEyes, TheNextStateIsDrawnByWeightFiftyTenFifty)
{
    struct Case {
        float draw;
        int state; // 0 wandering, 1 following, 2 hidden
    };
    // The weights add up to 110: draws from 0 up to 50 wander, from 50 up to 60 follow, and from
    // 60 up to 110 hide. A boundary belongs to the upper band, so 50.0 follows and 60.0 hides. A
    // draw of exactly 110 lies past the last band and falls back to wandering.
    const Case cases[] = {{0.0f, 0}, {49.9f, 0}, {50.0f, 1}, {55.0f, 1}, {59.9f, 1}, {60.0f, 2}, {110.0f, 0}};
    Script();
    // Init makes no weight draw, as it always starts wandering: 2.0 is the duration, 0.2 and 0.7
    // are the curve points.
    random.Floats({2.0f, 0.2f, 0.7f});
    eyes->Init();
    ASSERT_NE(dynamic_cast<PupilsHaywireState*>(eyes->pupilsState.get()), nullptr) << "Init starts wandering";
    EXPECT_EQ(eyes->pupilsState->stateTime, 2.0f);
    for (const Case& c : cases) {
        // Less time than the next step takes, so a single Step ends the state and draws its
        // successor.
        eyes->pupilsState->stateTime = 0.05f;
        // The weight draw, the duration, and two curve points for a wandering state.
        random.Floats({c.draw, 2.0f});
        if (c.state == 0) random.Floats({0.1f, 0.9f});
        eyes->Step(0.1f);
        PupilsState* state = eyes->pupilsState.get();
        const int drawn = dynamic_cast<PupilsHaywireState*>(state) ? 0 : dynamic_cast<PupilsObserveState*>(state) ? 1 : 2;
        EXPECT_EQ(drawn, c.state) << c.draw;
        // The new state keeps its full duration; the step that created it takes nothing off.
        EXPECT_EQ(state->stateTime, 2.0f) << c.draw;
        EXPECT_EQ(state->delayRange.Min, eyes->delayRange.Min);
        EXPECT_EQ(state->blinkRange.Max, eyes->blinkRange.Max);
    }
    EXPECT_TRUE(random.exhausted());
    // Seven cases with two draws each make 14, the three wandering ones add two curve points each
    // for 6, and Init made 3: 23 in all.
    EXPECT_EQ(random.draws(), 7 * 2 + 2 * 3 + 3) << "every draw from the eyes' own generator";
}

TEST_F(SettingsEyes, TheEyesNeverDrawFromTheEnginesGenerator)
{
    // The engine's generator fails any draw: a story replay does not hear the eyes.
    world.engine().random().SetSource(&random);
    eyes->Init();
    for (int frame = 0; frame < 600; ++frame) eyes->Step(1.0f / 60.0f);
    EXPECT_EQ(random.draws(), 0);
    // The scripted source is destroyed before the world, so the engine must let go of it here.
    world.engine().random().SetSource(nullptr);
}

TEST_F(SettingsEyes, AStateBlinksAtOnceForOneFrameThenAfterEachDelay)
{
    PupilsObserveState state(10.0f, eyes->pupilLeft, eyes->pupilRight, eyes->generator(), eyes->target, nullptr);
    // Equal ends leave the random ranges a single possible value. These and the 0.125 s step are
    // exact in binary, so the frame counts do not drift.
    state.delayRange = {1.0f, 1.0f};
    state.blinkRange = {0.25f, 0.25f};
    std::string seen;
    for (int frame = 0; frame < 12; ++frame) {
        state.Update(0.125f);
        seen += Pupils().substr(0, 1);
    }
    // One hidden frame at the start, eight visible ones for the 1 s delay, two hidden ones for the
    // 0.25 s blink, then visible again. The opening blink ignores the blink range and lasts a
    // single frame.
    EXPECT_EQ(seen, "-LLLLLLLL--L");
}

TEST_F(SettingsEyes, AHiddenStateShowsNoPupilsAndNeverBlinks)
{
    // Constructing the state is enough to hide the pupils; no Update is needed.
    PupilInactiveState hidden(5.0f, eyes->pupilLeft, eyes->pupilRight, eyes->generator());
    EXPECT_EQ(Pupils(), "--");
    for (int frame = 0; frame < 100; ++frame) hidden.Update(0.125f);
    EXPECT_EQ(Pupils(), "--");
    // A following state after it shows them only after its first blink.
    PupilsObserveState following(5.0f, eyes->pupilLeft, eyes->pupilRight, eyes->generator(), eyes->target, nullptr);
    EXPECT_EQ(Pupils(), "--");
    // Long enough that no second blink falls within the two updates below.
    following.delayRange = {3.0f, 3.0f};
    following.Update(0.1f);
    EXPECT_EQ(Pupils(), "--");
    following.Update(0.1f);
    EXPECT_EQ(Pupils(), "LR");
    // A wandering state shows them at once.
    PupilInactiveState again(5.0f, eyes->pupilLeft, eyes->pupilRight, eyes->generator());
    PupilsHaywireState wandering(5.0f, eyes->pupilLeft, eyes->pupilRight, eyes->generator(), &eyes->transform(),
                                 eyes->target, eyes->targetSpline);
    EXPECT_EQ(Pupils(), "LR");
}

TEST_F(SettingsEyes, APupilSitsWhereTheLineToItsTargetMeetsTheEyesOutline)
{
    struct Case {
        Vector3 target;
        Vector3 pupil;
    };
    // The outline is the polyline from (1, -1) to (1, 1): a two-point curve is straight.
    const Case cases[] = {
        {{3.0f, 0.6f, 0.0f}, {1.0f, 0.2f, 0.0f}},
        {{2.0f, -1.0f, 0.0f}, {1.0f, -0.5f, 0.0f}},
        {{0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}, // short of the outline: the target's end
    };
    SceneObject& eye = Platform::Engine::Objects().Create("Eye");
    auto& outline = eye.AddPart<Platform::Spline::Spline>();
    outline.points = {{1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    // Comes after the points are assigned, so that the outline is worked out from them.
    outline.Refresh();
    SceneObject& center = Platform::Engine::Objects().Create("Center");
    SceneObject& target = Platform::Engine::Objects().Create("Target");
    SceneObject& pupilObject = Platform::Engine::Objects().Create("Pupil");
    auto& pupil = eye.AddPart<SettingsButtonPupil>();
    pupil.spline1 = &outline;
    pupil.center = &center.transform();
    pupil.target = &target.transform();
    pupil.pupil = &pupilObject.transform();
    for (const Case& c : cases) {
        target.transform().position(c.target);
        pupil.CalculatePositions();
        const Vector3 at = pupilObject.transform().position();
        EXPECT_NEAR(at.x, c.pupil.x, 1e-3f);
        EXPECT_NEAR(at.y, c.pupil.y, 1e-3f);
    }
}

TEST_F(SettingsEyes, TheOutlinePulsesUntilStoppedAndIsLeftTransparent)
{
    eyes->Init();
    eyes->animationTime = 1.0f;
    eyes->ActiveAnimation(true);
    float highest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        tweens.Update(0.1f);
        highest = std::max(highest, eyes->outlineImage2->color.a);
    }
    EXPECT_EQ(highest, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(eyes)) << "the pulse starts again after each round";
    tweens.Update(0.25f);
    // If the outline were already transparent, the check after the stop would prove nothing.
    ASSERT_GT(eyes->outlineImage1->color.a, 0.0f);
    eyes->ActiveAnimation(false);
    // A tween that survived the stop would write its colour again during this update.
    tweens.Update(0.1f);
    EXPECT_EQ(eyes->outlineImage1->color.a, 0.0f);
    EXPECT_EQ(eyes->outlineImage2->color.a, 0.0f);
    EXPECT_FALSE(tweens.IsTweening(eyes));
}

} // namespace
} // namespace Vorek::Views::Settings
