/*
 * Runs the graffiti text effects from the entity to the text. Parameters put on an entity reach
 * the listener host through the event system, the host starts the matching effect, and the tween
 * manager moves it on only when a test calls Update. Outcomes are read from the text's transform,
 * the entity's completion flag, the active tweens and the pool. Random draws follow rules set by
 * each test, so angles, delays and offsets are known in advance.
 */
#include "ComponentListeners/TextMeshEffectListener.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/RectTransform.h"
#include "Services/UITextHud/UITextHudAnimator.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Views/GraffitiEffects/EffectsTestSupport.h"
#include "Views/GraffitiEffects/TextAssembleAnimation.h"
#include "Views/GraffitiEffects/TextAssembleInitializationEffect.h"
#include "Views/GraffitiEffects/TextAssembleTemplates.h"
#include "Views/GraffitiEffects/ToxicInscriptionJumpsEffect.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Vorek::Views::GraffitiEffects;
using Vorek::ComponentListeners::TextMeshEffectListener;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Views::GraffitiEffects::ToxicInscriptionJumps::ToxicInscriptionJumpsEffect;
using Vorek::Views::GraffitiEffects::ToxicInscriptionJumps::ToxicInscriptionJumpsEffectParams;
using TextPart = Vorek::Platform::Text::TextComponent;

namespace {

// Both overrides do nothing. It is a scene part so that it can sit on the same object as the
// RectTransform that gives the canvas its height.
class QuietHud final : public ::UITextHudAnimator, public Vorek::Platform::Engine::ScenePart {
public:
    void SetAnimation(const std::shared_ptr<Parts>&) override {}
    void SetActiveBlackBackground(bool) override {}
};

// A text view with its effect host, over a real pool and a rooms configuration whose
// "Canvas" template is the canvas assembling animation.
class GraffitiEffects : public ::testing::Test {
protected:
    GraffitiEffects() : scope(world.engine().random(), random)
    {
        pool.InjectTest(std::make_shared<::PoolObjectInstantiater>());
        SceneObject& sample = Vorek::Platform::Engine::Objects().Create("TextAssembleCanvas");
        // The recipe is stored on the sample, and the same build is then run on it directly,
        // because the sample's own TextAssembleAnimation part is dereferenced below for the rooms
        // configuration.
        sample.SetRecipe(&TextAssembleTemplates::BuildCanvas);
        TextAssembleTemplates::BuildCanvas(sample);
        sample.SetActive(false);
        rooms.animations.insert_or_assign("Canvas",
                                          Vorek::Platform::Engine::SharedPart<::IPoolObject>(
                                              *sample.GetPart<TextAssembleAnimation>()));
        text.rectSize({200.0f, 200.0f});
        host.textMesh = &text;
        host.poolManager = &pool;
        host.roomsConfig = &rooms;
        host.contexts = &world.contexts;
        entity = &world.contexts.game->CreateEntity();
        // Comes last, when the host has its text, pool, rooms and contexts and the entity exists.
        host.RegisterListeners(*entity);
    }

    // The story's replace, delivered by the generated view event.
    void SetEffect(std::shared_ptr<::GraffitiEffectParamsBase> params, GameEntity* target = nullptr)
    {
        (target != nullptr ? target : entity)->ReplaceGraffitiEffect(std::move(params), nullptr);
        // The replace is only handed to the listeners when the event system executes. Running it
        // here means the host's effect is in place when SetEffect returns.
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(events).Execute();
    }

    // The kind is Full, which plays the two times one after the other: Assemble(1, 1) lasts 2 s.
    static std::shared_ptr<TextAssembleInitializationEffectParams> Assemble(float triangles, float chars)
    {
        auto params = std::make_shared<TextAssembleInitializationEffectParams>();
        params->TriangleAssembleTime = triangles;
        params->CharAssembleTime = chars;
        params->AnimationType = AssembleAnimationType::Full;
        return params;
    }

    // The order of the members matters. The world and the random source come before the scope that
    // links them, so the scope is destroyed first and detaches the source while both still exist.
    Vorek::Testing::FrameTestWorld world;
    Vorek::Testing::RuleRandom random;
    Vorek::Testing::RandomScope scope;
    Vorek::Platform::Tween::TweenManager tweens;
    SceneObject poolObject{"Pool"};
    ::PoolManager& pool = poolObject.AddPart<::PoolManager>();
    Vorek::Configs::RoomsConfig rooms;
    SceneObject view{"View"};
    TextPart& text = view.AddPart<TextPart>();
    TextMeshEffectListener& host = view.AddPart<TextMeshEffectListener>();
    GameEntity* entity = nullptr;
    GraffitiEffectEventSystem events{world.contexts};
};

} // namespace

