/*
 * Checks the lookup of a rooms config entity by the name of its root point, including after that
 * name changes. The lookup returns the entity itself, or null when the given context holds no such
 * point.
 */
#include "Extentions/SortingGroupFeatureExtentions.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

using Vorek::Extentions::SortingGroupFeatureExtentions;

TEST(SortingGroupFeatureExtentions, GetRootPointFindsTheRoomsConfigEntityOfThatPoint)
{
    Contexts contexts;
    RoomsConfigEntity& sofa = contexts.roomsConfig->CreateEntity();
    sofa.AddRootPoint("Sofa");
    RoomsConfigEntity& window = contexts.roomsConfig->CreateEntity();
    window.AddRootPoint("Window");

    EXPECT_EQ(SortingGroupFeatureExtentions::GetRootPoint(*contexts.roomsConfig, "Sofa"), &sofa);
    EXPECT_EQ(SortingGroupFeatureExtentions::GetRootPoint(*contexts.roomsConfig, "Window"), &window);
    EXPECT_EQ(SortingGroupFeatureExtentions::GetRootPoint(*contexts.roomsConfig, "Door"), nullptr);
    // A game entity with the same root point is not a room's point.
    contexts.game->CreateEntity().AddRootPoint("Door");
    // Still null: the lookup searches the context it is given, so an equal name in the game
    // context does not count.
    EXPECT_EQ(SortingGroupFeatureExtentions::GetRootPoint(*contexts.roomsConfig, "Door"), nullptr);
}

TEST(SortingGroupFeatureExtentions, APointThatMovedIsFoundUnderItsNewName)
{
    Contexts contexts;
    RoomsConfigEntity& point = contexts.roomsConfig->CreateEntity();
    point.AddRootPoint("Old");
    // The lookup has to follow a replaced value, so an index by name must drop the old key as well
    // as add the new one.
    point.ReplaceRootPoint("New");
    EXPECT_EQ(SortingGroupFeatureExtentions::GetRootPoint(*contexts.roomsConfig, "New"), &point);
    EXPECT_EQ(SortingGroupFeatureExtentions::GetRootPoint(*contexts.roomsConfig, "Old"), nullptr);
}
