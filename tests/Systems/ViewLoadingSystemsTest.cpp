/*
 * Runs the view loading systems in their fixed order on one small scene and checks how entities
 * get, change and give back pooled views. A path is turned into a sample, a sample into a bound
 * view, a destructed or removed view goes back to the pool, and a change does both in one step.
 * Each test acts through Frame, whose two callbacks run before and after these systems, so the
 * moment of a change within the frame is part of the test. Probes on the pooled objects and a
 * counter of new objects show what the systems did.
 */
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/LoadPoolObjSampleFromCommonViewsSystem.h"
#include "Systems/LoadViewSystem.h"

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "Configs/Configs.h"
#include "Configs/Views/CommonViewsConfig.h"
#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Platform/Ecs/EcsException.h"
#include "Platform/Engine/Objects.h"
#include "Platform/UI/Canvas.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/Pool/PoolTestSupport.h"
#include "Services/TestEngine.h"
#include "Services/UIControl.h"
#include "Services/ViewParentContainerBase.h"
#include "Views/UIViewContainer.h"
#include "Views/ViewsRoot.h"
#include "Views/ViewsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

using Vorek::ComponentListeners::EntityViewPoolObj;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::SharedPart;
using Vorek::Platform::Engine::Transform;
using Vorek::Views::ViewsRoot;

namespace ViewLoadingTesting {

// A pooled view that notes the hooks view loading calls.
class TestView : public EntityViewPoolObj {
public:
    void OnViewLoadedAndInitialized() override
    {
        ++loads;
        // The parent is noted at the moment of the call, so a test can tell that placing came
        // before this hook and not after it.
        parentWhenLoaded = transform().parent();
    }
    void UnbindPullObjComponentsToEntity() override
    {
        ++unbinds;
        // Tells whether the view still had its entity when the hook ran; afterwards the binding is
        // gone and can't be checked.
        boundWhenUnbound = View() != nullptr && View()->Entity() != nullptr;
    }

    int loads = 0;
    int unbinds = 0;
    Transform* parentWhenLoaded = nullptr;
    bool boundWhenUnbound = false;
};

// A class of its own gives these views their own group under the views root and their own type in
// the pool. A TestView pointer can still hold them.
class OtherView final : public TestView {};

// A listener part that counts the UpdateViewEvent calls of its entity.
class UpdateViewProbe final : public Vorek::Platform::Engine::ScenePart,
                              public Vorek::ComponentListeners::IEventListener,
                              public IUpdateViewEventListener {
public:
    // The cast relies on the views in these tests being bound to game entities only.
    void RegisterListeners(Vorek::Platform::Ecs::Entity& entity) override
    {
        entity_ = &static_cast<GameEntity&>(entity);
        entity_->AddUpdateViewEventListener(this);
    }
    void UnregisterListeners(Vorek::Platform::Ecs::Entity&) override
    {
        // Works on the entity stored at registration, not on the argument, and clears it, so a
        // repeated call does nothing.
        if (entity_ != nullptr) entity_->RemoveUpdateViewEventListener(this);
        entity_ = nullptr;
    }
    void UpdateListeners() override {}
    void OnUpdateViewEvent(GameEntity&) override { ++updates; }

    int updates = 0;

private:
    GameEntity* entity_ = nullptr;
};

// A step of the frame that runs a test's action once.
class Step final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    // Takes the action out of the member before running it. It therefore runs once even if it
    // throws, and it may set a new action for a later frame.
    void Execute() override
    {
        if (!action) return;
        const std::function<void()> run = std::move(action);
        // A moved-from std::function is left in an unspecified state, so the member is emptied
        // explicitly.
        action = nullptr;
        run();
    }

    std::function<void()> action;
};

} // namespace ViewLoadingTesting

