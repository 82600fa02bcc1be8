#include "support/EcsTestContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs::Testing {
namespace {

class EntityTest : public ::testing::Test {
protected:
    TestContext context;

    std::size_t PoolSize(int index) { return context.GetComponentPool(index).size(); }
};

// The message of the EcsException `action` throws; fails the test when it throws none.
std::string EcsMessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EcsException& e) {
        EXPECT_FALSE(e.hint().empty());
        EXPECT_NE(std::string(e.what()).find(e.hint()), std::string::npos);
        return e.message();
    }
    ADD_FAILURE() << "no EcsException";
    return {};
}

TEST_F(EntityTest, AddFailsWhenPresentAndKeepsTheComponentInPlace)
{
    auto& entity = context.CreateEntity();
    auto& first = entity.Add<Name>("first");
    auto* second = entity.Create<Name>();
    second->value = "second";

    const std::string message = EcsMessageOf([&] { entity.AddComponent(Name::index, second); });

    EXPECT_NE(message.find("'Name'"), std::string::npos) << message;
    EXPECT_EQ(&entity.Get<Name>(), &first);
    EXPECT_EQ(entity.Get<Name>().value, "first");
    EXPECT_EQ(entity.componentCount(), 1);
}

TEST_F(EntityTest, RemoveAndGetFailWhenAbsent)
{
    struct Case {
        const char* label;
        std::function<void(TestEntity&)> action;
    };
    const std::vector<Case> cases{
        {"remove", [](TestEntity& e) { e.Remove<Name>(); }},
        {"get", [](TestEntity& e) { e.Get<Name>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto& entity = context.CreateEntity();
        entity.Add<Position>(1.0f);
        const std::string message = EcsMessageOf([&] { c.action(entity); });
        EXPECT_NE(message.find("'Name'"), std::string::npos) << message;
        EXPECT_TRUE(entity.Has<Position>());
        EXPECT_FALSE(entity.Has<Name>());
        EXPECT_EQ(entity.componentCount(), 1);
        EXPECT_EQ(PoolSize(Name::index), 0u);
    }
}

TEST_F(EntityTest, HasFollowsAddReplaceAndRemove)
{
    auto& entity = context.CreateEntity();
    const int positionAndName[] = {Position::index, Name::index};
    const int nameAndFlag[] = {Name::index, Flag::index};
    std::vector<int> indices;

    entity.Add<Position>(1.0f);
    entity.Replace<Name>("n");
    EXPECT_TRUE(entity.Has<Position>());
    EXPECT_TRUE(entity.HasComponents(positionAndName));
    EXPECT_FALSE(entity.HasComponents(nameAndFlag));
    EXPECT_TRUE(entity.HasAnyComponent(nameAndFlag));
    entity.GetComponentIndices(indices);
    EXPECT_EQ(indices, (std::vector<int>{Position::index, Name::index}));
    EXPECT_EQ(entity.componentCount(), 2);

    entity.Remove<Name>();
    EXPECT_FALSE(entity.HasAnyComponent(nameAndFlag));
    entity.GetComponentIndices(indices);
    EXPECT_EQ(indices, (std::vector<int>{Position::index}));
    EXPECT_EQ(entity.componentCount(), 1);
    EXPECT_EQ(entity.ToString(), "Entity_0(Position)");
}

TEST_F(EntityTest, ReplaceAddsWhenAbsentAndPoolsOnlyAnotherObjectsPredecessor)
{
    auto& entity = context.CreateEntity();

    // Absent: the object is added, nothing goes to the pool.
    auto& first = entity.Replace<Name>("first");
    EXPECT_EQ(&entity.Get<Name>(), &first);
    EXPECT_EQ(PoolSize(Name::index), 0u);

    // The identical object: stays in place, stays out of the pool.
    entity.ReplaceComponent(Name::index, &first);
    EXPECT_EQ(&entity.Get<Name>(), &first);
    EXPECT_EQ(PoolSize(Name::index), 0u);
    auto* fresh = entity.Create<Name>();
    EXPECT_NE(fresh, &first);

    // Another object: the one it replaces is pooled.
    fresh->value = "second";
    entity.ReplaceComponent(Name::index, fresh);
    EXPECT_EQ(entity.Get<Name>().value, "second");
    ASSERT_EQ(PoolSize(Name::index), 1u);
    EXPECT_EQ(context.GetComponentPool(Name::index).back(), &first);

    // Null removes and pools.
    entity.ReplaceComponent(Name::index, nullptr);
    EXPECT_FALSE(entity.Has<Name>());
    EXPECT_EQ(PoolSize(Name::index), 2u);
    EXPECT_EQ(entity.componentCount(), 0);
}

TEST_F(EntityTest, CreateComponentReusesPooledObjectsOfItsOwnIndexAcrossEntities)
{
    auto& a = context.CreateEntity();
    auto& b = context.CreateEntity();
    auto* nameOfA = &a.Add<Name>("a");
    auto* nameOfB = &b.Add<Name>("b");
    auto* positionOfA = &a.Add<Position>(1.0f);
    a.Remove<Name>();
    b.Remove<Name>();
    a.Remove<Position>();

    // Last pooled, first handed out; a pool holds only its own index.
    auto& c = context.CreateEntity();
    EXPECT_EQ(c.Create<Name>(), nameOfB);
    EXPECT_EQ(c.Create<Name>(), nameOfA);
    EXPECT_EQ(PoolSize(Name::index), 0u);
    auto* newName = c.Create<Name>();
    EXPECT_NE(newName, nameOfA);
    EXPECT_NE(newName, nameOfB);
    EXPECT_EQ(c.Create<Position>(), positionOfA);
}

TEST_F(EntityTest, DestroyedEntityTakesNoChanges)
{
    struct Case {
        const char* label;
        std::function<void(TestEntity&, IComponent*)> action;
    };
    const std::vector<Case> cases{
        {"add", [](TestEntity& e, IComponent* c) { e.AddComponent(Name::index, c); }},
        {"replace", [](TestEntity& e, IComponent* c) { e.ReplaceComponent(Name::index, c); }},
        {"remove", [](TestEntity& e, IComponent*) { e.RemoveComponent(Name::index); }},
        {"destroy again", [](TestEntity& e, IComponent*) { e.Destroy(); }},
    };
    auto& group = context.GetGroup(AllOf<Name>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto& entity = context.CreateEntity();
        int owner = 0;
        entity.Retain(&owner); // keeps the object from being reused meanwhile
        entity.Add<Name>("before");
        entity.Destroy();
        auto* component = entity.Create<Name>();

        EXPECT_THROW(c.action(entity, component), EcsException);
        EXPECT_FALSE(entity.isEnabled());
        EXPECT_FALSE(entity.Has<Name>());
        EXPECT_EQ(entity.componentCount(), 0);
        EXPECT_FALSE(group.ContainsEntity(entity));
        entity.Release(&owner);
    }
}

TEST_F(EntityTest, DestroyRemovesEveryComponentWithEventsBeforeTheEntityGoes)
{
    auto& entity = context.CreateEntity();
    auto* position = &entity.Add<Position>(2.0f);
    auto* name = &entity.Add<Name>("n");
    entity.SetFlag(true);
    auto& positions = context.GetGroup(AllOf<Position>());
    auto& named = context.GetGroup(AllOf<Name>().NoneOf({Level::index}));
    auto& either = context.GetGroup(AnyOf<Flag, Name>());

    std::vector<std::string> log;
    auto recordRemoved = [&](GroupBase& group, Entity& e, int index, IComponent* component) {
        EXPECT_EQ(&e, &entity);
        log.push_back(group.matcher().ToString() + " lost " + testComponentNames[static_cast<std::size_t>(index)]);
        if (index == Position::index) {
            EXPECT_EQ(component, position);
        } else if (index == Name::index) {
            EXPECT_EQ(component, name);
        }
    };
    for (GroupBase* group : {static_cast<GroupBase*>(&positions), static_cast<GroupBase*>(&named),
                             static_cast<GroupBase*>(&either)})
        group->OnEntityRemoved.Add(recordRemoved);
    int componentsAtWillBeDestroyed = -1;
    int componentsAtDestroyed = -1;
    context.OnEntityWillBeDestroyed.Add([&](ContextBase&, Entity& e) { componentsAtWillBeDestroyed = e.componentCount(); });
    context.OnEntityDestroyed.Add([&](ContextBase&, Entity& e) { componentsAtDestroyed = e.componentCount(); });

    entity.Destroy();

    // Each group hears once, when the entity loses the first component it needs.
    EXPECT_EQ(log, (std::vector<std::string>{"AllOf(Position) lost Position", "AllOf(Name).NoneOf(Level) lost Name",
                                             "AnyOf(Name, Flag) lost Flag"}));
    EXPECT_EQ(componentsAtWillBeDestroyed, 3);
    EXPECT_EQ(componentsAtDestroyed, 0);
    EXPECT_EQ(positions.count() + named.count() + either.count(), 0);
    EXPECT_FALSE(context.HasEntity(entity));
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(PoolSize(Position::index) + PoolSize(Name::index) + PoolSize(Flag::index), 3u);
}

// A destroy takes the components in ascending index order, each with the events of
// the groups it moves, in the order the groups were made: a group whose none-of
// part loses a component joins on the way (and leaves later), one whose any-of part
// keeps another held index stays until the last goes, and every event carries the
// component that went.
TEST_F(EntityTest, DestroyMovesEveryGroupAtTheComponentThatChangesItsMatch)
{
    auto& entity = context.CreateEntity();
    const std::vector<IComponent*> held{&entity.Add<Position>(2.0f), &entity.Add<Name>("n"), nullptr, nullptr,
                                        &entity.Add<Level>(1)};
    entity.SetFlag(true);
    const std::vector<Matcher> matchers{
        AllOf<Name>().NoneOf({Position::index}),
        AllOf<Level>().NoneOf({Position::index, Name::index}),
        AnyOf<Flag, Level>().NoneOf({Name::index}),
        AnyOf<Position, Level>(),
        AllOf<Position, Level>(),
    };
    std::vector<std::string> log;
    std::vector<GroupBase*> groups;
    for (std::size_t g = 0; g < matchers.size(); ++g) {
        GroupBase& group = context.GetGroup(matchers[g]);
        groups.push_back(&group);
        const auto record = [&, g](const char* what) {
            return [&, g, what](GroupBase&, Entity& e, int index, IComponent* component) {
                EXPECT_EQ(&e, &entity);
                const auto at = static_cast<std::size_t>(index);
                if (at < held.size() && held[at] != nullptr) {
                    EXPECT_EQ(component, held[at]) << index;
                }
                log.push_back("g" + std::to_string(g + 1) + " " + what + " " + testComponentNames[at]);
            };
        };
        group.OnEntityAdded.Add(record("added"));
        group.OnEntityRemoved.Add(record("removed"));
    }
    ASSERT_EQ(groups[3]->count() + groups[4]->count(), 2);

    entity.Destroy();

    EXPECT_EQ(log, (std::vector<std::string>{"g1 added Position", "g5 removed Position", "g1 removed Name",
                                             "g2 added Name", "g3 added Name", "g2 removed Level",
                                             "g3 removed Level", "g4 removed Level"}));
    for (GroupBase* group : groups) EXPECT_EQ(group->count(), 0);
}

TEST_F(EntityTest, EntityObjectIsReusedOnlyAfterEveryOwnerReleasedIt)
{
    auto& held = context.CreateEntity();
    held.Add<Name>("held");
    int owner = 0;
    held.Retain(&owner);
    EXPECT_EQ(held.retainCount(), 2);
    held.Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    EXPECT_EQ(context.reusableEntitiesCount(), 0);

    auto& other = context.CreateEntity();
    EXPECT_NE(&other, &held);

    held.Release(&owner);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);

    auto& reused = context.CreateEntity();
    EXPECT_EQ(&reused, &held);
    EXPECT_TRUE(reused.isEnabled());
    EXPECT_EQ(reused.componentCount(), 0);
    EXPECT_EQ(reused.retainCount(), 1);
    EXPECT_EQ(reused.creationIndex(), 2);
    EXPECT_EQ(reused.slot(), 0);

    // With nobody else holding it, destroy frees the object at once.
    other.Destroy();
    EXPECT_EQ(&context.CreateEntity(), &other);
}

TEST_F(EntityTest, RetainAndReleaseAreCheckedPerOwner)
{
    auto& entity = context.CreateEntity();
    EXPECT_TRUE(entity.IsRetainedBy(&context));
    int first = 0;
    int second = 0;

    entity.Retain(&first);
    EXPECT_THROW(entity.Retain(&first), EcsException);
    EXPECT_THROW(entity.Release(&second), EcsException);
    EXPECT_EQ(entity.retainCount(), 2);

    entity.Retain(&second);
    entity.Release(&first);
    EXPECT_FALSE(entity.IsRetainedBy(&first));
    EXPECT_TRUE(entity.IsRetainedBy(&second));
    EXPECT_THROW(entity.Release(&first), EcsException);
    EXPECT_EQ(entity.retainCount(), 2);
    // An owner lets go before the context ends.
    entity.Release(&second);
    EXPECT_EQ(entity.retainCount(), 1);
}

TEST_F(EntityTest, CreationIndexCountsFromTheStartAndResetRestartsIt)
{
    TestContext counted(5);
    auto& group = counted.GetGroup(AllOf<Position>());
    std::vector<int> indices;
    for (int i = 0; i < 3; ++i) {
        auto& entity = counted.CreateEntity();
        entity.Add<Position>(static_cast<float>(i));
        indices.push_back(entity.creationIndex());
    }
    // A reused object takes the next index too.
    counted.GetEntities()[0]->Destroy();
    indices.push_back(counted.CreateEntity().creationIndex());
    EXPECT_EQ(indices, (std::vector<int>{5, 6, 7, 8}));

    int destroyed = 0;
    counted.OnEntityDestroyed.Add([&](ContextBase&, Entity&) { ++destroyed; });
    counted.Reset();

    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(counted.count(), 0);
    EXPECT_EQ(group.count(), 0);
    EXPECT_EQ(counted.reusableEntitiesCount(), 3);
    EXPECT_EQ(counted.CreateEntity().creationIndex(), 5);
    EXPECT_EQ(counted.CreateEntity().creationIndex(), 6);
}

// The creation index orders the entities of a context however many were made: it
// goes on past the range of 32 bits.
TEST_F(EntityTest, CreationIndexGoesOnPastThirtyTwoBits)
{
    constexpr std::int64_t last32 = std::numeric_limits<std::int32_t>::max();
    TestContext counted(last32);
    auto& before = counted.CreateEntity();
    auto& after = counted.CreateEntity();
    EXPECT_EQ(before.creationIndex(), last32);
    EXPECT_EQ(after.creationIndex(), last32 + 1);
    EXPECT_LT(before.creationIndex(), after.creationIndex());
    EXPECT_EQ(after.ToString(), "Entity_2147483648()");
}

// What still holds a context's entities besides the context is named: the entities
// other owners hold (destroyed or not), the holds of owners without a record of their
// own, and the collectors following the context.
TEST_F(EntityTest, OutsideHoldsNameWhatStillHoldsTheContextsEntities)
{
    EXPECT_EQ(context.OutsideHolds(), "");
    auto& kept = context.CreateEntity();
    auto& destroyed = context.CreateEntity();
    context.CreateEntity();
    int owner = 0;
    kept.Retain(&owner);
    destroyed.Retain(&owner);
    destroyed.Destroy();
    {
        auto collector = context.CreateCollector(AllOf<Name>());
        kept.Add<Name>("collected");
        EXPECT_EQ(context.OutsideHolds(),
                  "2 entities held by other owners, 2 holds of outside owners, 1 collector or reactive system");
    }
    kept.Release(&owner);
    EXPECT_EQ(context.OutsideHolds(), "1 entity held by another owner, 1 hold of an outside owner");
    destroyed.Release(&owner);
    EXPECT_EQ(context.OutsideHolds(), "");
}

#ifndef NDEBUG
// In a debug build a context that ends while another owner holds one of its entities
// stops the program and says what is held.
TEST(EntityDeathTest, ContextEndedWhileAnotherOwnerHoldsAnEntityStopsTheProgram)
{
    int owner = 0;
    EXPECT_DEATH(
        [&owner] {
            TestContext ending;
            ending.CreateEntity().Retain(&owner);
        }(),
        "Context 'Test' ended while its entities are still held: 1 entity held by another owner");
}
#endif

TEST_F(EntityTest, ResetFailsWhileAnotherOwnerHoldsAnEntityButStillDestroysAll)
{
    auto& held = context.CreateEntity();
    context.CreateEntity();
    int owner = 0;
    held.Retain(&owner);

    EXPECT_THROW(context.Reset(), EcsException);
    EXPECT_EQ(context.count(), 0);
    EXPECT_FALSE(held.isEnabled());

    held.Release(&owner);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 2);
}


