#include "support/EcsTestContext.h"

#include "Platform/Ecs/AddressSanitizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

// What the per-index component storage could get wrong: a reused entity object or
// slot showing a component of the entity that held it before, and groups,
// collectors and indices drifting from the components the entities really hold.

namespace Vorek::Platform::Ecs::Testing {
namespace {

std::string NameOf(int i)
{
    std::string name = "n";
    name += std::to_string(i);
    return name;
}

// Takes an entity of `model` at random out of it, the last moving into its place (as
// the context's own list does when the entity is destroyed).
TestEntity* TakeAtRandom(std::vector<TestEntity*>& model, std::mt19937& random)
{
    const auto at = static_cast<std::size_t>(random() % model.size());
    TestEntity* taken = model[at];
    model[at] = model.back();
    model.pop_back();
    return taken;
}

// The context lists exactly the live entities of `model`, in its order, and answers
// HasEntity for every object ever made by whether it is among them.
void ExpectListedInOrder(Context<TestEntity>& context, const std::vector<TestEntity*>& model,
                         const std::vector<TestEntity*>& everyObject)
{
    ASSERT_EQ(context.count(), static_cast<int>(model.size()));
    const auto listed = context.GetEntities();
    ASSERT_EQ(listed.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(listed[i], model[i]) << i;
    const std::set<TestEntity*> alive(model.begin(), model.end());
    for (TestEntity* entity : everyObject) ASSERT_EQ(context.HasEntity(*entity), alive.count(entity) == 1);
}

class EntityStorageTest : public ::testing::Test {
protected:
    TestContext context;
};

TEST_F(EntityStorageTest, EntityReusedAfterDestroyHoldsNoneOfItsOldComponents)
{
    auto& groupOfAll = context.GetGroup(AnyOf<Position, Name, Flag, Id, Level, Category>());
    auto& old = context.CreateEntity();
    old.Add<Position>(1.0f);
    old.Add<Name>("old");
    old.SetFlag(true);
    old.Add<Id>(7);
    old.Add<Level>(3);
    old.Add<Category>(Kind::Trap);
    old.Destroy();

    auto& reused = context.CreateEntity();
    ASSERT_EQ(&reused, &old);
    std::vector<int> indices;
    reused.GetComponentIndices(indices);
    EXPECT_TRUE(indices.empty());
    EXPECT_EQ(reused.componentCount(), 0);
    for (int index = 0; index < context.totalComponents(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(reused.HasComponent(index));
        EXPECT_THROW(reused.GetComponent(index), EcsException);
    }
    EXPECT_FALSE(groupOfAll.ContainsEntity(reused));
    EXPECT_EQ(reused.ToString(), "Entity_1()");

    // Given one component back, it holds that one and only that one.
    reused.Add<Level>(9);
    reused.GetComponentIndices(indices);
    EXPECT_EQ(indices, (std::vector<int>{Level::index}));
    EXPECT_EQ(reused.Get<Level>().value, 9);
    EXPECT_FALSE(reused.Has<Name>());
    EXPECT_EQ(groupOfAll.count(), 1);
}

TEST_F(EntityStorageTest, ComponentReadsStayRightAfterAnotherEntityIsDestroyedAndRecreated)
{
    // Enough entities that the slots run over more than one page of every index.
    constexpr int count = 700;
    std::vector<TestEntity*> entities;
    for (int i = 0; i < count; ++i) {
        auto& entity = context.CreateEntity();
        entity.Add<Position>(static_cast<float>(i));
        entity.Add<Name>(NameOf(i));
        entities.push_back(&entity);
    }
    std::vector<Name*> names;
    for (TestEntity* entity : entities) names.push_back(&entity->Get<Name>());

    // Every third entity goes; new ones take their objects, with other components.
    std::vector<TestEntity*> made;
    for (int i = 0; i < count; i += 3) entities[static_cast<std::size_t>(i)]->Destroy();
    for (int i = 0; i < count; i += 3) {
        auto& entity = context.CreateEntity();
        entity.Add<Level>(i);
        made.push_back(&entity);
    }

    for (int i = 0; i < count; ++i) {
        if (i % 3 == 0) continue;
        SCOPED_TRACE(i);
        TestEntity& kept = *entities[static_cast<std::size_t>(i)];
        ASSERT_TRUE(kept.Has<Position>());
        EXPECT_EQ(kept.Get<Position>().value, static_cast<float>(i));
        EXPECT_EQ(&kept.Get<Name>(), names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(kept.Get<Name>().value, NameOf(i));
        EXPECT_FALSE(kept.Has<Level>());
    }
    std::set<const IComponent*> oldNames(names.begin(), names.end());
    for (std::size_t at = 0; at < made.size(); ++at) {
        SCOPED_TRACE(at);
        TestEntity& entity = *made[at];
        EXPECT_FALSE(entity.Has<Position>());
        EXPECT_FALSE(entity.Has<Name>());
        EXPECT_EQ(entity.Get<Level>().value, static_cast<int>(at) * 3);
        // A name given now is one of the pooled objects, holding the new value only.
        auto& name = entity.Add<Name>("again");
        EXPECT_EQ(oldNames.count(&name), 1u);
        EXPECT_EQ(entity.Get<Name>().value, "again");
    }
}

// A model of what every entity holds, kept beside the context.
struct ModelEntity {
    bool position = false;
    bool name = false;
    bool flag = false;
    int level = -1;        // -1: no Level
    std::int64_t id = -1;  // -1: no Id
};

TEST_F(EntityStorageTest, GroupsCollectorsAndIndicesOverManyEntitiesMatchARecount)
{
    constexpr int total = 100000;
    std::mt19937 random(20240521);
    auto draw = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };

    struct Selection {
        const char* label;
        Matcher matcher;
        bool (*selects)(const ModelEntity&);
    };
    const std::vector<Selection> selections{
        {"position", AllOf<Position>(), [](const ModelEntity& m) { return m.position; }},
        {"position and name", AllOf<Position, Name>(), [](const ModelEntity& m) { return m.position && m.name; }},
        {"name or flag", AnyOf<Name, Flag>(), [](const ModelEntity& m) { return m.name || m.flag; }},
        {"position, no flag", AllOf<Position>().NoneOf({Flag::index}),
         [](const ModelEntity& m) { return m.position && !m.flag; }},
        {"level", AllOf<Level>(), [](const ModelEntity& m) { return m.level >= 0; }},
    };
    std::vector<Group<TestEntity>*> groups;
    for (const auto& selection : selections) groups.push_back(&context.GetGroup(selection.matcher));
    auto collector = context.CreateCollector(AllOf<Position, Name>(), GroupEvent::Added);

    auto byLevel = std::make_unique<EntityIndex<TestEntity, int>>(
        "ByLevel", context.GetGroup(AllOf<Level>()),
        [](TestEntity& entity, IComponent* component) {
            return (component != nullptr ? static_cast<Level*>(component) : &entity.Get<Level>())->value;
        });
    auto byId = std::make_unique<PrimaryEntityIndex<TestEntity, std::uint64_t>>(
        "ById", context.GetGroup(AllOf<Id>()), [](TestEntity& entity, IComponent* component) {
            return (component != nullptr ? static_cast<Id*>(component) : &entity.Get<Id>())->value;
        });
    const auto* levels = byLevel.get();
    const auto* ids = byId.get();
    context.AddEntityIndex(std::move(byLevel));
    context.AddEntityIndex(std::move(byId));

    std::map<TestEntity*, ModelEntity> model;
    std::vector<TestEntity*> alive;
    std::set<TestEntity*> collectedModel;
    std::uint64_t nextId = 1;
    auto inCollectorGroup = [](const ModelEntity& m) { return m.position && m.name; };

    // Applies one random change to an entity and to the model alike.
    auto change = [&](TestEntity& entity) {
        ModelEntity& m = model[&entity];
        const bool before = inCollectorGroup(m);
        switch (draw(6)) {
            case 0:
                if (m.position) entity.Remove<Position>();
                else entity.Add<Position>(1.0f);
                m.position = !m.position;
                break;
            case 1:
                entity.Replace<Name>("n");
                m.name = true;
                break;
            case 2:
                if (m.name) entity.Remove<Name>();
                m.name = false;
                break;
            case 3:
                m.flag = !m.flag;
                entity.SetFlag(m.flag);
                break;
            case 4:
                m.level = draw(50);
                entity.Replace<Level>(m.level);
                break;
            default:
                if (m.id < 0) {
                    m.id = static_cast<std::int64_t>(nextId);
                    entity.Add<Id>(nextId++);
                } else {
                    entity.Remove<Id>();
                    m.id = -1;
                }
                break;
        }
        if (!before && inCollectorGroup(m)) collectedModel.insert(&entity);
    };
    auto destroyAt = [&](std::size_t at) {
        TestEntity* entity = alive[at];
        alive[at] = alive.back();
        alive.pop_back();
        model.erase(entity);
        entity->Destroy();
    };

    for (int made = 0; made < total; ++made) {
        auto& entity = context.CreateEntity();
        ASSERT_EQ(model.count(&entity), 0u);
        model[&entity] = {};
        alive.push_back(&entity);
        change(entity);
        change(*alive[static_cast<std::size_t>(draw(static_cast<int>(alive.size())))]);
        // Destroys in random order keep the world at about half of what was made.
        if (draw(2) == 0) destroyAt(static_cast<std::size_t>(draw(static_cast<int>(alive.size()))));
        if (made % 20000 == 19999) {
            collector->ClearCollectedEntities();
            collectedModel.clear();
        }
    }

    ASSERT_EQ(context.count(), static_cast<int>(alive.size()));
    for (std::size_t i = 0; i < selections.size(); ++i) {
        SCOPED_TRACE(selections[i].label);
        std::set<TestEntity*> expected;
        for (const auto& [entity, m] : model)
            if (selections[i].selects(m)) expected.insert(entity);
        std::set<TestEntity*> members;
        for (TestEntity* entity : groups[i]->GetEntities()) members.insert(entity);
        EXPECT_EQ(members, expected);
        EXPECT_EQ(groups[i]->count(), static_cast<int>(expected.size()));
    }

    // The collector holds what entered its group since the last clear, the
    // destroyed ones among them too.
    std::set<TestEntity*> collected;
    for (TestEntity* entity : collector->collectedEntities()) collected.insert(entity);
    EXPECT_EQ(collected, collectedModel);
    EXPECT_EQ(collector->count(), static_cast<int>(collectedModel.size()));
    for (TestEntity* entity : collectedModel) EXPECT_TRUE(entity->IsRetainedBy(collector.get()));

    std::map<int, std::set<TestEntity*>> expectedLevels;
    for (const auto& [entity, m] : model) {
        if (m.level >= 0) expectedLevels[m.level].insert(entity);
        if (m.id >= 0) {
            EXPECT_EQ(ids->GetEntity(static_cast<std::uint64_t>(m.id)), entity);
        }
    }
    for (int level = 0; level < 50; ++level) {
        SCOPED_TRACE(level);
        const auto& set = levels->GetEntities(level);
        const std::set<TestEntity*> members(set.begin(), set.end());
        EXPECT_EQ(members, expectedLevels[level]);
    }
    for (std::uint64_t id = 1; id < nextId; id += 97) {
        TestEntity* found = ids->GetEntity(id);
        if (found != nullptr) {
            EXPECT_EQ(model.at(found).id, static_cast<std::int64_t>(id));
        }
    }

    // Let go, the destroyed entities the collector held become reusable.
    collector->ClearCollectedEntities();
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    for (TestEntity* entity : alive) EXPECT_EQ(entity->retainCount(), 1);
}

// A collector emptied many times over (by clearing, and by a reactive run's hand
// over) takes every entity again as new, in the order of the new round, and holds
// each once; an entity it let go is not taken for a member.
TEST_F(EntityStorageTest, CollectorEmptiedManyTimesCollectsEachEntityAgainInTheNewOrder)
{
    auto collector = context.CreateCollector(AllOf<Position>(), GroupEvent::Added);
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 6; ++i) entities.push_back(&context.CreateEntity());
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        // Each round collects every other entity, starting from the back or the front.
        std::vector<TestEntity*> expected;
        for (int i = 0; i < 6; i += 2) {
            TestEntity* entity = entities[static_cast<std::size_t>(round % 2 == 0 ? 5 - i : i)];
            entity->Replace<Position>(static_cast<float>(round));
            entity->Replace<Position>(static_cast<float>(round) + 0.5f); // already collected: kept once
            expected.push_back(entity);
        }
        std::vector<TestEntity*> collected;
        collector->GetCollectedEntities(collected);
        EXPECT_EQ(collected, expected);
        for (TestEntity* entity : entities) {
            const bool member = std::find(expected.begin(), expected.end(), entity) != expected.end();
            EXPECT_EQ(entity->IsRetainedBy(collector.get()), member);
            EXPECT_EQ(entity->retainCount(), member ? 2 : 1);
        }
        collector->ClearCollectedEntities();
        EXPECT_EQ(collector->count(), 0);
        for (TestEntity* entity : entities) EXPECT_EQ(entity->retainCount(), 1);
    }
}

// A block counts an entity's holds in a byte, and the context keeps the holds past
// it: counts across that edge, from owners that record themselves (collectors) and
// from those the context records, read and release as any other count, and the
// entity is reused only once the last hold goes, whatever the order of the lets-go.
TEST_F(EntityStorageTest, HoldsPastAByteCountAsAnyOthers)
{
    struct Case {
        int collectors;
        int owners;
        bool destroyFirst; // destroyed while held, then let go
        bool collectorsFirst;
    };
    const Case cases[] = {
        {254, 0, false, true}, {0, 254, true, false}, {255, 0, true, true},   {0, 255, false, false},
        {200, 100, true, true}, {100, 200, true, false}, {300, 300, false, true}, {1, 600, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.collectors << " collectors, " << c.owners << " owners, destroy "
                                        << (c.destroyFirst ? "first" : "last") << ", "
                                        << (c.collectorsFirst ? "collectors" : "owners") << " let go first");
        TestContext held;
        auto& before = held.CreateEntity();
        auto& entity = held.CreateEntity();
        auto& after = held.CreateEntity();
        std::vector<std::unique_ptr<Collector<TestEntity>>> collectors;
        for (int i = 0; i < c.collectors; ++i)
            collectors.push_back(held.CreateCollector(AllOf<Position>(), GroupEvent::Added));
        entity.Add<Position>(1.0f);
        std::vector<int> owners(static_cast<std::size_t>(c.owners));
        for (int& owner : owners) entity.Retain(&owner);
        const int total = 1 + c.collectors + c.owners;
        EXPECT_EQ(entity.retainCount(), total);
        EXPECT_EQ(before.retainCount(), 1);
        EXPECT_EQ(after.retainCount(), 1);
        for (const auto& collector : collectors) EXPECT_TRUE(entity.IsRetainedBy(collector.get()));
        for (const int& owner : owners) EXPECT_TRUE(entity.IsRetainedBy(&owner));
        EXPECT_EQ(held.OutsideHolds().find("1 entity held by another owner"), 0u);

        int left = total;
        if (c.destroyFirst) {
            entity.Destroy();
            --left;
            EXPECT_EQ(entity.retainCount(), left);
            EXPECT_EQ(held.retainedEntitiesCount(), 1);
        }
        const auto letCollectorsGo = [&] {
            for (auto& collector : collectors) {
                collector->ClearCollectedEntities();
                EXPECT_EQ(entity.retainCount(), --left);
            }
            collectors.clear();
        };
        const auto letOwnersGo = [&] {
            for (const int& owner : owners) {
                entity.Release(&owner);
                EXPECT_EQ(entity.retainCount(), --left);
            }
        };
        if (c.collectorsFirst) {
            letCollectorsGo();
            letOwnersGo();
        } else {
            letOwnersGo();
            letCollectorsGo();
        }
        if (c.destroyFirst) {
            EXPECT_EQ(left, 0);
            EXPECT_EQ(held.retainedEntitiesCount(), 0);
            EXPECT_EQ(held.reusableEntitiesCount(), 1);
            EXPECT_EQ(&held.CreateEntity(), &entity);
        } else {
            EXPECT_EQ(left, 1);
            EXPECT_EQ(held.reusableEntitiesCount(), 0);
            entity.Destroy();
            EXPECT_EQ(held.reusableEntitiesCount(), 1);
            EXPECT_EQ(&held.CreateEntity(), &entity);
        }
        EXPECT_EQ(entity.retainCount(), 1);
        EXPECT_EQ(before.retainCount(), 1);
        EXPECT_EQ(after.retainCount(), 1);
        EXPECT_EQ(held.OutsideHolds(), "");
    }
}

// A read at an index no entity of the slot's range ever held (its page was never
// made) fails as any missing component does, and a held component is found.
TEST_F(EntityStorageTest, ReadOfAnIndexNeverHeldNearbyFailsAsMissing)
{
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 700; ++i) entities.push_back(&context.CreateEntity());
    entities.front()->Add<Level>(1);
    TestEntity& far = *entities.back();
    EXPECT_FALSE(far.Has<Level>());
    try {
        far.GetComponent(Level::index);
        ADD_FAILURE() << "a missing component was read";
    } catch (const EcsException& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot get component 'Level'"), std::string::npos) << error.what();
    }
    far.Add<Level>(4);
    EXPECT_EQ(far.Get<Level>().value, 4);
    EXPECT_EQ(entities.front()->Get<Level>().value, 1);
    far.Remove<Level>();
    EXPECT_THROW(far.GetComponent(Level::index), EcsException);
}

// Entity objects are made in blocks that a context gives back when it goes and the
// next context takes again: two contexts filling blocks side by side, one of them
// dropped and a third made in its place, each keep their own components, slots
// and retain counts.
TEST_F(EntityStorageTest, ContextsSharingReusedBlocksKeepTheirOwnEntities)
{
    constexpr int count = 1000; // several blocks each
    auto first = std::make_unique<TestContext>();
    TestContext second;
    std::vector<TestEntity*> ofFirst;
    std::vector<TestEntity*> ofSecond;
    auto collector = second.CreateCollector(AllOf<Level>());
    for (int i = 0; i < count; ++i) {
        ofFirst.push_back(&first->CreateEntity());
        ofFirst.back()->Add<Level>(i);
        ofSecond.push_back(&second.CreateEntity());
        ofSecond.back()->Add<Level>(-i);
        ofSecond.back()->Add<Name>(NameOf(i));
    }
    first.reset();

    TestContext third;
    auto& levels = third.GetGroup(AllOf<Level>());
    std::vector<TestEntity*> ofThird;
    for (int i = 0; i < count; ++i) {
        ofThird.push_back(&third.CreateEntity());
        if (i % 3 == 0) ofThird.back()->Add<Level>(2 * i);
    }
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        TestEntity& own = *ofThird[static_cast<std::size_t>(i)];
        EXPECT_EQ(own.slot(), i);
        EXPECT_EQ(own.retainCount(), 1);
        EXPECT_EQ(own.Has<Level>(), i % 3 == 0);
        EXPECT_FALSE(own.Has<Name>());
        if (i % 3 == 0) {
            EXPECT_EQ(own.Get<Level>().value, 2 * i);
        }
        TestEntity& other = *ofSecond[static_cast<std::size_t>(i)];
        EXPECT_EQ(other.slot(), i);
        EXPECT_EQ(other.retainCount(), 2); // the context and the collector
        EXPECT_EQ(other.Get<Level>().value, -i);
        EXPECT_EQ(other.Get<Name>().value, NameOf(i));
    }
    EXPECT_EQ(levels.count(), (count + 2) / 3);
    EXPECT_EQ(collector->count(), count);
    collector->ClearCollectedEntities();
    for (TestEntity* entity : ofSecond) EXPECT_EQ(entity->retainCount(), 1);
}

