/*
 * Checks how body part entities are created, how their children are looked up and how one part is
 * replaced by a copy. The fixture registers a counting identifier service, so the expected
 * identifiers follow from the number of body parts made before. Children are tied to a parent by
 * its identifier and not by a pointer, which is why a copy with a new identifier must also
 * re-point the children of its target. The target itself is left in the context, flagged as
 * destructed.
 */
#include "EcsExtentions/GameContextBodyPartExtintions.h"

#include "EcsExtentions/EcsExtentionsFakes.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using EcsExtentionsTesting::FakeIdentifierService;
using Vorek::EcsExtentions::GameContextBodyPartExtintions;
using Vorek::Platform::Engine::Vector3;
using Vorek::Services::Idenifier::Identity;

namespace {

// Shared ground for the tests: fresh contexts for each of them, with the fake identifier service
// in place before a body part is created.
class BodyParts : public ::testing::Test {
protected:
    // The member initialisers have run by now, so the service already exists when it is
    // registered.
    BodyParts() { contexts.services->ReplaceIdentifier(identifiers, nullptr); }

    GameEntity& Create(const std::string& type)
    {
        return GameContextBodyPartExtintions::CreateBodyPart(*contexts.game, *contexts.services, type);
    }
    // Makes a bare entity that carries just the parent's identifier and the additional flag. It
    // draws no identifier of its own, so children do not shift the numbers a test expects. The
    // parent must already have an UnsavableId.
    GameEntity& ChildOf(const GameEntity& parent, bool additional)
    {
        GameEntity& child = contexts.game->CreateEntity();
        child.AddUnsavableParentId(parent.unsavableId().Value);
        child.isAdditionalBodyPart(additional);
        return child;
    }

    Contexts contexts;
    // Counting starts after 500, so the first body part of a test gets 501 and the second 502.
    std::shared_ptr<FakeIdentifierService> identifiers = std::make_shared<FakeIdentifierService>(500);
};

} // namespace

TEST_F(BodyParts, CreateBodyPartGivesEveryComponentItsStartingValue)
{
    GameEntity& part = Create("Head");

    EXPECT_EQ(part.bodyPart().Value, "Head");
    EXPECT_EQ(part.position().Value, (Vector3{0, 0, 0}));
    EXPECT_EQ(part.rotation().Value, (Vector3{0, 0, 0}));
    EXPECT_EQ(part.scale().Value, (Vector3{1, 1, 1}));
    EXPECT_EQ(part.defaultScale().Value, (Vector3{1, 1, 1}));
    EXPECT_EQ(part.bodyPartViewId().Value, 0);
    EXPECT_FALSE(part.flipSprite().X);
    EXPECT_FALSE(part.flipSprite().Y);
    EXPECT_EQ(part.orderInLayer().Value, 0);
    EXPECT_EQ(part.orderInLayer().DefaultValue, 0);
    EXPECT_EQ(part.hierarchyLevel().Value, 0);
    EXPECT_TRUE(part.isNewBodyPart());
    EXPECT_EQ(part.unsavableId().Value, 501u);
    EXPECT_EQ(part.bodyPartSlotIndex().Value, 0);
    EXPECT_TRUE(part.isInteractable());
    // Exactly the thirteen components, drawing one Unsavable identifier.
    EXPECT_EQ(part.componentCount(), 13);
    EXPECT_EQ(identifiers->kinds, std::vector<Identity>{Identity::Unsavable});
    // The lookup by identifier must lead back to the same entity, which shows that the number is
    // indexed as well as stored.
    EXPECT_EQ(ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, 501), &part);
}

TEST_F(BodyParts, EachBodyPartDrawsAFreshIdentifier)
{
    GameEntity& first = Create("Hand");
    GameEntity& second = Create("Hand");
    EXPECT_EQ(first.unsavableId().Value, 501u);
    EXPECT_EQ(second.unsavableId().Value, 502u);
}

TEST_F(BodyParts, GetUnsavableChildsIsTheLiveSetOfTheEntitysChildren)
{
    GameEntity& parent = Create("Body");
    GameEntity& child = ChildOf(parent, false);
    // A child under another parent, which must stay out of the result for the first one.
    ChildOf(Create("Other"), false);

    const auto& children = GameContextBodyPartExtintions::GetUnsavableChilds(parent, *contexts.game);
    // Comparing addresses shows that the result is the index's own set and not a copy of it.
    EXPECT_EQ(&children,
              &ContextsExtensions::GetEntitiesWithUnsavableParentId(*contexts.game, parent.unsavableId().Value));
    EXPECT_EQ(children, std::vector<GameEntity*>{&child});

    GameEntity& later = ChildOf(parent, true);
    // The reference was taken before the second child existed and is not fetched again. The
    // additional flag makes no difference to membership.
    EXPECT_EQ(children, (std::vector<GameEntity*>{&child, &later}));
}

TEST_F(BodyParts, GetUnsavableChildsOfAnEntityWithoutIdentifierIsEmptyAndSharedWithNoIndex)
{
    GameEntity& plain = contexts.game->CreateEntity();
    // Children of a parent whose identifier is zero must not show up for an entity that has none.
    GameEntity& orphan = contexts.game->CreateEntity();
    // Fills the index under key 0, so a lookup that treated a lacking identifier as zero would
    // return this orphan.
    orphan.AddUnsavableParentId(0);

    const auto& none = GameContextBodyPartExtintions::GetUnsavableChilds(plain, *contexts.game);
    EXPECT_TRUE(none.empty());
    EXPECT_NE(&none, &ContextsExtensions::GetEntitiesWithUnsavableParentId(*contexts.game, 0));
}

