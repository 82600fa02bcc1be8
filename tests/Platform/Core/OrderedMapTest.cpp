#include "Platform/Core/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Core {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

template <class Map>
Entries EntriesOf(const Map& map)
{
    Entries out;
    for (const auto& [key, value] : map) out.emplace_back(key, value);
    return out;
}

// Every key must still find its own entry, wherever the entry now sits.
template <class Map>
void ExpectLookupsAgreeWithIteration(const Map& map)
{
    for (const auto& [key, value] : map) {
        const auto found = map.find(key);
        ASSERT_NE(found, map.end()) << key;
        EXPECT_EQ(found->first, key);
        EXPECT_EQ(map.at(key), value);
    }
}

TEST(OrderedMapTest, KeepsInsertionOrderAcrossEraseAndReinsert)
{
    OrderedMap<std::string, int> map;
    for (const char* key : {"delta", "alpha", "charlie", "bravo", "echo"})
        map.try_emplace(key, static_cast<int>(map.size()));

    EXPECT_EQ(map.erase("alpha"), 1u);
    EXPECT_EQ(map.erase("alpha"), 0u);
    EXPECT_EQ(map.erase("delta"), 1u);
    EXPECT_EQ(EntriesOf(map), (Entries{{"charlie", 2}, {"bravo", 3}, {"echo", 4}}));
    ExpectLookupsAgreeWithIteration(map);
    EXPECT_FALSE(map.contains("alpha"));
    EXPECT_EQ(map.find("delta"), map.end());

    // A returning key goes to the back, not to its old place.
    map["alpha"] = 9;
    EXPECT_EQ(EntriesOf(map), (Entries{{"charlie", 2}, {"bravo", 3}, {"echo", 4}, {"alpha", 9}}));
    ExpectLookupsAgreeWithIteration(map);
}

TEST(OrderedMapTest, SubscriptInsertsADefaultOnlyWhenAbsent)
{
    OrderedMap<std::string, int> map;
    EXPECT_EQ(map["a"], 0);
    EXPECT_EQ(map.size(), 1u);
    map["a"] += 5;
    map["b"];
    EXPECT_EQ(EntriesOf(map), (Entries{{"a", 5}, {"b", 0}}));
}

TEST(OrderedMapTest, AtThrowsForAnAbsentKey)
{
    OrderedMap<std::string, int> map;
    map.try_emplace("present", 1);
    const auto& constMap = map;
    EXPECT_THROW(static_cast<void>(map.at("absent")), std::out_of_range);
    EXPECT_THROW(static_cast<void>(constMap.at("absent")), std::out_of_range);
    EXPECT_EQ(constMap.at("present"), 1);
    EXPECT_EQ(map.size(), 1u);
}

TEST(OrderedMapTest, TryEmplaceKeepsAndInsertOrAssignOverwritesInPlace)
{
    OrderedMap<std::string, int> map;
    map.try_emplace("x", 1);
    map.try_emplace("y", 2);

    const auto [kept, keptInserted] = map.try_emplace("x", 100);
    EXPECT_FALSE(keptInserted);
    EXPECT_EQ(kept->second, 1);

    const auto [assigned, assignedInserted] = map.insert_or_assign("x", 100);
    EXPECT_FALSE(assignedInserted);
    EXPECT_EQ(assigned->second, 100);
    EXPECT_TRUE(map.insert_or_assign("z", 3).second);

    EXPECT_EQ(EntriesOf(map), (Entries{{"x", 100}, {"y", 2}, {"z", 3}}));
}

TEST(OrderedMapTest, EqualityIsOrderSensitive)
{
    OrderedMap<int, int> ab, ba;
    ab[1] = 10;
    ab[2] = 20;
    ba[2] = 20;
    ba[1] = 10;
    EXPECT_NE(ab, ba);
    ba.erase(2);
    ba[2] = 20;
    EXPECT_EQ(ab, ba);
}

TEST(OrderedMapTest, HoldsMoveOnlyValuesThroughErase)
{
    OrderedMap<std::string, std::unique_ptr<int>> map;
    for (int i = 0; i < 4; ++i) map.try_emplace(std::to_string(i), std::make_unique<int>(i));
    map.erase("1");
    std::vector<int> values;
    for (const auto& [key, value] : map) values.push_back(*value);
    EXPECT_EQ(values, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(*map.at("3"), 3);
}

TEST(OrderedMapTest, MatchesASimpleModelOverManyOperations)
{
    using Model = std::vector<std::pair<int, int>>;
    OrderedMap<int, int> map;
    Model model;
    unsigned state = 12345;
    const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int step = 0; step < 2000; ++step) {
        const int key = static_cast<int>(next() % 40);
        auto inModel = std::find_if(model.begin(), model.end(), [key](const auto& e) { return e.first == key; });
        if (next() % 3 == 0) {
            EXPECT_EQ(map.erase(key), inModel == model.end() ? 0u : 1u);
            if (inModel != model.end()) model.erase(inModel);
        } else {
            map.insert_or_assign(key, step);
            if (inModel == model.end())
                model.emplace_back(key, step);
            else
                inModel->second = step;
        }
    }
    ASSERT_EQ(Model(map.begin(), map.end()), model);
    for (const auto& [key, value] : model) EXPECT_EQ(map.at(key), value);
}

