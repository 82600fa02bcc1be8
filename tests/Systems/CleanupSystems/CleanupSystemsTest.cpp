/*
 * Checks what is left of a frame once the cleanup feature has run: destructed entities are gone
 * together with the lookups that name them, children of a destructed body part are detached, and
 * one-frame components and touches are removed. Entities refer to each other by numeric ids rather
 * than pointers, so the tests link them through an entity's own id, a child's parent id and the
 * two ids of a lookup. Most tests set up such links, run one whole frame and then look at what
 * survived; the rub test stops after Execute to show that its work is done there.
 */
#include "Systems/CleanupSystems/CleanupSystems.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Vorek::Systems::CleanupSystems;

namespace {

class CleanupSystemsTest : public ::testing::Test {
protected:
    // One frame of the feature: its reactive member in Execute, then its cleanups.
    void RunFrame()
    {
        cleanup.Execute();
        cleanup.Cleanup();
    }

    GameEntity& WithId(std::uint64_t id)
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddUnsavableId(id);
        return entity;
    }
    // Either of the two ids can tie the lookup to an entity. The third value is the same
    // everywhere because no test depends on it.
    GameEntity& Lookup(std::uint64_t reactionObjId, std::uint64_t trackableObjId)
    {
        GameEntity& lookup = contexts.game->CreateEntity();
        lookup.AddEventReactionLoockup(reactionObjId, trackableObjId, 7);
        return lookup;
    }
    GameEntity& ChildOf(std::uint64_t parentId)
    {
        GameEntity& child = contexts.game->CreateEntity();
        child.AddUnsavableParentId(parentId);
        return child;
    }
    // Asks the context whether it still holds the entity. Use it first for entities that a frame
    // may have destroyed, before reading any of their components.
    bool Alive(const GameEntity& entity) const { return contexts.game->HasEntity(entity); }

    Contexts contexts;
    // Declared after contexts because it is built from it: members are initialised in declaration
    // order and destroyed in reverse, so the feature never outlives its contexts.
    CleanupSystems cleanup{contexts};
};

TEST_F(CleanupSystemsTest, ADestructedEntityGoesWithTheReactionLookupsThatReferToIt)
{
    GameEntity& destructed = WithId(10);
    destructed.isDestructed(true);
    GameEntity& asReaction = Lookup(10, 99);
    GameEntity& asTracked = Lookup(98, 10);
    // Names the destructed entity in both roles, so it is found through either id and must still
    // be destroyed without trouble.
    GameEntity& both = Lookup(10, 10);
    GameEntity& unrelated = Lookup(11, 12);

    RunFrame();

    EXPECT_FALSE(Alive(destructed));
    EXPECT_FALSE(Alive(asReaction));
    EXPECT_FALSE(Alive(asTracked));
    EXPECT_FALSE(Alive(both));
    EXPECT_TRUE(Alive(unrelated));
    // The queries by id must be empty too, so that a later search for id 10 does not return a
    // destroyed lookup.
    EXPECT_TRUE(ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId(*contexts.game, 10).empty());
    EXPECT_TRUE(ContextsExtensions::GetEntitiesWithEventReactionLoockupTrackableObjId(*contexts.game, 10).empty());
}

TEST_F(CleanupSystemsTest, ADestructedLookupTakenAlongByAnotherEntityStillTakesItsOwnLookups)
{
    // The lookup is itself flagged Destructed (as event lookups are at birth) and is
    // destroyed as a dependency of the first entity before its own turn comes.
    GameEntity& destructed = WithId(10);
    destructed.isDestructed(true);
    GameEntity& lookup = Lookup(10, 20);
    lookup.AddUnsavableId(30);
    lookup.isDestructed(true);
    // End of a chain: entity 10 takes the lookup (10, 20) along, and that lookup's own id 30 takes
    // this one. It is not flagged itself, so it goes only if the lookup's dependants are handled
    // although the lookup was already destroyed.
    GameEntity& lookupOfLookup = Lookup(30, 40);

    ASSERT_NO_THROW(RunFrame());

    EXPECT_FALSE(Alive(destructed));
    EXPECT_FALSE(Alive(lookup));
    EXPECT_FALSE(Alive(lookupOfLookup));
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::Destructed()).count(), 0);
}

// A detached child has parent id 0. One marked as an additional body part also gets the rebind
// flag, while a child whose link is marked correct keeps id 10 even though that parent no longer
// exists.
TEST_F(CleanupSystemsTest, TheChildrenOfADestructedBodyPartLoseTheirParentUnlessTheLinkIsMarkedCorrect)
{
    GameEntity& part = WithId(10);
    part.AddBodyPart("Head");
    part.isDestructed(true);
    GameEntity& plain = ChildOf(10);
    GameEntity& additional = ChildOf(10);
    additional.isAdditionalBodyPart(true);
    GameEntity& correct = ChildOf(10);
    correct.isIsCorrectParentId(true);
    GameEntity& otherParent = ChildOf(11);

    RunFrame();

    EXPECT_FALSE(Alive(part));
    EXPECT_EQ(plain.unsavableParentId().Value, 0u);
    EXPECT_FALSE(plain.isRebindAdditionaBodyPart());
    EXPECT_EQ(additional.unsavableParentId().Value, 0u);
    EXPECT_TRUE(additional.isRebindAdditionaBodyPart());
    EXPECT_EQ(correct.unsavableParentId().Value, 10u);
    EXPECT_EQ(otherParent.unsavableParentId().Value, 11u);
}

