#include "Views/Overlays/DynamicFogAnimation.h"

#include "Platform/Render/Material.h"
#include "Views/Overlays/BlackoutView.h"
#include "Views/Overlays/FogViewRecipes.h"

#include "FogViewsRig.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Engine::Vector4;
using Vorek::Platform::Render::Material;
using Vorek::Platform::Render::Materials;
using Vorek::Platform::Render::SpriteRenderer;
using Vorek::Platform::Render::Texture;
using Vorek::Testing::FogViewsRig;
using Vorek::Views::BlackoutView;
using Vorek::Views::BuildBlackoutView;
using Vorek::Views::DynamicFogAnimation;

namespace {

constexpr float kTolerance = 1e-5f;

class DynamicFogAnimationTest : public ::testing::Test {
protected:
    DynamicFogAnimationTest()
    {
        SceneObject& object = Objects().Create("Fog");
        object.transform().localScale({2.0f, 3.0f, 1.0f});
        renderer = &object.AddPart<SpriteRenderer>();
        fog = &object.AddPart<DynamicFogAnimation>();
        fog->renderer = renderer;
        fog->fogMaterial = Materials::Find(Materials::Fog);
        fog->fogTextures = {std::make_shared<Texture>("A"), std::make_shared<Texture>("B")};
        fog->rngParams = false;
    }

    FogViewsRig rig;
    SpriteRenderer* renderer = nullptr;
    DynamicFogAnimation* fog = nullptr;
};

// "_Disolve" takes the level as it is; the twirl follows the level clamped to [0, 1].
TEST_F(DynamicFogAnimationTest, SetValueWritesTheLevelAndTheClampedTwirl)
{
    fog->Init(0, "fog");
    fog->TwirlCenterFrom = {0.2f, 0.8f};
    fog->TwirlCenterTo = {0.6f, 0.0f};
    fog->TwirlStrenghtFrom = -0.5f;
    fog->TwirlStrenghtTo = 1.0f;
    struct Case {
        float level;
        float clamped;
    };
    for (const Case& c : {Case{-0.5f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{1.3f, 1.0f}}) {
        fog->SetValue(c.level);
        const Material& material = *fog->materialInstance;
        EXPECT_EQ(material.GetFloat("_Disolve"), c.level) << c.level;
        const Vector4 center = material.GetVector("_TwirlCenter");
        EXPECT_NEAR(center.x, 0.2f + 0.4f * c.clamped, kTolerance) << c.level;
        EXPECT_NEAR(center.y, 0.8f - 0.8f * c.clamped, kTolerance) << c.level;
        EXPECT_EQ(center.z, 0.0f);
        EXPECT_EQ(center.w, 0.0f);
        EXPECT_NEAR(material.GetFloat("_TwirlStrenght"), -0.5f + 1.5f * c.clamped, kTolerance) << c.level;
    }
    // The template is never written.
    EXPECT_EQ(fog->fogMaterial->GetFloat("_Disolve"), 0.0f);
}

// The draws come from the engine's generator in order: two centres (an angle and a
// squared radius each), two strengths in [-0.5, 1], then a coin in {0, 1} per axis.
TEST_F(DynamicFogAnimationTest, RngParamsDrawsThroughTheEnginesGenerator)
{
    rig.world.engine().random().SetSource(&rig.random);
    fog->rngParams = true;
    const float pi = std::numbers::pi_v<float>;
    // A point at angle pi with radius 0.5, and one at 3pi/2 with radius 1: the centres
    // are the absolute values of their components.
    rig.random.floats = {pi, 0.25f, 1.5f * pi, 1.0f, -0.25f, 0.75f};
    rig.random.ints = {1, 0};

    fog->RngParams();

    EXPECT_NEAR(fog->TwirlCenterFrom.x, 0.5f, kTolerance);
    EXPECT_NEAR(fog->TwirlCenterFrom.y, 0.0f, kTolerance);
    EXPECT_NEAR(fog->TwirlCenterTo.x, 0.0f, kTolerance);
    EXPECT_NEAR(fog->TwirlCenterTo.y, 1.0f, kTolerance);
    EXPECT_EQ(fog->TwirlStrenghtFrom, -0.25f);
    EXPECT_EQ(fog->TwirlStrenghtTo, 0.75f);
    EXPECT_EQ(fog->transform().localScale(), (Vector3{-2.0f, 3.0f, 1.0f}));
    ASSERT_EQ(rig.random.floatRanges.size(), 6u);
    EXPECT_EQ(rig.random.floatRanges[4], (std::pair{-0.5f, 1.0f}));
    EXPECT_EQ(rig.random.floatRanges[5], (std::pair{-0.5f, 1.0f}));
    EXPECT_EQ(rig.random.intRanges, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));

    // Switched off, nothing is drawn and nothing changes.
    fog->rngParams = false;
    rig.random.floatRanges.clear();
    fog->RngParams();
    EXPECT_TRUE(rig.random.floatRanges.empty());
    EXPECT_EQ(fog->TwirlStrenghtTo, 0.75f);
    EXPECT_EQ(fog->transform().localScale(), (Vector3{-2.0f, 3.0f, 1.0f}));
}

// The instance is made once and handed to the renderer; later Inits only change its
// texture.
TEST_F(DynamicFogAnimationTest, TheMaterialInstanceIsMadeOnceAndTheTextureFollowsTheIndex)
{
    fog->Init(1, "fog");
    const std::shared_ptr<Material> first = fog->materialInstance;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, fog->fogMaterial);
    EXPECT_TRUE(first->isInstance());
    EXPECT_EQ(renderer->material, first);
    EXPECT_EQ(first->GetTexture("_AlphamapTex"), fog->fogTextures[1]);