namespace {

using namespace ViewLoadingTesting;
using Vorek::Configs::CommonViewsConfig::ViewData;
using Vorek::Systems::LoadPoolObjSampleFromCommonViewsSystem;
using Vorek::Systems::LoadViewSystem;
using Vorek::Systems::AnimationSystems::ChangeViewSystem;
using Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem;

// Builds a sample object with a view of the given class and a probe beside it. Objects made from
// it carry both parts, which ProbeOf depends on.
template <class View>
std::shared_ptr<IPoolObject> Template(const std::string& name)
{
    SceneObject& sample = PoolTesting::MakeTemplate(name, [](SceneObject& object) {
        object.AddPart<View>();
        object.AddPart<UpdateViewProbe>();
    });
    return SharedPart<IPoolObject>(*sample.GetPart<View>());
}

// The four view loading systems in their order in the main list, between a step
// before them (where earlier entries of the list would act) and one after them,
// followed by the view events of UpdateViewEvent.
class ViewLoading : public ::testing::Test {
protected:
    // The members, templates included, exist before this body runs. It connects pool and configs
    // to the services first and then adds the systems, whose order in frame is the order in which
    // they execute.
    ViewLoading()
    {
        // The callback runs for each object newly made, not for one taken out of the pool again,
        // so made tells reuse from creation.
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([this](SceneObject&) { ++made; }));
        contexts.services->ReplacePool(SharedPart<IPoolManager>(pool));
        auto configs = std::make_shared<Vorek::Configs::Configs>();
        configs->CommonViewsConfig = viewsConfig;
        contexts.services->ReplaceConfigsService(configs);
        // The map is optional and has to be created before records can be added.
        auto& views = viewsConfig->views.emplace();
        views["SettingsView"] = ViewData{settingsView, ""};
        views["OtherView"] = ViewData{otherView, ""};
        // A record without a template, as opposed to a name that has no record at all.
        views["Empty"] = ViewData{nullptr, ""};

        // The step is owned by frame; the pointer is kept so that Frame can give it a new action
        // each time.
        before = &frame.Add<Step>();
        frame.Add<LoadPoolObjSampleFromCommonViewsSystem>(contexts);
        frame.Add<LoadViewSystem>(*contexts.game, *contexts.services, viewsRoot);
        frame.Add<PushDestroyedViewsToPoolSystem>(*contexts.game, *contexts.services);
        // Changing comes after loading and returning, so this system has to bring in the new view
        // itself for it to show in the same frame.
        frame.Add<ChangeViewSystem>(contexts, viewsRoot);
        after = &frame.Add<Step>();
        // Runs after the last step, so an UpdateViewEvent raised anywhere in the frame reaches its
        // listeners within that frame.
        frame.Add<UpdateViewEventEventSystem>(contexts);
    }

    // One frame; `first` runs before the loading systems, `last` after them.
    void Frame(std::function<void()> first = nullptr, std::function<void()> last = nullptr)
    {
        // Both actions are replaced each time, and a null one makes its step do nothing, so no
        // action carries over from an earlier frame.
        before->action = std::move(first);
        after->action = std::move(last);
        frame.Execute();
        // Cleanup ends the frame and takes off the marks that last for one frame, such as
        // RemovedView. If a system throws, it isn't reached.
        frame.Cleanup();
    }

    // The pooled view bound to the entity; null when there is none.
    template <class View = TestView>
    static View* ViewOf(GameEntity& e)
    {
        // Also null when the bound view is of another class. Asking for TestView accepts an
        // OtherView, but not the other way round.
        return e.hasPoolObject() ? dynamic_cast<View*>(e.poolObject().Value.get()) : nullptr;
    }
    static UpdateViewProbe& ProbeOf(TestView& view) { return *view.sceneObject().GetPart<UpdateViewProbe>(); }

    // Has `e` a view, bound and shown?
    static void ExpectShown(GameEntity& e, TestView* view)
    {
        // A failed ASSERT leaves this helper only, and the calling test goes on after it.
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(e.hasView());
        EXPECT_EQ(e.view().Value->Entity(), &e);
        EXPECT_EQ(ViewOf(e), view);
        // The sample is a request; once the view is there it has to be gone, or the entity would
        // ask again.
        EXPECT_FALSE(e.hasPoolObjectSample());
        EXPECT_TRUE(view->sceneObject().activeSelf());
    }

    int Idle(const std::type_info& type, const std::shared_ptr<IPoolObject>& sample) const
    {
        // The pool keeps idle objects by class and by the group of their template, so type has to
        // be the exact class of the view.
        return pool.IdleCount(type, sample->PoolGroupId());
    }

