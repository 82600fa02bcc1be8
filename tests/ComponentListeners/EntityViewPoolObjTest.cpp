/*
 * Checks the pooled view base class: it keeps its pool group, can be reached through PoolObjBase,
 * and on return raises its event first and unbinds the entity afterwards.
 */
#include "ComponentListeners/EntityViewPoolObj.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Vorek::ComponentListeners::EntityViewPoolObj;
using Vorek::Platform::Engine::SceneObject;

namespace {

class PlainView final : public EntityViewPoolObj {
public:
    explicit PlainView(int poolGroupId = 0) : EntityViewPoolObj(poolGroupId) {}
};

} // namespace

TEST(EntityViewPoolObj, IsAPooledBehaviourThatKeepsItsGroup)
{
    SceneObject object;
    auto& view = object.AddPart<PlainView>(7);
    EXPECT_EQ(view.PoolGroupId(), 7);
    PoolObjBase& base = view;
    // Asking through the base reference must give back the same object as its concrete type.
    EXPECT_EQ(base.PoolObject<PlainView>(), &view);
    EXPECT_NE(dynamic_cast<Vorek::Platform::Engine::Behaviour*>(&view), nullptr);
}

TEST(EntityViewPoolObj, ReturningRaisesTheUninitEventBeforeTheViewIsUnbound)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    SceneObject object;
    auto& view = object.AddPart<PlainView>();
    Vorek::EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(
        Vorek::Platform::Engine::SharedPart<IPoolObject>(view), *contexts.game, entity);

    // Gets one entry per raise, so it records both how often the event came and whether the entity
    // was still bound.
    std::vector<bool> boundWhenRaised;
    view.OnUninitPoolObjAction.Add([&](PoolObjBase& raised) {
        EXPECT_EQ(&raised, &view);
        boundWhenRaised.push_back(entity.hasView() && entity.hasPoolObject());
    });
    view.UninitPoolObj();
    EXPECT_EQ(boundWhenRaised, std::vector<bool>{true});
    EXPECT_FALSE(entity.hasView());
    EXPECT_FALSE(entity.hasPoolObject());

    // Unbound already: the event still comes.
    view.UninitPoolObj();
    // The handler is still attached, and the second entry is false because the first return had
    // removed both components.
    EXPECT_EQ(boundWhenRaised, (std::vector<bool>{true, false}));
}
