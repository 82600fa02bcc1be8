/*
 * Checks the life of a pooled view bound to an entity, from binding through unbinding to its
 * return to the pool. Binding activates the object, gives it a controller, stores that in the
 * entity's View, registers the listeners, adds PoolObject and at last calls the view's bind hook.
 * The test parts record what the entity held at their moment, which proves this order. Later tests
 * take the binding apart by destroying the controller, destroying the entity or returning the
 * view, and check that no step is done twice or to the wrong entity.
 */
#include "EcsExtentions/PoolObjectExtentions.h"

#include "EcsExtentions/EcsExtentionsFakes.h"

#include "ComponentListeners/DestructedListener.h"
#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/ViewController.h"
#include "Contexts/Contexts.h"
#include "Platform/Ecs/EcsException.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using EcsExtentionsTesting::RecordingListener;
using Vorek::ComponentListeners::EntityViewPoolObj;
using Vorek::ComponentListeners::IViewController;
using Vorek::ComponentListeners::ViewController;
using Vorek::EcsExtentions::PoolObjectExtentions;
using Vorek::Platform::Ecs::EcsException;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Vorek::Platform::Engine::SharedPart;
using Vorek::Platform::Engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

// Records the bind hook: how often it ran, for which entity, and whether PoolObject was already
// there.
class TestView final : public EntityViewPoolObj {
public:
    void BindPullObjComponentsToEntity(GameEntity* entity) override
    {
        ++bindCalls;
        boundTo = entity;
        hadPoolObjectWhenBound = entity != nullptr && entity->hasPoolObject();
    }

    int bindCalls = 0;
    GameEntity* boundTo = nullptr;
    bool hadPoolObjectWhenBound = false;
};

// Notes what the entity held when the listener was registered.
class ObservingListener final : public RecordingListener {
public:
    using RecordingListener::RecordingListener;
    void RegisterListeners(Vorek::Platform::Ecs::Entity& entity) override
    {
        // The cast holds because this listener is bound to game entities alone in these tests.
        auto& game = static_cast<GameEntity&>(entity);
        hadView = game.hasView();
        hadPoolObject = game.hasPoolObject();
        RecordingListener::RegisterListeners(entity);
    }

    bool hadView = false;
    // Starts as the opposite of the expected value, so a false proves that the listener really ran
    // and looked.
    bool hadPoolObject = true;
};

// A pooled object that is not an entity view.
class PlainPoolObject final : public ScenePart, public IPoolObject {
public:
    void InitPoolObj() override {}
    void UninitPoolObj() override {}
    int PoolGroupId() const override { return 0; }
    void PoolGroupId(int) override {}

protected:
    ScenePart* PoolObjectPart() override { return this; }
};

// One inactive object with a view and a listener, plus an entity to bind it to. Binding is left to
// each test, since some need to change the object first.
class ViewBinding : public ::testing::Test {
protected:
    ViewBinding()
    {
        // Switched off, so an active object afterwards can be put down to the binding.
        object.SetActive(false);
        view = &object.AddPart<TestView>();
        listener = &object.AddPart<ObservingListener>("listener", log);
        poolObj = SharedPart<IPoolObject>(*view);
    }

    void Bind() { PoolObjectExtentions::InitViewWithPoolObj(poolObj, *contexts.game, entity); }

    Contexts contexts;
    // Created from the contexts, which therefore have to be declared before it.
    GameEntity& entity = contexts.game->CreateEntity();
    SceneObject object{"View"};
    TestView* view = nullptr;
    ObservingListener* listener = nullptr;
    std::shared_ptr<IPoolObject> poolObj;
    Strings log;
};

} // namespace

