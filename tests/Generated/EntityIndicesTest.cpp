/*
 * Puts the entity indices of the contexts through the same checks by way of rows: a row knows its
 * index name and context, gives or takes the indexed component on an entity for a small key
 * number, and looks that key up. Primary indices hold at most one entity per key and refuse a
 * second; multi-valued ones keep a set per key whose address stays the same while entities come
 * and go. The tests work on Contexts of their own, so no key is left taken by another test. The
 * portal test leaves the rows aside and calls the lookup functions directly.
 */
#include "Contexts/ContextsExtensions.h"
#include "Platform/Ecs/EntityIndex.h"
#include "support/EntityIndexRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ecs = Vorek::Platform::Ecs;
using Ecs::EcsException;

namespace {

using namespace Vorek::Testing::EntityIndexRows;

// Every entity index of the contexts, in the order they are registered.
const std::vector<IndexRow>& AllIndices()
{
    // Built on the first call and shared by the tests from then on; being one vector, its rows can
    // be told apart by address, as the test of equal names does.
    static const std::vector<IndexRow> rows = [] {
        std::vector<IndexRow> all;
        AddRowsOfFirstHalf(all);
        AddRowsOfSecondHalf(all);
        return all;
    }();
    return rows;
}

std::string Describe(const IndexRow& row, Contexts& contexts)
{
    return row.name + " on " + row.context(contexts).contextInfo().name;
}

} // namespace

TEST(EntityIndices, EveryIndexIsRegisteredByTheConstructorUnderItsName)
{
    Contexts contexts;
    const auto& rows = AllIndices();
    std::set<std::pair<std::string, std::string>> registered;
    std::set<std::string> names;
    int primaries = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row, contexts));
        EXPECT_EQ(row.name, row.literalName);
        auto& context = row.context(contexts);
        // Stops here on a missing index, since GetEntityIndex throws for a name the context
        // doesn't hold, as the check further down shows.
        ASSERT_TRUE(context.HasEntityIndex(row.name));
        EXPECT_EQ(context.GetEntityIndex(row.name).name(), row.name);
        EXPECT_TRUE(row.registeredAsExpected(contexts));
        registered.emplace(context.contextInfo().name, row.name);
        names.insert(row.name);
        primaries += row.primary ? 1 : 0;
    }
    EXPECT_EQ(rows.size(), 57u);
    EXPECT_EQ(registered.size(), rows.size());
    // 57 rows carry 50 names because five names stand in two contexts and one in three: 5 * 1 + 2
    // = 7 rows repeat a name.
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(primaries, 24);

    // No context holds an index of these names beyond its rows, and asking for one fails.
    for (Ecs::ContextBase* context : contexts.allContexts()) {
        for (const auto& name : names) {
            SCOPED_TRACE(name + " on " + context->contextInfo().name);
            const bool expected = registered.count({context->contextInfo().name, name}) == 1;
            EXPECT_EQ(context->HasEntityIndex(name), expected);
            if (!expected) {
                EXPECT_THROW(context->GetEntityIndex(name), EcsException);
            }
        }
    }
    // The constructor registered them already: a second registration is refused.
    EXPECT_THROW(contexts.InitializeEntityIndices(), EcsException);
}

TEST(EntityIndices, PrimaryIndexHoldsOneEntityPerKeyAndFollowsItsComponent)
{
    for (const auto& row : AllIndices()) {
        if (!row.primary) continue;
        Contexts contexts;
        SCOPED_TRACE(Describe(row, contexts));
        auto& context = row.context(contexts);
        auto found = [&](int key) { return row.find(contexts, key).entities; };

        EXPECT_EQ(found(0), Entities{});
        Ecs::Entity& first = context.CreateEntity();
        row.give(first, 0);
        EXPECT_EQ(found(0), Entities{&first});
        EXPECT_EQ(found(1), Entities{});
        EXPECT_EQ(found(2), Entities{}); // text by exact case, identifiers by all 64 bits

        Ecs::Entity& second = context.CreateEntity();
        // Written out instead of EXPECT_THROW so that the message can be read: it has to name the
        // key that was taken.
        try {
            row.give(second, 0);
            ADD_FAILURE() << "a taken key was accepted";
        } catch (const EcsException& error) {
            EXPECT_NE(error.message().find(row.keyText(0)), std::string::npos) << error.message();
        }
        EXPECT_EQ(found(0), Entities{&first});
        // The refused entity holds the component, but losing it gives up nothing.
        row.take(second);
        EXPECT_EQ(found(0), Entities{&first});

        row.give(second, 1);
        EXPECT_EQ(found(1), Entities{&second});
        // A replace moves the entity from its old key to its new one, freeing the old.
        row.give(first, 2);
        EXPECT_EQ(found(0), Entities{});
        EXPECT_EQ(found(2), Entities{&first});
        // Works only because first has left key 0; the same call was refused above while first
        // held it.
        row.give(second, 0);
        EXPECT_EQ(found(0), Entities{&second});
        EXPECT_EQ(found(1), Entities{});

        row.take(first);
        EXPECT_EQ(found(2), Entities{});
        // second still holds key 0, so destruction alone, with no component removed first, has to
        // free it.
        context.DestroyEntity(second);
        EXPECT_EQ(found(0), Entities{});
        // The reused entity object is indexed afresh.
        Ecs::Entity& reused = context.CreateEntity();
        row.give(reused, 0);
        EXPECT_EQ(found(0), Entities{&reused});
    }
}

