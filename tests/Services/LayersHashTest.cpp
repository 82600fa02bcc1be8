/*
 * Checks that the Graffiti layer is stored as an index from 0 to 31, not as a mask, and that layer
 * names are matched exactly, case included: an unknown name gives -1 and a nameless layer an empty
 * string.
 */
#include "Services/LayersHash.h"

#include "Constants.h"
#include "Platform/Engine/Layers.h"

#include <gtest/gtest.h>

using Vorek::Platform::Engine::LayerMask;

TEST(LayersHash, GraffitiIsTheIndexOfTheInscriptionLayer)
{
    const Vorek::Services::LayersHash layers;
    EXPECT_GE(layers.Graffiti, 0);
    EXPECT_LT(layers.Graffiti, 32); // one bit of a layer mask
    EXPECT_EQ(LayerMask::LayerToName(layers.Graffiti), Vorek::Constants::Layers::Graffiti);
}

TEST(LayersHash, LayerNamesAreLookedUpExactly)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("graffiti"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(31), "");
}
