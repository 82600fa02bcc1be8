/*
 * Exercises BindUnsavable, which links a child entity to its parent by writing the parent's
 * unsavable id into the child's parent-id component. A parent without an id first gets a fresh
 * number from the identifier service; one that has an id keeps it. SetData must supply that
 * service before a parent without an id is bound, while a parent with an id can be bound without
 * it. The tests read the service's last number for an identity to see whether one was handed out.
 */
#include "Services/Idenifier/HierarchyRegister.h"

#include "Services/Idenifier/GameIdentifierService.h"
#include "Services/TestEngine.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using Vorek::Services::Idenifier::Identity;
using Vorek::Testing::TestEngine;

namespace {

class BindUnsavable : public ::testing::Test {
protected:
    BindUnsavable() { hierarchy.SetData(identifiers); }

    TestEngine engine;
    Contexts contexts;
    std::shared_ptr<GameIdentifierService> identifiers = std::make_shared<GameIdentifierService>();
    HierarchyRegister hierarchy;
    GameEntity& parent = contexts.game->CreateEntity();
    GameEntity& child = contexts.game->CreateEntity();
};

} // namespace

TEST_F(BindUnsavable, AParentWithoutIdGetsTheNextUnsavableNumber)
{
    // Both counters start at 1, so this moves Common to 2 while Unsavable stays at 1. The bind
    // below then takes Unsavable to 2, which shows that the two identities are counted apart.
    identifiers->Next(Identity::Common);

    hierarchy.BindUnsavable(parent, child);

    ASSERT_TRUE(parent.hasUnsavableId());
    EXPECT_EQ(parent.unsavableId().Value, 2u);
    EXPECT_EQ(identifiers->Last(Identity::Unsavable), 2u);
    EXPECT_EQ(identifiers->Last(Identity::Common), 2u);
    ASSERT_TRUE(child.hasUnsavableParentId());
    EXPECT_EQ(child.unsavableParentId().Value, 2u);
    EXPECT_FALSE(child.hasUnsavableId());
}

TEST_F(BindUnsavable, AParentKeepsItsIdAndNoNumberIsHandedOut)
{
    parent.AddUnsavableId(77);

    hierarchy.BindUnsavable(parent, child);

    EXPECT_EQ(parent.unsavableId().Value, 77u);
    EXPECT_EQ(child.unsavableParentId().Value, 77u);
    EXPECT_EQ(identifiers->Last(Identity::Unsavable), 1u);
}

TEST_F(BindUnsavable, ChildrenOfOneParentShareItsId)
{
    GameEntity& secondChild = contexts.game->CreateEntity();

    hierarchy.BindUnsavable(parent, child);
    hierarchy.BindUnsavable(parent, secondChild);

    EXPECT_EQ(child.unsavableParentId().Value, parent.unsavableId().Value);
    EXPECT_EQ(secondChild.unsavableParentId().Value, parent.unsavableId().Value);
    // The parent was given one number only.
    EXPECT_EQ(identifiers->Last(Identity::Unsavable), 2u);
}

TEST_F(BindUnsavable, AnEarlierParentIdIsReplaced)
{
    child.AddUnsavableParentId(5);
    parent.AddUnsavableId(9);
    // The group reports an update when the component is replaced, so a count of 1 shows that 5
    // became 9 in one step.
    int updates = 0;
    contexts.game->GetGroup(GameMatcher::UnsavableParentId()).OnEntityUpdated.Add([&updates](auto&&...) { ++updates; });

    hierarchy.BindUnsavable(parent, child);

    EXPECT_EQ(child.unsavableParentId().Value, 9u);
    EXPECT_EQ(updates, 1);
}

TEST_F(BindUnsavable, NumberingNeedsTheIdentifierService)
{
    HierarchyRegister withoutService;
    // The throw must come before either entity is changed, as the two checks after it show.
    EXPECT_THROW(withoutService.BindUnsavable(parent, child), std::logic_error);
    EXPECT_FALSE(parent.hasUnsavableId());
    EXPECT_FALSE(child.hasUnsavableParentId());

    // A parent that has its id needs no numbering.
    parent.AddUnsavableId(3);
    withoutService.BindUnsavable(parent, child);
    EXPECT_EQ(child.unsavableParentId().Value, 3u);
}