TEST(EntityIndices, MultiValuedIndexHandsOutOneLiveSetPerKey)
{
    for (const auto& row : AllIndices()) {
        if (row.primary) continue;
        Contexts contexts;
        SCOPED_TRACE(Describe(row, contexts));
        auto& context = row.context(contexts);

        // A key no entity joined yet reads as empty; the lookup makes no set for it.
        const Found absent = row.find(contexts, 0);
        ASSERT_NE(absent.set, nullptr);
        EXPECT_EQ(absent.entities, Entities{});

        Ecs::Entity& first = context.CreateEntity();
        Ecs::Entity& second = context.CreateEntity();
        row.give(first, 0);
        // Keeps the address of the set while first is its only member. The checks of key 0 below
        // compare against it to show that the set is not replaced when it empties, nor after it
        // has filled again.
        const Found before = row.find(contexts, 0);
        row.give(second, 0);
        Found now = row.find(contexts, 0);
        EXPECT_EQ(now.set, before.set);
        EXPECT_EQ(now.entities, (Entities{&first, &second}));
        EXPECT_EQ(row.find(contexts, 2).entities, Entities{});

        row.give(first, 1);
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{&second});
        EXPECT_EQ(row.find(contexts, 1).entities, Entities{&first});
        row.give(second, 1);
        now = row.find(contexts, 0);
        EXPECT_EQ(now.set, before.set); // kept, empty
        EXPECT_EQ(now.entities, Entities{});
        EXPECT_EQ(row.find(contexts, 1).entities, (Entities{&first, &second}));

        row.take(first);
        EXPECT_EQ(row.find(contexts, 1).entities, Entities{&second});
        // Splits the two again, first on key 0 and second on key 1, so that destroying one of them
        // is seen on its own key.
        row.give(first, 0);
        context.DestroyEntity(second);
        EXPECT_EQ(row.find(contexts, 1).entities, Entities{});
        context.DestroyEntity(first);
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{});
        EXPECT_EQ(row.find(contexts, 0).set, before.set);
    }
}

TEST(EntityIndices, DestroyingAnEntityTakesItOutOfEveryIndexItIsIn)
{
    Contexts contexts;
    const auto& rows = AllIndices();
    std::map<Ecs::ContextBase*, Ecs::Entity*> holders;
    for (const auto& row : rows) {
        auto& context = row.context(contexts);
        // Creates one entity for a context on its first row and finds that entity again on later
        // rows, so a single entity sits in all the listed indices of its context when it is
        // destroyed. made is true only when the map had no entry yet.
        auto [at, made] = holders.try_emplace(&context, nullptr);
        if (made) at->second = &context.CreateEntity();
        row.give(*at->second, 0);
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row, contexts));
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{holders[&row.context(contexts)]});
    }
    for (auto& [context, entity] : holders) context->DestroyEntity(*entity);
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row, contexts));
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{});
    }
}

TEST(EntityIndices, IndicesOfOneNameInSeveralContextsAreSeparate)
{
    const auto& rows = AllIndices();
    // Counts the comparisons made, as a pass would mean nothing if no two rows shared a name; a
    // name in three contexts gives 3 * 2 = 6 ordered pairs, so the total is 16.
    int shared = 0;
    for (const auto& row : rows) {
        Contexts contexts;
        SCOPED_TRACE(Describe(row, contexts));
        row.give(row.context(contexts).CreateEntity(), 0);
        for (const auto& other : rows) {
            if (&other == &row || other.name != row.name) continue;
            ++shared;
            EXPECT_EQ(other.find(contexts, 0).entities, Entities{}) << Describe(other, contexts);
        }
    }
    // CommonId, GraffitiGroup, RoomId, RootPoint and UnsavableParentId in two contexts,
    // UnsavableId in three: every ordered pair of them.
    EXPECT_EQ(shared, 5 * 2 + 3 * 2);
}

TEST(EntityIndices, PortalMovesBetweenRoomsWhileItsIdentifierStaysFound)
{
    Contexts contexts;
    GameContext& game = *contexts.game;
    const Vorek::Platform::Engine::Rect zoom{1.0f, 2.0f, 3.0f, 4.0f};
    GameEntity& door = game.CreateEntity();
    GameEntity& hatch = game.CreateEntity();
    // The room index files a portal under the last argument, so both start in hall although the
    // third arguments differ.
    door.AddPortal("door", zoom, "attic", "hall");
    hatch.AddPortal("hatch", zoom, "cellar", "hall");
    // A reference to the live set: the check after the replacement reads hall again without
    // another lookup and sees door gone.
    const auto& hall = ContextsExtensions::GetEntitiesWithPortalCurrentRoom(game, "hall");
    EXPECT_EQ(hall, (std::vector<GameEntity*>{&door, &hatch}));

    door.ReplacePortal("door", zoom, "hall", "attic");
    // The room's set exists once an entity entered it; a lookup before made none.
    const auto& attic = ContextsExtensions::GetEntitiesWithPortalCurrentRoom(game, "attic");
    EXPECT_EQ(hall, std::vector<GameEntity*>{&hatch});
    EXPECT_EQ(attic, std::vector<GameEntity*>{&door});
    EXPECT_EQ(ContextsExtensions::GetEntityWithPortalPortalId(game, "door"), &door);

    // A new identifier in the same room: the room's set keeps the entity.
    door.ReplacePortal("front-door", zoom, "hall", "attic");
    // A primary lookup that misses gives a null pointer, where a multi-valued one gives an empty
    // set.
    EXPECT_EQ(ContextsExtensions::GetEntityWithPortalPortalId(game, "door"), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithPortalPortalId(game, "front-door"), &door);
    EXPECT_EQ(attic, std::vector<GameEntity*>{&door});
    EXPECT_EQ(&ContextsExtensions::GetEntitiesWithPortalCurrentRoom(game, "attic"), &attic);
}