// A reference kept past its context's end names no entity of the context that takes
// the context's blocks next, although the new entity stands at the same address with
// the same life stamp; while the blocks are kept unused, an address sanitizer sees
// them as unusable.
TEST_F(EntityStorageTest, ReferenceKeptPastItsContextsEndNamesNoEntityOfTheNextContext)
{
    auto ended = std::make_unique<TestContext>();
    auto& entity = ended->CreateEntity();
    entity.Add<Level>(1);
    const EntityRef<TestEntity> ref(entity);
    const std::uint64_t stamp = entity.lifeStamp();
    ended.reset();
    if (addressSanitized) {
        EXPECT_TRUE(MemoryPoisoned(&entity));
    } else {
        EXPECT_EQ(ref.Get(), nullptr);
    }

    TestContext next;
    auto& successor = next.CreateEntity();
    successor.Add<Level>(2);
    ASSERT_EQ(static_cast<void*>(&successor), static_cast<void*>(&entity)); // the block taken again
    ASSERT_EQ(successor.lifeStamp(), stamp);
    EXPECT_FALSE(MemoryPoisoned(&successor));
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(EntityRef<TestEntity>(successor).Get(), &successor);
}

// The blocks in use are counted for the process: a context ended on another thread
// than the one that made it gives its count back.
TEST_F(EntityStorageTest, BlocksOfAContextEndedOnAnotherThreadAreCountedBack)
{
    const std::size_t before = BlockBytesInUse();
    auto moved = std::make_unique<TestContext>();
    for (int i = 0; i < 1000; ++i) moved->CreateEntity().Add<Level>(i);
    EXPECT_GT(BlockBytesInUse(), before);
    std::size_t onThread = 0;
    std::thread([&] {
        moved.reset();
        onThread = BlockBytesInUse();
    }).join();
    EXPECT_EQ(onThread, before);
    EXPECT_EQ(BlockBytesInUse(), before);
}

