/*
 * Checks that a scene object's blocker behaviour owns one game entity while it is on, and that the
 * entity's OrderInLayer drives both the sprite's sorting order and Depth(). The fixture adds the
 * behaviour to an object but does not start it, so each test calls Start, OnEnable, OnDisable or
 * OnDestroy itself. Later order changes reach the renderer once the event system is executed,
 * which the tests also do by hand. Entity counts taken before and after show that nothing is made
 * twice or left behind.
 */
#include "Behaviours/SceneGameBlockerBehaviour.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

namespace Vorek::Behaviours {
namespace {

class SceneGameBlockerBehaviourTest : public ::testing::Test {
protected:
    SceneGameBlockerBehaviourTest()
    {
        renderer = &object.AddPart<Platform::Render::SpriteRenderer>();
        // Differs from the order 0 that Start applies, so the test can see that the renderer was
        // really written to.
        renderer->sortingOrder = -5;
        blocker = &object.AddPart<SceneGameBlockerBehaviour>(contexts);
        blocker->spriteRenderer = renderer;
    }

    // Members are built in this order and destroyed in reverse: the contexts must exist before the
    // object's behaviour and the event system that use them.
    Testing::TestEngine engine;
    Contexts contexts;
    Platform::Engine::SceneObject object{"GameBlocker"};
    Platform::Render::SpriteRenderer* renderer = nullptr;
    SceneGameBlockerBehaviour* blocker = nullptr;
    OrderInLayerEventSystem events{contexts};
};

TEST_F(SceneGameBlockerBehaviourTest, StartMakesTheBlockerEntityBoundToTheObject)
{
    EXPECT_EQ(blocker->Depth(), 0) << "no entity yet";
    // Taken before Start, so the final count proves that Start and OnEnable together added exactly
    // one entity.
    const int before = contexts.game->count();
    blocker->Start();
    GameEntity* entity = blocker->Entity();
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->hasSortingGroupMember());
    EXPECT_EQ(entity->sortingGroupMember().Order, 178);
    ASSERT_TRUE(entity->hasOrderInLayer());
    EXPECT_EQ(entity->orderInLayer().Value, 0);
    EXPECT_EQ(entity->orderInLayer().DefaultValue, 0);
    // The event system has not run yet, so the change from -5 to 0 comes from Start itself.
    EXPECT_EQ(renderer->sortingOrder, 0) << "the registration applies the present order";

    ASSERT_NE(blocker->GetViewController(), nullptr);
    EXPECT_EQ(blocker->GetViewController()->Entity(), entity);
    ASSERT_TRUE(entity->hasView());
    EXPECT_EQ(entity->view().Value.get(), blocker->GetViewController());

    blocker->OnEnable();
    EXPECT_EQ(blocker->Entity(), entity) << "enabling again makes no second entity";
    EXPECT_EQ(contexts.game->count(), before + 1);
}

TEST_F(SceneGameBlockerBehaviourTest, TheSpriteOrderAndTheDepthFollowOrderInLayer)
{
    blocker->Start();
    GameEntity& entity = *blocker->Entity();
    // A large, a zero and a negative order; the 0 after 32218 shows that a return to the default
    // is passed on too.
    for (const int order : {32218, 0, -7}) {
        entity.ReplaceOrderInLayer(order, 0);
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(events).Execute();
        EXPECT_EQ(renderer->sortingOrder, order);
        EXPECT_EQ(blocker->Depth(), order);
    }
    // The last order was -7, so a Depth of 0 cannot be a leftover value.
    entity.RemoveOrderInLayer();
    EXPECT_EQ(blocker->Depth(), 0) << "an entity without OrderInLayer";
}

TEST_F(SceneGameBlockerBehaviourTest, DisablingDestroysTheEntityAndEnablingMakesANewOne)
{
    const int before = contexts.game->count();
    blocker->Start();
    GameEntity* first = blocker->Entity();
    // Kept because the entity object may be reused after destruction: one that is enabled again
    // under another creation index also counts as gone.
    const int firstIndex = first->creationIndex();
    // A non-zero order, so that the Depth of 0 checked after destroying and after enabling again
    // cannot come from this first entity.
    first->ReplaceOrderInLayer(40, 0);

    blocker->OnDestroy();
    EXPECT_EQ(blocker->Entity(), nullptr);
    EXPECT_TRUE(!first->isEnabled() || first->creationIndex() != firstIndex) << "the entity is destroyed";
    EXPECT_EQ(contexts.game->count(), before);
    EXPECT_EQ(blocker->Depth(), 0);
    EXPECT_EQ(blocker->GetViewController()->Entity(), nullptr) << "the view is unbound";
    // OnDisable after OnDestroy finds no entity left, and the count must stay where it was.
    blocker->OnDisable();
    EXPECT_EQ(contexts.game->count(), before) << "disabling twice destroys nothing more";

    blocker->OnEnable();
    ASSERT_NE(blocker->Entity(), nullptr);
    EXPECT_EQ(blocker->Depth(), 0);
    EXPECT_EQ(renderer->sortingOrder, 0);
    EXPECT_EQ(blocker->GetViewController()->Entity(), blocker->Entity());
}

} // namespace
} // namespace Vorek::Behaviours
