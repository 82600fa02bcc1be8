/*
 * Drives the pooled views of head and hand sequences through a small frame loop with a real pool
 * and the systems that load, return, recolour and reorder them. A test gives an entity a pool
 * sample and runs a frame, which binds a view to it. It then steps the view's clip through its
 * controller and reads the result from the entity's completion flag. Returning a view takes a flag
 * and another frame, and the next entity showing the same sample is expected to get the same
 * object back. That is how leftover subscriptions, rests and pupils entities come to light.
 */
#include "Animations/Sequences/ChangePupilsPositionSystem.h"

#include "Animations/Sequences/SequenceViewsRig.h"
#include "Calculations/CalculationsEntity.h"
#include "Calculations/CalculationsMatcher.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/Pool/PoolTestSupport.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/LoadViewSystem.h"
#include "Views/ViewsRoot.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Animations::Sequences {
namespace {

using namespace SequenceViewsTesting;
using Platform::Clips::ClipController;
using Platform::Clips::LoopMode;
using Platform::Clips::VectorClip;
using Platform::Engine::Color;
using Platform::Engine::SharedPart;

// Answers every float draw with one value and notes the bounds asked for.
class FixedRandom final : public Platform::Engine::Random::Source {
public:
    explicit FixedRandom(float value) : value_(value) {}
    float Range(float min, float max) override
    {
        // Each entry stands for one float draw, so the size of the list tells how many rests have
        // been drawn.
        asked.emplace_back(min, max);
        // The value is not clamped to the bounds; a test has to pick one that lies inside the
        // range it expects, such as 7.5 for 5 to 10.
        return value_;
    }
    // Integer draws give the lower bound and are not noted, so they never disturb the count in
    // `asked`.
    int Range(int min, int) override { return min; }

    std::vector<std::pair<float, float>> asked;

private:
    float value_;
};

// Builds a sample object from the recipe and hands out its View part under the pool's interface.
// The part is dereferenced straight away, so the recipe must put a View on the object itself.
template <class View>
std::shared_ptr<IPoolObject> Template(const std::string& name, SceneObject::Recipe recipe)
{
    SceneObject& sample = PoolTesting::MakeTemplate(name, std::move(recipe));
    return SharedPart<IPoolObject>(*sample.GetPart<View>());
}

// The views of sequence entities as the main list shows them: loaded from the pool
// (made by their recipe and injected as the game does), returned to it, and told of
// Color and OrderInLayer changes by the view events.
class SequenceViews : public ::testing::Test {
protected:
    // The pool is set in the services before any system is built on them. The loading system is
    // added ahead of the pupils and event systems, so a view loaded in a frame is already bound
    // when that frame's touch point and changes are dealt out.
    SequenceViews()
    {
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([this](SceneObject& object) {
            // Other views have no such part and pass through without injection; a pupilied head
            // needs the contexts to register its pupils entity.
            if (auto* view = object.GetPart<HeadPupiliedSequenceView>()) view->Inject(world.contexts);
        }));
        world.contexts.services->ReplacePool(SharedPart<IPoolManager>(pool));
        frame.Add<Systems::LoadViewSystem>(*world.contexts.game, *world.contexts.services, viewsRoot);
        frame.Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*world.contexts.game,
                                                                             *world.contexts.services);
        frame.Add<ChangePupilsPositionSystem>(world.contexts);
        frame.Add<ColorEventSystem>(world.contexts);
        frame.Add<OrderInLayerEventSystem>(world.contexts);
    }

    // Time moves before the systems run, so they see the new frame's clock, and cleanup follows
    // the whole pass. With the default of zero seconds a frame only lets the systems react.
    void Frame(float seconds = 0.0f)
    {
        world.Advance(seconds);
        frame.Execute();
        frame.Cleanup();
    }

    // A new entity that shows `sample` from the next frame on.
    GameEntity& Show(const std::shared_ptr<IPoolObject>& sample)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddPoolObjectSample(sample, nullptr);
        Frame();
        return entity;
    }
    // The view's entity gives it back to the pool; the entity stays.
    void Hide(GameEntity& entity)
    {
        // Setting the flag alone does nothing yet; the frame that follows lets the returning
        // system act on it.
        entity.isRemovedView(true);
        Frame();
    }

    // Throws instead of asserting, because a fatal assertion cannot be used in a function that
    // returns a value. The exception ends the test before a missing view is touched.
    template <class View>
    static View& ViewOf(GameEntity& entity)
    {
        auto* view = entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get()) : nullptr;
        if (view == nullptr) throw std::logic_error("the entity shows no view of that class");
        return *view;
    }
    static VectorClip& ClipOf(VorekSequenceClipEntityPoolObj& view) { return *view.controller->clip; }

    // Counts across the whole calculations context, not for one view, so a registration left
    // behind by an earlier use shows up as an extra one.
    int PupilObserverEntities()
    {
        return world.contexts.calculations->GetGroup(CalculationsMatcher::PupilObserver()).count();
    }

    // Declared first so that it is built before the pool, the views root and the templates, and
    // destroyed after `frame`, whose systems were given references into its contexts.
    Testing::FrameTestWorld world;
    PoolManager& pool = Objects().Create("Pool").AddPart<PoolManager>();
    Views::ViewsRoot& viewsRoot = Objects().Create("Views").AddPart<Views::ViewsRoot>();
    Platform::Ecs::Systems frame;

    std::shared_ptr<IPoolObject> head = Template<HeadSequenceView>("Head", BuildHead);
    std::shared_ptr<IPoolObject> hand = Template<HandSequenceView>("Hand", BuildHand);
    std::shared_ptr<IPoolObject> pupilied = Template<HeadPupiliedSequenceView>("PupiliedHead", BuildPupiliedHead);
    std::shared_ptr<IPoolObject> bare = Template<HeadSequenceView>("BareHead", BuildBareHead);
};

