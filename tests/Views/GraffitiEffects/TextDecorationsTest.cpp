/*
 * Runs three text decorations (a pulsing outline, a trembling progress bar and per-line
 * underlines) against a real text component on a bare scene object. A test adds the part to the
 * shared view, points it at the shared text, prepares the entity, then calls RegisterListeners,
 * which already applies the entity's present state. Time moves only through the fixture's
 * TweenManager, and later entity changes are handed over by calling the handlers directly, because
 * no frame loop runs here.
 */
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Constants.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Views/GraffitiEffects/TextDecorations.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vorek::Views::GraffitiEffects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using TextPart = Vorek::Platform::Text::TextComponent;

namespace {

// text and entity are references into view and world, so they must stay declared after them.
class TextDecorationsTest : public ::testing::Test {
protected:
    Vorek::Testing::FrameTestWorld world;
    Vorek::Platform::Tween::TweenManager tweens;
    SceneObject view{"View"};
    TextPart& text = view.AddPart<TextPart>();
    GameEntity& entity = world.contexts.game->CreateEntity();
};

} // namespace

TEST_F(TextDecorationsTest, ThePulseRisesAndFallsOverPulsateTimeAndStopsAtZero)
{
    auto& pulsator = view.AddPart<TextPulsator>();
    pulsator.text = &text;
    entity.isTextPulsator(true);
    pulsator.RegisterListeners(entity);
    // A zero-length step precedes the timed ones. From there the outline takes 1 s to rise from 0
    // to 0.3 and 1 s to fall back, so one cycle lasts 2 s.
    tweens.Update(0.0f);
    tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(text.outlineWidth, 0.3f);
    tweens.Update(0.5f);
    EXPECT_GT(text.outlineWidth, 0.0f);
    EXPECT_LT(text.outlineWidth, 0.3f);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(text.outlineWidth, 0.0f);
    tweens.Update(0.0f);
    tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(text.outlineWidth, 0.3f); // again
    entity.isTextPulsator(false);
    pulsator.OnTextPulsator(entity);
    EXPECT_EQ(text.outlineWidth, 0.0f);
    // A pulse still running would reach 0.3 again within this second. Staying at 0 shows the tween
    // was stopped, not just the width reset.
    tweens.Update(1.0f);
    EXPECT_EQ(text.outlineWidth, 0.0f);
    pulsator.UnregisterListeners(entity);
    EXPECT_FALSE(entity.hasTextPulsatorListener());
}

TEST_F(TextDecorationsTest, TheTrembleWeakensWithProgressAndUnbindingStopsToxicJumps)
{
    auto& bar = view.AddPart<TextProgressBar>();
    bar.text = &text;
    struct Case {
        float progress;
        float strength;
    };
    entity.AddUITextProgress(0.0f);
    bar.RegisterListeners(entity);
    EXPECT_TRUE(text.enableVertexGradient());
    // Strength is 10 * (1 - progress) with progress held to 0..1: 0.5 gives 5, 2 counts as 1 and
    // gives 0, -1 counts as 0 and gives 10. The tremble goes on repeating even at strength 0.
    for (const Case& c : {Case{0.0f, 10.0f}, Case{0.5f, 5.0f}, Case{1.0f, 0.0f}, Case{2.0f, 0.0f}, Case{-1.0f, 10.0f}}) {
        bar.OnUITextProgress(entity, c.progress);
        EXPECT_FLOAT_EQ(bar.strength, c.strength) << c.progress;
        EXPECT_TRUE(tweens.IsTweening(&bar));
        tweens.Update(0.15f); // one tremble ends, the next begins
        EXPECT_TRUE(tweens.IsTweening(&bar));
    }
    // A toxic jump elsewhere stops with the bar.
    float jump = 0.0f;
    // At 10 s long this tween cannot run out by itself before the count below, so a count of zero
    // means that unbinding ended it along with the bar's own tremble.
    tweens.To([&] { return jump; }, [&](float v) { jump = v; }, 1.0f, 10.0f)
        .SetId(&Vorek::Constants::Tween::ToxicInscriptionPosition());
    bar.UnregisterListeners(entity);
    EXPECT_EQ(tweens.activeCount(), 0);
    EXPECT_FALSE(entity.hasUITextProgressListener());
}

TEST_F(TextDecorationsTest, OneUnderlinePerLineFollowingTheText)
{
    SceneObject poolObject{"Pool"};
    auto& pool = poolObject.AddPart<::PoolManager>();
    pool.InjectTest(std::make_shared<::PoolObjectInstantiater>());
    SceneObject& sample = Vorek::Platform::Engine::Objects().Create("Underline");
    auto recipe = [](SceneObject& object) { object.AddPart<UnderlineClip>().lineWidth = 50.0f; };
    sample.SetRecipe(recipe);
    // The recipe is also run on the sample itself, because the config takes its pool object from
    // the sample's own UnderlineClip.
    recipe(sample);
    Vorek::Configs::Rooms::Graffiti::GraffitiTextConfig config;
    config.underlineSample = Vorek::Platform::Engine::SharedPart<::IPoolObject>(*sample.GetPart<UnderlineClip>());

    auto& underline = view.AddPart<TextUnderline>();
    underline.TextMesh = &text;
    underline.poolManager = &pool;
    underline.graffitiConfig = &config;
    text.rectSize({2000.0f, 600.0f});
    text.text("one\nthree\nfive five");
    entity.isTextPulsator(true);
    entity.AddColor({1.0f, 0.0f, 0.0f, 1.0f});
    underline.RegisterListeners(entity);
    ASSERT_EQ(underline.clips2().size(), 3u);
    const auto lines = text.lineInfo();
    for (std::size_t i = 0; i < 3; ++i) {
        const UnderlineClip& clip = *underline.clips2()[i];
        // A clip is centred on its line and stretched from its 50-unit width. A line of length 200
        // with left extent -100 puts it at x = 0 with scale 4.
        EXPECT_FLOAT_EQ(clip.transform().localPosition().x, lines[i].length * 0.5f + lines[i].leftExtent);
        EXPECT_FLOAT_EQ(clip.transform().localPosition().y, lines[i].baseline);
        EXPECT_FLOAT_EQ(clip.transform().localScale().x, lines[i].length / 50.0f);
        EXPECT_EQ(clip.transform().parent(), &view.transform());
        EXPECT_TRUE(clip.sceneObject().activeSelf());
    }
    EXPECT_NE(underline.clips2()[0]->transform().localScale().x, underline.clips2()[2]->transform().localScale().x);

    text.text("one line");
    underline.OnText(entity, "one line");
    ASSERT_EQ(underline.clips2().size(), 1u);
    EXPECT_FLOAT_EQ(underline.clips2()[0]->transform().localScale().x, text.lineInfo()[0].length / 50.0f);

    entity.isTextPulsator(false);
    underline.OnTextPulsator(entity);
    EXPECT_TRUE(underline.clips2().empty());
    // Three clips were in use at the peak, and the later one-line layout needed no fourth, so
    // three lie idle once the flag is off.
    EXPECT_EQ(pool.IdleCount(typeid(UnderlineClip), sample.GetPart<UnderlineClip>()->PoolGroupId()), 3);
}
