#include "support/EcsTestContext.h"

#include "Platform/Ecs/AddressSanitizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

// What the component region could get wrong: a chunk handed out twice or misaligned,
// the count of bytes in use drifting from the chunks held, the chunks of an ended
// context lost instead of reused, and a place of 32 bits confusing null, an added
// null and an object the region does not hold.

namespace Vorek::Platform::Ecs::Testing {
namespace {

TEST(ComponentRegionTest, ChunksTakeTheirWholeSizeClassAlignedToIt)
{
    struct Case {
        std::size_t asked;
        std::size_t taken;
    };
    const std::vector<Case> cases = {
        {1, 64}, {64, 64}, {65, 128}, {200, 256}, {4096, 4096}, {16385, 32768}, {std::size_t{3} << 20, 4u << 20},
    };
    const std::size_t before = RegionBytesInUse();
    std::vector<std::pair<std::byte*, std::size_t>> held;
    std::size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        ASSERT_EQ(RegionChunkBytes(c.asked), c.taken);
        std::byte* chunk = TakeRegionChunk(c.asked);
        const auto at = reinterpret_cast<std::uintptr_t>(chunk);
        const auto start = reinterpret_cast<std::uintptr_t>(RegionStart());
        EXPECT_EQ((at - start) % c.taken, 0u);
        EXPECT_EQ(at % std::min<std::size_t>(c.taken, 4096), 0u);
        EXPECT_GE(at, start);
        EXPECT_LE(at + c.taken, start + RegionBytesReserved());
        EXPECT_LE(at + c.taken, std::uintptr_t{32} << 30); // within a place's reach
        for (const auto& [other, bytes] : held) // no two chunks overlap
            EXPECT_TRUE(chunk + c.taken <= other || other + bytes <= chunk);
        chunk[0] = std::byte{1};
        chunk[c.taken - 1] = std::byte{2};
        held.emplace_back(chunk, c.taken);
        total += c.taken;
        EXPECT_EQ(RegionBytesInUse(), before + total);
    }
    // Given back on another thread, counted back for the process, and taken again
    // by the next taker of the size (the last given back first).
    std::thread([&] {
        for (const auto& [chunk, bytes] : held) GiveBackRegionChunk(chunk, bytes);
    }).join();
    EXPECT_EQ(RegionBytesInUse(), before);
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        SCOPED_TRACE(it->second);
        if (addressSanitized) {
            EXPECT_TRUE(MemoryPoisoned(it->first));
        }
        std::byte* again = TakeRegionChunk(it->second);
        EXPECT_EQ(again, it->first);
        EXPECT_FALSE(MemoryPoisoned(again));
    }
    EXPECT_EQ(RegionBytesInUse(), before + total);
    for (const auto& [chunk, bytes] : held) GiveBackRegionChunk(chunk, bytes);
    EXPECT_EQ(RegionBytesInUse(), before);
}

// A context that ends gives its component chunks back, and the next context that
// grows the same way makes its components in them, at the same addresses.
TEST(ComponentRegionTest, TheNextContextMakesItsComponentsInTheChunksOfTheEndedOne)
{
    constexpr int count = 3000; // chunks from the smallest to a block's worth
    const auto build = [](TestContext& context, std::set<const void*>& objects) {
        for (int i = 0; i < count; ++i) objects.insert(&context.CreateEntity().Add<Level>(i));
    };
    const std::size_t before = RegionBytesInUse();
    std::set<const void*> ofEnded;
    auto ended = std::make_unique<TestContext>();
    build(*ended, ofEnded);
    const std::size_t held = RegionBytesInUse() - before;
    EXPECT_GE(held, count * sizeof(Level));
    EXPECT_LE(held, 2 * count * sizeof(Level));
    ended.reset();
    EXPECT_EQ(RegionBytesInUse(), before);

    std::set<const void*> ofNext;
    TestContext next;
    build(next, ofNext);
    EXPECT_EQ(RegionBytesInUse() - before, held);
    EXPECT_EQ(ofNext, ofEnded);
    int i = 0;
    for (auto* entity : next.GetEntities()) EXPECT_EQ(entity->Get<Level>().value, i++);
}