TEST_F(EntityTest, DestroyAskedAgainFromItsOwnRemovalHandlerIsANoOp)
{
    auto& positions = context.GetGroup(AllOf<Position>());
    auto& names = context.GetGroup(AllOf<Name>());
    auto& levels = context.GetGroup(AllOf<Level>());
    auto& entity = context.CreateEntity();
    entity.Add<Position>(1.0f);
    entity.Add<Name>("n");
    entity.Add<Level>(2);
    int destroyedEvents = 0;
    context.OnEntityDestroyed.Add([&](ContextBase&, Entity&) { ++destroyedEvents; });
    names.OnEntityRemoved.Add([](GroupBase&, Entity& e, int, IComponent*) { e.Destroy(); });

    EXPECT_NO_THROW(entity.Destroy());

    EXPECT_EQ(entity.componentCount(), 0);
    EXPECT_EQ(positions.count() + names.count() + levels.count(), 0);
    EXPECT_EQ(destroyedEvents, 1);
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
    EXPECT_EQ(&context.CreateEntity(), &entity);
}

TEST_F(EntityTest, ThrowingHandlerDuringDestroyStillRemovesEverythingAndReleases)
{
    struct Case {
        const char* label;
        std::function<void(TestContext&)> install;
    };
    const std::vector<Case> cases{
        {"will be destroyed",
         [](TestContext& c) {
             c.OnEntityWillBeDestroyed.Add([](ContextBase&, Entity&) { throw std::runtime_error("boom"); });
         }},
        {"removal of the first component",
         [](TestContext& c) {
             c.GetGroup(AllOf<Position>()).OnEntityRemoved.Add(
                 [](GroupBase&, Entity&, int, IComponent*) { throw std::runtime_error("boom"); });
         }},
        {"removal adds a component back",
         [](TestContext& c) {
             c.GetGroup(AllOf<Name>()).OnEntityRemoved.Add(
                 [](GroupBase&, Entity& e, int, IComponent*) { static_cast<TestEntity&>(e).Add<Level>(9); });
         }},
        {"destroyed",
         [](TestContext& c) {
             c.OnEntityDestroyed.Add([](ContextBase&, Entity&) { throw std::runtime_error("boom"); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestContext fresh;
        auto& positions = fresh.GetGroup(AllOf<Position>());
        auto& names = fresh.GetGroup(AllOf<Name>());
        auto& levels = fresh.GetGroup(AllOf<Level>());
        c.install(fresh);
        auto& entity = fresh.CreateEntity();
        entity.Add<Position>(1.0f);
        entity.Add<Name>("n");

        EXPECT_ANY_THROW(entity.Destroy());

        EXPECT_FALSE(entity.isEnabled());
        EXPECT_EQ(entity.componentCount(), 0);
        EXPECT_EQ(positions.count() + names.count() + levels.count(), 0);
        EXPECT_EQ(fresh.count(), 0);
        EXPECT_EQ(fresh.reusableEntitiesCount(), 1);
        EXPECT_EQ(fresh.GetComponentPool(Position::index).size() + fresh.GetComponentPool(Name::index).size(), 2u);
        EXPECT_THROW(entity.Destroy(), EcsException); // destroyed for good, not half way
    }
}

TEST_F(EntityTest, DestroyAllPassesOverEntitiesAHandlerDestroyedMeanwhile)
{
    auto& first = context.CreateEntity();
    auto& second = context.CreateEntity();
    first.Add<Name>("first");
    second.Add<Name>("second");
    context.GetGroup(AllOf<Name>()).OnEntityRemoved.Add([&](GroupBase&, Entity& e, int, IComponent*) {
        if (&e == &first && second.isEnabled()) second.Destroy();
    });

    EXPECT_NO_THROW(context.DestroyAllEntities());
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 2);
}

TEST_F(EntityTest, ReferenceKeptAcrossDestroyAndCreateNamesNoOtherEntity)
{
    auto& entity = context.CreateEntity();
    const EntityRef<TestEntity> ref(entity);
    EXPECT_EQ(ref.Get(), &entity);

    entity.Destroy();
    EXPECT_EQ(ref.Get(), nullptr);
    auto& successor = context.CreateEntity();
    ASSERT_EQ(&successor, &entity); // the same object, reused last in first out
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    const EntityRef<TestEntity> fresh(successor);
    EXPECT_EQ(fresh.Get(), &successor);
    EXPECT_FALSE(fresh == ref);

    // Reset starts the creation index again; the reference still tells.
    context.Reset();
    auto& again = context.CreateEntity();
    ASSERT_EQ(&again, &entity);
    EXPECT_EQ(again.creationIndex(), 0);
    EXPECT_EQ(fresh.Get(), nullptr);

    // A reference to an entity a collector still holds after its destroy is null too.
    auto collector = context.CreateCollector(AllOf<Name>());
    again.Add<Name>("held");
    const EntityRef<TestEntity> held(again);
    again.Destroy();
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(EntityRef<TestEntity>().Get(), nullptr);
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
