/*
 * Runs lists of systems phase by phase and compares the log they write with the expected order,
 * then drives reactive systems through collecting, filtering and running. A collector gathers
 * entities whose components change, `Execute` hands those that pass the filter to the system as
 * one batch, and holds on the entities keep them from being reused meanwhile. Small recording
 * systems share a log or keep their batches, and hooks let a test change the world or throw in the
 * middle of a run. The final table checks that systems without work are skipped without disturbing
 * the order of the rest.
 */
#include "support/EcsTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs::Testing {
namespace {

using Log = std::vector<std::string>;

struct InitializeOnly : IInitializeSystem {
    // In the initializers the parameter hides the member of the same name, so the argument is
    // moved into the field. The log is held by reference and must outlive the system.
    InitializeOnly(std::string name, Log& log) : name(std::move(name)), log(log) {}
    void Initialize() override { log.push_back(name + ".initialize"); }
    std::string name;
    Log& log;
};

// Takes part in two phases through two interfaces, so the list has to find both on one object
// while leaving it out of initialize and teardown.
struct ExecuteAndCleanup : IExecuteSystem, ICleanupSystem {
    ExecuteAndCleanup(std::string name, Log& log) : name(std::move(name)), log(log) {}
    void Execute() override { log.push_back(name + ".execute"); }
    void Cleanup() override { log.push_back(name + ".cleanup"); }
    std::string name;
    Log& log;
};

// Implements all four phases, which makes it the marker for where a list stands in the order of
// any phase.
struct EveryPhase : IInitializeSystem, IExecuteSystem, ICleanupSystem, ITearDownSystem {
    EveryPhase(std::string name, Log& log) : name(std::move(name)), log(log) {}
    void Initialize() override { log.push_back(name + ".initialize"); }
    void Execute() override { log.push_back(name + ".execute"); }
    void Cleanup() override { log.push_back(name + ".cleanup"); }
    void TearDown() override { log.push_back(name + ".teardown"); }
    std::string name;
    Log& log;
};

struct TearDownOnly : ITearDownSystem {
    TearDownOnly(std::string name, Log& log) : name(std::move(name)), log(log) {}
    void TearDown() override { log.push_back(name + ".teardown"); }
    std::string name;
    Log& log;
};

TEST(SystemsTest, PhasesRunDepthFirstInOrderOfAddingOnlyWhereImplemented)
{
    Log log;
    Systems root;
    root.Add<InitializeOnly>("a", log);
    // A `Systems` is itself a system and can be nested. The returned reference stays in use while
    // further systems are added to the feature.
    auto& feature = root.Add<Systems>();
    feature.Add<EveryPhase>("b", log);
    auto& inner = feature.Add<Systems>();
    inner.Add<ExecuteAndCleanup>("c", log);
    inner.Add<TearDownOnly>("d", log);
    feature.Add<InitializeOnly>("e", log);
    // An already built system can be handed over too; `f` is added after the feature and so runs
    // after everything nested in it.
    root.Add(std::make_unique<EveryPhase>("f", log));
    root.Add<Systems>(); // an empty feature takes part harmlessly

    struct Phase {
        const char* label;
        std::function<void()> run;
        Log expected;
    };
    // Expected logs follow the tree: root holds a, [b, [c, d], e], f. For teardown only b, d and f
    // implement the phase, and d comes from the innermost list.
    const std::vector<Phase> phases{
        {"initialize", [&] { root.Initialize(); }, {"a.initialize", "b.initialize", "e.initialize", "f.initialize"}},
        {"execute", [&] { root.Execute(); }, {"b.execute", "c.execute", "f.execute"}},
        {"cleanup", [&] { root.Cleanup(); }, {"b.cleanup", "c.cleanup", "f.cleanup"}},
        {"teardown", [&] { root.TearDown(); }, {"b.teardown", "d.teardown", "f.teardown"}},
    };
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.label);
        // The phases share one log, so without this the second phase would be compared with the
        // first one's entries as well.
        log.clear();
        phase.run();
        EXPECT_EQ(log, phase.expected);
    }
}