TEST(OrderedSetTest, InsertReportsNewValuesAndKeepsOrder)
{
    OrderedSet<std::string> set;
    EXPECT_TRUE(set.insert("b"));
    EXPECT_TRUE(set.insert("a"));
    EXPECT_FALSE(set.insert("b"));
    EXPECT_TRUE(set.insert("c"));
    EXPECT_EQ(set.size(), 3u);

    EXPECT_EQ(set.erase("b"), 1u);
    EXPECT_EQ(set.erase("b"), 0u);
    EXPECT_TRUE(set.insert("b"));
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_FALSE(set.contains("d"));

    // Erasing again relies on the slots the first erase shifted.
    EXPECT_EQ(set.erase("c"), 1u);
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"a", "b"}));
}


// Erasing leaves gaps that are compacted away now and then: across many erases,
// oldest first and anywhere, walks, lookups, copies and equality must all agree
// with a plain model of the insertion order.
TEST(OrderedMapTest, ManyErasesKeepOrderLookupsAndCopiesRight)
{
    OrderedMap<std::string, int> map;
    Entries model;
    for (int i = 0; i < 500; ++i) {
        map.try_emplace("k" + std::to_string(i), i);
        model.emplace_back("k" + std::to_string(i), i);
    }
    unsigned state = 99;
    const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int step = 0; step < 450; ++step) {
        const std::size_t at = step % 2 == 0 ? 0 : next() % model.size();
        EXPECT_EQ(map.erase(model[at].first), 1u);
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        if (step % 50 == 0) {
            ASSERT_EQ(EntriesOf(map), model) << "after " << step;
            ASSERT_EQ(map.begin()->first, model.front().first);
        }
    }
    EXPECT_EQ(map.size(), model.size());
    EXPECT_EQ(EntriesOf(map), model);
    ExpectLookupsAgreeWithIteration(map);

    const OrderedMap<std::string, int> copy = map;
    EXPECT_EQ(copy, map);
    EXPECT_EQ(EntriesOf(copy), model);
    OrderedMap<std::string, int>::const_iterator found = map.find(model.back().first);
    EXPECT_EQ(found->second, model.back().second);

    while (!map.empty()) map.erase(map.begin()->first);
    EXPECT_EQ(map.begin(), map.end());
    map["again"] = 1;
    EXPECT_EQ(EntriesOf(map), (Entries{{"again", 1}}));
}

TEST(OrderedSetTest, MatchesASimpleModelOverManyOperations)
{
    OrderedSet<int> set;
    std::vector<int> model;
    unsigned state = 4321;
    const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int step = 0; step < 3000; ++step) {
        const int value = static_cast<int>(next() % 60);
        const auto inModel = std::find(model.begin(), model.end(), value);
        if (next() % 2 == 0) {
            EXPECT_EQ(set.erase(value), inModel == model.end() ? 0u : 1u);
            if (inModel != model.end()) model.erase(inModel);
        } else {
            EXPECT_EQ(set.insert(value), inModel == model.end());
            if (inModel == model.end()) model.push_back(value);
        }
    }
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), model);
    EXPECT_EQ(set.size(), model.size());
    for (int value : model) EXPECT_TRUE(set.contains(value));
}

// A map drained oldest first while new keys keep coming (a queue), then one with
// erases anywhere: both far past the sizes where the index grows and the slots are
// compacted, and both must agree with a plain model of the insertion order.
TEST(OrderedMapTest, LongQueuesAndScatteredErasesAgreeWithAModel)
{
    using Pairs = std::vector<std::pair<int, int>>;
    OrderedMap<int, int> queue;
    Pairs model;
    std::size_t head = 0;
    for (int key = 0; key < 20000; ++key) {
        queue.try_emplace(key, -key);
        model.emplace_back(key, -key);
        if (key % 3 != 0) {
            ASSERT_EQ(queue.erase(model[head].first), 1u) << key;
            ++head;
        }
    }
    const Pairs left(model.begin() + static_cast<std::ptrdiff_t>(head), model.end());
    ASSERT_EQ(Pairs(queue.begin(), queue.end()), left);
    for (const auto& [key, value] : left) ASSERT_EQ(queue.at(key), value);
    EXPECT_FALSE(queue.contains(0));

    OrderedSet<int> set;
    std::vector<int> values;
    for (int value = 0; value < 5000; ++value) {
        set.insert(value * 7919);
        values.push_back(value * 7919);
    }
    unsigned state = 7;
    const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    while (values.size() > 100) {
        const std::size_t at = next() % values.size();
        ASSERT_EQ(set.erase(values[at]), 1u);
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
    }
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), values);
    for (int value : values) EXPECT_TRUE(set.contains(value));
    EXPECT_FALSE(set.contains(1));
}

// Few hash values, so the cells of erased keys share their hash with live ones.
struct CrowdedHash {
    std::size_t operator()(int key) const { return static_cast<std::size_t>(key % 7); }
};

