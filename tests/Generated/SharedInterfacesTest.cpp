#include "Components/Interfaces/SharedMemberInterfaces.h"
#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <concepts>
#include <tuple>
#include <type_traits>

namespace {

namespace Ecs = ::Vorek::Platform::Ecs;

template <class... I>
constexpr bool AllEmpty(std::tuple<I...>*)
{
    return (std::is_empty_v<I> && ...);
}

template <class E, class I>
void CheckOne(E& entity, int& checked)
{
    if constexpr (std::derived_from<E, I>) {
        EXPECT_EQ(static_cast<const void*>(static_cast<I*>(&entity)),
                  static_cast<const void*>(static_cast<Ecs::Entity*>(&entity)));
        ++checked;
    }
}

// How many of the interfaces E takes, each checked to lie at E's Entity base.
template <class E, class... I>
int CheckPlacement(E& entity, std::tuple<I...>*)
{
    int checked = 0;
    (CheckOne<E, I>(entity, checked), ...);
    return checked;
}

// The shared-member interfaces are empty bases that find their entity at their own
// address, so every entity class must place each of them at its Entity base.
TEST(GeneratedSharedInterfaces, LieAtTheEntityOfEveryContextAndCostNoMemory)
{
    static_assert(AllEmpty(static_cast<SharedMemberInterfaces*>(nullptr)));
    Contexts contexts;
    SharedMemberInterfaces* all = nullptr;
    int checked = 0;
    checked += CheckPlacement(contexts.calculations->CreateEntity(), all);
    checked += CheckPlacement(contexts.game->CreateEntity(), all);
    checked += CheckPlacement(contexts.input->CreateEntity(), all);
    checked += CheckPlacement(contexts.logicConfig->CreateEntity(), all);
    checked += CheckPlacement(contexts.roomsConfig->CreateEntity(), all);
    checked += CheckPlacement(contexts.services->CreateEntity(), all);
    checked += CheckPlacement(contexts.uI->CreateEntity(), all);
    // Each interface belongs to two contexts at least.
    EXPECT_GE(checked, 2 * static_cast<int>(std::tuple_size_v<SharedMemberInterfaces>));
}

// A flag set through an interface attaches the entity class's own shared object
// when the pool is empty, as the entity's own accessor does, in every context.
TEST(GeneratedSharedInterfaces, FlagsAndValuesSetThroughAnInterfaceReachTheEntity)
{
    Contexts contexts;
    GameEntity& game = contexts.game->CreateEntity();
    UIEntity& ui = contexts.uI->CreateEntity();
    ILoadedEntityEntity& gameFace = game;
    ILoadedEntityEntity& uiFace = ui;
    gameFace.isLoadedEntity(true);
    uiFace.isLoadedEntity(true);
    EXPECT_TRUE(game.isLoadedEntity());
    EXPECT_TRUE(ui.isLoadedEntity());
    EXPECT_EQ(game.GetComponent(GameComponentsLookup::LoadedEntity), &GameEntity::loadedEntityComponent);
    EXPECT_EQ(ui.GetComponent(UIComponentsLookup::LoadedEntity), &UIEntity::loadedEntityComponent);
    uiFace.isLoadedEntity(false);
    EXPECT_FALSE(ui.isLoadedEntity());
    EXPECT_TRUE(gameFace.isLoadedEntity());

    IPositionEntity& position = game;
    position.AddPosition({1, 2, 3});
    EXPECT_EQ(&position.position(), &game.position());
    position.ReplacePosition({4, 5, 6});
    EXPECT_FLOAT_EQ(game.position().Value.x, 4);
    position.RemovePosition();
    EXPECT_FALSE(game.hasPosition());
    EXPECT_THROW(position.position(), Ecs::EcsException);
}

} // namespace
