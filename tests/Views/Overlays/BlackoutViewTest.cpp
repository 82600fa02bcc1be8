#include "Views/Overlays/BlackoutView.h"

#include "Platform/Engine/Scenes.h"
#include "Services/Camera/CameraShaker.h"
#include "Views/Overlays/DynamicFogAnimation.h"
#include "Views/Overlays/FogViewRecipes.h"

#include "FogViewsRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneManager;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::SharedPart;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Render::Material;
using Vorek::Testing::FogViewsRig;
using Vorek::Views::BlackoutView;
using Vorek::Views::BuildBlackoutView;

namespace {

constexpr float kTolerance = 1e-5f;

class BlackoutViewTest : public ::testing::Test {
protected:
    BlackoutViewTest() : view(rig.MakeView<BlackoutView>(&BuildBlackoutView, FogViewsRig::Recipe()))
    {
        view.Inject(rig.world.contexts);
    }

    // The blackout entity as the story makes it.
    GameEntity& MakeBlackout(float blackOutTime, bool twoPhase)
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.AddBlackout(blackOutTime, 0.0f, twoPhase);
        entity.AddFogTextureIndex(twoPhase ? 1 : 0);
        entity.AddColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
        entity.AddOrderInLayer(0, 0);
        return entity;
    }

    // The fog levels of the frames of a blackout counted up by `deltaTime` a frame,
    // as its control counts it, up to its end.
    std::vector<float> RunBlackout(GameEntity& entity, float deltaTime)
    {
        std::vector<float> levels;
        while (entity.blackout().CurrentTime < entity.blackout().BlackOutTime) {
            const auto& blackout = entity.blackout();
            entity.ReplaceBlackout(blackout.BlackOutTime, blackout.CurrentTime + deltaTime, blackout.TwoPhase);
            rig.Events();
            levels.push_back(FogViewsRig::Disolve(view));
        }
        return levels;
    }

    FogViewsRig rig;
    BlackoutView& view;
};

// A two-phase blackout of 2 s closes the fog over its first second and opens it over
// the second; a single-phase one of 1.5 s only closes it, and its last frame goes
// past 1 unclamped.
TEST_F(BlackoutViewTest, TheFogLevelFollowsTheBlackoutsTime)
{
    GameEntity& twoPhase = MakeBlackout(2.0f, true);
    rig.Bind(view, twoPhase);
    EXPECT_EQ(FogViewsRig::Disolve(view), 0.0f);
    const std::vector<float> closing = RunBlackout(twoPhase, 0.5f);
    ASSERT_EQ(closing.size(), 4u);
    EXPECT_NEAR(closing[0], 0.5f, kTolerance);
    EXPECT_NEAR(closing[1], 1.0f, kTolerance);
    EXPECT_NEAR(closing[2], 0.5f, kTolerance);
    EXPECT_NEAR(closing[3], 0.0f, kTolerance);
    rig.Unbind(view);
    twoPhase.Destroy();

    GameEntity& single = MakeBlackout(1.5f, false);
    rig.Bind(view, single);
    const std::vector<float> levels = RunBlackout(single, 0.4f);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_NEAR(levels[1], 0.8f / 1.5f, kTolerance);
    EXPECT_NEAR(levels.back(), 1.6f / 1.5f, kTolerance);
    EXPECT_GT(levels.back(), 1.0f);
}

// A blackout without a positive length leaves the fog where it stands.
TEST_F(BlackoutViewTest, ABlackOutTimeOfZeroOrLessKeepsTheLevel)
{
    GameEntity& entity = MakeBlackout(2.0f, true);
    rig.Bind(view, entity);
    entity.ReplaceBlackout(2.0f, 0.5f, true);
    rig.Events();
    for (float length : {0.0f, -1.0f}) {
        for (bool twoPhase : {true, false}) {
            entity.ReplaceBlackout(length, 0.75f, twoPhase);
            rig.Events();
            const float level = FogViewsRig::Disolve(view);
            EXPECT_FALSE(std::isnan(level));
            EXPECT_NEAR(level, 0.5f, kTolerance) << length << " " << twoPhase;
        }
    }
}