TEST_F(GraffitiEffects, AnAssemblingEffectFlagsCompletionWhenTheLettersHaveAssembled)
{
    text.text("abc");
    SetEffect(Assemble(1.0f, 1.0f));
    ASSERT_NE(host.effect(), nullptr);
    // 1.9 s is just short of the full 1 + 1 = 2 s, and the next step reaches 2.1 s.
    tweens.Update(1.9f);
    EXPECT_FALSE(entity->isCompleteTextEffect());
    tweens.Update(0.2f);
    EXPECT_TRUE(entity->isCompleteTextEffect());
    EXPECT_TRUE(text.enabled);
}

TEST_F(GraffitiEffects, OnAViewWithoutATextBothAssemblingEffectsCompleteAtOnce)
{
    host.textMesh = nullptr;
    auto tilted = std::make_shared<AssembleTransformEffectParams>();
    tilted->TriangleAssembleTime = 1.0f;
    for (const std::shared_ptr<::GraffitiEffectParamsBase>& params :
         std::vector<std::shared_ptr<::GraffitiEffectParamsBase>>{Assemble(1.0f, 1.0f), tilted}) {
        // The flag is still set from the round before and would make the next check pass by
        // itself.
        entity->isCompleteTextEffect(false);
        SetEffect(params);
        EXPECT_TRUE(entity->isCompleteTextEffect());
        // The cast also succeeds for the tilted parameters, so the tilt effect is a kind of
        // TextAssembleInitializationEffect and shares its animation() accessor.
        auto* running = dynamic_cast<TextAssembleInitializationEffect*>(host.effect());
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->animation(), nullptr) << "nothing is taken from the pool";
    }
}

TEST_F(GraffitiEffects, UnbindingBeforeTheEndStopsTheEffectAndReturnsTheAnimation)
{
    text.text("abc");
    SetEffect(Assemble(1.0f, 1.0f));
    auto* effect = dynamic_cast<TextAssembleInitializationEffect*>(host.effect());
    ASSERT_NE(effect, nullptr);
    TextAssembleAnimation* animation = effect->animation();
    ASSERT_NE(animation, nullptr);
    // Halfway through the 2 s, so the effect is stopped while its tween is running.
    tweens.Update(1.0f);
    host.UnregisterListeners(*entity);
    EXPECT_EQ(host.effect(), nullptr);
    EXPECT_EQ(pool.IdleCount(typeid(TextAssembleAnimation), animation->PoolGroupId()), 1);
    // Goes well past the original end. A tween that had survived the unbinding would set the
    // completion flag here.
    tweens.Update(5.0f);
    EXPECT_FALSE(entity->isCompleteTextEffect());
    EXPECT_FALSE(entity->hasGraffitiEffectListener());
}

