#include "Views/Overlays/IntervalPauseFogView.h"

#include "Views/Overlays/FogViewRecipes.h"

#include "FogViewsRig.h"

#include <gtest/gtest.h>

using Vorek::Testing::FogViewsRig;
using Vorek::Views::BuildIntervalPauseFogView;
using Vorek::Views::IntervalPauseFogView;

namespace {

constexpr float kTolerance = 1e-4f;

// The waiting-period fog, over a period of `length` seconds `elapsed` seconds in,
// as the entity's view update event delivers it.
TEST(IntervalPauseFogView, TheFogRisesOverTheFirstSecondAndThinsOverTheRest)
{
    FogViewsRig rig;
    auto& view = rig.MakeView<IntervalPauseFogView>(&BuildIntervalPauseFogView, FogViewsRig::Recipe());
    GameEntity& entity = rig.world.contexts.game->CreateEntity();
    entity.AddFogTextureIndex(0);
    entity.AddOrderInLayer(6, 0);
    entity.AddIntervalIndicatorProgress(0.0f, 0.01f);
    rig.Bind(view, entity);
    EXPECT_EQ(FogViewsRig::Fog(view).renderer->sortingOrder, 6);
    ASSERT_TRUE(entity.hasUpdateViewEventListener());

    struct Case {
        float length;
        float elapsed;
        float level;
    };
    const Case cases[] = {
        {100.0f, 0.5f, 0.5f}, {100.0f, 1.0f, 1.0f},   {100.0f, 50.5f, 0.5f},
        {100.0f, 100.0f, 0.0f}, {1.0f, 0.5f, 0.5f},  {1.0f, 1.0f, 1.0f},
        // A period of one second: its edge is the end, and the fog stays closed.
        {1.0f, 1.5f, 1.0f},
    };
    for (const Case& c : cases) {
        entity.ReplaceIntervalIndicatorProgress(c.elapsed / c.length, 1.0f / c.length);
        view.OnUpdateViewEvent(entity);
        EXPECT_NEAR(FogViewsRig::Disolve(view), c.level, kTolerance) << c.length << " s, " << c.elapsed << " s in";
    }

    rig.Unbind(view);
    EXPECT_FALSE(entity.hasUpdateViewEventListener());
}

} // namespace