    fog->Init(0, "fog");
    EXPECT_EQ(fog->materialInstance, first);
    EXPECT_EQ(first->GetTexture("_AlphamapTex"), fog->fogTextures[0]);
    EXPECT_EQ(fog->fogMaterial->GetTexture("_AlphamapTex"), nullptr);
}

// An index that is missing or outside the textures is an error naming the entity and
// sets no texture; the fog still gets its instance.
TEST_F(DynamicFogAnimationTest, AnIndexOutsideTheTexturesIsLoggedAndSetsNoTexture)
{
    struct Case {
        std::optional<int> index;
        std::string message;
    };
    const std::vector<Case> cases{
        {-1, "Fog texture index -1 is outside the 2 fog textures, on entity: Blackout 7"},
        {2, "Fog texture index 2 is outside the 2 fog textures, on entity: Blackout 7"},
        {std::nullopt, "The fog view's entity has no FogTextureIndex: Blackout 7"},
    };
    for (const Case& c : cases) {
        rig.world.log().Clear();
        fog->materialInstance = nullptr;
        fog->Init(c.index, "Blackout 7");
        ASSERT_NE(fog->materialInstance, nullptr);
        EXPECT_EQ(fog->materialInstance->GetTexture("_AlphamapTex"), nullptr) << c.message;
        EXPECT_TRUE(rig.world.log().Contains(c.message, LogLevel::Error)) << c.message;
    }
}

// Through the blackout view: an entity's bad index names that entity.
TEST(FogViewTextures, TheViewNamesItsEntityForABadIndex)
{
    FogViewsRig rig;
    auto& view = rig.MakeView<BlackoutView>(&BuildBlackoutView, FogViewsRig::Recipe());
    GameEntity& entity = rig.world.contexts.game->CreateEntity();
    entity.AddFogTextureIndex(5);
    rig.Bind(view, entity);
    EXPECT_TRUE(rig.world.log().Contains(
        "Fog texture index 5 is outside the 2 fog textures, on entity: " + entity.ToString(), LogLevel::Error));
    EXPECT_EQ(FogViewsRig::Fog(view).materialInstance->GetTexture("_AlphamapTex"), nullptr);
}

} // namespace
