#include "support/EcsTestContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs::Testing {
namespace {

// The key of an entity: from the component of the event, else from the entity itself.
template <class C>
KeyGetter<TestEntity, decltype(C::value)> ValueOf()
{
    return [](TestEntity& entity, IComponent* component) {
        return (component != nullptr ? static_cast<C*>(component) : &entity.Get<C>())->value;
    };
}

// The same key read in place, as the generated indices read theirs.
template <class C>
KeyReader<TestEntity, decltype(C::value)> ReadOf()
{
    return +[](TestEntity& entity, IComponent* component) -> const decltype(C::value)& {
        return (component != nullptr ? static_cast<C*>(component) : &entity.Get<C>())->value;
    };
}

struct NameKey {
    static constexpr const char* label = "String";
    using Component = Name;
    static std::string First() { return "door-7"; }
    static std::string Second() { return "hall"; }
    static constexpr const char* text = "door-7";
};
struct IdKey {
    static constexpr const char* label = "UInt64";
    using Component = Id;
    static std::uint64_t First() { return std::numeric_limits<std::uint64_t>::max(); }
    static std::uint64_t Second() { return 42; }
    static constexpr const char* text = "18446744073709551615";
};
struct LevelKey {
    static constexpr const char* label = "Int";
    using Component = Level;
    static int First() { return -42; }
    static int Second() { return 0; }
    static constexpr const char* text = "-42";
};
struct CategoryKey {
    static constexpr const char* label = "EnumClass";
    using Component = Category;
    static Kind First() { return Kind::Trap; }
    static Kind Second() { return Kind::Door; }
    static constexpr const char* text = "7";
};

template <class Keys>
class EntityIndexKeyTest : public ::testing::Test {
protected:
    using C = typename Keys::Component;
    using K = decltype(C::value);

    TestContext context;