TEST_F(ViewBinding, InitViewWithPoolObjBindsTheViewInItsSteps)
{
    const auto& result = PoolObjectExtentions::InitViewWithPoolObj(poolObj, *contexts.game, entity);
    // The result is a reference to the very pointer that was passed in, not a copy.
    EXPECT_EQ(&result, &poolObj);

    EXPECT_TRUE(object.activeSelf());
    auto* controller = object.GetPart<ViewController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Entity(), &entity);
    EXPECT_EQ(controller->Game(), contexts.game.get());
    EXPECT_EQ(&controller->Transform(), &object.transform());
    ASSERT_TRUE(entity.hasView());
    EXPECT_EQ(entity.view().Value.get(), static_cast<IViewController*>(controller));
    EXPECT_EQ(view->View(), static_cast<IViewController*>(controller));

    // Listeners register after the controller is in place and before PoolObject is.
    EXPECT_EQ(log, (Strings{"listener register", "listener update"}));
    EXPECT_EQ(listener->registeredOn, &entity);
    EXPECT_TRUE(listener->hadView);
    EXPECT_FALSE(listener->hadPoolObject);

    ASSERT_TRUE(entity.hasPoolObject());
    EXPECT_EQ(entity.poolObject().Value, poolObj);
    EXPECT_EQ(view->bindCalls, 1);
    EXPECT_EQ(view->boundTo, &entity);
    // The hook runs after PoolObject is added, while the listeners ran before it, so the hook can
    // rely on the component.
    EXPECT_TRUE(view->hadPoolObjectWhenBound);
}

TEST_F(ViewBinding, AViewWithItsOwnControllerKeepsIt)
{
    auto& own = object.AddPart<ViewController>();
    // Counted with the controller already in place, so the difference below is what binding adds.
    const int parts = object.partCount();
    Bind();
    // No second controller: the one part binding adds is the DestructedListener.
    std::vector<IViewController*> controllers;
    EXPECT_EQ(object.GetParts(controllers).size(), 1u);
    EXPECT_EQ(object.partCount(), parts + 1);
    EXPECT_NE(object.GetPart<DestructedListener>(), nullptr);
    EXPECT_EQ(own.Entity(), &entity);
    EXPECT_EQ(entity.view().Value.get(), static_cast<IViewController*>(&own));
}

TEST_F(ViewBinding, APoolObjectThatIsNoEntityViewIsBoundWithoutTheBindHook)
{
    SceneObject plainObject;
    plainObject.SetActive(false);
    auto& plain = plainObject.AddPart<PlainPoolObject>();
    plainObject.AddPart<RecordingListener>("plain", log);
    const auto plainPoolObj = SharedPart<IPoolObject>(plain);

    // The listener and controller steps still apply to an object that offers no bind hook.
    PoolObjectExtentions::InitViewWithPoolObj(plainPoolObj, *contexts.game, entity);
    EXPECT_TRUE(plainObject.activeSelf());
    EXPECT_EQ(entity.poolObject().Value, plainPoolObj);
    EXPECT_NE(plainObject.GetPart<ViewController>(), nullptr);
    EXPECT_EQ(log, (Strings{"plain register", "plain update"}));
}

TEST_F(ViewBinding, AnEntityThatAlreadyHasAViewFailsAndKeepsIt)
{
    Bind();
    SceneObject second;
    auto& secondView = second.AddPart<TestView>();
    const auto secondPoolObj = SharedPart<IPoolObject>(secondView);
    // Holds the first controller through a shared pointer, so the comparison after the failure has
    // a valid object.
    const auto firstController = entity.view().Value;

    // The failure comes after the second object got its controller but before anything was bound
    // to it: that controller has no entity and the bind hook was not called.
    EXPECT_THROW(PoolObjectExtentions::InitViewWithPoolObj(secondPoolObj, *contexts.game, entity), EcsException);
    EXPECT_EQ(entity.view().Value, firstController);
    ASSERT_NE(second.GetPart<ViewController>(), nullptr);
    EXPECT_EQ(second.GetPart<ViewController>()->Entity(), nullptr);
    EXPECT_EQ(secondView.bindCalls, 0);
}

TEST_F(ViewBinding, DestroyRemovesTheViewAndUnregistersTheListeners)
{
    Bind();
    // Drops the entries written by binding, so the log shows the unbinding alone.
    log.clear();
    auto* controller = object.GetPart<ViewController>();
    controller->Destroy();
    EXPECT_FALSE(entity.hasView());
    EXPECT_EQ(log, Strings{"listener unregister"});
    EXPECT_EQ(listener->unregisteredFrom, &entity);
    EXPECT_EQ(controller->Entity(), nullptr);
    // The pool object stays: returning the view to the pool removes it.
    EXPECT_TRUE(entity.hasPoolObject());

    // Unbinding twice unregisters once.
    controller->Destroy();
    // After the first call the controller has no entity left, so the second finds nothing to
    // unregister and the log keeps its single entry.
    EXPECT_EQ(log, Strings{"listener unregister"});
}

