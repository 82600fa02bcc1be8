/*
 * Checks the syllable and full-word views on their animations, and the reader of word-part JSON on
 * good and bad input. The view tests take a view straight from its template, register it on the
 * fixture's entity and call its update event by hand, without any loading systems. Time passes
 * only when a test calls Update on the tween manager, so glow, scale and running tweens can be
 * checked at chosen moments. The reader's test needs neither the fixture nor a world.
 */
#include "Configs/Views/ViewTemplates.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/UITextHud/CrossoutAnimation.h"
#include "Views/GraffitiEffects/EffectsTestSupport.h"
#include "Views/Syllable/SyllableViewTemplates.h"
#include "Views/Syllable/SyllableViews.h"
#include "Views/Syllable/WordPartJsonInfo.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vorek::Views::Syllable;
using Vorek::Platform::Engine::Vector3;

namespace {

class SyllableViewsTest : public ::testing::Test {
protected:
    // `scope` refers to both the engine's random source and the test's own, so `world` and
    // `random` must stay declared before it.
    SyllableViewsTest() : scope(world.engine().random(), random) { SyllableViewTemplates::Register(templates); }

    template <class View>
    View& Template(const std::string& path)
    {
        // This is the template's own view, not a copy from a pool. Each test has its own fixture
        // and so registers its own templates, and changes made to the view do not reach the next
        // test.
        return *templates.Find(path)->PoolObject<View>();
    }

    Vorek::Testing::FrameTestWorld world;
    Vorek::Testing::RuleRandom random;
    Vorek::Testing::RandomScope scope;
    Vorek::Platform::Tween::TweenManager tweens;
    Vorek::Configs::ViewTemplates templates;
    GameEntity& entity = world.contexts.game->CreateEntity();
};

} // namespace

TEST_F(SyllableViewsTest, ASyllableClearsItsAnimationFlagsAndOnlyTheShakeRemainsOfBoth)
{
    Syllable& view = Template<Syllable>("SyllableGame/Syllable");
    entity.AddText("ka");
    entity.isInteractable(true);
    entity.AddColor({1.0f, 0.5f, 0.5f, 0.6f});
    view.RegisterListeners(entity);
    view.UpdateListeners();
    EXPECT_EQ(view.text->text(), "ka");
    EXPECT_TRUE(view.text->raycastTarget);
    EXPECT_EQ(view.text->outlineColor, entity.color().Value);

    entity.isPlayTapSyllableAnimation(true);
    entity.isPlayShakeSyllableAnimation(true);
    float angles[2];
    // The range that begins at -45 gets a chosen value, 30 here and -10 further down, while other
    // ranges get their middle. Only the cross-out's angle should therefore differ between the two
    // shakes.
    random.floats = [](float min, float max) { return min == -45.0f ? 30.0f : 0.5f * (min + max); };
    view.OnUpdateViewEvent(entity);
    EXPECT_FALSE(entity.isPlayTapSyllableAnimation());
    EXPECT_FALSE(entity.isPlayShakeSyllableAnimation());
    EXPECT_TRUE(view.crossoutAnimation->sceneObject().activeSelf());
    angles[0] = view.crossoutAnimation->transform().localEulerAngles().z;
    // One shake of 1 s: the glow was cut by the reset.
    EXPECT_EQ(tweens.activeCount(), 1);
    // A step of 1.1 s passes the end of the 1 s shake, after which the cross-out is hidden, the
    // glow is gone and the text is back at its place.
    tweens.Update(1.1f);
    EXPECT_FALSE(view.crossoutAnimation->sceneObject().activeSelf());
    EXPECT_EQ(view.text->glowPower, 0.0f);
    EXPECT_EQ(view.text->transform().localPosition(), Vector3::zero());

    random.floats = [](float min, float max) { return min == -45.0f ? -10.0f : 0.5f * (min + max); };
    entity.isPlayShakeSyllableAnimation(true);
    view.OnUpdateViewEvent(entity);
    angles[1] = view.crossoutAnimation->transform().localEulerAngles().z;
    EXPECT_NE(angles[0], angles[1]);

    // A tap alone glows for 0.8 s and swells to 1.05.
    tweens.KillAll();
    entity.isPlayTapSyllableAnimation(true);
    view.OnUpdateViewEvent(entity);
    tweens.Update(0.0f);
    // 0.4 s is the middle of the 0.8 s animation, where glow and scale are at their peak. The next
    // step of 0.41 s brings the total to 0.81 s, just past the end.
    tweens.Update(0.4f);
    EXPECT_FLOAT_EQ(view.text->glowPower, 1.0f);
    EXPECT_FLOAT_EQ(view.text->transform().localScale().x, 1.05f);
    tweens.Update(0.41f);
    EXPECT_EQ(tweens.activeCount(), 0);
    view.UnregisterListeners(entity);
    EXPECT_FALSE(entity.hasTextListener());
}

TEST_F(SyllableViewsTest, TheFullWordGlowsForTwoSecondsOnEveryUpdateIncludingItsLoading)
{
    SyllableGameView& view = Template<SyllableGameView>("SyllableGame/SyllableFullText");
    entity.AddText("katana");
    // With the flag already set when the listeners are updated, the glow starts during loading,
    // without a separate update event.
    entity.isUpdateViewEvent(true);
    view.RegisterListeners(entity);
    view.UpdateListeners();
    EXPECT_EQ(view.text->text(), "katana");
    EXPECT_TRUE(tweens.IsTweening(&view));
    tweens.Update(0.0f);
    tweens.Update(1.0f);
    // One second is halfway through the two, so the glow is full; the further 1.01 s takes the
    // total to 2.01 s and ends it.
    EXPECT_FLOAT_EQ(view.text->glowPower, 1.0f);
    tweens.Update(1.01f);
    EXPECT_FALSE(tweens.IsTweening(&view));
    view.OnUpdateViewEvent(entity);
    EXPECT_TRUE(tweens.IsTweening(&view));
}

TEST(WordPartText, ReadsThePartsInOrderAndNamesTheKeyAndElementOfABadText)
{
    const auto parts = ReadWordParts(R"([{"P": "ka"}, {"P": "ta"}, {"P": "na"}])", "word");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2].Part, "na");
    EXPECT_EQ(parts[2].Index, 2);
    // `names` is the piece of the message that must tell the reader of the error what is wrong.
    // Elements are counted from 0, so the bad second entry of a list is element 1.
    struct Case {
        const char* text;
        const char* names;
    };
    for (const Case& c : {Case{"not json", "is not JSON"}, Case{R"({"P": "ka"})", "not a JSON array"},
                          Case{R"([{"P": "ka"}, 3])", "element 1, which is not an object"},
                          Case{R"([{"P": "ka"}, {"Q": "ta"}])", "element 1 without a string \"P\""},
                          Case{R"([{"P": 4}])", "element 0 without a string \"P\""}}) {
        try {
            // The result is dropped, as the call has to throw; returning normally is reported as a
            // failure along with the text that got through.
            ReadWordParts(c.text, "syllable_key");
            ADD_FAILURE() << c.text;
        } catch (const WordPartTextError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("'syllable_key'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.names), std::string::npos) << message;
        }
    }
    // The phrase records of partial inscriptions carry "W".
    EXPECT_EQ(ReadWordPartRecords(R"([{"W": "Do "}, {"W": "not"}])", "k", "W")[1].P, "not");
}