// A place is 0 for nothing and for an added null alike; the held bit tells them
// apart, and a replace between null and objects hands the group the objects
// themselves, and the pool the very object replaced.
TEST(ComponentRegionTest, HeldNullAndObjectsReplaceEachOtherWithTheirEvents)
{
    TestContext context;
    auto& group = context.GetGroup(AllOf<Level>());
    std::vector<std::string> log;
    const auto name = [](const IComponent* c) {
        return c == nullptr ? std::string("null") : std::to_string(static_cast<const Level*>(c)->value);
    };
    group.OnEntityAdded.Add([&](GroupBase&, Entity&, int, IComponent* c) { log.push_back("added " + name(c)); });
    group.OnEntityRemoved.Add([&](GroupBase&, Entity&, int, IComponent* c) { log.push_back("removed " + name(c)); });
    group.OnEntityUpdated.Add([&](GroupBase&, Entity&, int, IComponent* previous, IComponent* next) {
        log.push_back("updated " + name(previous) + " to " + name(next));
    });
    auto& entity = context.CreateEntity();
    auto& neighbour = context.CreateEntity();
    neighbour.Add<Level>(9);

    entity.AddComponent(Level::index, nullptr);
    EXPECT_EQ(entity.GetComponent(Level::index), nullptr);
    EXPECT_TRUE(entity.HasComponentByColumn(Level::index));
    auto* one = entity.Create<Level>();
    one->value = 1;
    entity.ReplaceComponent(Level::index, one);
    EXPECT_EQ(entity.GetComponent(Level::index), one);
    EXPECT_EQ(&neighbour.Get<Level>(), neighbour.GetComponent(Level::index));
    entity.ReplaceComponent(Level::index, one);
    entity.ReplaceComponent(Level::index, nullptr); // removes
    EXPECT_FALSE(entity.HasComponentByColumn(Level::index));
    EXPECT_THROW(entity.GetComponent(Level::index), EcsException);
    EXPECT_EQ(entity.Create<Level>(), one); // pooled by the remove
    EXPECT_EQ(neighbour.Get<Level>().value, 9);
    EXPECT_EQ(log, (std::vector<std::string>{"added 9", "added null", "removed null", "added 1", "updated null to 1",
                                             "removed 1", "added 1", "updated 1 to 1", "removed 1"}));
}

// An object the region does not hold (not made by a context) has no place: adding
// or replacing with it fails and changes nothing.
TEST(ComponentRegionTest, AnObjectMadeOutsideTheRegionIsRefusedWithoutAChange)
{
    struct Case {
        const char* name;
        bool held;
        void (*change)(TestEntity&, IComponent*);
    };
    const std::vector<Case> cases = {
        {"add", false, [](TestEntity& e, IComponent* c) { e.AddComponent(Level::index, c); }},
        {"replace of an absent one", false, [](TestEntity& e, IComponent* c) { e.ReplaceComponent(Level::index, c); }},
        {"replace of a held one", true, [](TestEntity& e, IComponent* c) { e.ReplaceComponent(Level::index, c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext context;
        auto& group = context.GetGroup(AllOf<Level>());
        auto& entity = context.CreateEntity();
        Level* held = c.held ? &entity.Add<Level>(4) : nullptr;
        auto outside = std::make_unique<Level>();
        Level onStack;
        for (IComponent* object : {static_cast<IComponent*>(outside.get()), static_cast<IComponent*>(&onStack)}) {
            try {
                c.change(entity, object);
                ADD_FAILURE() << "no failure";
            } catch (const EcsException& e) {
                EXPECT_NE(std::string(e.what()).find("Cannot hold the component object"), std::string::npos)
                    << e.what();
            }
            EXPECT_EQ(entity.HasComponent(Level::index), c.held);
            EXPECT_EQ(group.count(), c.held ? 1 : 0);
            if (c.held) {
                EXPECT_EQ(entity.GetComponent(Level::index), held);
            }
            EXPECT_TRUE(context.GetComponentPool(Level::index).empty());
        }
    }
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
