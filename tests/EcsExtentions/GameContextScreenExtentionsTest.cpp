/*
 * Checks the lookup of a screen-to-world plane by its identifier. An entity counts as a plane when
 * it carries the flag, a Position and a Rotation together; a known identifier without one of these
 * gives null, as does an unknown identifier.
 */
#include "EcsExtentions/GameContextScreenExtentions.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

using Vorek::EcsExtentions::GameContextScreenExtentions;

TEST(GameContextScreenExtentions, FindsOnlyACompletePlaneByItsIdentifier)
{
    struct Case {
        const char* name;
        bool flag, position, rotation;
        bool found;
    };
    // Each failing row but the last lacks exactly one requirement, so every condition is tested on
    // its own.
    const Case cases[] = {
        {"complete plane", true, true, true, true},
        {"no Rotation", true, true, false, false},
        {"no Position", true, false, true, false},
        {"not flagged", false, true, true, false},
        {"only the flag", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New contexts for each row, so identifier 9 belongs to one entity at a time.
        Contexts contexts;
        GameEntity& plane = contexts.game->CreateEntity();
        plane.AddUnsavableId(9);
        plane.isIsScreenToWorldPlane(c.flag);
        if (c.position) plane.AddPosition({1, 2, 3});
        if (c.rotation) plane.AddRotation({0, 0, 45});

        EXPECT_EQ(GameContextScreenExtentions::GetScreenToWorldPlane(*contexts.game, 9), c.found ? &plane : nullptr);
    }
}

TEST(GameContextScreenExtentions, AnIdentifierNoEntityHoldsGivesNull)
{
    Contexts contexts;
    GameEntity& plane = contexts.game->CreateEntity();
    plane.AddUnsavableId(9);
    // The plane is complete here, so a null below can come from the identifier alone.
    plane.isIsScreenToWorldPlane(true);
    plane.AddPosition({});
    plane.AddRotation({});

    EXPECT_EQ(GameContextScreenExtentions::GetScreenToWorldPlane(*contexts.game, 10), nullptr);
    EXPECT_EQ(GameContextScreenExtentions::GetScreenToWorldPlane(*contexts.game, 0), nullptr);
    // Once the plane gives up its identifier it is no longer found under it.
    plane.RemoveUnsavableId();
    EXPECT_EQ(GameContextScreenExtentions::GetScreenToWorldPlane(*contexts.game, 9), nullptr);
}