    Group<TestEntity>& group() { return context.GetGroup(AllOf<C>()); }
    TestEntity& Make(K key)
    {
        auto& entity = context.CreateEntity();
        entity.template Add<C>(key);
        return entity;
    }
};

struct KeyKindName {
    template <class Keys>
    static std::string GetName(int)
    {
        return Keys::label;
    }
};

using KeyKinds = ::testing::Types<NameKey, IdKey, LevelKey, CategoryKey>;
TYPED_TEST_SUITE(EntityIndexKeyTest, KeyKinds, KeyKindName);

TYPED_TEST(EntityIndexKeyTest, PrimaryIndexFollowsAddReplaceRemoveAndDestroy)
{
    using C = typename TestFixture::C;
    using K = typename TestFixture::K;
    const K first = TypeParam::First();
    const K second = TypeParam::Second();
    auto& before = this->Make(first); // indexed from its present state
    PrimaryEntityIndex<TestEntity, K> index("primary", this->group(), ValueOf<C>());

    EXPECT_EQ(index.GetEntity(first), &before);
    EXPECT_EQ(index.GetEntity(second), nullptr);

    before.template Replace<C>(second);
    EXPECT_EQ(index.GetEntity(first), nullptr);
    EXPECT_EQ(index.GetEntity(second), &before);

    auto& after = this->Make(first);
    EXPECT_EQ(index.GetEntity(first), &after);

    before.template Remove<C>();
    EXPECT_EQ(index.GetEntity(second), nullptr);
    EXPECT_EQ(index.GetEntity(first), &after);

    after.Destroy();
    EXPECT_EQ(index.GetEntity(first), nullptr);
    EXPECT_EQ(&this->Make(first), &after); // the object is back, under its new key
    EXPECT_EQ(index.GetEntity(first), &after);
}

TYPED_TEST(EntityIndexKeyTest, PrimaryIndexRejectsASecondEntityUnderATakenKey)
{
    using C = typename TestFixture::C;
    using K = typename TestFixture::K;
    const K first = TypeParam::First();
    PrimaryEntityIndex<TestEntity, K> index("primary", this->group(), ValueOf<C>());
    auto& owner = this->Make(first);
    auto& rejected = this->context.CreateEntity();

    try {
        rejected.template Add<C>(first);
        ADD_FAILURE() << "no EcsException";
    } catch (const EcsException& e) {
        EXPECT_NE(e.message().find(std::string("'") + TypeParam::text + "'"), std::string::npos) << e.message();
    }
    EXPECT_EQ(index.GetEntity(first), &owner);

    // The rejected entity giving the key up does not take it from its owner.
    rejected.template Remove<C>();
    EXPECT_EQ(index.GetEntity(first), &owner);
    rejected.Destroy();
    EXPECT_EQ(index.GetEntity(first), &owner);

    // Once the owner lets go, another entity may take the key.
    owner.template Remove<C>();
    auto& next = this->Make(first);
    EXPECT_EQ(index.GetEntity(first), &next);
}

TYPED_TEST(EntityIndexKeyTest, EntityIndexHandsOutTheLiveSetOfAKey)
{
    using C = typename TestFixture::C;
    using K = typename TestFixture::K;
    const K first = TypeParam::First();
    const K second = TypeParam::Second();
    EntityIndex<TestEntity, K> index("multi", this->group(), ValueOf<C>());

    EXPECT_TRUE(index.GetEntities(first).empty());
    auto& a = this->Make(first);
    const EntitySet<TestEntity>& firstSet = index.GetEntities(first);
    auto& b = this->Make(first);
    auto& c = this->Make(second);
    EXPECT_EQ(firstSet, (std::vector<TestEntity*>{&a, &b}));
    EXPECT_EQ(&index.GetEntities(first), &firstSet);

    a.template Replace<C>(second);
    EXPECT_EQ(firstSet, (std::vector<TestEntity*>{&b}));
    EXPECT_EQ(index.GetEntities(second), (std::vector<TestEntity*>{&c, &a}));

    b.Destroy();
    c.template Remove<C>();
    EXPECT_TRUE(firstSet.empty());
    EXPECT_EQ(index.GetEntities(second), (std::vector<TestEntity*>{&a}));
    EXPECT_EQ(&index.GetEntities(first), &firstSet);
}

TYPED_TEST(EntityIndexKeyTest, IndicesThatReadTheirKeysInPlaceFollowTheSameChanges)
{
    using C = typename TestFixture::C;
    using K = typename TestFixture::K;
    const K first = TypeParam::First();
    const K second = TypeParam::Second();
    auto& before = this->Make(first); // indexed from its present state
    PrimaryEntityIndex<TestEntity, K> primary("primary", this->group(), ReadOf<C>());
    EntityIndex<TestEntity, K> multi("multi", this->group(), ReadOf<C>());
    EXPECT_EQ(primary.GetEntity(first), &before);
    EXPECT_EQ(multi.GetEntities(first), (std::vector<TestEntity*>{&before}));

    // A replace gives up the key of the component it takes away.
    before.template Replace<C>(second);
    auto& after = this->Make(first);
    EXPECT_EQ(primary.GetEntity(first), &after);
    EXPECT_EQ(primary.GetEntity(second), &before);
    EXPECT_EQ(multi.GetEntities(first), (std::vector<TestEntity*>{&after}));
    EXPECT_EQ(multi.GetEntities(second), (std::vector<TestEntity*>{&before}));

    auto& rejected = this->context.CreateEntity();
    EXPECT_THROW(rejected.template Add<C>(first), EcsException);
    EXPECT_EQ(primary.GetEntity(first), &after);
    rejected.Destroy();
    EXPECT_EQ(primary.GetEntity(first), &after);

    before.template Remove<C>();
    after.Destroy();
    EXPECT_EQ(primary.GetEntity(first), nullptr);
    EXPECT_EQ(primary.GetEntity(second), nullptr);
    EXPECT_TRUE(multi.GetEntities(first).empty());
    EXPECT_TRUE(multi.GetEntities(second).empty());
}

class EntityIndexTest : public ::testing::Test {
protected:
    TestContext context;
    Group<TestEntity>& names() { return context.GetGroup(AllOf<Name>()); }
    TestEntity& Named(const std::string& name)
    {
        auto& entity = context.CreateEntity();
        entity.Add<Name>(name);
        return entity;
    }
};

TEST_F(EntityIndexTest, ContextRegistersIndicesByName)
{
    auto made = std::make_unique<PrimaryEntityIndex<TestEntity, std::string>>("ByName", names(), ValueOf<Name>());
    auto* byName = made.get();
    context.AddEntityIndex(std::move(made));
    context.AddEntityIndex(std::make_unique<EntityIndex<TestEntity, int>>(
        "ByLevel", context.GetGroup(AllOf<Level>()), ValueOf<Level>()));

    EXPECT_TRUE(context.HasEntityIndex("ByName"));
    EXPECT_FALSE(context.HasEntityIndex("ByNothing"));
    EXPECT_EQ(&context.GetEntityIndex("ByName"), byName);
    EXPECT_EQ(context.GetEntityIndex("ByLevel").name(), "ByLevel");

    try {
        context.AddEntityIndex(
            std::make_unique<EntityIndex<TestEntity, std::string>>("ByName", names(), ValueOf<Name>()));
        ADD_FAILURE() << "duplicate name accepted";
    } catch (const EcsException& e) {
        EXPECT_NE(e.message().find("'ByName'"), std::string::npos) << e.message();
    }
    try {
        context.GetEntityIndex("ByNothing");
        ADD_FAILURE() << "unknown name found";
    } catch (const EcsException& e) {
        EXPECT_NE(e.message().find("'ByNothing'"), std::string::npos) << e.message();
    }

    // The first index under the name is the one kept, and it still works.
    auto& entity = Named("kept");
    EXPECT_EQ(&context.GetEntityIndex("ByName"), byName);
    EXPECT_EQ(byName->GetEntity("kept"), &entity);
}

TEST_F(EntityIndexTest, DeactivatedIndexForgetsAndActivatedAgainRebuildsFromTheGroup)
{
    PrimaryEntityIndex<TestEntity, std::string> primary("primary", names(), ValueOf<Name>());
    EntityIndex<TestEntity, std::string> multi("multi", names(), ValueOf<Name>());
    auto& a = Named("a");
    const auto& set = multi.GetEntities("a");

    primary.Deactivate();
    multi.Deactivate();
    EXPECT_EQ(primary.GetEntity("a"), nullptr);
    EXPECT_TRUE(set.empty());
    auto& b = Named("b");
    EXPECT_EQ(primary.GetEntity("b"), nullptr);

    a.Replace<Name>("b2");
    primary.Activate();
    multi.Activate();
    EXPECT_EQ(primary.GetEntity("b"), &b);
    EXPECT_EQ(primary.GetEntity("b2"), &a);
    EXPECT_EQ(multi.GetEntities("b2"), (std::vector<TestEntity*>{&a}));
    EXPECT_TRUE(set.empty());
}

TEST_F(EntityIndexTest, RejectedDuplicateLeavesTheGroupEventsWorking)
{
    PrimaryEntityIndex<TestEntity, std::string> index("primary", names(), ValueOf<Name>());
    Named("taken");
    EXPECT_THROW(Named("taken"), EcsException);

    // Handlers added to the group after the failure must be called like any other.
    auto collector = context.CreateCollector(AllOf<Name>());
    auto& later = Named("later");
    EXPECT_EQ(index.GetEntity("later"), &later);
    EXPECT_EQ(collector->count(), 1);
}

TEST_F(EntityIndexTest, PrimaryIndexThatCannotBeBuiltLeavesNoHandlerBehind)
{
    Named("twin");
    Named("twin");
    auto& group = names();

    EXPECT_THROW((PrimaryEntityIndex<TestEntity, std::string>("primary", group, ValueOf<Name>())), EcsException);

    EXPECT_TRUE(group.OnEntityAdded.empty());
    EXPECT_TRUE(group.OnEntityRemoved.empty());
    Named("third"); // nothing left to call into the failed index
    EXPECT_EQ(group.count(), 3);
}


// A primary index refuses a taken key from its handler. The other groups that the
// same change touched, and everything watching them, must still see the entity.
TEST_F(EntityIndexTest, RefusedKeyStillReachesEveryOtherGroupAndItsWatchers)
{
    PrimaryEntityIndex<TestEntity, std::string> primary("primary", names(), ValueOf<Name>());
    auto sameGroup = context.CreateCollector(AllOf<Name>()); // after the index on its group
    auto& leveled = context.GetGroup(AllOf<Name, Level>());
    auto leveledCollector = context.CreateCollector(AllOf<Name, Level>());
    EntityIndex<TestEntity, std::string> byName("multi", leveled, ValueOf<Name>());
    auto& owner = Named("taken");
    sameGroup->ClearCollectedEntities();

    auto& second = context.CreateEntity();
    second.Add<Level>(3);
    EXPECT_THROW(second.Add<Name>("taken"), EcsException);

    EXPECT_EQ(primary.GetEntity("taken"), &owner);
    EXPECT_TRUE(names().ContainsEntity(second));
    EXPECT_TRUE(leveled.ContainsEntity(second));
    EXPECT_EQ(sameGroup->collectedEntities().size(), 1u);
    EXPECT_EQ(sameGroup->collectedEntities()[0], &second);
    EXPECT_EQ(leveledCollector->collectedEntities()[0], &second);
    EXPECT_EQ(byName.GetEntities("taken"), std::vector<TestEntity*>{&second});

    // The replace path: every group raises removed, added and updated all the same.
    auto& third = context.CreateEntity();
    third.Add<Level>(4);
    third.Add<Name>("free");
    leveledCollector->ClearCollectedEntities();
    int updates = 0;
    leveled.OnEntityUpdated.Add([&](GroupBase&, Entity&, int, IComponent*, IComponent*) { ++updates; });
    EXPECT_THROW(third.Replace<Name>("taken"), EcsException);
    EXPECT_EQ(primary.GetEntity("taken"), &owner);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(leveledCollector->collectedEntities()[0], &third);
    EXPECT_TRUE(byName.GetEntities("free").empty());
    EXPECT_EQ(byName.GetEntities("taken"), (std::vector<TestEntity*>{&second, &third}));
}

TEST_F(EntityIndexTest, ReplaceThatKeepsTheKeyKeepsThePlace)
{
    EntityIndex<TestEntity, int> byLevel("multi", context.GetGroup(AllOf<Level>()), ValueOf<Level>());
    std::vector<TestEntity*> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(&context.CreateEntity());
        made.back()->Add<Level>(1);
    }
    const auto& ones = byLevel.GetEntities(1);