// Records the batches it executes; `during` may change the world from inside a run.
class RecordingSystem final : public ReactiveSystem<TestEntity> {
public:
    // Collecting starts here: changes made before construction are not in the first batch. The
    // filter is passed in so that a test can decide, or throw, at the moment of the run.
    RecordingSystem(TestContext& context, std::function<bool(TestEntity&)> filter)
        : ReactiveSystem(context.CreateCollector(AllOf<Position>())), filter_(std::move(filter))
    {
    }

    using ReactiveSystem::Execute;

    // One entry per run that had entities, in the order they were handed over. The pointers are
    // for comparing with known entities and do not own them.
    std::vector<std::vector<TestEntity*>> batches;
    // Optional; called after the batch was recorded and the holds were checked.
    std::function<void(std::vector<TestEntity*>&)> during;

protected:
    bool Filter(TestEntity& entity) override { return filter_(entity); }
    void Execute(std::vector<TestEntity*>& entities) override
    {
        // Copied before `during` runs, since the hook receives the vector by non-const reference
        // and could alter it.
        batches.push_back(entities);
        // The holder must be this system, not just the collector: the hold has to last through the
        // run even when the hook destroys the entity.
        for (TestEntity* entity : entities) EXPECT_TRUE(entity->IsRetainedBy(this));
        if (during) during(entities);
    }

private:
    std::function<bool(TestEntity&)> filter_;
};

class ReactiveSystemTest : public ::testing::Test {
protected:
    // A fixture member, so it is destroyed after the systems that are local to a test body and
    // refer to it.
    TestContext context;

    static bool HasPosition(TestEntity& e) { return e.Has<Position>(); }
};

TEST_F(ReactiveSystemTest, RunsOnlyWhenSomethingWasCollectedAndOncePerEntity)
{
    // Executing with nothing collected must not reach the batch overload at all, not even with an
    // empty vector.
    RecordingSystem system(context, HasPosition);
    system.Execute();
    EXPECT_TRUE(system.batches.empty());

    auto& a = context.CreateEntity();
    auto& b = context.CreateEntity();
    // b changes first, so it leads the batch. The later replacements are repeats and neither add
    // entries nor move b or a.
    b.Add<Position>(1.0f);
    a.Add<Position>(2.0f);
    b.Replace<Position>(3.0f);
    a.Replace<Position>(4.0f);
    b.Replace<Position>(5.0f);
    system.Execute();
    system.Execute();

    ASSERT_EQ(system.batches.size(), 1u);
    EXPECT_EQ(system.batches[0], (std::vector<TestEntity*>{&b, &a}));
    // One hold is left on each entity, so those of the collector and of the run have both been
    // given back.
    EXPECT_EQ(a.retainCount(), 1);
    EXPECT_EQ(b.retainCount(), 1);
}

TEST_F(ReactiveSystemTest, FilterIsAppliedWhenTheSystemRuns)
{
    // Tests for the component before reading it, because an entity may have lost Position between
    // being collected and being filtered.
    RecordingSystem system(context, [](TestEntity& e) { return e.Has<Position>() && e.Get<Position>().value > 0.0f; });
    auto& kept = context.CreateEntity();
    auto& lostComponent = context.CreateEntity();
    auto& lostValue = context.CreateEntity();
    auto& destroyed = context.CreateEntity();
    // All four are collected with a value that would pass now; what follows changes three of them
    // before the run, and only `kept` still qualifies.
    for (TestEntity* e : {&kept, &lostComponent, &lostValue, &destroyed}) e->Add<Position>(1.0f);
    lostComponent.Remove<Position>();
    // Written straight into the component. The entity is already collected, so only a filter that
    // reads the value at run time can drop it.
    lostValue.Get<Position>().value = -1.0f;
    destroyed.Destroy();

    system.Execute();
    ASSERT_EQ(system.batches.size(), 1u);
    EXPECT_EQ(system.batches[0], (std::vector<TestEntity*>{&kept}));
    EXPECT_EQ(context.retainedEntitiesCount(), 0); // the destroyed one was let go

    // Nothing passing the filter: no run at all.
    lostValue.Replace<Position>(-2.0f);
    // The entity is collected again but its value is -2, so the batch would be empty and the count
    // of runs stays at 1.
    system.Execute();
    EXPECT_EQ(system.batches.size(), 1u);
}

