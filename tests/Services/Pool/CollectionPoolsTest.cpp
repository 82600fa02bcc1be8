/*
 * Checks the behaviour that the stack pool and the sorted list pool share by running one typed
 * suite over both, then a point particular to each. Spawn hands out a collection by reference, and
 * Despawn empties it and keeps it for a later Spawn. Fill hides how an item is put into each kind
 * of collection, so the typed tests need no branch on the pool type.
 */
#include "Services/Pool/SortedListPool.h"
#include "Services/Pool/StackPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using Vorek::Services::Pool::SortedListPool;
using Vorek::Services::Pool::StackPool;

namespace {

// How a test puts an item into each kind of pooled collection.
template <class Pool>
struct Fill;

template <class T>
struct Fill<StackPool<T>> {
    template <class Collection>
    static void One(Collection& collection, int value)
    {
        collection.push(T(value));
    }
};

template <class TKey, class TValue>
struct Fill<SortedListPool<TKey, TValue>> {
    template <class Collection>
    static void One(Collection& collection, int value)
    {
        collection.emplace(TKey(value), TValue(value));
    }
};

template <class Pool>
class CollectionPools : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so this pool starts without collections and
    // the counts in the tests can be exact.
    Pool pool;
};

using PoolKinds = ::testing::Types<StackPool<int>, SortedListPool<int, int>>;
TYPED_TEST_SUITE(CollectionPools, PoolKinds);

} // namespace

TYPED_TEST(CollectionPools, ADespawnedCollectionComesBackEmpty)
{
    auto& first = this->pool.Spawn();
    EXPECT_TRUE(first.empty());
    Fill<TypeParam>::One(first, 1);
    Fill<TypeParam>::One(first, 2);
    this->pool.Despawn(first);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(this->pool.NumInactive(), 1);

    auto& again = this->pool.Spawn();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(this->pool.NumActive(), 1);
    // A second one while the first is out is a new collection.
    EXPECT_NE(&this->pool.Spawn(), &first);
    EXPECT_EQ(this->pool.NumTotal(), 2);
}

TYPED_TEST(CollectionPools, SpawningACollectionFilledAfterDespawnFails)
{
    auto& collection = this->pool.Spawn();
    this->pool.Despawn(collection);
    // The reference stays usable after Despawn, so a caller that kept it can still fill an idle
    // collection. Spawn must throw rather than hand out a collection that is not empty.
    Fill<TypeParam>::One(collection, 3);
    EXPECT_THROW(this->pool.Spawn(), std::logic_error);
}

TYPED_TEST(CollectionPools, DespawningTwiceOrAForeignCollectionFails)
{
    auto& collection = this->pool.Spawn();
    this->pool.Despawn(collection);
    EXPECT_THROW(this->pool.Despawn(collection), std::logic_error);
    EXPECT_EQ(this->pool.NumInactive(), 1);

    // The foreign collection has the same type and is still out, so only the pool it came from
    // sets it apart.
    TypeParam other;
    auto& foreign = other.Spawn();
    EXPECT_THROW(this->pool.Despawn(foreign), std::logic_error);
}

TYPED_TEST(CollectionPools, TheSharedInstanceIsOneForTheProcess)
{
    EXPECT_EQ(&TypeParam::Instance(), &TypeParam::Instance());
    EXPECT_NE(&TypeParam::Instance(), &this->pool);
}

TEST(StackPool, DespawnLetsGoOfTheHeldItems)
{
    StackPool<std::shared_ptr<int>> pool;
    const auto item = std::make_shared<int>(5);
    auto& stack = pool.Spawn();
    stack.push(item);
    // One count is for item and one for the copy in the stack. After Despawn only the first is
    // left, although the emptied stack stays with the pool.
    EXPECT_EQ(item.use_count(), 2);
    pool.Despawn(stack);
    EXPECT_EQ(item.use_count(), 1);
}

TEST(SortedListPool, ASpawnedListKeepsItsKeysInOrder)
{
    auto& list = SortedListPool<int, int>::Instance().Spawn();
    list.emplace(3, 30);
    list.emplace(1, 10);
    list.emplace(2, 20);
    int previous = 0;
    for (const auto& [key, value] : list) {
        EXPECT_GT(key, previous);
        EXPECT_EQ(value, key * 10);
        previous = key;
    }
    // The list came from the shared pool, which outlives this test, so it is given back.
    SortedListPool<int, int>::Instance().Despawn(list);
}