    // Declared first, so the engine exists before the members that create scene objects and
    // outlives them.
    Vorek::Testing::TestEngine engine;
    Contexts contexts;
    SceneObject& poolObject = Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    int made = 0;
    ViewsRoot& viewsRoot = Objects().Create("Views").AddPart<ViewsRoot>();
    std::shared_ptr<Vorek::Configs::CommonViewsConfig::CommonViewsConfig> viewsConfig =
        std::make_shared<Vorek::Configs::CommonViewsConfig::CommonViewsConfig>();
    std::shared_ptr<IPoolObject> settingsView = Template<TestView>("SettingsView");
    std::shared_ptr<IPoolObject> otherView = Template<OtherView>("OtherView");
    GameEntity& entity = contexts.game->CreateEntity();

    // Declared after the contexts and the views root, so the systems are destroyed before the
    // objects they refer to.
    Vorek::Platform::Ecs::Systems frame;
    Step* before = nullptr;
    Step* after = nullptr;
};

} // namespace

TEST_F(ViewLoading, APathSetBeforeTheLoadingGivesTheViewInTheSameFrame)
{
    Frame([&] { entity.AddPoolObjectSamplePath("SettingsView"); });
    TestView* view = ViewOf(entity);
    ExpectShown(entity, view);
    // One new object: the template itself is never handed out as a view.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(entity.isUpdateViewEvent());
    // The event was raised by the loading and delivered once, in the same frame.
    EXPECT_EQ(ProbeOf(*view).updates, 1);

    // Placed under the views root's child for its class before it heard it was loaded.
    Transform* group = viewsRoot.Child("TestView");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(view->transform().parent(), group);
    EXPECT_EQ(view->loads, 1);
    EXPECT_EQ(view->parentWhenLoaded, group);
    EXPECT_TRUE(engine.log().records().empty());
}

TEST_F(ViewLoading, APathSetAfterTheLoadingWaitsForTheNextFrame)
{
    Frame(nullptr, [&] { entity.AddPoolObjectSamplePath("SettingsView"); });
    EXPECT_FALSE(entity.hasView());
    // The path came too late even to be turned into a sample, so no half-finished request is left
    // behind.
    EXPECT_FALSE(entity.hasPoolObjectSample());
    Frame();
    ExpectShown(entity, ViewOf(entity));
}

TEST_F(ViewLoading, ASampleSetBeforeTheLoadingIsPlacedInItsContainer)
{
    SceneObject& panel = Objects().Create("Panel");
    const auto container = std::make_shared<Vorek::Views::UIViewContainer>(panel.transform());
    // With the sample given directly, no path or view record is involved, and the container comes
    // with the request.
    Frame([&] { entity.AddPoolObjectSample(settingsView, container); });
    TestView* view = ViewOf(entity);
    ExpectShown(entity, view);
    EXPECT_EQ(view->transform().parent(), &panel.transform());
    EXPECT_EQ(view->parentWhenLoaded, &panel.transform());
    // The group of a class is made when a view needs it, so a view placed in a container leaves
    // none behind.
    EXPECT_EQ(viewsRoot.Child("TestView"), nullptr);
}

TEST_F(ViewLoading, ViewsOfOneClassShareTheirGroupUnderTheRoot)
{
    GameEntity& second = contexts.game->CreateEntity();
    GameEntity& third = contexts.game->CreateEntity();
    Frame([&] {
        entity.AddPoolObjectSamplePath("SettingsView");
        second.AddPoolObjectSamplePath("SettingsView");
        third.AddPoolObjectSamplePath("OtherView");
    });
    // The two share a template but not an object: a view in use is never given to a second entity.
    ASSERT_NE(ViewOf(entity), ViewOf(second));
    EXPECT_EQ(ViewOf(entity)->transform().parent(), viewsRoot.Child("TestView"));
    EXPECT_EQ(ViewOf(second)->transform().parent(), viewsRoot.Child("TestView"));
    EXPECT_EQ(ViewOf(third)->transform().parent(), viewsRoot.Child("OtherView"));
    // Three views, but two classes, so two groups.
    EXPECT_EQ(viewsRoot.transform().childCount(), 2);
}