TEST_F(BodyParts, CopyAndDestroyBodyPartHandsTheTargetsPlaceToAFreshCopy)
{
    GameEntity& grandParent = Create("Torso");
    GameEntity& target = Create("Arm");
    target.AddUnsavableParentId(grandParent.unsavableId().Value);
    // Values that the copy should take over are set away from the defaults of a new part (level 3
    // against 0, default scale 2 against 1, slot 4 against 0), so a forgotten one shows.
    target.ReplaceHierarchyLevel(3);
    target.ReplaceDefaultScale({2, 2, 2});
    // Scale and position also leave their defaults, for the opposite reason: they must not reach
    // the copy.
    target.ReplaceScale({5, 5, 5});
    target.ReplacePosition({7, 8, 9});
    target.ReplaceBodyPartSlotIndex(4);
    GameEntity& plainChild = ChildOf(target, false);
    GameEntity& additionalChild = ChildOf(target, true);
    const std::uint64_t targetId = target.unsavableId().Value;

    GameEntity& copy =
        GameContextBodyPartExtintions::CopyAndDestroyBodyPart(target, *contexts.game, *contexts.services);

    // The copy is drawn one identifier by creation and ends with a further one.
    EXPECT_EQ(copy.unsavableId().Value, 504u);
    // Torso took 501 and Arm 502; creating the copy draws 503 and the replacement identifier is
    // 504. The children draw none.
    EXPECT_EQ(identifiers->Last(Identity::Unsavable), 504u);
    EXPECT_EQ(copy.bodyPart().Value, "Arm");
    EXPECT_EQ(copy.hierarchyLevel().Value, 3);
    EXPECT_EQ(copy.defaultScale().Value, (Vector3{2, 2, 2}));
    EXPECT_EQ(copy.bodyPartSlotIndex().Value, 4);
    EXPECT_EQ(copy.unsavableParentId().Value, grandParent.unsavableId().Value);
    // Placement keeps the defaults of a new body part.
    EXPECT_EQ(copy.scale().Value, (Vector3{1, 1, 1}));
    EXPECT_EQ(copy.position().Value, (Vector3{0, 0, 0}));
    EXPECT_TRUE(copy.isNewBodyPart());

    // Both children pointed at 502 before the call and must now point at the copy's final
    // identifier, not at the 503 it held in between.
    for (GameEntity* child : {&plainChild, &additionalChild}) {
        EXPECT_EQ(child->unsavableParentId().Value, 504u);
        EXPECT_TRUE(child->isIsCorrectParentId());
    }
    EXPECT_TRUE(additionalChild.isRebindAdditionaBodyPart());
    EXPECT_FALSE(plainChild.isRebindAdditionaBodyPart());
    const auto& moved = GameContextBodyPartExtintions::GetUnsavableChilds(copy, *contexts.game);
    EXPECT_EQ(moved.size(), 2u);
    // The target still holds 502, so this set is empty because the children moved and not because
    // the key is gone.
    EXPECT_TRUE(GameContextBodyPartExtintions::GetUnsavableChilds(target, *contexts.game).empty());

    // The target waits, flagged, for the end-of-frame cleanup.
    EXPECT_TRUE(target.isDestructed());
    EXPECT_TRUE(target.isEnabled());
    EXPECT_TRUE(contexts.game->HasEntity(target));
    EXPECT_EQ(target.unsavableId().Value, targetId);
    EXPECT_FALSE(copy.isDestructed());
}

TEST_F(BodyParts, CopyAndDestroyBodyPartCopiesTheFlagsAndOnlyAParentTheTargetHas)
{
    struct Case {
        bool additional, correctParent, bodyPartParent, checkBodyParts, interactable, hasParent;
    };
    // The first two rows set and clear everything. In the last two, neighbouring fields differ, so
    // a value copied from the field next to it is noticed.
    const Case cases[] = {
        {true, true, true, true, true, true},
        {false, false, false, false, false, false},
        {true, false, true, false, true, false},
        {false, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.additional << c.correctParent << c.bodyPartParent
                                          << c.checkBodyParts << c.interactable << c.hasParent);
        GameEntity& target = Create("Leg");
        target.isAdditionalBodyPart(c.additional);
        target.isIsCorrectParentId(c.correctParent);
        target.isBodyPartParent(c.bodyPartParent);
        target.isCheckBodyParts(c.checkBodyParts);
        // A new body part starts interactable, so a false here tests that the copy is actively
        // switched off.
        target.isInteractable(c.interactable);
        // No entity holds 42, since identifiers start at 501 here. The parent identifier has to be
        // carried over as a plain number.
        if (c.hasParent) target.AddUnsavableParentId(42);

        GameEntity& copy =
            GameContextBodyPartExtintions::CopyAndDestroyBodyPart(target, *contexts.game, *contexts.services);

        EXPECT_EQ(copy.isAdditionalBodyPart(), c.additional);
        EXPECT_EQ(copy.isIsCorrectParentId(), c.correctParent);
        EXPECT_EQ(copy.isBodyPartParent(), c.bodyPartParent);
        EXPECT_EQ(copy.isCheckBodyParts(), c.checkBodyParts);
        EXPECT_EQ(copy.isInteractable(), c.interactable);
        // Fails the test before the component is read below when the copy has no parent.
        ASSERT_EQ(copy.hasUnsavableParentId(), c.hasParent);
        if (c.hasParent) {
            EXPECT_EQ(copy.unsavableParentId().Value, 42u);
        }
    }
}
