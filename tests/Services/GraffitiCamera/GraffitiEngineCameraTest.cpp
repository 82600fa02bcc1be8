/*
 * Runs the graffiti camera component against a scene camera and a set of contexts, and checks both
 * directions of their link. Start copies the scene object's position and a fixed size into a game
 * entity; after that the entity leads, and the position event system carries its changes back to
 * the object. OnDestroy ends that link, so the order is Start, entity changes with Events, then
 * OnDestroy.
 */
#include "Services/GraffitiCamera/GraffitiEngineCamera.h"

#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Platform/Engine/Camera.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

namespace {

namespace Engine = Vorek::Platform::Engine;
using Engine::Vector3;
using Vorek::Services::GraffitiCamera::GraffitiEngineCamera;

class GraffitiEngineCameraTest : public testing::Test {
protected:
    GraffitiEngineCameraTest()
    {
        camera_.orthographicSize = 3.0f;
        object_.transform().position({4.0f, -900.0f, -10.0f});
        graffitiCamera_.camera = &camera_;
    }
    void Events() { static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(positions_).Execute(); }

    Vorek::Testing::TestEngine engine_;
    Contexts contexts_;
    Engine::SceneObject object_{"GraffitiCamera"};
    // Members are initialised in declaration order, so object_ must stand above the two parts it
    // holds, and contexts_ above graffitiCamera_, which takes its game and services contexts.
    Engine::Camera& camera_ = object_.AddPart<Engine::Camera>();
    GraffitiEngineCamera& graffitiCamera_ = object_.AddPart<GraffitiEngineCamera>(*contexts_.game, *contexts_.services);
    GamePositionEventSystem positions_{contexts_};
};

TEST_F(GraffitiEngineCameraTest, StartMirrorsTheCameraWithSizeFiveAndTheObjectFollowsTheEntity)
{
    graffitiCamera_.Start();
    GameEntity* entity = contexts_.game->graffitiCameraEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity, graffitiCamera_.CameraEntity());
    EXPECT_EQ(camera_.orthographicSize, 5.0f) << "whatever size the scene gave it";
    EXPECT_EQ(entity->cameraOrthographicSize().Value, 5.0f);
    EXPECT_EQ(entity->position().Value, (Vector3{4.0f, -900.0f, -10.0f}));
    EXPECT_FALSE(entity->isSavableEntity());
    EXPECT_FALSE(entity->hasCameraZoomModifier() || entity->isDragableCamera() || entity->hasCameraZoomLimit())
        << "no camera control system touches it";

    entity->ReplacePosition({7.0f, -800.0f, -10.0f});
    Events();
    EXPECT_EQ(object_.transform().position(), (Vector3{7.0f, -800.0f, -10.0f}));

    graffitiCamera_.OnDestroy();
    EXPECT_FALSE(entity->hasGamePositionListener()) << "the emptied list goes";
    // With the listener gone, the move to the origin must not reach the object, which stays at (7,
    // -800, -10).
    entity->ReplacePosition({0.0f, 0.0f, 0.0f});
    Events();
    EXPECT_EQ(object_.transform().position(), (Vector3{7.0f, -800.0f, -10.0f}));
}

} // namespace
