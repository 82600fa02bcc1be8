/*
 * Checks the layout and the playback of a strip overlay on scenes built in code. A reference
 * rectangle gives the shape of one strip; a target rectangle is divided into bands of that shape,
 * and the active strips must sit on those bands. Playback runs from StartEffect through
 * SetProgress to StopEffect, with the playback rates scripted through the world's random source.
 * Results are read from the strips' transforms, controllers and clips.
 */
#include "Views/Graffiti/HiddenGraffitiEffectView.h"

#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Objects.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Views::HiddenGraffitiEffectPart;
using Vorek::Views::HiddenGraffitiEffectView;

// Index i means the same strip in view->controllers and in clips, because both are filled in one
// loop. The clip pointers do not own anything; the clips belong to their strip objects.
struct Overlay {
    HiddenGraffitiEffectView* view = nullptr;
    std::vector<Vorek::Platform::Clips::VectorClip*> clips;

    Overlay(int strips, Rect reference)
    {
        SceneObject& root = Objects().Create("Overlay");
        view = &root.AddPart<HiddenGraffitiEffectView>();
        view->rect = reference;
        for (int i = 0; i < strips; ++i) {
            SceneObject& strip = Objects().Create("Strip");
            strip.transform().SetParent(&root.transform(), false);
            auto& clip = strip.AddPart<Vorek::Platform::Clips::VectorClip>();
            clip.frameCount = 10;
            auto& controller = strip.AddPart<Vorek::Platform::Clips::ClipController>();
            controller.clip = &clip;
            auto& part = strip.AddPart<HiddenGraffitiEffectPart>();
            part.clipController = &controller;
            view->controllers.push_back(&part);
            clips.push_back(&clip);
        }
    }
    HiddenGraffitiEffectPart& Strip(int i) { return *view->controllers[static_cast<std::size_t>(i)]; }
    int Active()
    {
        int count = 0;
        // activeSelf adds 0 or 1 and reads the strip's own flag, so the parent's state has no part
        // in the count.
        for (auto* strip : view->controllers) count += strip->sceneObject().activeSelf();
        return count;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(HiddenGraffitiEffectViewTest, StripsFormAColumnOfEqualBandsCentredOnTheTarget)
{
    Vorek::Testing::TestWorld world;
    {
        // Wider than tall: the width sets the scale. 2 x 1 over 4 x 3: one strip of scale 2.
        Overlay overlay(3, {0.0f, 0.0f, 2.0f, 1.0f});
        // Scale 4 / 2 = 2 makes a band 1 * 2 = 2 high, and only one whole band fits into 3. Its
        // centre is the target's: 10 + 4 / 2 = 12 and 20 + 3 / 2 = 21.5.
        overlay.view->RecalculateEffectTransform({10.0f, 20.0f, 4.0f, 3.0f}, {});
        ASSERT_EQ(overlay.Active(), 1);
        EXPECT_EQ(overlay.Strip(0).transform().localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
        ExpectNear(overlay.Strip(0).transform().position(), {12.0f, 21.5f, 0.0f});
    }
    {
        // Two bands fit a target 5 high; with three strips two show, with one strip one.
        Overlay three(3, {0.0f, 0.0f, 2.0f, 1.0f});
        // Bands are 2 high again, so two fit into 5 and 1 is left over. The column of 4 is
        // centred, starting at 0.5, which puts the band centres at 1.5 and 3.5.
        three.view->RecalculateEffectTransform({0.0f, 0.0f, 4.0f, 5.0f}, {});
        ASSERT_EQ(three.Active(), 2);
        ExpectNear(three.Strip(0).transform().position(), {2.0f, 1.5f, 0.0f});
        ExpectNear(three.Strip(1).transform().position(), {2.0f, 3.5f, 0.0f});
        Overlay one(1, {0.0f, 0.0f, 2.0f, 1.0f});
        one.view->RecalculateEffectTransform({0.0f, 0.0f, 4.0f, 5.0f}, {});
        EXPECT_EQ(one.Active(), 1);
    }
    {
        // Taller than wide: the height sets the scale, and one band fills the target.
        Overlay overlay(2, {0.0f, 0.0f, 1.0f, 2.0f});
        // The shape of the reference decides, not that of the target, which is wider than tall
        // here. The scale is 3.5 / 2 = 1.75.
        overlay.view->RecalculateEffectTransform({0.0f, 0.0f, 6.0f, 3.5f}, {});
        ASSERT_EQ(overlay.Active(), 1);
        EXPECT_FLOAT_EQ(overlay.Strip(0).transform().localScale().x, 1.75f);
        ExpectNear(overlay.Strip(0).transform().position(), {3.0f, 1.75f, 0.0f});
        // A target lower than one strip shows none, and the strips shown before go.
        Overlay wide(2, {0.0f, 0.0f, 4.0f, 1.0f});
        wide.view->RecalculateEffectTransform({0.0f, 0.0f, 8.0f, 5.0f}, {});
        ASSERT_EQ(wide.Active(), 2);
        // The width still sets the scale, 8 / 4 = 2, so a band is 2 high and does not fit into
        // 1.5. The strip is not shrunk to fit.
        wide.view->RecalculateEffectTransform({0.0f, 0.0f, 8.0f, 1.5f}, {});
        EXPECT_EQ(wide.Active(), 0);
    }
    {
        // Turned with the inscription: two bands of 1 over a 2 x 2 target, rotated a
        // quarter turn about its centre (1, 1).
        Overlay overlay(2, {0.0f, 0.0f, 2.0f, 1.0f});
        // Unturned, the centres are (1, 0.5) and (1, 1.5). A quarter turn takes the offset (0,
        // -0.5) from the centre to (0.5, 0), hence (1.5, 1) for the first strip.
        overlay.view->RecalculateEffectTransform({0.0f, 0.0f, 2.0f, 2.0f}, {0.0f, 0.0f, 90.0f});
        ASSERT_EQ(overlay.Active(), 2);
        ExpectNear(overlay.Strip(0).transform().position(), {1.5f, 1.0f, 0.0f});
        ExpectNear(overlay.Strip(1).transform().position(), {0.5f, 1.0f, 0.0f});
    }
}

TEST(HiddenGraffitiEffectViewTest, TheStripsPlayAtDrawnRatesAndFadeByTheCurveOfTheTimeSpent)
{
    Vorek::Testing::TestWorld world;
    Overlay overlay(2, {0.0f, 0.0f, 1.0f, 1.0f});
    overlay.view->Color = {0.1f, 0.2f, 0.3f, 1.0f};
    overlay.view->effectCurve = Vorek::Platform::Engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // Starts at zero so that the 1 expected after StartEffect can only come from that call. The
    // curve is 0 at time 0, so this also shows that it is not applied at the start.
    overlay.clips[0]->tint.a = 0.0f;
    // One rate for each strip, taken in strip order.
    world.random.Floats({0.5f, 1.5f});
    overlay.view->StartEffect({0.0f, 0.0f, 1.0f, 2.0f}, 3.0f, {});
    EXPECT_FLOAT_EQ(overlay.Strip(0).clipController->rateScale, 0.5f);
    EXPECT_FLOAT_EQ(overlay.Strip(1).clipController->rateScale, 1.5f);
    EXPECT_TRUE(overlay.Strip(1).clipController->isPlaying());
    EXPECT_FLOAT_EQ(overlay.clips[0]->tint.a, 1.0f);
    // A quarter of the time left: the curve at 0.75.
    overlay.view->SetProgress(0.25f);
    // SetProgress takes the share that is left, so the curve is read at 1 - 0.25. Only alpha
    // follows it; green stays as set in Color.
    const float expected = overlay.view->effectCurve.Evaluate(0.75f);
    EXPECT_FLOAT_EQ(overlay.clips[1]->tint.a, expected);
    EXPECT_FLOAT_EQ(overlay.clips[1]->tint.g, 0.2f);
    overlay.view->RenderOrder(42);
    EXPECT_EQ(overlay.clips[0]->sortingOrder, 42);
    overlay.view->StopEffect();
    EXPECT_EQ(overlay.Active(), 0);
    EXPECT_FALSE(overlay.Strip(0).clipController->isPlaying());
}

} // namespace