TEST_F(ViewBinding, DestroyLeavesAViewThatAnotherControllerPutInPlace)
{
    Bind();
    auto* controller = object.GetPart<ViewController>();
    SceneObject other;
    const auto otherController = SharedPart<IViewController>(other.AddPart<ViewController>());
    // The first controller still knows the entity, but View now belongs to another one.
    entity.ReplaceView(otherController);

    // Removing View without comparing its value would take away the other controller's binding.
    controller->Destroy();
    ASSERT_TRUE(entity.hasView());
    EXPECT_EQ(entity.view().Value, otherController);
}

TEST_F(ViewBinding, AControllerForgetsAnEntityThatWasDestroyed)
{
    Bind();
    auto* controller = object.GetPart<ViewController>();
    entity.Destroy();
    EXPECT_EQ(controller->Entity(), nullptr);
    // The entity object comes back for the next entity made; that one is not bound.
    GameEntity& next = contexts.game->CreateEntity();
    // Entity objects are reused, so an address alone does not tell whether a remembered entity is
    // still the same one. A controller that kept the pointer would now be bound to a stranger.
    EXPECT_EQ(&next, &entity);
    EXPECT_EQ(controller->Entity(), nullptr);

    log.clear();
    // With the old entity forgotten, this must not touch the new one or call the listener.
    controller->Destroy();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(next.hasView());
}

TEST_F(ViewBinding, TheViewComponentKeepsTheControllerAlive)
{
    // Held by pointer, so the object can be destroyed while the entity lives on.
    auto owner = std::make_unique<SceneObject>();
    auto& controller = owner->AddPart<ViewController>();
    controller.InitializeView(*contexts.game, entity);
    owner.reset();
    ASSERT_TRUE(entity.hasView());
    EXPECT_EQ(entity.view().Value->Entity(), &entity);
    // The controller survives through the shared pointer in View, but its scene object does not,
    // so asking for the transform throws instead of reaching into the destroyed object.
    EXPECT_THROW(entity.view().Value->Transform(), std::logic_error);
}

TEST_F(ViewBinding, LeavingThePoolDetachesTheObjectWhereItStands)
{
    SceneObject parent;
    parent.transform().localPosition({4, 0, 0});
    parent.transform().localScale({2, 2, 2});
    object.transform().SetParent(&parent.transform(), false);
    // Relative to the parent: x is 4 + 2 * 1 = 6 and y is 0 + 2 * 1 = 2 in the world. Detaching
    // must keep those values, where the bare local position would give 1 and 1.
    object.transform().localPosition({1, 1, 0});

    view->InitPoolObj();
    EXPECT_EQ(object.transform().parent(), nullptr);
    const Vector3 position = object.transform().position();
    EXPECT_FLOAT_EQ(position.x, 6.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(ViewBinding, ReturningToThePoolUnbindsAViewOfALiveEntity)
{
    Bind();
    log.clear();
    // One call must undo both components and the listeners, though the entity itself stays alive.
    view->UninitPoolObj();
    EXPECT_FALSE(entity.hasPoolObject());
    EXPECT_FALSE(entity.hasView());
    EXPECT_EQ(log, Strings{"listener unregister"});

    // Unbound already: a second return changes nothing.
    log.clear();
    EXPECT_NO_THROW(view->UninitPoolObj());
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewBinding, ReturningToThePoolLeavesADestroyedEntityAlone)
{
    Bind();
    entity.Destroy();
    // Cleared after the entity is destroyed, so the check covers just what the return to the pool
    // does.
    log.clear();
    EXPECT_NO_THROW(view->UninitPoolObj());
    EXPECT_TRUE(log.empty());

    // A view that was never bound has no controller to unbind, and returning it must be harmless
    // too.
    SceneObject neverBound;
    auto& idle = neverBound.AddPart<TestView>();
    EXPECT_NO_THROW(idle.UninitPoolObj());
    EXPECT_EQ(idle.View(), nullptr);
}
