/*
 * Follows a bound view from the moment its entity is flagged destructed until the view lets go of
 * it. Bind gives the view object a DestructedListener, and that listener unbinds the view through
 * its ViewController, either when the events run or at once if the flag is already set. The
 * fixture supplies one entity and one object, and flagging alone changes nothing until
 * events.Execute() runs.
 */
#include "ComponentListeners/DestructedListener.h"

#include "ComponentListeners/TransformListener.h"
#include "ComponentListeners/ViewController.h"
#include "ComponentListeners/ViewTesting.h"

#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::ComponentListeners::ViewController;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using ViewTesting::Bind;
using ViewTesting::TestView;

namespace {

int DestructedListenerParts(const SceneObject& object)
{
    std::vector<DestructedListener*> parts;
    return static_cast<int>(object.GetParts(parts).size());
}

// Another view's listener on the same entity.
class OtherListener final : public IDestructedListener {
public:
    void OnDestructed(GameEntity&) override { ++calls; }
    int calls = 0;
};

class DestructedListening : public ::testing::Test {
protected:
    // The position listener gives the tests a second subscription to look at, which shows whether
    // unbinding clears the other listeners too.
    DestructedListening() { object.AddPart<TransformListener>(); }

    Contexts contexts;
    GameContext& game = *contexts.game;
    GameEventSystems events{contexts};
    // Members are built in this order, so game must precede entity. The object comes last and is
    // therefore destroyed first, while its entity still exists.
    GameEntity& entity = game.CreateEntity();
    SceneObject object{"View"};
};

} // namespace

TEST_F(DestructedListening, BindingGivesTheViewOneDestructedListener)
{
    Bind(object, game, entity);
    EXPECT_EQ(DestructedListenerParts(object), 1);
    EXPECT_TRUE(entity.hasDestructedListener());
    EXPECT_TRUE(entity.hasView());

    // Bound again later, the object keeps its one listener.
    object.GetPart<ViewController>()->Destroy();
    GameEntity& next = game.CreateEntity();
    Bind(object, game, next);
    EXPECT_EQ(DestructedListenerParts(object), 1);

    // A template that brings one gets no second.
    SceneObject made("Made");
    made.AddPart<DestructedListener>();
    Bind(made, game, game.CreateEntity());
    EXPECT_EQ(DestructedListenerParts(made), 1);
}

TEST_F(DestructedListening, AnEntityFlaggedDestructedLaterUnbindsTheViewWhenTheEventArrives)
{
    Bind(object, game, entity);
    entity.isDestructed(true);
    // Setting the flag only records the change; the view stays bound until the event step below.
    EXPECT_TRUE(entity.hasView());

    events.Execute();
    EXPECT_FALSE(entity.hasView());
    EXPECT_EQ(object.GetPart<ViewController>()->Entity(), nullptr);
    EXPECT_FALSE(entity.hasDestructedListener());
    EXPECT_FALSE(entity.hasGamePositionListener());
    // Giving the pool object back is the return step's work.
    EXPECT_TRUE(entity.hasPoolObject());
}

TEST_F(DestructedListening, AnEntityFlaggedDestructedAlreadyUnbindsTheViewDuringBinding)
{
    entity.isDestructed(true);
    entity.AddPosition(Vector3{1.0f, 2.0f, 0.0f});

    TestView& view = Bind(object, game, entity);
    EXPECT_FALSE(entity.hasView());
    EXPECT_EQ(object.GetPart<ViewController>()->Entity(), nullptr);
    EXPECT_FALSE(entity.hasDestructedListener());
    EXPECT_FALSE(entity.hasGamePositionListener());
    // Binding still finishes its steps.
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(entity.hasPoolObject());
    // The hook still runs once with the entity, although the view has been unbound along the way.
    EXPECT_EQ(view.bindCalls, 1);
    EXPECT_EQ(view.boundTo, &entity);
}

TEST_F(DestructedListening, UnbindingDropsTheWholeListenerList)
{
    OtherListener other;
    entity.AddDestructedListener(&other);
    Bind(object, game, entity);

    object.GetPart<ViewController>()->Destroy();
    EXPECT_FALSE(entity.hasDestructedListener());
    entity.isDestructed(true);
    events.Execute();
    // The other listener was subscribed first, yet it hears nothing, because unbinding removed the
    // list component it was in.
    EXPECT_EQ(other.calls, 0);
}

TEST_F(DestructedListening, AnEntityThatIsNotDestructedKeepsItsView)
{
    auto& listener = object.AddPart<DestructedListener>();
    Bind(object, game, entity);
    // Called by hand with the flag unset, so the callback itself has to decide to keep the view.
    listener.OnDestructed(entity);
    EXPECT_TRUE(entity.hasView());

    // Without a controller there is nothing to unbind.
    SceneObject bare("Bare");
    auto& alone = bare.AddPart<DestructedListener>();
    GameEntity& destructed = game.CreateEntity();
    destructed.isDestructed(true);
    // The entity is flagged already, so registering takes the unbinding path and must cope with
    // finding no controller.
    EXPECT_NO_THROW(alone.RegisterListeners(destructed));
    EXPECT_TRUE(destructed.hasDestructedListener());
}