// Same set-up as for a body part but without the BodyPart component: the entity is still
// destroyed, yet its child keeps the parent id 10.
TEST_F(CleanupSystemsTest, OnlyBodyPartsHandTheirChildrenOver)
{
    GameEntity& notAPart = WithId(10);
    notAPart.isDestructed(true);
    GameEntity& child = ChildOf(10);

    RunFrame();

    EXPECT_FALSE(Alive(notAPart));
    EXPECT_EQ(child.unsavableParentId().Value, 10u);
}

TEST_F(CleanupSystemsTest, EveryTransientComponentIsGoneAfterTheFrameWhileItsEntitiesStay)
{
    struct Case {
        std::string name;
        std::function<void(GameEntity&)> set;
        std::function<bool(const GameEntity&)> has;
    };
    // Each case pairs a setter with the matching query, so one loop covers flags and valued
    // components alike. The processing tag is made from the creation index to give every entity a
    // different value.
    const std::vector<Case> cases{
        {"NewBodyPart", [](GameEntity& e) { e.isNewBodyPart(true); },
         [](const GameEntity& e) { return e.isNewBodyPart(); }},
        {"CheckBodyParts", [](GameEntity& e) { e.isCheckBodyParts(true); },
         [](const GameEntity& e) { return e.isCheckBodyParts(); }},
        {"ActionProcessingTag",
         [](GameEntity& e) { e.AddActionProcessingTag("tag" + std::to_string(e.creationIndex())); },
         [](const GameEntity& e) { return e.hasActionProcessingTag(); }},
        {"UpdateViewEvent", [](GameEntity& e) { e.isUpdateViewEvent(true); },
         [](const GameEntity& e) { return e.isUpdateViewEvent(); }},
        {"Touched", [](GameEntity& e) { e.isTouched(true); }, [](const GameEntity& e) { return e.isTouched(); }},
        {"CameraInZoomTransitionProgress", [](GameEntity& e) { e.isCameraInZoomTransitionProgress(true); },
         [](const GameEntity& e) { return e.isCameraInZoomTransitionProgress(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameEntity*> entities;
        // Several entities per case, so that a cleanup which handled only the first one, or
        // skipped some as components are removed, would show.
        for (int i = 0; i < 3; ++i) {
            GameEntity& entity = contexts.game->CreateEntity();
            entity.AddTag(c.name + std::to_string(i));
            c.set(entity);
            entities.push_back(&entity);
        }

        RunFrame();

        for (GameEntity* entity : entities) {
            EXPECT_TRUE(Alive(*entity));
            EXPECT_FALSE(c.has(*entity));
        }
    }
}

// A touch entity is destroyed only if it has no StorageTouch component. The third entity has the
// storage without the touch flag and must stay as well.
TEST_F(CleanupSystemsTest, TheFramesTouchesAreDestroyedAndStoredTouchesStay)
{
    InputEntity& touch = contexts.input->CreateEntity();
    touch.isTouch(true);
    InputEntity& stored = contexts.input->CreateEntity();
    stored.isTouch(true);
    stored.AddStorageTouch(5);
    InputEntity& other = contexts.input->CreateEntity();
    other.AddStorageTouch(6);

    RunFrame();

    EXPECT_FALSE(contexts.input->HasEntity(touch));
    EXPECT_TRUE(contexts.input->HasEntity(stored));
    EXPECT_TRUE(contexts.input->HasEntity(other));
}

TEST_F(CleanupSystemsTest, ALiftedFingerEndsEveryRubDuringExecute)
{
    GameEntity& rubbed = contexts.game->CreateEntity();
    rubbed.AddRubSpeed(1.0f, 2.0f, 3.0f);
    rubbed.AddRubPathData(1, 2);
    GameEntity& speedOnly = contexts.game->CreateEntity();
    speedOnly.AddRubSpeed(1.0f, 2.0f, 3.0f);
    GameEntity& pathOnly = contexts.game->CreateEntity();
    // Has path data but no speed, so it does not count as rubbing and the lifted finger must leave
    // it alone.
    pathOnly.AddRubPathData(3, 4);

    // No finger lifted: the rubs go on.
    RunFrame();
    EXPECT_TRUE(rubbed.hasRubSpeed());
    EXPECT_TRUE(speedOnly.hasRubSpeed());

    contexts.input->CreateEntity().isPointerUpEvent(true);
    // Only Execute runs here, without Cleanup, so the removals checked below must already have
    // happened in that step.
    cleanup.Execute();

    EXPECT_FALSE(rubbed.hasRubSpeed());
    EXPECT_FALSE(rubbed.hasRubPathData());
    EXPECT_FALSE(speedOnly.hasRubSpeed());
    // Only the entities that rub lose their path data.
    EXPECT_TRUE(pathOnly.hasRubPathData());
}

} // namespace
