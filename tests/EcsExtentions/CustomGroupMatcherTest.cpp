/*
 * Checks a filtered mirror of an ECS group: it holds the group members that pass a predicate and
 * follows the group through its added and removed events. Each test builds its own contexts, takes
 * the group of entities with a BodyPartSlotIndex and lets a mirror filter it with HighSlot.
 * Entities are then created, changed or stripped, and the mirror is read back through its count,
 * its lookup and its entity list.
 */
#include "EcsExtentions/CustomGroupMatcher.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using Vorek::EcsExtentions::CustomGroupMatcher;

namespace {

// Sorted by address, so a comparison does not depend on the order in which the mirror hands out
// its members.
std::vector<GameEntity*> Members(CustomGroupMatcher<GameEntity>& mirror)
{
    std::vector<GameEntity*> out;
    for (GameEntity* entity : mirror.GetEntities()) out.push_back(entity);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<GameEntity*> Sorted(std::vector<GameEntity*> entities)
{
    std::sort(entities.begin(), entities.end());
    return entities;
}

// The bound is strict: 3 passes and 2 does not.
bool HighSlot(GameEntity& entity) { return entity.bodyPartSlotIndex().Value > 2; }

} // namespace

TEST(CustomGroupMatcher, MirrorsTheMembersThatPassThePredicate)
{
    Contexts contexts;
    auto& group = contexts.game->GetGroup(GameMatcher::BodyPartSlotIndex());
    GameEntity& before = contexts.game->CreateEntity();
    before.AddBodyPartSlotIndex(5);
    contexts.game->CreateEntity().AddBodyPartSlotIndex(1);

    CustomGroupMatcher<GameEntity> mirror(group, HighSlot);
    // Present members are tested at once.
    EXPECT_EQ(Members(mirror), std::vector<GameEntity*>{&before});

    GameEntity& joining = contexts.game->CreateEntity();
    joining.AddBodyPartSlotIndex(3);
    GameEntity& low = contexts.game->CreateEntity();
    low.AddBodyPartSlotIndex(0);
    EXPECT_EQ(Members(mirror), Sorted({&before, &joining}));
    EXPECT_EQ(mirror.count(), 2);
    EXPECT_FALSE(mirror.ContainsEntity(low));
}

TEST(CustomGroupMatcher, RetestsOnReplaceAndDropsWhatLeavesTheGroup)
{
    Contexts contexts;
    auto& group = contexts.game->GetGroup(GameMatcher::BodyPartSlotIndex());
    CustomGroupMatcher<GameEntity> mirror(group, HighSlot);
    GameEntity& entity = contexts.game->CreateEntity();
    entity.AddBodyPartSlotIndex(1);
    EXPECT_FALSE(mirror.ContainsEntity(entity));

    // The slot goes 1, 4, 2 while the entity stays in the group, so membership has to follow the
    // value and not just the presence of the component.
    entity.ReplaceBodyPartSlotIndex(4);
    EXPECT_TRUE(mirror.ContainsEntity(entity));
    entity.ReplaceBodyPartSlotIndex(2);
    EXPECT_FALSE(mirror.ContainsEntity(entity));

    entity.ReplaceBodyPartSlotIndex(9);
    const auto snapshot = mirror.GetEntities();
    entity.RemoveBodyPartSlotIndex();
    EXPECT_EQ(mirror.count(), 0);
    // A snapshot taken before stays as it was.
    EXPECT_EQ(snapshot.size(), 1u);
}

TEST(CustomGroupMatcher, StopsListeningWhenItGoes)
{
    Contexts contexts;
    auto& group = contexts.game->GetGroup(GameMatcher::BodyPartSlotIndex());
    ASSERT_TRUE(group.OnEntityAdded.empty());
    {
        CustomGroupMatcher<GameEntity> mirror(group, HighSlot);
        EXPECT_FALSE(group.OnEntityAdded.empty());
        EXPECT_FALSE(group.OnEntityRemoved.empty());
    }
    EXPECT_TRUE(group.OnEntityAdded.empty());
    EXPECT_TRUE(group.OnEntityRemoved.empty());
    // Slot 7 would pass the predicate, so a handler left behind would be called here for a mirror
    // that is gone.
    EXPECT_NO_THROW(contexts.game->CreateEntity().AddBodyPartSlotIndex(7));
}
