/*
 * Checks how the listener parts of a scene object are bound to an entity and how an object gets
 * its view controller. Parts write their calls into a shared log, so the tests can compare the
 * exact order: register then update for one part, before the next part is reached. Some listeners
 * bind further objects from inside their own call, which nests one walk over parts in another. The
 * controller tests look at which part is returned and whether one was added.
 */
#include "EcsExtentions/SceneObjectExtentions.h"

#include "EcsExtentions/EcsExtentionsFakes.h"

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/ViewController.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using EcsExtentionsTesting::RecordingListener;
using Vorek::ComponentListeners::IViewController;
using Vorek::ComponentListeners::ViewController;
using Vorek::EcsExtentions::SceneObjectExtentions;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Strings = std::vector<std::string>;

namespace {

// A part that is no listener, used to show that a walk passes over it.
class Decoration final : public ScenePart {};

// A view that brings its own controller.
class OwnController final : public ScenePart, public IViewController {
public:
    // Remembers the entity and ignores the context, which is enough to stand as a controller of
    // another type than ViewController.
    IViewController& InitializeView(GameContext&, GameEntity& entity) override
    {
        bound = &entity;
        return *this;
    }
    void Destroy() override { bound = nullptr; }
    GameEntity* Entity() const override { return bound; }
    Vorek::Platform::Engine::Transform& Transform() const override { return transform(); }

    GameEntity* bound = nullptr;
};

// A listener part that binds (and unbinds) another view to the same entity while it
// registers (and unregisters) itself, as a view that shows a child view does.
class BindingListener final : public ScenePart, public Vorek::ComponentListeners::IEventListener {
public:
    // The inner object is held by reference and must outlive this part's calls, so a test declares
    // it before the outer one.
    BindingListener(std::string name, Strings& log, SceneObject& inner) : name_(std::move(name)), log_(log), inner_(inner)
    {
    }
    void RegisterListeners(Vorek::Platform::Ecs::Entity& entity) override
    {
        // Logged before the nested walk starts, so the inner object's entries follow this one
        // directly.
        log_.push_back(name_ + " register");
        SceneObjectExtentions::RegisterListeners(inner_, entity);
    }
    void UnregisterListeners(Vorek::Platform::Ecs::Entity& entity) override
    {
        log_.push_back(name_ + " unregister");
        SceneObjectExtentions::UnregisterListeners(inner_, entity);
    }
    void UpdateListeners() override { log_.push_back(name_ + " update"); }

private:
    std::string name_;
    Strings& log_;
    SceneObject& inner_;
};

} // namespace

TEST(SceneObjectExtentions, ViewsBoundWhileAListenerRegistersLeaveTheOuterWalkWhole)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    Strings log;
    // Three views deep: each walk under way keeps its own list of parts.
    SceneObject innermost;
    innermost.AddPart<RecordingListener>("c1", log);
    innermost.AddPart<RecordingListener>("c2", log);
    SceneObject inner;
    inner.AddPart<BindingListener>("b1", log, innermost);
    inner.AddPart<RecordingListener>("b2", log);
    SceneObject outer;
    outer.AddPart<RecordingListener>("a1", log);
    outer.AddPart<BindingListener>("a2", log, inner);
    outer.AddPart<RecordingListener>("a3", log);

    // The second round repeats the same calls on the same objects, so anything a nested walk left
    // behind would change the log.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        log.clear();
        SceneObjectExtentions::RegisterListeners(outer, entity);
        // The update of a2 comes after everything bound inside it: a2 registers, b1 and its c1 and
        // c2 run, then b2, and only then a2 updates. The outer walk must still go on to a3.
        EXPECT_EQ(log, (Strings{"a1 register", "a1 update", "a2 register", "b1 register", "c1 register",
                                "c1 update", "c2 register", "c2 update", "b1 update", "b2 register",
                                "b2 update", "a2 update", "a3 register", "a3 update"}));
        log.clear();
        SceneObjectExtentions::UnregisterListeners(outer, entity);
        // Unregistering has no update step, so each listener appears once.
        EXPECT_EQ(log, (Strings{"a1 unregister", "a2 unregister", "b1 unregister", "c1 unregister",
                                "c2 unregister", "b2 unregister", "a3 unregister"}));
    }
}

TEST(SceneObjectExtentions, RegisterListenersRegistersThenUpdatesEachListenerPartInPartOrder)
{
    Contexts contexts;
    // Listeners bind to entities of any context.
    InputEntity& entity = contexts.input->CreateEntity();
    Strings log;
    SceneObject view;
    auto& first = view.AddPart<RecordingListener>("first", log);
    view.AddPart<Decoration>();
    auto& second = view.AddPart<RecordingListener>("second", log);
    SceneObject child;
    child.AddPart<RecordingListener>("child", log);
    // The child object has a listener of its own, yet the expected log lacks it: the walk covers
    // the parts of the given object and does not descend to child objects.
    child.transform().SetParent(&view.transform(), false);

    // The same object comes back, so the call can be chained.
    EXPECT_EQ(&SceneObjectExtentions::RegisterListeners(view, entity), &view);
    EXPECT_EQ(log, (Strings{"first register", "first update", "second register", "second update"}));
    EXPECT_EQ(first.registeredOn, &entity);
    EXPECT_EQ(second.registeredOn, &entity);
}

TEST(SceneObjectExtentions, UnregisterListenersReachesEveryListenerPartInPartOrder)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    Strings log;
    SceneObject view;
    auto& first = view.AddPart<RecordingListener>("first", log);
    auto& second = view.AddPart<RecordingListener>("second", log);

    // Called without a registration before it; the walk keeps no condition on that and reaches
    // both parts.
    SceneObjectExtentions::UnregisterListeners(view, entity);
    EXPECT_EQ(log, (Strings{"first unregister", "second unregister"}));
    EXPECT_EQ(first.unregisteredFrom, &entity);
    EXPECT_EQ(second.unregisteredFrom, &entity);
}

TEST(SceneObjectExtentions, AnObjectWithoutListenerPartsRegistersNothing)
{
    Contexts contexts;
    SceneObject view;
    view.AddPart<Decoration>();
    EXPECT_EQ(&SceneObjectExtentions::RegisterListeners(view, contexts.game->CreateEntity()), &view);
    // Decoration and the part a new object already has, so the walk has added nothing.
    EXPECT_EQ(view.partCount(), 2);
}

TEST(SceneObjectExtentions, GetOrCreateViewControllerAddsADefaultControllerOnlyWhenNoneIsThere)
{
    SceneObject plain;
    IViewController& made = SceneObjectExtentions::GetOrCreateViewController(plain);
    EXPECT_NE(dynamic_cast<ViewController*>(&made), nullptr);
    EXPECT_EQ(plain.partCount(), 2);
    // A second call must find the controller made by the first. Another address or a higher part
    // count would mean a duplicate.
    EXPECT_EQ(&SceneObjectExtentions::GetOrCreateViewController(plain), &made);
    EXPECT_EQ(plain.partCount(), 2);

    SceneObject custom;
    auto& own = custom.AddPart<OwnController>();
    // OwnController has two bases, so it is cast to the interface to compare pointers of the same
    // type.
    EXPECT_EQ(&SceneObjectExtentions::GetOrCreateViewController(custom), static_cast<IViewController*>(&own));
    // Any existing IViewController is enough: with the custom one present, no default is placed
    // beside it.
    EXPECT_EQ(custom.GetPart<ViewController>(), nullptr);
}