TEST_F(ViewLoading, ANameWithoutRecordOrTemplateGivesNothingUntilThePathIsSetAgain)
{
    for (const char* path : {"Missing", "Empty"}) {
        SCOPED_TRACE(path);
        // Setting the path is what starts the lookup. The empty frame after it shows that a failed
        // lookup isn't repeated by itself.
        Frame([&] { entity.ReplacePoolObjectSamplePath(path); });
        Frame();
        EXPECT_FALSE(entity.hasView());
        EXPECT_FALSE(entity.hasPoolObjectSample());
        EXPECT_TRUE(engine.log().records().empty());
    }
    // The record shows up later: only setting the path again looks once more.
    (*viewsConfig->views)["Missing"] = ViewData{settingsView, ""};
    Frame();
    EXPECT_FALSE(entity.hasView());
    // Setting the same name again counts as a change, and this time the lookup finds the new
    // record.
    Frame([&] { entity.ReplacePoolObjectSamplePath("Missing"); });
    ExpectShown(entity, ViewOf(entity));
}

TEST_F(ViewLoading, ReplacingThePathOfAShownEntityChangesNothing)
{
    Frame([&] { entity.AddPoolObjectSamplePath("SettingsView"); });
    TestView* view = ViewOf(entity);
    Frame([&] { entity.ReplacePoolObjectSamplePath("OtherView"); });
    // Besides the same view, this checks that no sample for the other one is left waiting on the
    // entity.
    ExpectShown(entity, view);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(view->loads, 1);
}

TEST_F(ViewLoading, ASampleGivenToAShownEntityIsDropped)
{
    Frame([&] { entity.AddPoolObjectSamplePath("SettingsView"); });
    TestView* view = ViewOf(entity);
    // The other template would need a new object, so made staying at 1 shows that the sample was
    // dropped before the pool was asked.
    Frame([&] { entity.AddPoolObjectSample(otherView, nullptr); });
    ExpectShown(entity, view);
    EXPECT_EQ(made, 1);
}

TEST_F(ViewLoading, ASampleWithoutTemplateWritesTheEntityEveryFrame)
{
    Frame([&] { entity.AddPoolObjectSample(nullptr, nullptr); });
    // The text is taken after the first frame. Nothing changes the entity later, so the records of
    // all three frames must match it.
    const std::string text = entity.ToString();
    EXPECT_NE(text.find("PoolObjectSample"), std::string::npos) << text;
    Frame();
    Frame();
    const auto& records = engine.log().records();
    ASSERT_EQ(records.size(), 3u);
    for (const auto& record : records) {
        EXPECT_EQ(record.level, Vorek::Platform::Engine::LogLevel::Info);
        EXPECT_EQ(record.text, text);
    }
    // The request stays on the entity, which is why it is written again in each frame.
    EXPECT_TRUE(entity.hasPoolObjectSample());
    EXPECT_FALSE(entity.hasView());
    EXPECT_FALSE(entity.isUpdateViewEvent());
}

TEST_F(ViewLoading, DestructedOrRemovedViewReturnsTheViewInTheSameFrame)
{
    // Both marks have to lead to the same return of the view, so one body checks them in turn.
    const std::vector<std::pair<const char*, std::function<void(GameEntity&)>>> markers{
        {"Destructed", [](GameEntity& e) { e.isDestructed(true); }},
        {"RemovedView", [](GameEntity& e) { e.isRemovedView(true); }},
    };
    for (const auto& marker : markers) {
        // Named, not bound: Clang 14 cannot capture a structured binding in a lambda.
        const char* const name = marker.first;
        const auto& mark = marker.second;
        SCOPED_TRACE(name);
        // A new entity for each round, since the one from the round before keeps its mark if that
        // was Destructed.
        GameEntity& shown = contexts.game->CreateEntity();
        Frame([&] { shown.AddPoolObjectSamplePath("SettingsView"); });
        TestView* view = ViewOf(shown);
        ASSERT_NE(view, nullptr);

        Frame([&] { mark(shown); });
        EXPECT_FALSE(shown.hasView());
        EXPECT_FALSE(shown.hasPoolObject());
        EXPECT_EQ(view->unbinds, 1);
        // The view must hear of the return while it is still bound, so it can detach from its
        // entity.
        EXPECT_TRUE(view->boundWhenUnbound);
        EXPECT_FALSE(view->sceneObject().activeSelf());
        // An idle object is inactive and hangs under the pool's own object, no longer under the
        // views root.
        EXPECT_EQ(view->transform().parent(), &poolObject.transform());
        EXPECT_EQ(Idle(typeid(TestView), settingsView), 1);
        // RemovedView lasts until the end of its frame.
        EXPECT_FALSE(shown.isRemovedView());

        // The next entity that asks gets that object again.
        GameEntity& next = contexts.game->CreateEntity();
        Frame([&] { next.AddPoolObjectSamplePath("SettingsView"); });
        EXPECT_EQ(ViewOf(next), view);
        // One load for the first entity and one for the next, both on the same object.
        EXPECT_EQ(view->loads, 2);
        // The old entity must not get a view back when its former object is handed out again.
        EXPECT_FALSE(shown.hasView());
    }
    // The second round found the only object in use by the first round's `next`.
    EXPECT_EQ(made, 2);
}