TEST_F(SequenceViews, AHeadPlaysOnceReportsTheEndAndStartsOverOnEveryUse)
{
    GameEntity& entity = Show(head);
    auto& view = ViewOf<HeadSequenceView>(entity);
    ClipController& controller = *view.controller;
    VectorClip& clip = ClipOf(view);
    EXPECT_EQ(controller.loopMode, LoopMode::Once);
    EXPECT_TRUE(controller.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_EQ(view.sceneObject().GetPartInChildren<ClipCollider>(true)->mainView, &view);

    // Counts arrivals at frame 0. A view subscribed twice to the clip's end would restart it twice
    // and give 2 instead of 1.
    int rewinds = 0;
    clip.OnFrameChanged.Add([&](VectorClip& changed) { rewinds += changed.currentFrame() == 0 ? 1 : 0; });
    // From frame 0 this many steps lead to the last frame, which is shown but not yet finished.
    controller.StepFrames(kFrames - 1);
    EXPECT_FALSE(entity.isCompleteSequence()) << "not before the clip's end";
    controller.RunToEnd();
    EXPECT_TRUE(entity.isCompleteSequence());
    EXPECT_TRUE(controller.isPlaying()) << "a head restarts at once";
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_EQ(rewinds, 1);

    // Back to the pool and out again for another entity: the same object, subscribed
    // once, and no longer reporting to the old entity.
    Hide(entity);
    // Cleared by hand so that a later true could only come from a new report.
    entity.isCompleteSequence(false);
    // The reference stays usable because the pool keeps the object; playing it here checks that
    // the view has let go of its clip's end.
    controller.Play();
    controller.RunToEnd();
    EXPECT_FALSE(controller.isPlaying()) << "a view in the pool no longer restarts its clip";
    EXPECT_FALSE(entity.isCompleteSequence()) << "nor reports to anyone";
    GameEntity& next = Show(head);
    ASSERT_EQ(&ViewOf<HeadSequenceView>(next), &view);
    // Pulling the view may itself have rewound the clip, so counting begins anew just before the
    // run to the end.
    rewinds = 0;
    controller.RunToEnd();
    EXPECT_TRUE(next.isCompleteSequence());
    EXPECT_FALSE(entity.isCompleteSequence());
    EXPECT_EQ(rewinds, 1) << "one subscription after two uses";
}

TEST_F(SequenceViews, AClipStoppedAndRewoundByCodeCompletesNoSequence)
{
    GameEntity& entity = Show(head);
    ClipController& controller = *ViewOf<HeadSequenceView>(entity).controller;
    // Moves off frame 0 first, so that the rewind really changes the frame.
    controller.StepFrames(2);
    controller.StopAndRewind();
    EXPECT_FALSE(entity.isCompleteSequence());
    EXPECT_FALSE(controller.isPlaying()) << "nor restarts the clip";
    controller.Play();
    controller.RunToEnd();
    EXPECT_TRUE(entity.isCompleteSequence()) << "the end still completes it";
}

TEST_F(SequenceViews, AViewWithoutAClipPlayerIsShownAndReturnedHarmlessly)
{
    GameEntity& entity = Show(bare);
    // Both changes, and a second of time, arrive while the view has no clip to pass them to.
    entity.ReplaceColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
    entity.ReplaceOrderInLayer(3, 0);
    Frame(1.0f);
    EXPECT_FALSE(entity.isCompleteSequence());
    Hide(entity);
    EXPECT_FALSE(entity.hasPoolObject());
}

TEST_F(SequenceViews, AHandRestsFiveToTenSecondsOfScaledTimeBeforeReportingAndPlayingAgain)
{
    FixedRandom random(7.5f);
    // The engine is given the address of a local object, so the source is taken away again at the
    // end of the test.
    world.engine().random().SetSource(&random);
    GameEntity& entity = Show(hand);
    auto& view = ViewOf<HandSequenceView>(entity);
    ClipController& controller = *view.controller;
    EXPECT_TRUE(random.asked.empty()) << "nothing drawn before the clip ends";

    controller.RunToEnd();
    ASSERT_EQ(random.asked.size(), 1u);
    EXPECT_EQ(random.asked[0], std::make_pair(5.0f, 10.0f));
    EXPECT_FALSE(entity.isCompleteSequence());
    EXPECT_FALSE(controller.isPlaying());
    EXPECT_EQ(ClipOf(view).currentFrame(), kFrames - 1) << "resting on the last frame";

    // Half speed: 7.5 s of scaled time take 15 s of frames.
    world.engine().time().timeScale(0.5f);
    // Fourteen frames of 1 s at half speed add up to 7 s of scaled time.
    for (int i = 0; i < 14; ++i) {
        world.Advance(1.0f);
        view.Update();
    }
    EXPECT_FALSE(entity.isCompleteSequence()) << "7 s of the 7.5 s rest";
    // The fifteenth frame brings the total to exactly 7.5 s, and a rest that is just reached
    // counts as over.
    world.Advance(1.0f);
    view.Update();
    EXPECT_TRUE(entity.isCompleteSequence());
    EXPECT_TRUE(controller.isPlaying());
    EXPECT_EQ(ClipOf(view).currentFrame(), 0);
    EXPECT_FALSE(view.isDelaying());

    // The next end starts a new rest; an end during a rest replaces it.
    entity.isCompleteSequence(false);
    controller.RunToEnd();
    world.Advance(2.0f);
    view.Update();
    controller.Play();
    controller.RunToEnd();
    // One draw came from the first end and two from the ends just above.
    ASSERT_EQ(random.asked.size(), 3u);
    world.engine().time().timeScale(1.0f);
    world.Advance(6.0f);
    view.Update();
    EXPECT_FALSE(entity.isCompleteSequence()) << "the first rest was dropped at the second end";
    // Together with the 6 s before, this makes exactly 7.5 s at full speed since the latest end.
    world.Advance(1.5f);
    view.Update();
    EXPECT_TRUE(entity.isCompleteSequence());
    world.engine().random().SetSource(nullptr);
}

TEST_F(SequenceViews, AHandReturnedToThePoolDuringItsRestReportsNothingAndStartsAfreshWhenPulled)
{
    FixedRandom random(5.0f);
    world.engine().random().SetSource(&random);
    GameEntity& entity = Show(hand);
    auto& view = ViewOf<HandSequenceView>(entity);
    view.controller->RunToEnd();
    ASSERT_TRUE(view.isDelaying());

    Hide(entity);
    EXPECT_FALSE(view.isDelaying());
    // Twenty seconds are four times the 5 s rest, so a rest that had survived the return would
    // surely have run out.
    for (int i = 0; i < 20; ++i) {
        world.Advance(1.0f);
        view.Update();
    }
    EXPECT_FALSE(entity.isCompleteSequence());
    EXPECT_FALSE(view.controller->isPlaying());

    GameEntity& next = Show(hand);
    ASSERT_EQ(&ViewOf<HandSequenceView>(next), &view);
    EXPECT_TRUE(view.controller->isPlaying());
    EXPECT_EQ(ClipOf(view).currentFrame(), 0);
    // A rest left from the first use would be long over and would report to the new entity on this
    // update.
    world.Advance(1.0f);
    view.Update();
    EXPECT_FALSE(next.isCompleteSequence());
    world.engine().random().SetSource(nullptr);
}

TEST_F(SequenceViews, TheClipTakesTheEntitysColourAndDrawingOrderWhileBound)
{
    // Made by hand instead of through `Show`, since the colour and order must be on the entity
    // before the frame that binds the view.
    GameEntity& entity = world.contexts.game->CreateEntity();
    entity.AddColor(Color{0.2f, 0.3f, 0.4f, 1.0f});
    entity.AddOrderInLayer(7, 99);
    entity.AddPoolObjectSample(pupilied, nullptr);
    Frame();
    auto& view = ViewOf<HeadPupiliedSequenceView>(entity);
    // Refers to the pulled object's own parts, which remain readable after the view goes back to
    // the pool.
    PupiliedHeadParts parts(view.sceneObject());
    EXPECT_EQ(parts.clip.tint, (Color{0.2f, 0.3f, 0.4f, 1.0f})) << "present values at binding";
    EXPECT_EQ(parts.clip.sortingOrder, 7) << "the value, not the default";
    EXPECT_EQ(parts.renderer.sortingOrder, 7) << "pupils drawn with the clip";

    entity.ReplaceColor(Color{1.0f, 0.0f, 0.0f, 0.5f});
    entity.ReplaceOrderInLayer(-2, 99);
    Frame();
    EXPECT_EQ(parts.clip.tint, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(parts.clip.sortingOrder, -2);
    EXPECT_EQ(parts.renderer.sortingOrder, -2);
    EXPECT_EQ(parts.control.SortingOrder(), -2);

    Hide(entity);
    EXPECT_FALSE(entity.hasColorListener());
    EXPECT_FALSE(entity.hasOrderInLayerListener());
    // Both new values differ from those last applied, so a listener that was still attached would
    // change the clip.
    entity.ReplaceColor(Color{0.0f, 1.0f, 0.0f, 1.0f});
    entity.ReplaceOrderInLayer(11, 0);
    Frame();
    EXPECT_EQ(parts.clip.tint, (Color{1.0f, 0.0f, 0.0f, 0.5f})) << "an unbound view follows nothing";
    EXPECT_EQ(parts.clip.sortingOrder, -2);
}

TEST_F(SequenceViews, APupiliedHeadHasOnePupilsEntityExactlyWhileInUse)
{
    EXPECT_EQ(PupilObserverEntities(), 0);
    GameEntity& entity = Show(pupilied);
    auto& view = ViewOf<HeadPupiliedSequenceView>(entity);
    ASSERT_EQ(PupilObserverEntities(), 1);
    CalculationsEntity* pupils = view.PupilsEntity();
    ASSERT_NE(pupils, nullptr);
    // The cast picks the interface part of the control, so that both sides compare as the same
    // pointer type.
    EXPECT_EQ(pupils->pupilObserver().PupilsView.get(), static_cast<::IPupilsView*>(view.pupilsView))
        << "the pulled object's own pupils, not the template's";

    Hide(entity);
    EXPECT_EQ(PupilObserverEntities(), 0);
    EXPECT_EQ(view.PupilsEntity(), nullptr);

    // A second use of the same object must register once more, without adding to anything left
    // from the first.
    GameEntity& next = Show(pupilied);
    ASSERT_EQ(&ViewOf<HeadPupiliedSequenceView>(next), &view);
    EXPECT_EQ(PupilObserverEntities(), 1);
    Hide(next);
    EXPECT_EQ(PupilObserverEntities(), 0);
}

TEST_F(SequenceViews, AHeadPulledInTheTouchsFrameLooksAtTheTouch)
{
    GameEntity& entity = world.contexts.game->CreateEntity();
    entity.AddPoolObjectSample(pupilied, nullptr);
    // The touch point exists before the head has a view. Only because loading comes first in the
    // frame can the pupils take it.
    world.contexts.calculations->CreateEntity().AddUpdatePupilsPositionEvent(Vector3{10.0f, 0.0f, 0.0f});
    Frame();
    auto& view = ViewOf<HeadPupiliedSequenceView>(entity);
    PupiliedHeadParts parts(view.sceneObject());
    // The frame-0 record was applied by the control's start only; the recipe's circle
    // is in force, so the pupil stops on it towards the touch.
    EXPECT_NEAR(parts.pupil.position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(parts.pupil.position().y, 0.0f, 1e-6f);
    EXPECT_EQ(parts.control.TargetPosition(), (Vector3{10.0f, 0.0f, 0.0f}));
    // The touch point lasts for one frame, so a later frame does not apply it again.
    EXPECT_EQ(world.contexts.calculations->GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent()).count(), 0);
}

} // namespace
} // namespace Vorek::Animations::Sequences
