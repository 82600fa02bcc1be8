// The HUD text view: what a pulled text starts from, how it follows its entity, the
// interactable rule, and the touch forwarder of its child graphics; the video image's
// fade-out and the crossout's fit.

#include "Services/UITextHud/UITextHudRig.h"

#include "EcsExtentions/PoolObjectExtentions.h"
#include "Events/GameEventSystems.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Services/Pool/IPoolObjectInitializableComponent.h"
#include "Services/UITextHud/CrossoutAnimation.h"
#include "Services/UITextHud/IPartialRectCollidersControl.h"
#include "Services/UITextHud/UITextImageRaycastTarget.h"
#include "Services/UITextHud/UIVideoRenderer.h"
#include "Systems/CustomEventListeners/InteractableEventSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Vorek::Testing {
namespace {

using Platform::Engine::Color;
using Platform::Engine::SharedPart;
using Services::UITextHud::UIText;

// Stands in for the partial colliders control and keeps the last value of each call. The fields
// are optional so that a call with false differs from no call: an empty optional equals neither
// true nor false, so a comparison with either fails if the view never reached the control.
class RecordingColliders final : public Platform::Engine::ScenePart,
                                 public Services::UITextHud::IPartialRectCollidersControl {
public:
    void SetActive(bool value) override { active = value; }
    void HasPointers(bool value) override { pointers = value; }
    std::optional<bool> active;
    std::optional<bool> pointers;
};

// Counts the InitializeObj calls that reach a part sitting on a pooled object.
class CountingInitializable final : public Platform::Engine::ScenePart, public ::IPoolObjectInitializableComponent {
public:
    void InitializeObj() override { ++calls; }
    int calls = 0;
};

class UITextViewTest : public ::testing::Test {
protected:
    UIText& Pull() { return *rig.pool.Pull<UIText>(*rig.animator->uiTextSample); }

    // Binds a pulled text to the entity as view loading does.
    UIText& Bound(GameEntity& entity)
    {
        UIText& view = Pull();
        // The recorder goes in before the binding below, because binding already drives the
        // control: the tests read its values straight after Bound() returns. Each call adds a new
        // part, so a view pulled again starts with a recorder whose two values are still empty.
        view._collidersControl = &view.sceneObject().AddPart<RecordingColliders>();
        EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(SharedPart<IPoolObject>(view),
                                                                 *rig.world.contexts.game, entity);
        return view;
    }
    // The downcast holds only for a view that came through Bound(), which put a RecordingColliders
    // there. For a view taken from Pull() alone it must not be used.
    static RecordingColliders& Colliders(UIText& view) { return static_cast<RecordingColliders&>(*view._collidersControl); }
    GameEntity& Entity() { return rig.world.contexts.game->CreateEntity(); }

    // The view events and the Interactable listeners.
    void Events()
    {
        // Tests change the entity first, then call Events(), and only then check the view. The
        // Interactable listeners run before the view events.
        static_cast<Platform::Ecs::IExecuteSystem&>(interactable).Execute();
        views.Execute();
    }