TEST_F(ViewLoading, RemovedViewSetAfterTheReturnIsClearedWithoutEffect)
{
    Frame([&] { entity.AddPoolObjectSamplePath("SettingsView"); });
    TestView* view = ViewOf(entity);
    // The mark comes after the system that returns views has run, and the cleanup of the same
    // frame removes it, so no system ever acts on it.
    Frame(nullptr, [&] { entity.isRemovedView(true); });
    EXPECT_FALSE(entity.isRemovedView());
    ExpectShown(entity, view);
    Frame();
    ExpectShown(entity, view);
    EXPECT_EQ(view->unbinds, 0);

    // On an entity without a view, the flag goes at the end of the frame too.
    GameEntity& bare = contexts.game->CreateEntity();
    Frame([&] { bare.isRemovedView(true); });
    EXPECT_FALSE(bare.isRemovedView());
}

TEST_F(ViewLoading, ADestructedEntityWithoutViewIsLeftAlone)
{
    // Every kind of request is put on the entity at once, so that each system gets its chance to
    // act on it wrongly.
    Frame([&] {
        entity.isDestructed(true);
        entity.AddPoolObjectSamplePath("SettingsView");
        entity.AddPoolObjectSample(settingsView, nullptr);
        entity.AddChangeView(otherView, nullptr);
    });
    EXPECT_FALSE(entity.hasView());
    EXPECT_FALSE(entity.hasPoolObject());
    // The requests are neither carried out nor removed; they stay as the test set them.
    EXPECT_TRUE(entity.hasPoolObjectSample());
    EXPECT_TRUE(entity.hasChangeView());
    EXPECT_TRUE(entity.isDestructed());
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(engine.log().records().empty());
}

TEST_F(ViewLoading, ChangeViewReturnsTheOldObjectBeforePullingTheNew)
{
    Frame([&] { entity.AddPoolObjectSamplePath("SettingsView"); });
    TestView* view = ViewOf(entity);
    // Loading has already counted one update, so the counter starts again for the change.
    ProbeOf(*view).updates = 0;

    // With the same template, the very object that went back comes out again.
    Frame([&] {
        // The mark stays on the entity after loading. It is cleared here so that finding it set
        // later proves that the change raised it.
        entity.isUpdateViewEvent(false);
        entity.AddChangeView(settingsView, nullptr);
    });
    ExpectShown(entity, view);
    EXPECT_FALSE(entity.hasChangeView());
    // The pool had no idle object before the change. Had the new view been pulled first, a second
    // object would have been made.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(view->unbinds, 1);
    EXPECT_EQ(view->loads, 2);
    EXPECT_TRUE(entity.isUpdateViewEvent());
    EXPECT_EQ(ProbeOf(*view).updates, 1);

    // Another template: the old object waits in the pool, the new one shows.
    SceneObject& panel = Objects().Create("Panel");
    const auto container = std::make_shared<Vorek::Views::UIViewContainer>(panel.transform());
    Frame([&] { entity.AddChangeView(otherView, container); });
    auto* other = ViewOf<OtherView>(entity);
    ExpectShown(entity, other);
    EXPECT_EQ(other->transform().parent(), &panel.transform());
    EXPECT_FALSE(view->sceneObject().activeSelf());
    // The old object counts under its own class and template, so it is ready for the next entity
    // that asks for SettingsView.
    EXPECT_EQ(Idle(typeid(TestView), settingsView), 1);
}

