/*
 * Checks two systems that fit entities to the main camera: one copies the camera's x and y to
 * bound entities each time it runs, the other scales an entity to the camera's view when its
 * anchor is added. Both find the camera through its main camera flag and change nothing while
 * there is none. The tests build the entities by hand and call Execute directly, one call standing
 * for one frame.
 */
#include "Systems/CameraControlSystems/BindEntityPositionToCameraSystem.h"
#include "Systems/CameraControlSystems/CalculateScaleSizeAnchorsSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Screen.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Platform::Engine::Screen;
using Vorek::Platform::Engine::ScreenSettings;
using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::CameraControlSystems::BindEntityPositionToCameraSystem;
using Vorek::Systems::CameraControlSystems::CalculateScaleSizeAnchorsSystem;

namespace {

class OverlayCameraSystemsTest : public ::testing::Test {
protected:
    GameEntity& Camera(Vector3 position, float size)
    {
        GameEntity& camera = contexts.game->CreateEntity();
        camera.isMainCamera(true);
        camera.AddPosition(position);
        camera.AddCameraOrthographicSize(size);
        return camera;
    }

    Contexts contexts;
};

TEST_F(OverlayCameraSystemsTest, BoundEntitiesFollowTheMainCameraAtDepthTen)
{
    BindEntityPositionToCameraSystem system(contexts);
    // Three entities separate the cases: one bound with a position to overwrite, one bound without
    // a position, which the system has to add, and one that is not bound and must keep its own.
    GameEntity& placed = contexts.game->CreateEntity();
    placed.isBindToCameraPosition(true);
    placed.AddPosition({1.0f, 2.0f, 3.0f});
    GameEntity& unplaced = contexts.game->CreateEntity();
    unplaced.isBindToCameraPosition(true);
    GameEntity& free = contexts.game->CreateEntity();
    free.AddPosition({7.0f, 8.0f, 9.0f});

    system.Execute();
    EXPECT_EQ(placed.position().Value, (Vector3{1.0f, 2.0f, 3.0f})) << "without a main camera nothing moves";
    EXPECT_FALSE(unplaced.hasPosition());

    // The camera is created only now, so the first Execute ran without one. Its z of -20 must not
    // reach the bound entities, which are expected at z = 10 whatever the camera's depth.
    GameEntity& camera = Camera({4.5f, -3.25f, -20.0f}, 5.0f);
    system.Execute();
    EXPECT_EQ(placed.position().Value, (Vector3{4.5f, -3.25f, 10.0f}));
    ASSERT_TRUE(unplaced.hasPosition());
    EXPECT_EQ(unplaced.position().Value, (Vector3{4.5f, -3.25f, 10.0f}));
    EXPECT_EQ(free.position().Value, (Vector3{7.0f, 8.0f, 9.0f}));

    camera.ReplacePosition({-1.0f, 6.0f, -20.0f});
    system.Execute();
    EXPECT_EQ(placed.position().Value, (Vector3{-1.0f, 6.0f, 10.0f})) << "every frame";
}

TEST_F(OverlayCameraSystemsTest, AnAddedAnchorScalesTheEntityToTheCameraViewOnce)
{
    struct Case {
        ScreenSettings screen;
        float size;
        bool hadScale;
    };
    // The view is 2 x size high and height x width / height of the screen wide. At 1080 x 1920 and
    // size 5 that is 5.625 x 10, and at 1000 x 1000 and size 2.5 it is 5 x 5. The hadScale cases
    // start from a scale of 3 on every axis, which must be replaced, with z becoming 1.
    const std::vector<Case> cases = {
        {{1080, 1920, 420.0f}, 5.0f, false},
        {{1920, 1080, 420.0f}, 5.0f, true},
        {{1000, 1000, 300.0f}, 2.5f, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.screen.width);
        const Screen::Scope screen(test.screen);
        // A context of its own for each case, so that just one main camera exists and no overlay
        // is left from the case before.
        Contexts world;
        // The system exists before the anchor is added, since it is the addition it has to react
        // to.
        CalculateScaleSizeAnchorsSystem system(world);
        GameEntity& camera = world.game->CreateEntity();
        camera.isMainCamera(true);
        camera.AddCameraOrthographicSize(test.size);
        GameEntity& overlay = world.game->CreateEntity();
        if (test.hadScale) overlay.AddScale({3.0f, 3.0f, 3.0f});
        overlay.AddSizeScaleAnchor({1.0f, 1.0f});
        system.Execute();

        const float height = 2.0f * test.size;
        const float width = height * static_cast<float>(test.screen.width) / static_cast<float>(test.screen.height);
        ASSERT_TRUE(overlay.hasScale());
        EXPECT_FLOAT_EQ(overlay.scale().Value.x, width);
        EXPECT_FLOAT_EQ(overlay.scale().Value.y, height);
        EXPECT_EQ(overlay.scale().Value.z, 1.0f);

        // A later zoom does not rescale it; a replaced anchor (a new addition) does.
        const Vector3 scaled = overlay.scale().Value;
        // Doubling the size doubles the view, but the camera's change alone must not trigger the
        // system. Only after the anchor is replaced does the scale take up the new height, for
        // example 20 instead of 10 in the first case.
        camera.ReplaceCameraOrthographicSize(test.size * 2.0f);
        system.Execute();
        EXPECT_EQ(overlay.scale().Value, scaled);
        overlay.ReplaceSizeScaleAnchor({1.0f, 1.0f});
        system.Execute();
        EXPECT_FLOAT_EQ(overlay.scale().Value.y, 2.0f * height);
    }
}

TEST_F(OverlayCameraSystemsTest, WithoutAMainCameraTheAnchorScalesNothing)
{
    CalculateScaleSizeAnchorsSystem system(contexts);
    GameEntity& overlay = contexts.game->CreateEntity();
    overlay.AddSizeScaleAnchor({1.0f, 1.0f});
    system.Execute();
    EXPECT_FALSE(overlay.hasScale());
}

} // namespace