TEST_F(ReactiveSystemTest, ChangesMadeDuringARunAreSeenOnTheNextRun)
{
    RecordingSystem system(context, HasPosition);
    auto& a = context.CreateEntity();
    auto& b = context.CreateEntity();
    // Run 1 gets {a}, raises a from 1 to 2 and adds Position to b. Run 2 gets {a, b} and raises a
    // to 3; run 3 gets {a} and raises it to 4. A change made inside a run must neither extend that
    // batch nor be lost when the run ends.
    system.during = [&](std::vector<TestEntity*>& entities) {
        for (TestEntity* entity : entities)
            if (entity == &a) {
                a.Replace<Position>(a.Get<Position>().value + 1.0f);
                // Run 2 reaches this line again with b already holding Position; the check keeps
                // it from adding the component twice and from collecting b a third time.
                if (!b.Has<Position>()) b.Add<Position>(1.0f);
            }
    };
    a.Add<Position>(1.0f);

    system.Execute();
    system.Execute();
    system.Execute();

    ASSERT_EQ(system.batches.size(), 3u);
    EXPECT_EQ(system.batches[0], (std::vector<TestEntity*>{&a}));
    EXPECT_EQ(system.batches[1], (std::vector<TestEntity*>{&a, &b}));
    EXPECT_EQ(system.batches[2], (std::vector<TestEntity*>{&a}));
    EXPECT_EQ(a.Get<Position>().value, 4.0f);
}