    // Declared before the two systems, since both are built from its contexts. Members are
    // constructed in this order and destroyed in reverse, so the systems never outlive the world
    // they refer to.
    UITextHudRig rig;
    InteractableEventSystem interactable{rig.world.contexts};
    GameEventSystems views{rig.world.contexts};
};

// Dirties a pulled text in every way the test later checks, returns it, and pulls it again to see
// what a reused view starts from.
TEST_F(UITextViewTest, APulledTextIsEmptyWithNoHintNoGradientAndNoFadeLeft)
{
    UIText& view = Pull();
    // Added after the first pull, so that pull is not counted. The single call expected at the end
    // belongs to the Push and second Pull that follow.
    auto& initializable = view.sceneObject().AddPart<CountingInitializable>();
    view.SetText("left over");
    view.TextMesh->enableVertexGradient(true);
    view.SetTutorialPointer(::TutorialGraffitiPointerType::Tap);
    EXPECT_TRUE(view.tap->sceneObject().activeSelf());
    // No completion action is given, and the tween manager is never stepped in this test. The
    // one-second fade is therefore still running when the view is pushed, and only the return to
    // the pool can end it.
    view.Show(1.0f, nullptr);
    EXPECT_TRUE(rig.tweens.IsTweening(&view));
    rig.pool.Push(view);
    // Returned, it has no tween and no hint.
    EXPECT_FALSE(rig.tweens.IsTweening(&view));
    EXPECT_FALSE(view.tap->sceneObject().activeSelf());

    UIText& again = Pull();
    // Fatal on purpose: the checks below speak about reuse only if the pool hands back the very
    // object that was dirtied, the one that carries the counting part.
    ASSERT_EQ(&again, &view);
    EXPECT_EQ(again.TextMesh->text(), "");
    EXPECT_FALSE(again.TextMesh->enableVertexGradient());
    EXPECT_FALSE(again.tap->sceneObject().activeSelf());
    EXPECT_FALSE(rig.tweens.IsTweening(&again));
    EXPECT_EQ(initializable.calls, 1);
}

TEST_F(UITextViewTest, ShowFadesFromTransparentToOpaqueWhiteWithAutomaticSizingOff)
{
    UIText& view = Pull();
    view.SetText("hello");
    EXPECT_TRUE(view.TextMesh->enableAutoSizing());
    int completed = 0;
    view.Show(0.5f, [&] { ++completed; });
    // Sizing was on after SetText, so it is Show that turns it off.
    EXPECT_FALSE(view.TextMesh->enableAutoSizing());
    EXPECT_EQ(view.TextMesh->color, (Color{1.0f, 1.0f, 1.0f, 0.0f}));
    // Half of the 0.5 s fade. Only a value strictly between the ends is required, so the test does
    // not depend on the easing curve.
    rig.tweens.Update(0.25f);
    EXPECT_GT(view.TextMesh->color.a, 0.0f);
    EXPECT_LT(view.TextMesh->color.a, 1.0f);
    EXPECT_EQ(completed, 0);
    // 0.25 + 0.25 reaches the full 0.5 s exactly, as both are exact binary fractions. Opaque white
    // and the completion call therefore arrive in this same step.
    rig.tweens.Update(0.25f);
    EXPECT_EQ(view.TextMesh->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(completed, 1);
}

TEST_F(UITextViewTest, ABoundTextTakesTheEntityValuesAndFollowsThem)
{
    // Every value is on the entity before the view is bound, so the first group of checks shows
    // that binding reads the present state and does not wait for a change.
    GameEntity& entity = Entity();
    entity.AddText("hello");
    entity.AddColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    entity.AddTutorialGraffitiPointer(::TutorialGraffitiPointerType::Tap);
    entity.isCloudBlocker(true);
    UIText& view = Bound(entity);
    EXPECT_EQ(view.TextMesh->text(), "hello");
    EXPECT_EQ(view.TextMesh->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(view.tap->sceneObject().activeSelf());
    // A Tap pointer is shown by the view's own hint, and the colliders are told they have no
    // pointers. With Rub, further down, it is the other way round: the hint hides and the
    // colliders get true.
    EXPECT_EQ(Colliders(view).pointers, false);
    EXPECT_TRUE(view.cloudBackground->sceneObject().activeSelf());

    entity.ReplaceText("bye");
    entity.ReplaceTutorialGraffitiPointer(::TutorialGraffitiPointerType::Rub);
    entity.isCloudBlocker(false);
    entity.isUpdateViewEvent(true);
    Events();
    EXPECT_EQ(view.TextMesh->text(), "bye");
    EXPECT_FALSE(view.tap->sceneObject().activeSelf());
    EXPECT_EQ(Colliders(view).pointers, true);
    EXPECT_FALSE(view.cloudBackground->sceneObject().activeSelf());

    // Unbound, it lets go of every list it joined.
    rig.pool.Push(view);
    EXPECT_FALSE(entity.hasTextListener());
    EXPECT_FALSE(entity.hasColorListener());
    EXPECT_FALSE(entity.hasInteractableListener());
    EXPECT_FALSE(entity.hasTutorialGraffitiPointerListener());
    EXPECT_FALSE(entity.hasUpdateViewEventListener());
    // The view's side of the link is cleared too, so a returned view no longer points at the
    // entity it showed.
    EXPECT_EQ(view.ListenedEntity(), nullptr);
}

TEST_F(UITextViewTest, ThePartialInscriptionRuleDecidesWhatAnswersTouches)
{
    // The text answers when Interactable is set and the inscription is not partial; the rectangles
    // answer exactly when it is partial.
    struct Case {
        bool interactable;
        bool partial;
        bool textAnswers;
        bool rectanglesAnswer;
    };
    const Case cases[] = {
        {false, false, false, false},
        {true, false, true, false},
        // A partial inscription answers through its rectangles only, whatever Interactable says.
        {false, true, false, true},
        {true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Interactable " + std::to_string(c.interactable) + ", partial " + std::to_string(c.partial));
        GameEntity& entity = Entity();
        entity.isInteractable(c.interactable);
        // The list of indexes is empty here, so it is the presence of the component that makes the
        // inscription partial and not what the list holds.
        if (c.partial) entity.AddPartialGraffitiLogicColliderIndex(true, std::make_shared<std::vector<int>>());
        UIText& view = Bound(entity);
        EXPECT_EQ(view.TextMesh->raycastTarget, c.textAnswers);
        EXPECT_EQ(Colliders(view).active, c.rectanglesAnswer);

        // The rule runs again when the flag changes.
        entity.isInteractable(!c.interactable);
        Events();
        // The flag is now the opposite of c.interactable. For {false, false} the text starts to
        // answer, since !false && !false is true; for {true, false} it stops. Both partial rows
        // keep the text off and the rectangles on.
        EXPECT_EQ(view.TextMesh->raycastTarget, !c.partial && !c.interactable);
        EXPECT_EQ(Colliders(view).active, c.partial);
        // Returned before the next row, so that row binds its own entity to a view that is free
        // again.
        rig.pool.Push(view);
    }
}

TEST_F(UITextViewTest, AsATouchTargetItIsItsOwnIdentityAndViewAndTheDepthOfItsText)
{
    GameEntity& entity = Entity();
    UIText& view = Bound(entity);
    EXPECT_EQ(view.GetInstanceId(), view.GetInstanceID());
    ASSERT_NE(view.GetViewController(), nullptr);
    EXPECT_EQ(view.GetViewController()->Entity(), &entity);
    EXPECT_EQ(view.Depth(), view.TextMesh->depth);

    // The cloud forwards to the text.
    auto* target = view.cloudBackground->sceneObject().GetPart<Services::UITextHud::UITextImageRaycastTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetInstanceId(), view.GetInstanceId());
    EXPECT_EQ(target->GetViewController(), view.GetViewController());
    // Identity and controller come from the text, but the depth is that of the cloud's own
    // graphic, so the cloud is ordered among touch targets by where it is drawn itself.
    EXPECT_EQ(target->Depth(), view.cloudBackground->depth);
}

TEST(UITextImageRaycastTarget, WithoutAMainTextItAnswersForThePooledViewAndKeepsWhatItTookFirst)
{
    UITextHudRig rig;
    UIText& view = *rig.pool.Pull<UIText>(*rig.animator->uiTextSample);
    auto& child = Platform::Engine::Objects().CreateChild(view.transform(), "Graphic");
    auto& graphic = child.AddPart<Platform::UI::Graphic>();
    // Depth is read from the graphic, so any value set here must come back unchanged from the
    // target.
    graphic.depth = 7;
    auto& target = child.AddPart<Services::UITextHud::UITextImageRaycastTarget>();
    target.PoolObj = &view;
    target.Graphic = &graphic;
    EXPECT_EQ(target.Depth(), 7);
    EXPECT_EQ(target.GetInstanceId(), view.GetInstanceId());
    EXPECT_EQ(target.GetViewController(), view.View());

    // The element is made once: a main text set later does not change it.
    UIText& other = *rig.pool.Pull<UIText>(*rig.animator->uiTextSample);
    target.mainView = &other;
    EXPECT_EQ(target.GetInstanceId(), view.GetInstanceId());
}

TEST(UIVideoRenderer, FadeOutMakesTheImageOpaqueThenFadesItOutAndRunsTheActionOnce)
{
    FrameTestWorld world;
    // Nothing hands this manager to the renderer, yet the fade is expected to run in it. It has to
    // exist before FadeOut is called.
    Platform::Tween::TweenManager tweens;
    auto& object = Platform::Engine::Objects().Create("Video");
    auto& image = object.AddPart<Platform::UI::RawImage>();
    // An alpha of 0.3 makes the jump to opaque visible, and three different colour channels would
    // show a tint that was overwritten.
    image.color = Color{0.2f, 0.4f, 0.6f, 0.3f};
    auto& renderer = object.AddPart<Services::UITextHud::UIVideoRenderer>();
    renderer.image = &image;

    int done = 0;
    renderer.FadeOut(1.0f, [&] { ++done; });
    EXPECT_EQ(image.alpha(), 1.0f);
    EXPECT_TRUE(tweens.IsTweening(&renderer));
    tweens.Update(0.5f);
    EXPECT_GT(image.alpha(), 0.0f);
    EXPECT_LT(image.alpha(), 1.0f);
    EXPECT_EQ(done, 0);
    tweens.Update(0.5f);
    EXPECT_EQ(image.alpha(), 0.0f);
    // The tint is kept.
    EXPECT_EQ(image.color.r, 0.2f);
    EXPECT_EQ(image.color.b, 0.6f);
    EXPECT_EQ(done, 1);
    // A step past the end must not run the action a second time.
    tweens.Update(0.5f);
    EXPECT_EQ(done, 1);
}

TEST(CrossoutAnimation, ResizeScalesTheStrokesToCoverTheCrossoutRectangle)
{
    FrameTestWorld world;
    auto& crossout = Platform::Engine::Objects().Create("Crossout");
    auto& own = crossout.AddPart<Platform::UI::RectTransform>();
    own.sizeDelta({240.0f, 60.0f});
    auto& strokesObject = Platform::Engine::Objects().CreateChild(crossout.transform(), "Animations");
    auto& strokes = strokesObject.AddPart<Platform::UI::RectTransform>();
    strokes.sizeDelta({120.0f, 40.0f});
    // A scale left from an earlier fit is not taken into account.
    strokesObject.transform().localScale({5.0f, 5.0f, 5.0f});
    auto& animation = crossout.AddPart<Services::UITextHud::CrossoutAnimation>();
    animation.animations = &strokes;

    animation.Resize();
    // The scale is the crossout's size over the strokes' size: 240 / 120 = 2 across and 60 / 40 =
    // 1.5 down, with depth set to 1. Had the earlier scale of 5 been counted, the results would
    // differ.
    EXPECT_EQ(strokesObject.transform().localScale(), (Platform::Engine::Vector3{2.0f, 1.5f, 1.0f}));

    // Widened to 1.2 times, as the crossout shake does.
    own.sizeDelta({288.0f, 60.0f});
    animation.Resize();
    // 288 / 120 = 2.4, although the strokes already carry a scale of 2 from the first call, so
    // repeated calls do not add up. 2.4 has no exact binary form, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(strokesObject.transform().localScale().x, 2.4f);
}

} // namespace
} // namespace Vorek::Testing