    made[0]->Replace<Level>(1);
    made[1]->Get<Level>().value = 1;
    made[1]->ReplaceComponent(Level::index, &made[1]->Get<Level>()); // the very same object
    EXPECT_EQ(ones, (std::vector<TestEntity*>{made[0], made[1], made[2]}));

    // A replace that changes the key moves the entity to the end of its new key.
    made[0]->Replace<Level>(2);
    made[0]->Replace<Level>(1);
    EXPECT_EQ(ones, (std::vector<TestEntity*>{made[1], made[2], made[0]}));

    // A handler of the replace that takes the component away leaves no trace.
    auto& group = context.GetGroup(AllOf<Level>());
    bool removing = true;
    group.OnEntityRemoved.Add([&](GroupBase&, Entity& e, int, IComponent*) {
        if (removing && &e == made[2]) {
            removing = false;
            static_cast<TestEntity&>(e).Remove<Level>();
        }
    });
    made[2]->Replace<Level>(5);
    EXPECT_EQ(ones, (std::vector<TestEntity*>{made[1], made[0]}));
    EXPECT_TRUE(byLevel.GetEntities(5).empty());
}

TEST_F(EntityIndexTest, LookingUpAbsentKeysInsertsNothing)
{
    EntityIndex<TestEntity, std::string> multi("multi", names(), ValueOf<Name>());
    PrimaryEntityIndex<TestEntity, std::string> primary("primary", names(), ValueOf<Name>());
    auto& present = Named("present");
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(multi.GetEntities("absent" + std::to_string(i)).empty());
        EXPECT_EQ(primary.GetEntity("absent" + std::to_string(i)), nullptr);
    }
    EXPECT_EQ(multi.keyCount(), 1u);

    // A key's set, once made by a joining entity, stays when the entity leaves.
    const auto& set = multi.GetEntities("present");
    EXPECT_EQ(set, std::vector<TestEntity*>{&present});
    present.Destroy();
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(&multi.GetEntities("present"), &set);
}