TEST_F(ReactiveSystemTest, AFilterCollectingOrThrowingDuringTheHandOverKeepsEveryHold)
{
    // Two entities are collected; on its first call the filter either changes three
    // more (collected into the very hand-over, so the run takes five) or throws at
    // the second entity (no run, every hold let go, the collector emptied).
    struct Case {
        const char* label;
        bool throws;
        std::vector<int> batch; // positions in `entities`
    };
    const std::vector<Case> cases{
        {"the filter collects more", false, {0, 1, 2, 3, 4}},
        {"the filter throws", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new world for each case keeps holds left by one from showing in the other. It is
        // declared before the system, so the system is destroyed first.
        TestContext world;
        std::vector<TestEntity*> entities;
        // The components are added before the system exists, so these adds are not collected and
        // only the two replacements below are.
        for (int i = 0; i < 5; ++i) {
            entities.push_back(&world.CreateEntity());
            entities.back()->Add<Position>(1.0f);
        }
        int calls = 0;
        RecordingSystem system(world, [&](TestEntity&) {
            ++calls;
            // By the second call entity 0 has already passed the filter, so the throw happens with
            // one entity accepted and one in hand; both must be let go.
            if (c.throws && calls == 2) throw std::runtime_error("filter failed");
            // Limited to the first call, so the three extra entities are collected once, while the
            // first entity is still being filtered.
            if (calls == 1 && !c.throws)
                for (int i = 2; i < 5; ++i) entities[static_cast<std::size_t>(i)]->Replace<Position>(2.0f);
            return true;
        });
        // With 0 and 1 collected in this order and 2, 3 and 4 following from inside the filter,
        // the batch is expected as 0 to 4.
        entities[0]->Replace<Position>(3.0f);
        entities[1]->Replace<Position>(3.0f);

        if (c.throws)
            EXPECT_THROW(system.Execute(), std::runtime_error);
        else
            system.Execute();

        std::vector<TestEntity*> expected;
        for (int at : c.batch) expected.push_back(entities[static_cast<std::size_t>(at)]);
        if (expected.empty()) {
            EXPECT_TRUE(system.batches.empty());
        } else {
            ASSERT_EQ(system.batches.size(), 1u);
            EXPECT_EQ(system.batches[0], expected);
        }
        // Checked for all five entities and both cases: a hold given back too often or not at all
        // would show as a count other than 1.
        for (TestEntity* entity : entities) EXPECT_EQ(entity->retainCount(), 1);
        // Reset so that a zero after the next execute proves the filter was not called, which
        // means the collector was empty.
        calls = 0;
        system.Execute(); // nothing left collected
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(ReactiveSystemTest, EntityDestroyedDuringARunIsNotReusedBeforeTheRunEnds)
{
    RecordingSystem system(context, HasPosition);
    auto& doomed = context.CreateEntity();
    doomed.Add<Position>(1.0f);
    TestEntity* madeDuring = nullptr;
    system.during = [&](std::vector<TestEntity*>& entities) {
        // The system still holds the entity here, so destroying it must not free its object for
        // the `CreateEntity` on the next line.
        entities[0]->Destroy();
        madeDuring = &context.CreateEntity();
    };

    system.Execute();

    EXPECT_NE(madeDuring, &doomed);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    // Once the run has let go, the object is free again and the next creation returns the very
    // same address.
    EXPECT_EQ(&context.CreateEntity(), &doomed);
}

TEST_F(ReactiveSystemTest, SystemsSwitchNestedReactiveSystemsOffAndOn)
{
    Systems root;
    auto& feature = root.Add<Systems>();
    auto& system = feature.Add<RecordingSystem>(context, HasPosition);
    auto& entity = context.CreateEntity();
    entity.Add<Position>(1.0f);

    // Called on the root, it has to reach a system two levels down and drop the entity collected
    // by the add above.
    root.ClearReactiveSystems();
    root.Execute();
    EXPECT_TRUE(system.batches.empty());

    root.DeactivateReactiveSystems();
    // Made while deactivated, so it must not be collected; otherwise the batch after reactivation
    // could not be told from one caused by this change.
    entity.Replace<Position>(2.0f);
    root.Execute();
    EXPECT_TRUE(system.batches.empty());

    root.ActivateReactiveSystems();
    // Activation alone brings nothing back. This new change is what gives the single batch
    // expected below.
    entity.Replace<Position>(3.0f);
    root.Execute();
    ASSERT_EQ(system.batches.size(), 1u);
    EXPECT_EQ(system.batches[0], (std::vector<TestEntity*>{&entity}));
}

// The systems of a list that reads whether a system has work: reactive systems on
// Position and Name, a walk of the Flag group that is idle while the group is empty,
// and plain systems; each writes its name (and what it was given) to the log, and
// `during` may change the world or throw from inside its run.
struct Hooks {
    std::function<void()> during;
};

struct Plain final : IExecuteSystem {
    Plain(std::string name, Log& log, Hooks& hooks) : name(std::move(name)), log(log), hooks(hooks) {}
    void Execute() override
    {
        // Logged before the hook, so a system that throws still leaves its name: the expected log
        // of such a pass ends with it.
        log.push_back(name);
        if (hooks.during) hooks.during();
    }
    std::string name;
    Log& log;
    Hooks& hooks;
};

class Collecting final : public ReactiveSystem<TestEntity> {
public:
    Collecting(std::string name, TestContext& context, Matcher matcher, Log& log, Hooks& hooks)
        : ReactiveSystem(context.CreateCollector(std::move(matcher))), name_(std::move(name)), log_(log), hooks_(hooks)
    {
    }

protected:
    bool Filter(TestEntity&) override { return true; }
    void Execute(std::vector<TestEntity*>& entities) override
    {
        // Writes the batch size after the name, as in "onName:1", and does so before the hook can
        // throw.
        log_.push_back(name_ + ":" + std::to_string(entities.size()));
        if (hooks_.during) hooks_.during();
    }

private:
    std::string name_;
    Log& log_;
    Hooks& hooks_;
};

// Walks one group; a call while the group is empty would write ":0".
struct GroupWalk final : IExecuteSystem, IIdleWhileEmpty {
    GroupWalk(std::string name, Group<TestEntity>& group, Log& log) : name(std::move(name)), group(group), log(log) {}
    void Execute() override { log.push_back(name + ":" + std::to_string(group.count())); }
    // Returns the group's own member list, which is what tells the running list whether this
    // system is idle.
    const EntityList& WorkList() const override { return group.members(); }
    std::string name;
    Group<TestEntity>& group;
    Log& log;
};

TEST(SystemsTest, SystemsIdleWhileTheirListIsEmptyAreSkippedAndTheOthersRunInOrder)
{
    // root: first, onPosition, [onName, flagWalk, [inner]], last. `inner` and its
    // hooks are added only where a case says so, after the list has run once.
    struct World {
        Log log;
        TestContext context;
        // Systems keep references to these hooks, to the log and to the context. All are declared
        // before `root`, so `root` and its systems are destroyed first.
        Hooks first, onPosition, onName, inner, last;
        Systems root;
        Systems* feature = nullptr;
        Systems* nested = nullptr;
        TestEntity* entity = nullptr;
    };
    struct Case {
        const char* label;
        std::function<void(World&)> arrange; // before the first pass
        // When set, the nested list gets its first system between pass one and pass two, so a list
        // that fixed its contents on the first pass would miss it.
        bool addInnerAfterFirstPass;
        std::vector<Log> passes;              // the log of each pass
        // Needs one entry for each entry of `passes`, as both are read with the same index.
        std::vector<bool> throws;             // whether each pass throws
    };
    const auto replacePosition = [](World& w) { w.entity->Replace<Position>(w.entity->Get<Position>().value + 1.0f); };
    // A collector is emptied by its run, so a reactive name appears in one pass unless something
    // changes again. A group is not: once the flag is set, "flagWalk:1" appears in both passes.
    const std::vector<Case> cases{
        {"nothing collected, the group empty: only the plain systems run",
         [](World&) {}, false, {{"first", "last"}, {"first", "last"}}, {false, false}},
        {"collected before the pass",
         [&](World& w) { replacePosition(w); }, false,
         {{"first", "onPosition:1", "last"}, {"first", "last"}}, {false, false}},
        {"an earlier system collects for a later one in the same pass",
         [](World& w) { w.first.during = [&w] { if (!w.entity->Has<Name>()) w.entity->Add<Name>("n"); }; }, false,
         {{"first", "onName:1", "last"}, {"first", "last"}}, {false, false}},
        {"a later system collects for an earlier one: seen in the next pass",
         [&](World& w) {
             // `last` runs after `onPosition`, so this change waits for pass two. The `done` flag
             // lives in the closure, hence `mutable`, and limits the change to the first pass.
             w.last.during = [&w, replacePosition, done = false]() mutable {
                 if (done) return;
                 done = true;
                 replacePosition(w);
             };
         },
         false, {{"first", "last"}, {"first", "onPosition:1", "last"}}, {false, false}},
        {"a system fills the walked group for the walk after it",
         [](World& w) { w.onName.during = [&w] { w.entity->SetFlag(true); }; w.entity->Add<Name>("n"); }, false,
         {{"first", "onName:1", "flagWalk:1", "last"}, {"first", "flagWalk:1", "last"}}, {false, false}},
        {"deactivated: nothing collected and nothing run; activated again: collects",
         [&](World& w) {
             w.root.DeactivateReactiveSystems();
             replacePosition(w);
             // In pass two `first` switches collecting on and then changes Position, before
             // `onPosition` has its turn, so it runs in that same pass. The change made above
             // while deactivated stays lost.
             w.first.during = [&w, replacePosition, pass = 0]() mutable {
                 if (++pass != 2) return;
                 w.root.ActivateReactiveSystems();
                 replacePosition(w);
             };
         },
         false, {{"first", "last"}, {"first", "onPosition:1", "last"}}, {false, false}},
        {"cleared before the pass",
         [&](World& w) { replacePosition(w); w.entity->Add<Name>("n"); w.root.ClearReactiveSystems(); }, false,
         {{"first", "last"}, {"first", "last"}}, {false, false}},
        {"a system added to a nested list after the first pass is seen",
         [&](World& w) { replacePosition(w); }, true,
         {{"first", "onPosition:1", "last"}, {"first", "onName:1", "innerName:1", "last"}}, {false, false}},
        {"a reactive system throws: the pass stops there, its collector is emptied, the next one waits",
         [&](World& w) {
             replacePosition(w);
             w.entity->Add<Name>("n");
             // Pass one ends at `onPosition`, so `onName` keeps its entity for pass two.
             // `onPosition` is absent there because its collector was emptied despite the throw.
             w.onPosition.during = [] { throw std::runtime_error("system failed"); };
         },
         false, {{"first", "onPosition:1"}, {"first", "onName:1", "last"}}, {true, false}},
        {"a plain system throws after collecting: the next pass runs what it collected",
         [](World& w) {
             // Collects for `onName` and throws at once, so pass one logs only "first". The
             // collected entity must survive the failed pass and give "onName:1" in the next.
             w.first.during = [&w, pass = 0]() mutable {
                 if (++pass != 1) return;
                 w.entity->Add<Name>("n");
                 throw std::runtime_error("system failed");
             };
         },
         false, {{"first"}, {"first", "onName:1", "last"}}, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        w.root.Add<Plain>("first", w.log, w.first);
        w.root.Add<Collecting>("onPosition", w.context, AllOf<Position>(), w.log, w.onPosition);
        w.feature = &w.root.Add<Systems>();
        w.feature->Add<Collecting>("onName", w.context, AllOf<Name>(), w.log, w.onName);
        w.feature->Add<GroupWalk>("flagWalk", w.context.GetGroup(AllOf<Flag>()), w.log);
        // Stays empty in all cases but one, so the passes also cover a nested list with nothing in
        // it.
        w.nested = &w.feature->Add<Systems>();
        w.root.Add<Plain>("last", w.log, w.last);
        w.entity = &w.context.CreateEntity();
        w.entity->Add<Position>(1.0f);
        w.root.ClearReactiveSystems(); // the add above is not part of any case
        // Runs with the list complete and the collectors empty, so whatever is collected before
        // pass one comes from the case itself.
        c.arrange(w);

        for (std::size_t pass = 0; pass < c.passes.size(); ++pass) {
            SCOPED_TRACE("pass " + std::to_string(pass + 1));
            if (pass == 1 && c.addInnerAfterFirstPass) {
                // Added before the Name component, so its collector sees that add. `onName` sees
                // it too, and the expected log has both, outer system first.
                w.nested->Add<Collecting>("innerName", w.context, AllOf<Name>(), w.log, w.inner);
                w.entity->Add<Name>("n");
            }
            w.log.clear();
            if (c.throws[pass])
                EXPECT_THROW(w.root.Execute(), std::runtime_error);
            else
                EXPECT_NO_THROW(w.root.Execute());
            EXPECT_EQ(w.log, c.passes[pass]);
        }
        w.root.ClearReactiveSystems();
        EXPECT_EQ(w.context.retainedEntitiesCount(), 0);
    }
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
