/*
 * Drives entity changes through a test context and checks which entities a collector has gathered,
 * in what order, and whether it holds them. A component change makes an entity enter or leave
 * groups; a collector listens to the chosen events of its groups, keeps an entity once however
 * often it changes, and retains it until it is cleared or deactivated. Entities already in a group
 * when the collector is made are not picked up, so the order of making collectors and changing
 * entities matters throughout.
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

// GoogleTest builds a new fixture for each test, so no entities, groups or pools carry over.
// Collectors made inside a test body end before the context they watch, which is a member here.
class CollectorTest : public ::testing::Test {
protected:
    TestContext context;

    // Copies the collected entities into a plain vector, so comparing with an expected list checks
    // the order as well as the members.
    static std::vector<TestEntity*> Collected(Collector<TestEntity>& collector)
    {
        return ToVector(collector.collectedEntities());
    }
};

TEST_F(CollectorTest, CollectsByGroupEventEachEntityOnceInFirstCollectedOrder)
{
    struct Case {
        const char* label;
        GroupEvent groupEvent;
        std::vector<int> expected; // positions in `entities`
    };
    // The same changes give different orders. Entity 0 enters first, so it leads for added; but
    // entity 1 leaves first, through its replace, before entity 0 is removed, so removed gives 1,
    // 0, 3.
    const std::vector<Case> cases{
        {"added", GroupEvent::Added, {0, 1, 3}},
        {"removed", GroupEvent::Removed, {1, 0, 3}},
        {"added or removed", GroupEvent::AddedOrRemoved, {0, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        context.Reset();
        std::vector<TestEntity*> entities;
        for (int i = 0; i < 4; ++i) entities.push_back(&context.CreateEntity());
        entities[3]->Add<Position>(0.0f); // in the group before the collector exists
        auto collector = context.CreateCollector(AllOf<Position>(), c.groupEvent);

        entities[0]->Add<Position>(1.0f);
        entities[1]->Add<Position>(2.0f);
        entities[1]->Replace<Position>(3.0f);
        entities[1]->Remove<Position>();
        entities[0]->Remove<Position>();
        entities[0]->Add<Position>(4.0f);
        entities[2]->Add<Name>("never in the group");
        entities[3]->Replace<Position>(5.0f); // a replace leaves and enters again

        std::vector<TestEntity*> expected;
        for (int at : c.expected) expected.push_back(entities[static_cast<std::size_t>(at)]);
        EXPECT_EQ(Collected(*collector), expected);
        EXPECT_EQ(collector->count(), static_cast<int>(expected.size()));
        // Filled beforehand with an entity that is never collected: the result must equal the
        // expected list exactly, so old contents of the buffer may not survive.
        std::vector<TestEntity*> buffer{entities[2]};
        EXPECT_EQ(collector->GetCollectedEntities(buffer), expected);
    }
}

TEST_F(CollectorTest, CollectsOverTwoGroupsWithAnEventEach)
{
    auto& a = context.CreateEntity();
    auto& b = context.CreateEntity();
    auto& c = context.CreateEntity();
    auto& d = context.CreateEntity();
    a.Add<Name>("a");
    // Made after a has its name, so only a's later loss of it counts. The two groups feed one
    // list, in the order of the events and not group by group: b, a, c.
    auto collector = context.CreateCollector({Added(AllOf<Position>()), Removed(AllOf<Name>())});

    b.Add<Position>(1.0f);
    a.Remove<Name>();
    d.Add<Name>("d"); // enters the name group: not collected
    c.Add<Position>(2.0f);
    c.Add<Name>("c");
    c.Remove<Name>(); // already collected through the position group
    b.Destroy();      // leaves the position group: not collected again

    EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{&b, &a, &c}));
}

TEST_F(CollectorTest, IsActiveFromConstructionAndDeactivateClearsAndStops)
{
    auto& entity = context.CreateEntity();
    auto collector = context.CreateCollector(AllOf<Position>());

    entity.Add<Position>(1.0f);
    EXPECT_EQ(collector->count(), 1);
    EXPECT_TRUE(entity.IsRetainedBy(collector.get()));

    collector->Deactivate();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_FALSE(entity.IsRetainedBy(collector.get()));
    // Leaving and entering the group, and a new entity joining it, would each show up if a handler
    // were still attached.
    entity.Remove<Position>();
    entity.Add<Position>(2.0f);
    auto& other = context.CreateEntity();
    other.Add<Position>(3.0f);
    EXPECT_EQ(collector->count(), 0);

    // Activated again, it collects what changes from then on only.
    collector->Activate();
    // Activating twice must act as once. The retain count of 2 below is one hold by the collector
    // and one the entity has while it is alive.
    collector->Activate();
    EXPECT_EQ(collector->count(), 0);
    other.Replace<Position>(4.0f);
    EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{&other}));
    EXPECT_EQ(other.retainCount(), 2);
}

// A replace reaches every group holding the entity, in the order the groups were
// made, whether a group's one handler is a collector or it has several (run in the
// order they were added); a handler that throws stops neither the later handlers,
// nor the later groups, nor the replaced object's way to the pool.
TEST_F(CollectorTest, ReplaceReachesEveryGroupInOrderAndPoolsTheObjectWhenAHandlerThrows)
{
    TestEntity& entity = context.CreateEntity();
    entity.Add<Name>("n");
    entity.Add<Level>(1);
    Position& replaced = entity.Add<Position>(1.0f);
    auto alone = context.CreateCollector(AllOf<Position, Name>());
    auto& shared = context.GetGroup(AllOf<Position>());
    std::vector<std::string> seen;
    shared.OnEntityAdded.Add([&](GroupBase&, Entity&, int, IComponent*) { seen.push_back("before"); });
    auto beside = context.CreateCollector(AllOf<Position>());
    shared.OnEntityAdded.Add([&](GroupBase&, Entity& e, int, IComponent*) {
        seen.push_back(e.IsRetainedBy(beside.get()) ? "after, collected" : "after, not collected");
        throw std::runtime_error("refused");
    });
    auto later = context.CreateCollector(AllOf<Position, Level>());
    // Emptied so that whatever the pool contains after the replace was put there by it.
    context.GetComponentPool(Position::index).clear();

    EXPECT_THROW(entity.Replace<Position>(2.0f), std::runtime_error);

    EXPECT_EQ(seen, (std::vector<std::string>{"before", "after, collected"}));
    for (auto* collector : {alone.get(), beside.get(), later.get()}) EXPECT_TRUE(entity.IsRetainedBy(collector));
    // Three collectors hold the entity once each, on top of the one hold it has while alive.
    EXPECT_EQ(entity.retainCount(), 4);
    // The new value is in place although the caller got the exception: a throwing handler does not
    // undo the replace.
    EXPECT_EQ(entity.Get<Position>().value, 2.0f);
    EXPECT_EQ(context.GetComponentPool(Position::index), (std::vector<IComponent*>{&replaced}));

    // Collected already: a second replace changes no hold, and the throwing handler still runs.
    seen.clear();
    EXPECT_THROW(entity.Replace<Position>(3.0f), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "after, collected"}));
    EXPECT_EQ(entity.retainCount(), 4);
    for (auto* collector : {alone.get(), beside.get(), later.get()}) EXPECT_EQ(collector->count(), 1);
    alone->ClearCollectedEntities();
    beside->ClearCollectedEntities();
    later->ClearCollectedEntities();
}

// A replace on a group whose one handler is a collector collects without raising;
// once the group has another handler, or none, or its collector went and came
// back, the replace reaches exactly the handlers the group has then.
TEST_F(CollectorTest, ReplaceReachesTheHandlersAGroupHasAfterItsCollectorGainsOrLosesCompany)
{
    TestEntity& entity = context.CreateEntity();
    entity.Add<Position>(0.0f);
    auto& group = context.GetGroup(AllOf<Position>());
    auto collector = context.CreateCollector(AllOf<Position>());
    int heard = 0;
    GroupBase::ChangeEvent::Token token = 0;
    struct Step {
        const char* label;
        std::function<void()> change;
        int heardAfter;
        int collectedAfter;
    };
    // The steps build on each other and must run in this order: each starts from the handlers the
    // one before left, and the token set in the second is what the third removes.
    const std::vector<Step> steps{
        {"the collector alone", [] {}, 0, 1},
        {"a handler beside it",
         [&] { token = group.OnEntityAdded.Add([&](GroupBase&, Entity&, int, IComponent*) { ++heard; }); }, 1, 1},
        {"the handler gone again", [&] { group.OnEntityAdded.Remove(token); }, 0, 1},
        {"the collector stopped", [&] { collector->Deactivate(); }, 0, 0},
        {"the collector back", [&] { collector->Activate(); }, 0, 1},
        {"the collector stopped, a handler alone",
         [&] {
             collector->Deactivate();
             token = group.OnEntityAdded.Add([&](GroupBase&, Entity&, int, IComponent*) { ++heard; });
         },
         1, 0},
    };
    float value = 0.0f;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        step.change();
        // Reset after the change and before the replace, so only calls caused by this step's
        // replace are counted.
        heard = 0;
        entity.Replace<Position>(value += 1.0f);
        EXPECT_EQ(heard, step.heardAfter);
        EXPECT_EQ(collector->count(), step.collectedAfter);
        EXPECT_EQ(entity.IsRetainedBy(collector.get()), step.collectedAfter == 1);
        // Without this, an entity collected in one step would still be counted in the next, and a
        // replace that reached no collector would go unnoticed.
        collector->ClearCollectedEntities();
    }
}

TEST_F(CollectorTest, HoldsADestroyedEntityUntilCleared)
{
    // Listens for both events, so the destroy, which takes the entity out of the group, reports it
    // again; it must still be listed once.
    auto collector = context.CreateCollector(AllOf<Position>(), GroupEvent::AddedOrRemoved);
    auto& entity = context.CreateEntity();
    entity.Add<Position>(1.0f);
    EXPECT_EQ(entity.retainCount(), 2);

    entity.Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{&entity}));
    // A destroyed entity that someone still retains makes this throw.
    EXPECT_THROW(context.DestroyAllEntities(), EcsException);

    // While the collector holds the destroyed entity, its object may not be reused, or the
    // collected list would point at an unrelated new entity.
    auto& meanwhile = context.CreateEntity();
    EXPECT_NE(&meanwhile, &entity);

    // Releases the last hold, which frees the object for reuse: the next entity created has the
    // same address.
    collector->ClearCollectedEntities();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(&context.CreateEntity(), &entity);
}

TEST_F(CollectorTest, SnapshotOfTheCollectedStaysWhileCollectingGoesOn)
{
    auto collector = context.CreateCollector(AllOf<Flag>());
    auto& a = context.CreateEntity();
    a.SetFlag(true);
    // Taken by value while only a is collected. Neither collecting b nor clearing may alter it, so
    // a caller can go through it while changes go on.
    const auto earlier = collector->collectedEntities();

    auto& b = context.CreateEntity();
    b.SetFlag(true);
    collector->ClearCollectedEntities();

    EXPECT_EQ(ToVector(earlier), (std::vector<TestEntity*>{&a}));
    EXPECT_TRUE(collector->collectedEntities().empty());
    int visited = 0;
    collector->ForEach([&](TestEntity&) { ++visited; });
    EXPECT_EQ(visited, 0);
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