// Many entities join and leave one key in a scrambled order: the live set must read
// as the join order of those still there, and every entity must still leave cleanly.
TEST_F(EntityIndexTest, ManyJoinsAndDeparturesUnderOneKeyKeepTheJoinOrder)
{
    EntityIndex<TestEntity, int> byLevel("multi", context.GetGroup(AllOf<Level>()), ValueOf<Level>());
    std::vector<TestEntity*> model;
    std::vector<TestEntity*> all;
    unsigned state = 7;
    const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int step = 0; step < 3000; ++step) {
        if (model.empty() || next() % 3 != 0) {
            auto& entity = context.CreateEntity();
            entity.Add<Level>(next() % 4 == 0 ? 2 : 1);
            if (entity.Get<Level>().value == 1) model.push_back(&entity);
            all.push_back(&entity);
        } else {
            // Oldest first half of the time, else anywhere.
            const std::size_t at = next() % 2 == 0 ? 0 : next() % model.size();
            TestEntity* leaving = model[at];
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            if (next() % 2 == 0)
                leaving->Destroy();
            else
                leaving->Replace<Level>(3);
        }
    }
    EXPECT_EQ(byLevel.GetEntities(1), model);
    EXPECT_EQ(byLevel.GetEntities(1).size(), model.size());
    context.DestroyAllEntities();
    EXPECT_TRUE(byLevel.GetEntities(1).empty());
    EXPECT_TRUE(byLevel.GetEntities(2).empty());
    EXPECT_TRUE(byLevel.GetEntities(3).empty());
}