// Erasing oldest first, erasing anywhere, bringing erased keys back, draining the
// map empty and filling it again, in rounds, with keys whose hashes collide: every
// walk, lookup, copy and erase must agree with a plain model of the order.
TEST(OrderedMapTest, QueueErasesMixedWithEverythingElseAgreeWithAModel)
{
    using Pairs = std::vector<std::pair<int, int>>;
    OrderedMap<int, int, CrowdedHash> map;
    Pairs model;
    unsigned state = 99;
    const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    const auto eraseAt = [&](std::size_t at) {
        ASSERT_EQ(map.erase(model[at].first), 1u);
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
    };
    int nextKey = 0;
    for (int round = 0; round < 6; ++round) {
        const int grown = 50 + round * 60;
        for (int step = 0; step < 3000; ++step) {
            const unsigned pick = next() % 10;
            if (pick < 4 || model.empty()) {
                // A new key, or now and then one erased before.
                const int key = pick == 0 && nextKey > 0 ? static_cast<int>(next() % static_cast<unsigned>(nextKey))
                                                         : nextKey++;
                const bool absent = std::none_of(model.begin(), model.end(), [key](const auto& e) { return e.first == key; });
                ASSERT_EQ(map.try_emplace(key, step).second, absent) << key;
                if (absent) model.emplace_back(key, step);
            } else if (pick < 8 || static_cast<int>(model.size()) > grown) {
                eraseAt(0);
            } else if (pick == 8) {
                eraseAt(next() % model.size());
            } else {
                const int gone = static_cast<int>(next() % static_cast<unsigned>(nextKey + 1));
                const bool present = std::any_of(model.begin(), model.end(), [gone](const auto& e) { return e.first == gone; });
                ASSERT_EQ(map.contains(gone), present) << gone;
            }
        }
        ASSERT_EQ(Pairs(map.begin(), map.end()), model) << "round " << round;
        for (const auto& [key, value] : model) ASSERT_EQ(map.at(key), value);
        const OrderedMap<int, int, CrowdedHash> copy = map;
        EXPECT_TRUE(copy == map);
        // Drained oldest first, then filled again with keys it held before.
        while (!model.empty()) eraseAt(0);
        EXPECT_TRUE(map.empty());
        for (int key = 0; key < nextKey; key += 3) EXPECT_FALSE(map.contains(key)) << key;
        for (int key = nextKey - 1; key >= 0 && model.size() < 40; key -= 2) {
            ASSERT_TRUE(map.try_emplace(key, -key).second);
            model.emplace_back(key, -key);
        }
        ASSERT_EQ(Pairs(map.begin(), map.end()), model);
        for (const auto& [key, value] : model) ASSERT_EQ(map.at(key), value);
    }
}

// A key whose copy fails on demand, as a copy that runs out of memory would.
struct FragileKey {
    static inline int copiesLeft = -1; // negative: copies never fail
    int value = 0;
    explicit FragileKey(int v) : value(v) {}
    FragileKey(const FragileKey& other) : value(other.value)
    {
        if (copiesLeft == 0) throw std::bad_alloc();
        if (copiesLeft > 0) --copiesLeft;
    }
    FragileKey& operator=(const FragileKey&) = default;
    bool operator==(const FragileKey& other) const { return value == other.value; }
};
struct FragileKeyHash {
    std::size_t operator()(const FragileKey& key) const { return static_cast<std::size_t>(key.value); }
};

// Compaction copies keys; one that fails part way leaves every entry findable in
// order, the erase that set it off done, and a later compaction finishes the job.
TEST(OrderedMapTest, AKeyCopyFailingDuringCompactionLosesNothing)
{
    for (const bool oldestFirst : {true, false}) {
        OrderedMap<FragileKey, int, FragileKeyHash> map;
        std::vector<int> model;
        for (int i = 0; i < 64; ++i) {
            map.try_emplace(FragileKey(i), i);
            model.push_back(i);
        }
        // Erasing oldest first leaves the gaps ahead of the entries; every other key
        // scatters them. The copies fail once compaction has moved three entries.
        FragileKey::copiesLeft = 3;
        bool failedOnce = false;
        while (model.size() > 8) {
            const std::size_t at = oldestFirst ? 0 : model.size() / 2;
            const int key = model[at];
            EXPECT_EQ(map.erase(FragileKey(key)), 1u);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            failedOnce = failedOnce || FragileKey::copiesLeft == 0;
            std::vector<int> walked;
            for (const auto& [k, value] : map) walked.push_back(value);
            ASSERT_EQ(walked, model) << "oldest first: " << oldestFirst;
            for (int left : model) ASSERT_EQ(map.at(FragileKey(left)), left);
            ASSERT_FALSE(map.contains(FragileKey(key)));
            if (failedOnce) FragileKey::copiesLeft = -1;
        }
        EXPECT_TRUE(failedOnce);
        FragileKey::copiesLeft = -1;
        map.try_emplace(FragileKey(1000), 1000);
        EXPECT_EQ(map.at(FragileKey(1000)), 1000);
        EXPECT_EQ(map.size(), model.size() + 1);
    }
}

}  // namespace
}  // namespace Vorek::Platform::Core