TEST_F(GraffitiEffects, TheSameParametersObjectChangesNothingAndANewOneReplacesTheEffect)
{
    auto params = std::make_shared<ToxicInscriptionJumpsEffectParams>();
    SetEffect(params);
    auto* first = host.effect();
    ASSERT_NE(first, nullptr);
    SetEffect(params);
    EXPECT_EQ(host.effect(), first);
    EXPECT_TRUE(tweens.IsTweening(first));

    SetEffect(std::make_shared<ToxicInscriptionJumpsEffectParams>());
    // Checks only for an effect, not for a different address: the new one may be allocated where
    // the old one was freed. The single active tween shows that the old effect's tween is gone.
    EXPECT_NE(host.effect(), nullptr);
    EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(GraffitiEffects, LeavingThePoolPutsTheTextBackWhereTheTemplateHadIt)
{
    // The text sits on the view's own object, as on HUD texts, with the pool's scale.
    text.transform().localScale({0.5f, 0.5f, 1.0f});
    text.transform().localPosition({0.0f, 20.0f, 0.0f});
    // Called while the text still has its template pose. The second call below must bring this
    // pose back after the effect has changed it.
    host.InitializeObj();
    // A lower bound of -80 marks the draw for the tilt angle, which becomes 50 degrees. Other
    // draws take the middle of their range.
    random.floats = [](float min, float max) { return min == -80.0f ? 50.0f : 0.5f * (min + max); };
    auto tilted = std::make_shared<AssembleTransformEffectParams>();
    tilted->TriangleAssembleTime = 5.0f;
    SetEffect(tilted);
    ASSERT_EQ(text.transform().localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
    host.UnregisterListeners(*entity);
    // Puts the text in the hidden state that an assembling run leaves it in until it ends, so that
    // InitializeObj has to show it again.
    text.enabled = false;

    host.InitializeObj();
    EXPECT_TRUE(text.enabled);
    EXPECT_EQ(text.transform().localScale(), (Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(text.transform().localPosition(), (Vector3{0.0f, 20.0f, 0.0f}));
    EXPECT_FLOAT_EQ(text.transform().localEulerAngles().z, 0.0f);
}

TEST_F(GraffitiEffects, TheTiltEffectStartsTurnedAndSmallAndFlagsCompletionAfterTurningBack)
{
    random.floats = [](float min, float max) { return min == -80.0f ? 50.0f : 0.5f * (min + max); };
    // The text component itself is given no text. The two "W" pieces of the entity's text must be
    // joined into "Do not look" by the time SetEffect returns.
    entity->AddText(R"([{"W": "Do not "}, {"W": "look"}])");
    auto params = std::make_shared<AssembleTransformEffectParams>();
    // AssembleTransformEffectParams declares this field anew and hides the inherited one. The base
    // field is set below to 100 s, so an effect reading it would not finish in the 1.62 s this
    // test runs.
    params->TriangleAssembleTime = 1.0f;
    params->CharAssembleTime = 1.0f;
    params->AnimationType = AssembleAnimationType::OnlyTriangles;
    // The inherited fields are not the ones the tilt effect reads.
    params->TextAssembleInitializationEffectParams::TriangleAssembleTime = 100.0f;
    SetEffect(params);
    EXPECT_EQ(text.transform().localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(text.transform().localEulerAngles(), (Vector3{0.0f, 0.0f, 50.0f}));
    EXPECT_EQ(text.text(), "Do not look");
    // A step of zero starts a phase without using up time, so the next step counts from its
    // beginning. After 1.01 s the first phase is over; the closing one has the scale back at 1 by
    // 0.55 s and completes by 0.61 s.
    tweens.Update(0.0f);
    tweens.Update(1.01f);
    EXPECT_FALSE(entity->isCompleteTextEffect());
    tweens.Update(0.0f);
    tweens.Update(0.55f);
    EXPECT_EQ(text.transform().localScale(), Vector3::one());
    EXPECT_FALSE(entity->isCompleteTextEffect());
    tweens.Update(0.06f);
    EXPECT_TRUE(entity->isCompleteTextEffect());
    EXPECT_EQ(text.transform().localEulerAngles(), Vector3::zero());
}

TEST_F(GraffitiEffects, JumpsWaitGlideWithinTheFreeHeightAndAlternate)
{
    // A canvas 1000 high and a text 200 high: at most 360 either way.
    SceneObject hud{"Hud"};
    hud.AddPart<Vorek::Platform::UI::RectTransform>().sizeDelta({500.0f, 1000.0f});
    world.contexts.services->SetUITextHudAnimator(
        Vorek::Platform::Engine::SharedPart<::UITextHudAnimator>(hud.AddPart<QuietHud>()));
    random.ints = [](int, int) { return 1; }; // up first
    // Delays of 3 s, offsets as far as they go.
    random.floats = [](float min, float max) {
        // A lower bound of 3 marks a delay. Otherwise the bound farther from zero wins, so a range
        // from 0 to 360 gives 360 and one from -360 to 0 gives -360.
        if (min == 3.0f) return 3.0f;
        return std::fabs(min) > std::fabs(max) ? min : max;
    };
    SetEffect(std::make_shared<ToxicInscriptionJumpsEffectParams>());
    // The wait is 3 s, so nothing has moved at 2.9 s. At 3.5 s the glide up is done, at 6.5 s the
    // text is still resting there, and at 7 s it has arrived at the opposite end.
    tweens.Update(2.9f);
    EXPECT_EQ(text.transform().localPosition(), Vector3::zero());
    tweens.Update(0.6f);
    EXPECT_FLOAT_EQ(text.transform().localPosition().y, 360.0f);
    tweens.Update(3.0f);
    EXPECT_FLOAT_EQ(text.transform().localPosition().y, 360.0f);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(text.transform().localPosition().y, -360.0f);

    // Unbinding stops the jumps.
    host.UnregisterListeners(*entity);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(GraffitiEffects, OnlyTheTextThatJumpedLastKeepsJumping)
{
    SceneObject otherView{"Other"};
    TextPart& otherText = otherView.AddPart<TextPart>();
    TextMeshEffectListener& other = otherView.AddPart<TextMeshEffectListener>();
    // The jumps get by with the text alone; this host has no pool, rooms or contexts.
    other.textMesh = &otherText;
    GameEntity& otherEntity = world.contexts.game->CreateEntity();
    other.RegisterListeners(otherEntity);
    random.floats = [](float min, float max) { return 0.5f * (min + max); };
    SetEffect(std::make_shared<ToxicInscriptionJumpsEffectParams>());
    SetEffect(std::make_shared<ToxicInscriptionJumpsEffectParams>(), &otherEntity);
    // The position tween runs under one identifier shared by every view, so starting the second
    // text's jumps ends those of the first.
    EXPECT_FALSE(tweens.IsTweening(host.effect()));
    EXPECT_TRUE(tweens.IsTweening(other.effect()));
    EXPECT_TRUE(tweens.IsTweening(&Vorek::Constants::Tween::ToxicInscriptionPosition()));
    // otherView is destroyed before the fixture's tween manager, so its jumps are stopped while
    // its text still exists.
    other.UnregisterListeners(otherEntity);
}
