/*
 * Covers three scene parts that hand world objects to the rest of the game. The plane behaviour
 * owns one entity, made on first need by either Entity or Start, with its pose taken from the
 * transform and its id from the identifier service. The transform service lends out one shared
 * scratch transform and resets it on every call, so a borrower must not keep values in it across
 * calls. The emulation camera returns the camera assigned to it and throws while there is none.
 */
#include "Services/Camera/EmulationEngineCamera.h"
#include "Services/Camera/EngineTransformService.h"
#include "Services/Camera/ScreenToWorldPlaneBehaviour.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/GameContextScreenExtentions.h"
#include "Platform/Engine/Camera.h"
#include "Services/Idenifier/GameIdentifierService.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Engine = Vorek::Platform::Engine;
using Engine::Vector3;
using Vorek::Services::Idenifier::Identity;

namespace {

// Compares each axis within 1e-4, for values that pass through rotations or a parent's transform
// and may pick up rounding.
void ExpectNear(Vector3 have, Vector3 want)
{
    EXPECT_NEAR(have.x, want.x, 1e-4f);
    EXPECT_NEAR(have.y, want.y, 1e-4f);
    EXPECT_NEAR(have.z, want.z, 1e-4f);
}

class ScreenToWorldPlaneTest : public testing::Test {
protected:
    ScreenToWorldPlaneTest()
    {
        // Has to be in the services before the plane's entity is first asked for, because making
        // the entity takes an identifier.
        contexts_.services->ReplaceIdentifier(identifiers_, identifiers_);
        object_.transform().position({1.0f, 2.0f, 3.0f});
        object_.transform().localEulerAngles({0.0f, 0.0f, 45.0f});
    }

    int Planes() { return contexts_.game->GetGroup(GameMatcher::IsScreenToWorldPlane()).count(); }

    Vorek::Testing::TestEngine engine_;
    Contexts contexts_;
    std::shared_ptr<GameIdentifierService> identifiers_ = std::make_shared<GameIdentifierService>();
    Engine::SceneObject object_{"Plane"};
    ScreenToWorldPlaneBehaviour& plane_ =
        object_.AddPart<ScreenToWorldPlaneBehaviour>(*contexts_.game, *contexts_.services);
};

TEST_F(ScreenToWorldPlaneTest, ReadingTheEntityBeforeStartMakesItThenAndStartMakesNoSecond)
{
    // Start has not run yet, so this read itself has to make the entity.
    GameEntity& entity = plane_.Entity();
    EXPECT_EQ(Planes(), 1);
    EXPECT_EQ(&plane_.Entity(), &entity);

    plane_.Start();

    EXPECT_EQ(Planes(), 1);
    EXPECT_EQ(&plane_.Entity(), &entity);
    // The last identifier handed out is still the one on this entity, so Start took no further
    // one.
    EXPECT_EQ(identifiers_->Last(Identity::Unsavable), entity.unsavableId().Value) << "one identifier taken";
}

TEST_F(ScreenToWorldPlaneTest, StartMakesThePlaneEntityThatThePlaneLookupFinds)
{
    plane_.Start();

    ASSERT_EQ(Planes(), 1);
    GameEntity& entity = plane_.Entity();
    EXPECT_EQ(entity.position().Value, (Vector3{1.0f, 2.0f, 3.0f}));
    ExpectNear(entity.rotation().Value, {0.0f, 0.0f, 45.0f});
    EXPECT_TRUE(entity.isIsScreenToWorldPlane());
    EXPECT_FALSE(entity.isSavableEntity());
    EXPECT_EQ(entity.unsavableId().Value, identifiers_->Last(Identity::Unsavable));
    // The lookup goes by the unsavable id and must lead back to the very same entity, not to an
    // equal one.
    EXPECT_EQ(Vorek::EcsExtentions::GameContextScreenExtentions::GetScreenToWorldPlane(*contexts_.game,
                                                                                        entity.unsavableId().Value),
              &entity);
}

TEST_F(ScreenToWorldPlaneTest, WithoutTheIdentifierServiceNothingIsMade)
{
    // Fresh contexts in which no identifier service was registered, unlike those of the fixture.
    Contexts bare;
    Engine::SceneObject object("Plane");
    auto& plane = object.AddPart<ScreenToWorldPlaneBehaviour>(*bare.game, *bare.services);

    EXPECT_ANY_THROW(plane.Start());
    // The failure must leave no entity behind, not even one without an id.
    EXPECT_EQ(bare.game->count(), 0);
}

TEST(EngineTransformServiceTest, EveryCallHandsOutTheSameTransformResetInTheWorld)
{
    Vorek::Testing::TestEngine engine;
    Engine::SceneObject parent("Parent");
    // Offset, turned and scaled on purpose: a reset of the local values alone would leave the
    // scratch transform at (5, -2, 1) and turned by 90 degrees.
    parent.transform().position({5.0f, -2.0f, 1.0f});
    parent.transform().localEulerAngles({0.0f, 0.0f, 90.0f});
    parent.transform().localScale({2.0f, 2.0f, 2.0f});
    Engine::SceneObject scratch("Scratch");
    scratch.transform().SetParent(&parent.transform(), false);
    Engine::SceneObject serviceObject("TransformService");
    auto& service = serviceObject.AddPart<EngineTransformService>();
    service.scratchTransform = &scratch.transform();

    Engine::Transform& first = service.EmptyTransform();
    // Leaves position, rotation and scale changed, so the next call has something to reset in each
    // of them.
    first.position({7.0f, 8.0f, 9.0f});
    first.eulerAngles({10.0f, 20.0f, 30.0f});
    first.localScale({3.0f, 3.0f, 3.0f});
    IEmptyTransformService& asService = service;
    Engine::Transform& second = asService.EmptyTransform();

    EXPECT_EQ(&second, &first);
    EXPECT_EQ(&second, &scratch.transform());
    ExpectNear(second.position(), {0.0f, 0.0f, 0.0f});
    // The world rotation is none, whatever the parent's.
    const Vector3 probe = second.TransformPoint({1.0f, 0.0f, 0.0f}) - second.position();
    // The probe is the local x axis seen in the world. With the parent's 90 degrees still in
    // effect it would point along y, as (0, 2, 0). Its length is left open because the parent's
    // scale still applies.
    EXPECT_NEAR(probe.y, 0.0f, 1e-4f);
    EXPECT_GT(probe.x, 0.0f);
    // Scale is the exception to the reset in the world: it is the local scale that returns to one.
    EXPECT_EQ(second.localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST(EmulationEngineCameraTest, HandsOutTheSecondaryCamera)
{
    Engine::SceneObject cameraObject("EmulationCamera");
    auto& camera = cameraObject.AddPart<Engine::Camera>();
    Engine::SceneObject serviceObject("EngineCameraEmulationService");
    auto& service = serviceObject.AddPart<EmulationEngineCamera>();
    EXPECT_THROW(service.EngineCamera(), std::logic_error);

    service.secondaryCamera = &camera;

    IEmulationEngineCamera& asService = service;
    EXPECT_EQ(&asService.EngineCamera(), &camera);
}

} // namespace