// Blocks come from the system's pages where a block is a whole number of them, and
// from the heap where pages are larger or of no known size: either way every block
// is aligned to its size, apart from the others, usable over its whole length and
// given back to where it came from.
TEST_F(EntityStorageTest, BlocksComeFromThePagesOrFromTheHeapByThePageSize)
{
    struct Case {
        std::size_t pageBytes;
        bool mapped;
    };
    const Case cases[] = {{4096, true}, {8192, true}, {16384, true}, {65536, false}, {12288, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageBytes);
        const BlockSource source(c.pageBytes);
        EXPECT_EQ(source.mapped(), c.mapped);
        std::vector<std::byte*> blocks;
        source.Make(blocks);
        source.Make(blocks);
        ASSERT_EQ(blocks.size(), c.mapped ? 2 * BlockSource::blocksMapped : 2u);
        EXPECT_EQ(std::set<std::byte*>(blocks.begin(), blocks.end()).size(), blocks.size());
        for (std::byte* block : blocks) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % blockBytes, 0u);
            std::memset(block, 0x5a, blockBytes);
        }
        for (std::byte* block : blocks) source.Free(block);
    }
    EXPECT_EQ(BlockUnmapFailures(), 0u);
}

// Mapped blocks come in runs of a large page (2 MB, aligned to it), each set a Make
// adds lying side by side within one run, so that the system can back a run with
// one large page. Twice a run's worth, whatever an earlier taker left of the run.
TEST_F(EntityStorageTest, MappedBlocksLieTogetherWithinOneLargePage)
{
    constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;
    constexpr std::size_t sets = 2 * largePage / (BlockSource::blocksMapped * blockBytes);
    const BlockSource source(4096);
    std::vector<std::byte*> blocks;
    for (std::size_t set = 0; set < sets; ++set) {
        SCOPED_TRACE(set);
        std::vector<std::byte*> made;
        source.Make(made);
        ASSERT_EQ(made.size(), BlockSource::blocksMapped);
        // Handed out from the back, in address order.
        std::byte* const lowest = made.back();
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_EQ(made[made.size() - 1 - i], lowest + i * blockBytes);
        // A run is cut into whole sets from its start: a set starts at a multiple of
        // its own length within the large page, so it never crosses one's end.
        const auto start = reinterpret_cast<std::uintptr_t>(lowest);
        EXPECT_EQ(start % largePage % (BlockSource::blocksMapped * blockBytes), 0u);
        EXPECT_EQ(start / largePage, (reinterpret_cast<std::uintptr_t>(made.front()) + blockBytes - 1) / largePage);
        blocks.insert(blocks.end(), made.begin(), made.end());
    }
    EXPECT_EQ(std::set<std::byte*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (std::byte* block : blocks) {
        std::memset(block, 0x5a, blockBytes);
        source.Free(block);
    }
    EXPECT_EQ(BlockUnmapFailures(), 0u);
}

// A context of more component indices than an entity object has bits for keeps its
// entities' bits on the heap: they are set, found, matched and cleared as the
// object's own are, on both sides of where the object's bits would end.
TEST_F(EntityStorageTest, IndicesBeyondTheObjectsOwnBitsBehaveAsTheOthers)
{
    constexpr int total = 600;
    Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
    const std::vector<int> used{0, 63, 447, 448, 511, 512, 599};
    auto& group = wide.GetGroup(Matcher::AllOf({448, 599}));
    auto& entity = wide.CreateEntity();
    auto& other = wide.CreateEntity();
    for (int index : used) {
        auto* component = entity.CreateComponent<Level>(index);
        component->value = index;
        entity.AddComponent(index, component);
    }
    other.AddComponent(599, other.CreateComponent<Level>(599));
    for (int index = 0; index < total; ++index) {
        SCOPED_TRACE(index);
        const bool held = std::find(used.begin(), used.end(), index) != used.end();
        EXPECT_EQ(entity.HasComponent(index), held);
        EXPECT_EQ(entity.HasComponentByColumn(index), held);
        EXPECT_EQ(other.HasComponent(index), index == 599);
        if (held) {
            EXPECT_EQ(static_cast<Level*>(entity.GetComponent(index))->value, index);
        }
    }
    std::vector<int> indices;
    entity.GetComponentIndices(indices);
    EXPECT_EQ(indices, used);
    EXPECT_TRUE(group.ContainsEntity(entity));
    EXPECT_FALSE(group.ContainsEntity(other));
    entity.RemoveComponent(448);
    EXPECT_FALSE(group.ContainsEntity(entity));
    EXPECT_FALSE(entity.HasComponent(448));
    EXPECT_TRUE(entity.HasComponent(599));
    entity.Destroy();
    auto& reused = wide.CreateEntity();
    ASSERT_EQ(&reused, &entity);
    reused.GetComponentIndices(indices);
    EXPECT_TRUE(indices.empty());
    EXPECT_FALSE(reused.HasComponent(599));
    EXPECT_EQ(reused.ToString(), "Entity_2()");
}

// Null itself may be held: a read gives null rather than failing, the presence tests
// say held, and once removed the read fails as for any absent component, on the
// entity and on its neighbour that never held it.
TEST_F(EntityStorageTest, HeldNullReadsAsNullUntilRemoved)
{
    auto& entity = context.CreateEntity();
    auto& neighbour = context.CreateEntity();
    entity.AddComponent(Level::index, nullptr);
    EXPECT_TRUE(entity.HasComponent(Level::index));
    EXPECT_TRUE(entity.HasComponentByColumn(Level::index));
    EXPECT_EQ(entity.GetComponent(Level::index), nullptr);
    EXPECT_FALSE(neighbour.HasComponentByColumn(Level::index));
    EXPECT_THROW(neighbour.GetComponent(Level::index), EcsException);
    entity.RemoveComponent(Level::index);
    EXPECT_FALSE(entity.HasComponentByColumn(Level::index));
    EXPECT_THROW(entity.GetComponent(Level::index), EcsException);
}

// An entity object keeps the words of held bits it uses in a few places of its own
// and moves them all to the heap when it needs more: whichever words a sequence of
// adds and removes touches, in whatever order, the entity answers as a plain set
// of indices would, its matchers and groups agree, and a reused object starts empty.
TEST_F(EntityStorageTest, HeldBitsOverAnyWordsAnswerAsASetOfIndices)
{
    constexpr int total = 448; // seven words: the most an entity object maps itself
    struct Step {
        int index;
        bool add;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"one word", {{3, true}, {60, true}, {3, false}, {0, true}}},
        {"four words, words emptied and others taken in their room",
         {{1, true}, {70, true}, {200, true}, {300, true}, {70, false}, {400, true}, {300, false}, {71, true},
          {400, false}, {130, true}}},
        {"a fifth word moves them all, then every word empties",
         {{1, true}, {65, true}, {130, true}, {200, true}, {447, true}, {1, false}, {65, false}, {130, false},
          {447, false}, {200, false}, {64, true}}},
        {"every word, high words first",
         {{447, true}, {385, true}, {320, true}, {256, true}, {191, true}, {128, true}, {63, true}, {385, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
        auto& acrossWords = wide.GetGroup(Matcher::AllOf({1, 130}).NoneOf({447}));
        auto& anyHigh = wide.GetGroup(Matcher::Any({256, 385, 447}));
        auto& entity = wide.CreateEntity();
        std::set<int> held;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.index);
            if (step.add) {
                entity.AddComponent(step.index, entity.CreateComponent<Level>(step.index));
                held.insert(step.index);
            } else {
                entity.RemoveComponent(step.index);
                held.erase(step.index);
            }
            for (int index = 0; index < total; ++index)
                ASSERT_EQ(entity.HasComponent(index), held.count(index) == 1) << index;
            EXPECT_EQ(entity.componentCount(), static_cast<int>(held.size()));
            std::vector<int> indices;
            entity.GetComponentIndices(indices);
            EXPECT_EQ(indices, std::vector<int>(held.begin(), held.end()));
            EXPECT_EQ(acrossWords.ContainsEntity(entity), held.count(1) + held.count(130) == 2 && held.count(447) == 0);
            EXPECT_EQ(anyHigh.ContainsEntity(entity), held.count(256) + held.count(385) + held.count(447) > 0);
        }
        entity.Destroy();
        auto& reused = wide.CreateEntity();
        ASSERT_EQ(&reused, &entity);
        EXPECT_EQ(reused.componentCount(), 0);
        for (int index = 0; index < total; ++index) ASSERT_FALSE(reused.HasComponent(index)) << index;
        reused.AddComponent(130, reused.CreateComponent<Level>(130));
        reused.AddComponent(1, reused.CreateComponent<Level>(1));
        EXPECT_TRUE(acrossWords.ContainsEntity(reused));
        EXPECT_EQ(reused.ToString(), "Entity_1(1, 130)");
    }
}

// After RemoveAllComponents whose group handler added `added` once: the entity holds
// `kept`, and every other object held or added went to the pool of its index.
void ExpectRemoveAllLeft(Context<TestEntity>& context, TestEntity& entity, const std::vector<int>& held,
                         const std::vector<int>& added, const std::vector<int>& kept)
{
    std::vector<int> indices;
    entity.GetComponentIndices(indices);
    EXPECT_EQ(indices, kept);
    std::set<int> touched(held.begin(), held.end());
    touched.insert(added.begin(), added.end());
    for (int index : touched) {
        // An index given back below the walk takes its own object out of the pool again.
        const bool isKept = std::find(kept.begin(), kept.end(), index) != kept.end();
        EXPECT_EQ(context.GetComponentPool(index).size(), isKept ? 0u : 1u) << index;
    }
}

// Taking every component off a live entity walks its held bits in ascending order,
// reading a word again only after a change that called a group: a handler of that
// change that adds components sees those above the walk taken too and those below
// kept, in the word being walked, in another word, or after the words moved to the
// heap, and every object taken goes to the pool of its index.
TEST_F(EntityStorageTest, RemoveAllTakesWhatAHandlerAddsAboveTheWalkAndKeepsWhatItAddsBelow)
{
    constexpr int total = 448;
    struct Case {
        const char* name;
        std::vector<int> held;
        int watched; // the one index a group names
        std::vector<int> added; // by the group's removed handler
        std::vector<int> kept;
    };
    const std::vector<Case> cases{
        {"in the word being walked", {2, 5, 9, 40}, 9, {3, 10, 41}, {3}},
        {"in other words", {5, 9, 70, 200}, 70, {1, 64, 71, 199, 300}, {1, 64}},
        {"next to the watched index", {9, 10, 11, 12}, 9, {8, 13}, {8}},
        {"moving every word to the heap", {0, 64, 128, 192}, 64, {1, 256, 447}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
        auto& group = wide.GetGroup(Matcher::AllOf({c.watched}));
        auto& entity = wide.CreateEntity();
        for (int index : c.held) entity.AddComponent(index, entity.CreateComponent<Level>(index));
        int removals = 0;
        group.OnEntityRemoved.Add([&](GroupBase&, Entity& e, int index, IComponent*) {
            EXPECT_EQ(index, c.watched);
            if (++removals == 1)
                for (int more : c.added) e.AddComponent(more, e.CreateComponent<Level>(more));
        });

        entity.RemoveAllComponents();

        EXPECT_EQ(removals, 1);
        ExpectRemoveAllLeft(wide, entity, c.held, c.added, c.kept);
        EXPECT_FALSE(group.ContainsEntity(entity));
    }
}

// A change that moves groups nobody hears on removal raises nothing, and the walk
// goes on over the bits it read; the first change that raises makes it read again,
// so what that change's handler adds above the walk is taken too and what it adds
// below is kept. The silent indices are named by one group each, or by two.
TEST_F(EntityStorageTest, RemoveAllGoesOnPastSilentChangesAndReadsAgainAfterARaise)
{
    constexpr int total = 192;
    struct Case {
        const char* name;
        std::vector<int> held;
        std::vector<int> silent; // indices whose groups hear only adds
        bool twoGroups;          // each silent index named by two groups
        int heard;               // the index whose group's removed handler adds
        std::vector<int> added;
        std::vector<int> kept;
    };
    const std::vector<Case> cases{
        {"silent below the heard, one word", {1, 4, 7, 20, 33}, {4, 7}, false, 20, {2, 21, 40}, {2}},
        {"silent below the heard, two groups", {1, 4, 7, 20, 33}, {4, 7}, true, 20, {2, 21, 40}, {2}},
        {"silent above the heard, other words", {3, 8, 12, 70}, {12, 70}, false, 8, {5, 9, 13, 71, 130}, {5}},
        {"silent above the heard, two groups", {3, 8, 12, 70}, {12, 70}, true, 8, {5, 9, 13, 71, 130}, {5}},
        {"a silent index added again above", {6, 10, 11, 65}, {6, 65}, true, 10, {0, 6, 12}, {0, 6}},
        {"the handler adds a silent index above", {6, 10, 11}, {6, 65}, false, 10, {65, 66}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
        std::vector<GroupBase*> silentGroups;
        int joins = 0;
        for (int index : c.silent) {
            silentGroups.push_back(&wide.GetGroup(Matcher::AllOf({index})));
            if (c.twoGroups) silentGroups.push_back(&wide.GetGroup(Matcher::AllOf({index}).NoneOf({total - 1})));
        }
        for (GroupBase* group : silentGroups) group->OnEntityAdded.Add([&](GroupBase&, Entity&, int, IComponent*) { ++joins; });
        auto& heard = wide.GetGroup(Matcher::AllOf({c.heard}));
        auto& entity = wide.CreateEntity();
        for (int index : c.held) entity.AddComponent(index, entity.CreateComponent<Level>(index));
        const int joinsBefore = joins;
        int removals = 0;
        heard.OnEntityRemoved.Add([&](GroupBase&, Entity& e, int index, IComponent*) {
            EXPECT_EQ(index, c.heard);
            if (++removals == 1)
                for (int more : c.added) e.AddComponent(more, e.CreateComponent<Level>(more));
        });

        entity.RemoveAllComponents();

        EXPECT_EQ(removals, 1);
        ExpectRemoveAllLeft(wide, entity, c.held, c.added, c.kept);
        for (GroupBase* group : silentGroups) {
            const int index = group->matcher().allOfIndices().front();
            EXPECT_EQ(group->ContainsEntity(entity), entity.HasComponent(index)) << group->matcher().ToString();
        }
        // A silent index the handler gave back joins its groups again, and only then.
        int rejoined = 0;
        for (int index : c.added)
            if (std::count(c.silent.begin(), c.silent.end(), index) == 1) rejoined += c.twoGroups ? 2 : 1;
        EXPECT_EQ(joins - joinsBefore, rejoined);
        EXPECT_FALSE(heard.ContainsEntity(entity));
    }
}

// The components no group names go without a settle, yet in their place in the
// ascending order: when a named component's group hears its removal, every
// component below it is gone (its object in its pool, its place empty) and every
// one above still held, and the walk goes on past a named index whose groups raise
// nothing. A group made by such a handler for an index above the walk hears that
// index go too.
TEST_F(EntityStorageTest, RemoveAllTakesUnnamedComponentsInOrderAroundTheNamedOnes)
{
    constexpr int total = 448;
    struct Case {
        const char* name;
        std::vector<int> held;
        std::vector<int> named;  // each named by a group of its own, heard on removal
        std::vector<int> silent; // each named by a group nobody listens to
        int madeLate;            // named by a group the first removal handler makes, or -1
    };
    const std::vector<Case> cases{
        {"named in the middle of a word", {1, 2, 3, 9, 10, 40, 63}, {9}, {}, -1},
        {"named first and last", {0, 5, 6, 7, 63}, {0, 63}, {}, -1},
        {"nothing named", {4, 8, 15, 16, 23, 42}, {}, {}, -1},
        {"runs in several words", {2, 30, 64, 65, 90, 128, 130, 191}, {30, 65, 130}, {}, -1},
        {"every word on the heap", {1, 64, 100, 128, 192, 256, 300, 447}, {100, 300}, {}, -1},
        {"a silent index below unnamed ones", {1, 4, 8, 20, 33}, {}, {8}, -1},
        {"silent and heard in one word", {2, 5, 9, 12, 50, 70}, {50}, {5, 9}, -1},
        {"a silent index in another word", {3, 64, 66, 100, 130}, {3}, {66}, -1},
        {"a group made for an index above", {3, 7, 11, 70, 71}, {7}, {}, 70},
        {"a group made in the word being walked", {3, 7, 11, 12}, {7}, {}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
        auto& entity = wide.CreateEntity();
        std::map<int, IComponent*> objects;
        for (int index : c.held) {
            objects[index] = entity.CreateComponent<Level>(index);
            entity.AddComponent(index, objects[index]);
        }
        std::map<int, std::vector<int>> heldAtRemoval;
        std::vector<int> late;
        const auto listen = [&](GroupBase& group) {
            group.OnEntityRemoved.Add([&](GroupBase&, Entity& e, int index, IComponent* component) {
                EXPECT_EQ(component, objects[index]);
                for (int below : c.held) {
                    if (below >= index) break;
                    EXPECT_EQ(wide.GetComponentPool(below), std::vector<IComponent*>{objects[below]}) << below;
                }
                std::vector<int> indices;
                e.GetComponentIndices(indices);
                heldAtRemoval[index] = indices;
                if (c.madeLate >= 0 && late.empty()) {
                    late.push_back(c.madeLate);
                    wide.GetGroup(Matcher::AllOf({c.madeLate})).OnEntityRemoved.Add(
                        [&](GroupBase&, Entity&, int lost, IComponent*) { late.push_back(lost); });
                }
            });
        };
        for (int index : c.named) listen(wide.GetGroup(Matcher::AllOf({index})));
        for (int index : c.silent) wide.GetGroup(Matcher::AllOf({index}));

        entity.RemoveAllComponents();

        for (int index : c.named) {
            std::vector<int> above;
            for (int h : c.held)
                if (h > index) above.push_back(h);
            EXPECT_EQ(heldAtRemoval[index], above) << index;
        }
        EXPECT_EQ(heldAtRemoval.size(), c.named.size());
        if (c.madeLate >= 0) {
            EXPECT_EQ(late, (std::vector<int>{c.madeLate, c.madeLate}));
        }
        EXPECT_EQ(entity.componentCount(), 0);
        for (int index : c.held) {
            EXPECT_FALSE(entity.HasComponent(index)) << index;
            EXPECT_EQ(wide.GetComponentPool(index), std::vector<IComponent*>{objects[index]}) << index;
        }
        // The entity takes components again in words it left empty.
        entity.AddComponent(c.held.back(), entity.CreateComponent<Level>(c.held.back()));
        std::vector<int> indices;
        entity.GetComponentIndices(indices);
        EXPECT_EQ(indices, std::vector<int>{c.held.back()});
    }
}

// Many entities, each with its own random sequence of adds and removes over every
// word: each answers as its reference set, whatever its neighbours did.
TEST_F(EntityStorageTest, HeldBitsOfNeighboursStayTheirOwnUnderRandomChanges)
{
    constexpr int total = 448;
    constexpr int entities = 40;
    Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
    std::vector<TestEntity*> made;
    std::vector<std::set<int>> held(entities);
    for (int i = 0; i < entities; ++i) made.push_back(&wide.CreateEntity());
    std::mt19937 random(7);
    // Most entities stay within few words; some roam over all of them.
    for (int round = 0; round < 4000; ++round) {
        const auto e = static_cast<std::size_t>(random() % entities);
        const int words = e % 4 == 0 ? 7 : 2;
        const int index = static_cast<int>(random() % static_cast<unsigned>(words * 64));
        if (held[e].count(index) == 0) {
            made[e]->AddComponent(index, made[e]->CreateComponent<Level>(index));
            held[e].insert(index);
        } else {
            made[e]->RemoveComponent(index);
            held[e].erase(index);
        }
    }
    for (std::size_t e = 0; e < made.size(); ++e) {
        SCOPED_TRACE(e);
        std::vector<int> indices;
        made[e]->GetComponentIndices(indices);
        EXPECT_EQ(indices, std::vector<int>(held[e].begin(), held[e].end()));
        EXPECT_EQ(made[e]->componentCount(), static_cast<int>(held[e].size()));
        for (int index = 0; index < total; ++index)
            ASSERT_EQ(made[e]->HasComponent(index), held[e].count(index) == 1) << index;
    }
}

TEST_F(EntityStorageTest, ContextMembersKeepTheOrderOfADenseListOverBlocksAndPages)
{
    // Enough entities for several blocks of entity objects and pages of the list;
    // destroys take random members, creations reuse the freed objects. After every
    // step the context must list its members as a dense list would (a new member
    // last, the last member moved into a leaver's place), answer membership for
    // every object made, and a group made late must take its members in that order.
    constexpr int made = 1500;
    std::mt19937 random(90125);
    std::vector<TestEntity*> model;
    std::vector<TestEntity*> everyObject;
    for (int i = 0; i < made; ++i) {
        model.push_back(&context.CreateEntity());
        everyObject.push_back(model.back());
    }
    const auto expectListed = [&](const char* step) {
        SCOPED_TRACE(step);
        ExpectListedInOrder(context, model, everyObject);
    };
    expectListed("made");
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 300; ++i) {
            TestEntity* leaving = TakeAtRandom(model, random);
            leaving->Destroy();
        }
        expectListed("destroyed");
        for (int i = 0; i < 200 + 50 * round; ++i) {
            TestEntity& entity = context.CreateEntity();
            if (std::find(everyObject.begin(), everyObject.end(), &entity) == everyObject.end())
                everyObject.push_back(&entity);
            model.push_back(&entity);
        }
        expectListed("created again");
    }
    for (TestEntity* entity : model) entity->Add<Level>(1);
    const auto members = context.GetGroup(AllOf<Level>()).GetEntities();
    ASSERT_EQ(members.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(members[i], model[i]) << i;
}

TEST_F(EntityStorageTest, MembersOverEveryWordKeepListOrderHeldBitsAndMarksAcrossDestroysAndReuse)
{
    // The object keeps its place in the context's list beside its map of words and its
    // marks: entities holding bits in every word, some spilled to the heap, some held
    // past their destroy by another owner, are destroyed in the middle of the list and
    // their objects reused. After every step the list keeps a dense list's order, every
    // object made (and an entity of another context at the same slots) answers its
    // membership, each entity holds exactly its own components, and a group made late
    // takes the members in list order.
    constexpr int total = 448;
    Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
    Context<TestEntity> other(total, 0, ContextInfo{"Other", {}, {}});
    std::vector<TestEntity*> strangers;
    for (int i = 0; i < 600; ++i) strangers.push_back(&other.CreateEntity());
    std::mt19937 random(4471);
    std::vector<TestEntity*> model;
    std::vector<TestEntity*> everyObject;
    std::map<TestEntity*, std::set<int>> held;
    const int owner = 0;
    std::vector<TestEntity*> retained;
    const auto create = [&] {
        TestEntity& entity = wide.CreateEntity();
        if (std::find(everyObject.begin(), everyObject.end(), &entity) == everyObject.end())
            everyObject.push_back(&entity);
        model.push_back(&entity);
        std::set<int>& indices = held[&entity];
        indices.clear();
        // Most stay within the object's own words; every fifth takes a fifth word and
        // spills, every seventh holds a bit in the last mapped word.
        const std::size_t n = model.size();
        const int words = n % 5 == 0 ? 5 : (n % 7 == 0 ? 7 : 2);
        for (int k = 0; k < 6; ++k) indices.insert(static_cast<int>(random() % static_cast<unsigned>(words * 64)));
        if (n % 5 == 0)
            for (int word = 0; word < 5; ++word) indices.insert(word * 64 + 3);
        if (n % 7 == 0) indices.insert(total - 1);
        for (int index : indices) entity.AddComponent(index, entity.CreateComponent<Level>(index));
    };
    const auto expectListed = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_NO_FATAL_FAILURE(ExpectListedInOrder(wide, model, everyObject));
        for (TestEntity* stranger : strangers) ASSERT_FALSE(wide.HasEntity(*stranger));
        for (TestEntity* entity : model) {
            std::vector<int> indices;
            entity->GetComponentIndices(indices);
            ASSERT_EQ(indices, std::vector<int>(held[entity].begin(), held[entity].end()));
            ASSERT_TRUE(entity->IsRetainedBy(&wide));
            ASSERT_EQ(entity->retainCount(), 1);
        }
    };
    for (int i = 0; i < 600; ++i) create();
    expectListed("made");
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 250; ++i) {
            TestEntity* leaving = TakeAtRandom(model, random);
            // Some are held past their destroy, and so reused only once let go.
            if (i % 9 == 0) {
                leaving->Retain(&owner);
                retained.push_back(leaving);
            }
            leaving->Destroy();
            ASSERT_FALSE(wide.HasEntity(*leaving));
        }
        expectListed("destroyed");
        EXPECT_EQ(wide.retainedEntitiesCount(), static_cast<int>(retained.size()));
        for (TestEntity* entity : retained) {
            EXPECT_FALSE(entity->IsRetainedBy(&wide));
            EXPECT_EQ(entity->componentCount(), 0);
            entity->Release(&owner);
        }
        retained.clear();
        EXPECT_EQ(wide.retainedEntitiesCount(), 0);
        for (int i = 0; i < 150 + 40 * round; ++i) create();
        expectListed("created again");
    }
    const auto members = wide.GetGroup(AllOf<Level>()).GetEntities();
    std::vector<TestEntity*> withLevel;
    for (TestEntity* entity : model)
        if (held[entity].count(Level::index) == 1) withLevel.push_back(entity);
    ASSERT_EQ(members.size(), withLevel.size());
    for (std::size_t i = 0; i < withLevel.size(); ++i) ASSERT_EQ(members[i], withLevel[i]) << i;
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
