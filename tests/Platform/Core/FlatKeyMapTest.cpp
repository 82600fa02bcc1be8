#include "Platform/Core/FlatKeyMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace Vorek::Platform::Core {
namespace {

enum class Side : std::int8_t { Left = -1, None = 0, Right = 1 };

TEST(FlatKeyMapTest, InsertFindAndEraseKeepTheFirstValueOfAKey)
{
    int a = 0, b = 0;
    FlatKeyMap<std::uint64_t, int*> map;
    EXPECT_EQ(map.Find(7), nullptr); // nothing allocated yet
    EXPECT_FALSE(map.Erase(7));

    const auto first = map.TryInsert(7, &a);
    EXPECT_TRUE(first.inserted);
    const auto second = map.TryInsert(7, &b);
    EXPECT_FALSE(second.inserted);
    EXPECT_EQ(*second.value, &a);
    EXPECT_EQ(map.Find(7), &a);
    EXPECT_EQ(map.Find(8), nullptr);
    EXPECT_EQ(map.size(), 1u);

    EXPECT_TRUE(map.Erase(7));
    EXPECT_FALSE(map.Erase(7));
    EXPECT_EQ(map.Find(7), nullptr);
    EXPECT_TRUE(map.TryInsert(7, &b).inserted); // the key is free again
    EXPECT_EQ(map.Find(7), &b);
}

// A value other than a pointer carries its own mark: zero is a value like any other.
TEST(FlatKeyMapTest, PlainValuesIncludingZeroAreKeptAndChangedInPlace)
{
    FlatKeyMap<std::uint64_t, int> map;
    EXPECT_TRUE(map.TryInsert(3, 0).inserted);
    EXPECT_TRUE(map.Contains(3));
    ASSERT_NE(map.Lookup(3), nullptr);
    EXPECT_EQ(*map.Lookup(3), 0);
    EXPECT_EQ(map.Lookup(4), nullptr);

    *map.TryInsert(3, 9).value += 5; // held already: the held value is handed back
    EXPECT_EQ(*map.Lookup(3), 5);
    EXPECT_TRUE(map.Erase(3));
    EXPECT_FALSE(map.Contains(3));
    EXPECT_EQ(*map.TryInsert(3, 9).value, 9);
}

TEST(FlatKeyMapTest, EnumAndExtremeKeys)
{
    int l = 0, n = 0, r = 0, top = 0;
    FlatKeyMap<Side, int*> sides;
    sides.TryInsert(Side::Left, &l);
    sides.TryInsert(Side::None, &n);
    sides.TryInsert(Side::Right, &r);
    EXPECT_EQ(sides.Find(Side::Left), &l);
    EXPECT_EQ(sides.Find(Side::None), &n);
    EXPECT_EQ(sides.Find(Side::Right), &r);

    FlatKeyMap<std::uint64_t, int*> ids;
    ids.TryInsert(0, &n);
    ids.TryInsert(UINT64_MAX, &top);
    EXPECT_EQ(ids.Find(0), &n);
    EXPECT_EQ(ids.Find(UINT64_MAX), &top);
    EXPECT_TRUE(ids.Erase(0));
    EXPECT_EQ(ids.Find(UINT64_MAX), &top);
}

// A small universe of keys, about half of them held at any time, and every key
// checked after every step: runs of colliding keys form, wrap round the array and
// lose members from their middle, whose later members must stay reachable. Both
// kinds of place: a pointer (null marks it free) and a plain value (marked apart).
template <class V, class MakeValue>
void CheckRunsAgainstAnOrderedMap(MakeValue makeValue)
{
    constexpr std::int64_t universe = 48;
    FlatKeyMap<std::int64_t, V> map;
    std::map<std::int64_t, V> expected;
    std::mt19937 random(11);
    for (int step = 0; step < 4000; ++step) {
        const std::int64_t key = static_cast<std::int64_t>(random() % universe) - universe / 2;
        if (expected.contains(key)) {
            ASSERT_TRUE(map.Erase(key));
            expected.erase(key);
        } else {
            ASSERT_TRUE(map.TryInsert(key, makeValue(key)).inserted);
            expected[key] = makeValue(key);
        }
        ASSERT_EQ(map.size(), expected.size());
        for (std::int64_t k = -universe / 2; k < universe / 2; ++k) {
            const auto found = expected.find(k);
            const V* held = map.Lookup(k);
            ASSERT_EQ(held != nullptr, found != expected.end()) << "key " << k << " step " << step;
            if (held != nullptr) {
                ASSERT_EQ(*held, found->second) << "key " << k << " step " << step;
            }
        }
    }
}

TEST(FlatKeyMapTest, EraseInsideRunsKeepsEveryOtherKeyReachable)
{
    static int values[48];
    CheckRunsAgainstAnOrderedMap<int*>([](std::int64_t key) { return &values[key + 24]; });
    CheckRunsAgainstAnOrderedMap<std::int64_t>([](std::int64_t key) { return key * 3; });
}

// Against std::map over a long random mix of inserts and erases of ids handed out
// one after another (as one-pass entities get them), through several doublings.
TEST(FlatKeyMapTest, AgreesWithAnOrderedMapThroughGrowthAndReuse)
{
    std::vector<int> values(4096);
    FlatKeyMap<std::uint64_t, int*> map;
    std::map<std::uint64_t, int*> expected;
    std::mt19937 random(7);
    std::uint64_t next = (std::uint64_t{1} << 40);
    std::vector<std::uint64_t> live;
    for (int step = 0; step < 20000; ++step) {
        const bool insert = live.empty() || random() % 100 < (step < 10000 ? 60u : 40u);
        if (insert) {
            const std::uint64_t key = next++;
            int* value = &values[key % values.size()];
            ASSERT_TRUE(map.TryInsert(key, value).inserted);
            expected[key] = value;
            live.push_back(key);
        } else {
            const std::size_t at = random() % live.size();
            ASSERT_TRUE(map.Erase(live[at]));
            expected.erase(live[at]);
            live[at] = live.back();
            live.pop_back();
        }
        ASSERT_EQ(map.size(), expected.size());
    }
    for (const auto& [key, value] : expected) ASSERT_EQ(map.Find(key), value) << key;
    for (std::uint64_t key = (std::uint64_t{1} << 40); key < next; ++key)
        if (!expected.contains(key)) {
            ASSERT_EQ(map.Find(key), nullptr) << key;
        }
    // Sized by the most keys held at once, at most half full.
    EXPECT_GE(map.capacity(), 2 * map.size());

    const std::size_t capacity = map.capacity();
    map.Clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_EQ(map.capacity(), capacity);
    for (const auto& [key, value] : expected) EXPECT_EQ(map.Find(key), nullptr);
}

// Keys that come and go, never more than a few at once, keep the array small.
TEST(FlatKeyMapTest, KeysThatComeAndGoDoNotGrowTheArray)
{
    int value = 0;
    FlatKeyMap<std::uint64_t, int*> map;
    for (std::uint64_t key = 1; key <= 100000; ++key) {
        map.TryInsert(key, &value);
        if (key > 5) {
            ASSERT_TRUE(map.Erase(key - 5));
        }
    }
    EXPECT_EQ(map.size(), 5u);
    EXPECT_EQ(map.capacity(), (FlatKeyMap<std::uint64_t, int*>::minimumCapacity));
}

} // namespace
} // namespace Vorek::Platform::Core