TEST_F(ViewLoading, ChangeViewOnAnEntityWithoutViewLoadsTheNewOne)
{
    // There is nothing to return first; the change then acts as an ordinary load in the same
    // frame.
    Frame([&] { entity.AddChangeView(otherView, nullptr); });
    auto* view = ViewOf<OtherView>(entity);
    ExpectShown(entity, view);
    EXPECT_FALSE(entity.hasChangeView());
    EXPECT_EQ(view->transform().parent(), viewsRoot.Child("OtherView"));
}

TEST_F(ViewLoading, ChangeViewWithoutTemplateIsNotRetried)
{
    Frame([&] { entity.AddChangeView(nullptr, nullptr); });
    Frame();
    EXPECT_FALSE(entity.hasChangeView());
    EXPECT_FALSE(entity.hasPoolObjectSample());
    EXPECT_FALSE(entity.hasView());
    // One record for two frames: unlike a plain sample without a template, the failed change
    // leaves no request behind that would be tried again.
    ASSERT_EQ(engine.log().records().size(), 1u);
}

TEST_F(ViewLoading, ChangeViewBesideAWaitingSampleFails)
{
    // A sample without a template is never used up, so it is still on the entity when the change
    // arrives in the next frame.
    Frame([&] { entity.AddPoolObjectSample(nullptr, nullptr); });
    // The exception leaves through Frame, so the caller of the systems sees it and it isn't
    // swallowed on the way.
    EXPECT_THROW(Frame([&] { entity.AddChangeView(settingsView, nullptr); }), Vorek::Platform::Ecs::EcsException);
}

// The UI control gives the container a view record names.
class ViewLoadingWithUI : public ViewLoading {
protected:
    // Runs after the base constructor, so the services are already in place. Canvas, container
    // map, services and camera are all set before Start is called.
    ViewLoadingWithUI()
    {
        SceneObject& canvasObject = Objects().Create("Canvas");
        auto& control = canvasObject.AddPart<Vorek::Services::UIControl>();
        control.canvas = &canvasObject.AddPart<Vorek::Platform::UI::Canvas>();
        panel = &Objects().CreateChild(canvasObject.transform(), "Panel");
        auto& container = panel->AddPart<Vorek::Services::UIViewContainerScene>();
        container.Id = "panel";
        // The map key and the Id of the container are the same name, the one that a view record
        // uses.
        control.hierarchyMapData = {{"panel", &container}};
        control.Inject(*contexts.services);
        contexts.services->ReplaceEngineMainCamera(std::make_shared<ViewsTesting::FixedCamera>());
        control.Start();
    }

    SceneObject* panel = nullptr;
};

TEST_F(ViewLoadingWithUI, ARecordNamingAContainerPlacesTheViewThere)
{
    (*viewsConfig->views)["InPanel"] = ViewData{settingsView, "panel"};
    (*viewsConfig->views)["Lost"] = ViewData{otherView, "nowhere"};
    GameEntity& lost = contexts.game->CreateEntity();
    // Both records are looked up in one frame, so an unknown container for one entity must not
    // disturb the other.
    Frame([&] {
        entity.AddPoolObjectSamplePath("InPanel");
        lost.AddPoolObjectSamplePath("Lost");
    });
    ExpectShown(entity, ViewOf(entity));
    EXPECT_EQ(ViewOf(entity)->transform().parent(), &panel->transform());
    // An id the control does not know: under the views root.
    ExpectShown(lost, ViewOf(lost));
    // The view is still loaded and shown; only its place falls back to the group of its class.
    EXPECT_EQ(ViewOf(lost)->transform().parent(), viewsRoot.Child("OtherView"));
}

TEST_F(ViewLoading, ARecordNamingAContainerNeedsTheUIControl)
{
    (*viewsConfig->views)["InPanel"] = ViewData{settingsView, "panel"};
    // This fixture registers no UI control. The missing control is an error that stops the frame,
    // not a case for falling back to the views root.
    EXPECT_THROW(Frame([&] { entity.AddPoolObjectSamplePath("InPanel"); }), std::logic_error);
}
