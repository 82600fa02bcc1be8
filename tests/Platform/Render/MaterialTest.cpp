#include "Platform/Render/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Vorek::Platform::Engine::Vector4;
using Vorek::Platform::Render::Material;
using Vorek::Platform::Render::Materials;
using Vorek::Platform::Render::Texture;
using Vorek::Platform::Render::Textures;

namespace {

// An instance starts with every property of its template, of every kind, and from
// then on the two change apart.
TEST(Material, AnInstanceCopiesTheTemplateAndThenChangesAlone)
{
    Material fog("Fog");
    auto alpha = std::make_shared<Texture>("Fog0");
    fog.SetFloat("_Disolve", 0.25f);
    fog.SetVector("_TwirlCenter", {0.1f, 0.2f, 0.0f, 0.0f});
    fog.SetTexture("_AlphamapTex", alpha);
    fog.SetVectorArray("_Points", {{1.0f, 2.0f, 3.0f, 4.0f}});

    std::shared_ptr<Material> instance = fog.Instantiate();
    EXPECT_TRUE(instance->isInstance());
    EXPECT_FALSE(fog.isInstance());
    EXPECT_EQ(instance->name(), "Fog (Instance)");
    EXPECT_EQ(instance->GetFloat("_Disolve"), 0.25f);
    EXPECT_EQ(instance->GetVector("_TwirlCenter"), (Vector4{0.1f, 0.2f, 0.0f, 0.0f}));
    EXPECT_EQ(instance->GetTexture("_AlphamapTex"), alpha);
    EXPECT_EQ(instance->GetVectorArray("_Points"), (std::vector<Vector4>{{1.0f, 2.0f, 3.0f, 4.0f}}));

    instance->SetFloat("_Disolve", 0.9f);
    instance->SetTexture("_AlphamapTex", nullptr);
    fog.SetVector("_TwirlCenter", {0.5f, 0.5f, 0.0f, 0.0f});
    EXPECT_EQ(fog.GetFloat("_Disolve"), 0.25f);
    EXPECT_EQ(fog.GetTexture("_AlphamapTex"), alpha);
    EXPECT_EQ(instance->GetVector("_TwirlCenter"), (Vector4{0.1f, 0.2f, 0.0f, 0.0f}));
    // A property set to a null texture is still there.
    EXPECT_TRUE(instance->HasProperty("_AlphamapTex"));
}

// A name holds one property: setting it as another kind replaces it, and reading it
// as a kind it is not gives zero.
TEST(Material, ANameHoldsOnePropertyOfOneKind)
{
    Material material;
    material.SetFloat("_Value", 2.0f);
    material.SetVector("_Value", {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(material.GetFloat("_Value"), 0.0f);
    EXPECT_EQ(material.GetVector("_Value"), (Vector4{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(material.HasProperty("_Other"));
    EXPECT_EQ(material.GetTexture("_Other"), nullptr);
    EXPECT_TRUE(material.GetVectorArray("_Other").empty());
}

// The registry starts with the fog template; content may replace it, and a reset
// brings the built-in one back.
TEST(Materials, TheRegistryHoldsTheFogTemplateAndWhatIsRegistered)
{
    Materials::Reset();
    std::shared_ptr<Material> fog = Materials::Find(Materials::Fog);
    ASSERT_NE(fog, nullptr);
    for (const char* property : {"_Disolve", "_TwirlStrenght", "_TwirlCenter", "_AlphamapTex"})
        EXPECT_TRUE(fog->HasProperty(property)) << property;
    EXPECT_EQ(Materials::Find("Smoke"), nullptr);

    auto replaced = std::make_shared<Material>("Fog");
    Materials::Register(Materials::Fog, replaced);
    EXPECT_EQ(Materials::Find(Materials::Fog), replaced);
    Materials::Reset();
    EXPECT_NE(Materials::Find(Materials::Fog), replaced);
    EXPECT_TRUE(Materials::Find(Materials::Fog)->HasProperty("_Disolve"));
}

TEST(Textures, ANameGivesOneSharedTexture)
{
    Textures::Clear();
    EXPECT_EQ(Textures::Find("Fog0"), nullptr);
    std::shared_ptr<Texture> made = Textures::Get("Fog0");
    EXPECT_EQ(made->name, "Fog0");
    EXPECT_EQ(Textures::Get("Fog0"), made);
    EXPECT_EQ(Textures::Find("Fog0"), made);
    EXPECT_NE(Textures::Get("Fog1"), made);
    Textures::Clear();
}

} // namespace