TEST_F(EntityIndexTest, PrimaryKeysThatComeAndGoAreFoundUnderTheirLatestOwnerOnly)
{
    // Four fingers, each touch a new entity under a key that is given up at its end:
    // the keys' places in the index are reused, never their old contents.
    PrimaryEntityIndex<TestEntity, std::string> index("primary", names(), ValueOf<Name>());
    auto& kept = Named("kept");
    std::vector<TestEntity*> last;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::vector<TestEntity*> touches;
        for (int finger = 0; finger < 4; ++finger)
            touches.push_back(&Named("finger " + std::to_string(finger) + " touch " + std::to_string(round)));
        for (int finger = 0; finger < 4; ++finger) {
            EXPECT_EQ(index.GetEntity("finger " + std::to_string(finger) + " touch " + std::to_string(round)),
                      touches[static_cast<std::size_t>(finger)]);
            if (round > 0) {
                EXPECT_EQ(index.GetEntity("finger " + std::to_string(finger) + " touch " + std::to_string(round - 1)),
                          nullptr);
            }
        }
        // Half the touches end by losing the key, half with their entity.
        touches[0]->Remove<Name>();
        touches[1]->Remove<Name>();
        touches[2]->Destroy();
        touches[3]->Destroy();
        // A key given up and taken again by another entity.
        auto& again = Named("finger 0 touch " + std::to_string(round));
        EXPECT_EQ(index.GetEntity("finger 0 touch " + std::to_string(round)), &again);
        again.Destroy();
        touches[0]->Destroy();
        touches[1]->Destroy();
    }
    EXPECT_EQ(index.GetEntity("kept"), &kept);
    EXPECT_EQ(index.GetEntity("finger 0 touch 59"), nullptr);
}

