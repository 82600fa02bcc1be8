#include "support/EcsTestContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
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

    const std::vector<TestEntity*>& firstSet = index.GetEntities(first);
    EXPECT_TRUE(firstSet.empty());
    auto& a = this->Make(first);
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

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
