/*
 * Runs the settings background's dissolve fog on a tween manager advanced by hand and reads the
 * outcome from the canvas renderer's material. A start draws six floats and two ints from the
 * rig's scripted random source, which throws when a list is empty, so ScriptDraws has to run once
 * for each start, before it. Time moves on only through the Update calls, with a zero-length one
 * first so that the starting level can be seen.
 */
#include "Views/Overlays/UIDisolveFogAnimationControl.h"

#include "Platform/Engine/Objects.h"
#include "Platform/Render/CanvasRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Tween/TweenManager.h"

#include "FogViewsRig.h"

#include <gtest/gtest.h>

#include <numbers>

using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Engine::Vector4;
using Vorek::Platform::Render::CanvasRenderer;
using Vorek::Platform::Render::Materials;
using Vorek::Platform::Tween::Tween;
using Vorek::Platform::Tween::TweenManager;
using Vorek::Testing::FogViewsRig;
using Vorek::Views::UIDisolveFogAnimationControl;

namespace {

constexpr float kTolerance = 1e-5f;

class UIDisolveFogAnimationControlTest : public ::testing::Test {
protected:
    UIDisolveFogAnimationControlTest()
    {
        SceneObject& background = Objects().Create("SettingsBackground");
        background.transform().localScale({2.0f, 3.0f, 1.0f});
        renderer = &background.AddPart<CanvasRenderer>();
        // The renderer gets its own copy of the fog material, so the levels and twirls written
        // during a tween do not land on the shared template.
        renderer->SetMaterial(Materials::Find(Materials::Fog)->Instantiate());
        control = &background.AddPart<UIDisolveFogAnimationControl>();
        control->renderer = renderer;
        rig.world.engine().random().SetSource(&rig.random);
    }

    // One start's draws: centres at angle pi (radius 0.5) and pi/2 (radius 1),
    // strengths 0 and 1, a flip on x only.
    void ScriptDraws()
    {
        const float pi = std::numbers::pi_v<float>;
        // Each centre takes an angle and a squared radius: 0.25 gives radius 0.5 and the centre
        // (0.5, 0), and 1.0 gives radius 1 and (0, 1). The values are appended, so two calls queue
        // the draws of two starts.
        rig.random.floats.insert(rig.random.floats.end(), {pi, 0.25f, 0.5f * pi, 1.0f, 0.0f, 1.0f});
        rig.random.ints.insert(rig.random.ints.end(), {1, 0});
    }
    float Disolve() const { return renderer->GetMaterial()->GetFloat("_Disolve"); }

    FogViewsRig rig;
    // The control is not handed this manager, yet its tweens advance with the Update calls made
    // here.
    TweenManager tweens;
    CanvasRenderer* renderer = nullptr;
    UIDisolveFogAnimationControl* control = nullptr;
    // The tween's id is the address of this member, not its value: otherId in the second test is
    // also 0 and still counts as a different id.
    const int settingsId = 0;
};

// Lowering the settings background tweens the level from 1 to 0 over 0.8 s with the
// default ease, flips the background by the draws, and completes for the caller.
TEST_F(UIDisolveFogAnimationControlTest, LoweringTweensTheLevelFromOneToZero)
{
    ScriptDraws();
    bool completed = false;
    Tween& tween = control->StartBackgroundAnimation(0.8f, false, &settingsId);
    tween.OnComplete([&completed] { completed = true; });
    EXPECT_EQ(tween.duration(), 0.8f);
    float plain = 0.0f;
    // A plain tween with no ease set supplies the default to compare with, so the test need not
    // name it. Later updates drive this tween too, so its variable has to live as long as they
    // run.
    EXPECT_EQ(tween.ease(), tweens.To([&plain] { return plain; }, [&plain](float v) { plain = v; }, 1.0f, 1.0f).ease());
    EXPECT_EQ(control->transform().localScale(), (Vector3{-2.0f, 3.0f, 1.0f}));

    tweens.Update(0.0f);
    tweens.Update(0.0f);
    EXPECT_NEAR(Disolve(), 1.0f, kTolerance);
    // At level 1 the twirl stands at its "to" end.
    Vector4 center = renderer->GetMaterial()->GetVector("_TwirlCenter");
    EXPECT_NEAR(center.x, 0.0f, kTolerance);
    EXPECT_NEAR(center.y, 1.0f, kTolerance);
    EXPECT_NEAR(renderer->GetMaterial()->GetFloat("_TwirlStrenght"), 1.0f, kTolerance);

    tweens.Update(0.4f);
    EXPECT_GT(Disolve(), 0.0f);
    EXPECT_LT(Disolve(), 1.0f);
    EXPECT_FALSE(completed);
    // Twice 0.4f is exactly 0.8f, so this update reaches the end: the level lands on 0 with no
    // tolerance needed, and the completion callback fires.
    tweens.Update(0.4f);
    EXPECT_EQ(Disolve(), 0.0f);
    center = renderer->GetMaterial()->GetVector("_TwirlCenter");
    EXPECT_NEAR(center.x, 0.5f, kTolerance);
    EXPECT_NEAR(center.y, 0.0f, kTolerance);
    EXPECT_NEAR(renderer->GetMaterial()->GetFloat("_TwirlStrenght"), 0.0f, kTolerance);
    EXPECT_TRUE(completed);
}

// A second start with the same id ends the first without completing it; a tween of
// another id runs on.
TEST_F(UIDisolveFogAnimationControlTest, ASecondStartWithTheSameIdKillsTheFirst)
{
    ScriptDraws();
    ScriptDraws();
    const int otherId = 0;
    bool firstCompleted = false;
    bool firstKilled = false;
    Tween& first = control->StartBackgroundAnimation(0.8f, true, &settingsId);
    first.OnComplete([&firstCompleted] { firstCompleted = true; });
    first.OnKill([&firstKilled] { firstKilled = true; });
    float other = 0.0f;
    // This tween is 0.4 s into its one second when the second start comes, so it would still be
    // running unless the kill reached beyond its own id.
    tweens.To([&other] { return other; }, [&other](float value) { other = value; }, 1.0f, 1.0f).SetId(&otherId);
    tweens.Update(0.0f);
    tweens.Update(0.4f);
    const float halfway = Disolve();

    Tween& second = control->StartBackgroundAnimation(0.8f, true, &settingsId);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(firstKilled);
    EXPECT_FALSE(firstCompleted);
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(tweens.IsTweening(&otherId));
    // The second flip undoes the first.
    EXPECT_EQ(control->transform().localScale(), (Vector3{2.0f, 3.0f, 1.0f}));

    // The new tween begins at 0 again and does not carry on from the level the first one had
    // reached; the check that halfway is above 0 shows there was something to reset.
    tweens.Update(0.0f);
    EXPECT_EQ(Disolve(), 0.0f);
    EXPECT_GT(halfway, 0.0f);
    tweens.Update(0.8f);
    EXPECT_EQ(Disolve(), 1.0f);
    EXPECT_FALSE(firstCompleted);
}

} // namespace