// Order in layer and colour reach the fog sprite at once and on change; once the view
// is unbound the entity's changes no longer reach it, and a second use of the pooled
// view keeps its material instance.
TEST_F(BlackoutViewTest, ListenersLiveWhileBoundAndTheInstanceOutlivesAUse)
{
    GameEntity& entity = MakeBlackout(2.0f, true);
    entity.ReplaceOrderInLayer(178, 0);
    rig.Bind(view, entity);
    auto& fog = FogViewsRig::Fog(view);
    EXPECT_EQ(fog.renderer->sortingOrder, 178);
    EXPECT_EQ(fog.renderer->color, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(fog.materialInstance->GetTexture("_AlphamapTex"), fog.fogTextures[1]);
    entity.ReplaceColor(Color{0.1f, 0.2f, 0.3f, 1.0f});
    rig.Events();
    EXPECT_EQ(fog.renderer->color, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    const std::shared_ptr<Material> instance = fog.materialInstance;

    rig.Unbind(view);
    entity.ReplaceOrderInLayer(3, 0);
    entity.ReplaceBlackout(2.0f, 1.0f, true);
    rig.Events();
    EXPECT_EQ(fog.renderer->sortingOrder, 178);
    EXPECT_EQ(fog.materialInstance->GetFloat("_Disolve"), 0.0f);

    GameEntity& next = MakeBlackout(1.5f, false);
    next.ReplaceBlackout(1.5f, 0.75f, false);
    rig.Bind(view, next);
    EXPECT_EQ(fog.materialInstance, instance);
    EXPECT_EQ(fog.renderer->material, instance);
    EXPECT_EQ(instance->GetTexture("_AlphamapTex"), fog.fogTextures[0]);
    EXPECT_NEAR(instance->GetFloat("_Disolve"), 0.5f, kTolerance);
}

// After the frame's updates the fog stands where the shaking camera is, at depth 0,
// while the view itself follows the camera's position; without a shaker it rests.
TEST_F(BlackoutViewTest, TheFogFollowsAShakingCameraAfterTheFramesUpdates)
{
    SceneObject& cameraObject = Objects().Create("MainCamera");
    SceneObject& shaking = Objects().CreateChild(cameraObject.transform(), "Shaking");
    auto& shaker = cameraObject.AddPart<CameraShaker>();
    shaker.CameraTransform = &shaking.transform();
    cameraObject.transform().position({3.0f, 4.0f, -10.0f});
    GameEntity& camera = rig.world.contexts.game->CreateEntity();
    camera.isMainCamera(true);
    camera.AddCameraShakerView(SharedPart<ICameraShaker>(shaker));

    GameEntity& entity = MakeBlackout(2.0f, true);
    entity.AddPosition(Vector3{3.0f, 4.0f, 10.0f});
    rig.Bind(view, entity);
    auto& fog = FogViewsRig::Fog(view);
    EXPECT_EQ(fog.transform().localPosition(), Vector3::zero());

    SceneManager scenes;
    shaking.transform().localPosition({0.0f, 0.25f, 0.0f});
    scenes.Frame(0.1f);
    EXPECT_EQ(view.transform().position(), (Vector3{3.0f, 4.0f, 10.0f}));
    EXPECT_EQ(fog.transform().position(), (Vector3{3.0f, 4.25f, 0.0f}));

    // Not injected, the view finds the camera through the context it was bound with.
    view.contexts = nullptr;
    shaking.transform().localPosition({0.0f, -0.5f, 0.0f});
    scenes.Frame(0.1f);
    EXPECT_EQ(fog.transform().position(), (Vector3{3.0f, 3.5f, 0.0f}));

    camera.RemoveCameraShakerView();
    scenes.Frame(0.1f);
    EXPECT_EQ(fog.transform().localPosition(), Vector3::zero());
}

} // namespace