TEST_F(EntityIndexTest, KeysThatAreNeverUsedAgainDoNotGrowTheIndex)
{
    EntityIndex<TestEntity, std::string> multi("multi", names(), ValueOf<Name>());
    auto& kept = Named("kept");
    for (int i = 0; i < 10000; ++i) {
        auto& passing = Named("one-pass " + std::to_string(i));
        EXPECT_EQ(multi.GetEntities("one-pass " + std::to_string(i)), std::vector<TestEntity*>{&passing});
        passing.Destroy();
    }
    EXPECT_LT(multi.keyCount(), 200u);
    EXPECT_EQ(multi.GetEntities("kept"), std::vector<TestEntity*>{&kept});
    // A key whose set was dropped gets a new one when an entity joins it again.
    auto& again = Named("one-pass 3");
    EXPECT_EQ(multi.GetEntities("one-pass 3"), std::vector<TestEntity*>{&again});
}

// A set held while its key is empty stays readable when the index drops the empty
// sets of keys used once: the dropped sets are kept and given to later keys.
TEST_F(EntityIndexTest, HeldEmptySetStaysReadableWhileEmptySetsAreDropped)
{
    EntityIndex<TestEntity, std::string> multi("multi", names(), ValueOf<Name>());
    auto& leaving = Named("held");
    const auto& held = multi.GetEntities("held");
    leaving.Destroy();
    std::set<const EntitySet<TestEntity>*> sets{&held};
    for (int i = 0; i < 1000; ++i) {
        auto& passing = Named("one-pass " + std::to_string(i));
        sets.insert(&multi.GetEntities("one-pass " + std::to_string(i)));
        passing.Destroy();
        ASSERT_TRUE(held.empty()) << i;
    }
    EXPECT_LT(multi.keyCount(), 200u);
    // No more sets were made than the index ever held at once.
    EXPECT_LT(sets.size(), 200u);
    // The key, joined again, is found under its own set.
    auto& back = Named("held");
    EXPECT_EQ(multi.GetEntities("held"), std::vector<TestEntity*>{&back});
}

// The same under integer keys, which map to their sets in a flat table: one-pass ids
// do not grow the index, a held empty set stays readable, a key that kept its
// entities keeps them in their order through the drops, and an index rebuilt from
// the group finds every present key again.
TEST_F(EntityIndexTest, IntegerKeysUsedOnceDoNotGrowTheIndexAndHeldSetsStayReadable)
{
    EntityIndex<TestEntity, std::uint64_t> multi("multi", context.GetGroup(AllOf<Id>()), ReadOf<Id>());
    const auto make = [this](std::uint64_t id) -> TestEntity& {
        auto& entity = context.CreateEntity();
        entity.Add<Id>(id);
        return entity;
    };
    auto& kept = make(1);
    auto& leaving = make(2);
    auto& keptToo = make(1);
    const auto& held = multi.GetEntities(2);
    leaving.Destroy();
    std::set<const EntitySet<TestEntity>*> sets{&held};
    for (std::uint64_t id = 1000; id < 11000; ++id) {
        auto& passing = make(id);
        auto& second = make(id);
        const auto& set = multi.GetEntities(id);
        ASSERT_EQ(set, (std::vector<TestEntity*>{&passing, &second})) << id;
        sets.insert(&set);
        passing.Destroy();
        second.Destroy();
        ASSERT_TRUE(held.empty()) << id;
    }
    EXPECT_LT(multi.keyCount(), 200u);
    EXPECT_LT(sets.size(), 200u);
    EXPECT_EQ(multi.GetEntities(1), (std::vector<TestEntity*>{&kept, &keptToo}));
    auto& back = make(2);
    auto& again = make(1003);
    EXPECT_EQ(multi.GetEntities(2), std::vector<TestEntity*>{&back});
    EXPECT_EQ(multi.GetEntities(1003), std::vector<TestEntity*>{&again});

    multi.Deactivate();
    EXPECT_TRUE(multi.GetEntities(1).empty());
    EXPECT_TRUE(multi.GetEntities(2).empty());
    multi.Activate();
    EXPECT_EQ(multi.GetEntities(1).size(), 2u);
    EXPECT_EQ(multi.GetEntities(2), std::vector<TestEntity*>{&back});
    EXPECT_EQ(multi.GetEntities(1003), std::vector<TestEntity*>{&again});
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
