/*
 * Checks the helpers that tell whether a game entity is pointed at or in a multitap, and those
 * that strip gesture and pointer state from it. Gesture components sit in tables of add and query
 * functions, so a test can fill an entity from several tables, run one cleanup, and check by table
 * what went and what stayed. The pointer tests use a small world where ids on game entities name
 * stored touches on input entities, and a touch's event id says which finger it belongs to.
 */
#include "Extentions/ReactionExtentions.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Extentions::ReactionExtentions;

namespace {

// One component under test: how to put it on an entity and how to ask whether it is there. Value
// components and flags have different accessors, and the two functions hide that difference from
// the loops.
struct Part {
    // Labels failures, and is also compared by text in the multitap progress test, so renaming an
    // entry there changes what that test expects.
    const char* name;
    std::function<void(GameEntity&)> add;
    std::function<bool(const GameEntity&)> has;
};

// All the state a multitap can leave on an entity, including speed and completion, which do not
// count as a multitap in progress but must still go when it is cleaned.
const std::vector<Part>& MultitapParts()
{
    static const std::vector<Part> parts{
        {"MultitapEvent", [](GameEntity& e) { e.AddMultitapEvent(2); },
         [](const GameEntity& e) { return e.hasMultitapEvent(); }},
        {"MultitapCount", [](GameEntity& e) { e.AddMultitapCount(1); },
         [](const GameEntity& e) { return e.hasMultitapCount(); }},
        {"MultitapTimer", [](GameEntity& e) { e.AddMultitapTimer(0.3f); },
         [](const GameEntity& e) { return e.hasMultitapTimer(); }},
        {"MultitapSpeed", [](GameEntity& e) { e.AddMultitapSpeed(1, 0.2f, 5.0f, 0.1f); },
         [](const GameEntity& e) { return e.hasMultitapSpeed(); }},
        {"MultitapComplete", [](GameEntity& e) { e.isMultitapComplete(true); },
         [](const GameEntity& e) { return e.isMultitapComplete(); }},
    };
    return parts;
}

const std::vector<Part>& MultiswipeParts()
{
    static const std::vector<Part> parts{
        {"MultiswipeEvent", [](GameEntity& e) { e.AddMultiswipeEvent(2, SwipeDirection::Left); },
         [](const GameEntity& e) { return e.hasMultiswipeEvent(); }},
        {"MultiswipeCount", [](GameEntity& e) { e.AddMultiswipeCount(3); },
         [](const GameEntity& e) { return e.hasMultiswipeCount(); }},
        {"MultiswipeTimer", [](GameEntity& e) { e.AddMultiswipeTimer(0.5f); },
         [](const GameEntity& e) { return e.hasMultiswipeTimer(); }},
        {"MultiswipeSpeed", [](GameEntity& e) { e.AddMultiswipeSpeed(2.0f, 4.0f, 2.0f); },
         [](const GameEntity& e) { return e.hasMultiswipeSpeed(); }},
        {"MultiswipeRubPathData", [](GameEntity& e) { e.AddMultiswipeRubPathData(1, 2); },
         [](const GameEntity& e) { return e.hasMultiswipeRubPathData(); }},
        {"MultiswipeComplete", [](GameEntity& e) { e.isMultiswipeComplete(true); },
         [](const GameEntity& e) { return e.isMultiswipeComplete(); }},
    };
    return parts;
}

// Gesture events that belong to neither the multitap nor the multiswipe. CleanReactionEvents is
// expected to remove these as well as both of those tables.
const std::vector<Part>& EventParts()
{
    static const std::vector<Part> parts{
        {"SwipeEvent", [](GameEntity& e) { e.AddSwipeEvent(SwipeDirection::Up); },
         [](const GameEntity& e) { return e.hasSwipeEvent(); }},
        {"RubEvent", [](GameEntity& e) { e.AddRubEvent(4); }, [](const GameEntity& e) { return e.hasRubEvent(); }},
        {"Tapped", [](GameEntity& e) { e.AddTapped(0.0f); }, [](const GameEntity& e) { return e.hasTapped(); }},
        {"GameLogicEvent", [](GameEntity& e) { e.AddGameLogicEvent(GameLogicEvent::SimpleTap, 8); },
         [](const GameEntity& e) { return e.hasGameLogicEvent(); }},
        {"ShakedEvent", [](GameEntity& e) { e.isShakedEvent(true); },
         [](const GameEntity& e) { return e.isShakedEvent(); }},
    };
    return parts;
}

// State none of the cleanups touches.
const std::vector<Part>& BystanderParts()
{
    // The test of entities without gestures expects a component count of 2, one for each entry
    // here, so a new entry must raise that number too.
    static const std::vector<Part> parts{
        {"Tag", [](GameEntity& e) { e.AddTag("door"); }, [](const GameEntity& e) { return e.hasTag(); }},
        {"PointerDownEventId", [](GameEntity& e) { e.AddPointerDownEventId(4); },
         [](const GameEntity& e) { return e.hasPointerDownEventId(); }},
    };
    return parts;
}

void AddAll(GameEntity& entity, const std::vector<Part>& parts)
{
    for (const Part& part : parts) part.add(entity);
}

void ExpectPresence(const GameEntity& entity, const std::vector<Part>& parts, bool present)
{
    // EXPECT does not stop the loop, so one run reports each component that is wrong, by name.
    for (const Part& part : parts) EXPECT_EQ(part.has(entity), present) << part.name;
}

} // namespace

TEST(ReactionExtentions, IsPointedByAnyPointerIdButTheCancelledOne)
{
    struct Case {
        const char* name;
        std::function<void(GameEntity&)> add;
        bool pointed;
    };
    // The first case shows that a bare entity is not pointed, the last that a cancelled pointer id
    // alone does not make it so.
    const Case cases[] = {
        {"nothing", [](GameEntity&) {}, false},
        {"PointerUpEventId", [](GameEntity& e) { e.AddPointerUpEventId(1); }, true},
        {"PointerDownEventId", [](GameEntity& e) { e.AddPointerDownEventId(1); }, true},
        {"PointerHoldEventId", [](GameEntity& e) { e.AddPointerHoldEventId(1); }, true},
        {"PointerMoveEventId", [](GameEntity& e) { e.AddPointerMoveEventId(1); }, true},
        {"PointerCanceledEventId", [](GameEntity& e) { e.AddPointerCanceledEventId(1); }, false},
    };
    Contexts contexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh entity for each case, since an id left by an earlier case would make the later
        // ones pointed whatever they add.
        GameEntity& entity = contexts.game->CreateEntity();
        c.add(entity);
        EXPECT_EQ(ReactionExtentions::IsPointed(entity), c.pointed);
    }
}

TEST(ReactionExtentions, AMultitapIsInProgressWithItsEventCountOrTimer)
{
    Contexts contexts;
    for (const Part& part : MultitapParts()) {
        SCOPED_TRACE(part.name);
        GameEntity& entity = contexts.game->CreateEntity();
        part.add(entity);
        // A std::string makes the comparisons below compare text; comparing the const char
        // pointers would compare addresses.
        const std::string name = part.name;
        // MultitapSpeed and MultitapComplete fall through to false: settings or a finished mark
        // alone do not mean a multitap is running.
        const bool inProgress = name == "MultitapEvent" || name == "MultitapCount" || name == "MultitapTimer";
        EXPECT_EQ(ReactionExtentions::HasMultitapProcess(entity), inProgress);
    }
}

TEST(ReactionExtentions, CleanMultitapProcessEndsOnlyTheMultitap)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    // Both gestures are present at once, so a cleanup that reaches into the other gesture's
    // components fails the second check below.
    AddAll(entity, MultitapParts());
    AddAll(entity, MultiswipeParts());
    AddAll(entity, BystanderParts());

    ReactionExtentions::CleanMultitapProcess(entity);

    ExpectPresence(entity, MultitapParts(), false);
    ExpectPresence(entity, MultiswipeParts(), true);
    ExpectPresence(entity, BystanderParts(), true);
}

TEST(ReactionExtentions, CleanMultiswipeProcessEndsOnlyTheMultiswipe)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    AddAll(entity, MultitapParts());
    AddAll(entity, MultiswipeParts());
    AddAll(entity, BystanderParts());

    ReactionExtentions::CleanMultiswipeProcess(entity);

    // The mirror of the multitap case: the multiswipe table must be empty, including its rub path
    // data, while the multitap stays whole.
    ExpectPresence(entity, MultiswipeParts(), false);
    ExpectPresence(entity, MultitapParts(), true);
    ExpectPresence(entity, BystanderParts(), true);
}

TEST(ReactionExtentions, CleanReactionEventsRemovesEveryGestureEvent)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    AddAll(entity, MultitapParts());
    AddAll(entity, MultiswipeParts());
    AddAll(entity, EventParts());
    AddAll(entity, BystanderParts());

    ReactionExtentions::CleanReactionEvents(entity);

    ExpectPresence(entity, MultitapParts(), false);
    ExpectPresence(entity, MultiswipeParts(), false);
    ExpectPresence(entity, EventParts(), false);
    ExpectPresence(entity, BystanderParts(), true);
}

TEST(ReactionExtentions, CleanReactionEventsRemovesEachGestureEventHeldAlone)
{
    // A target holding a single one of the events, beside state the cleanup leaves.
    for (const auto* parts : {&MultitapParts(), &MultiswipeParts(), &EventParts()})
        for (const Part& part : *parts) {
            // New contexts for each part keep the entity down to this one component and the
            // bystanders. A cleanup that removes a component only when some other gesture
            // component is present would pass the test with everything added, and fail here.
            Contexts contexts;
            GameEntity& entity = contexts.game->CreateEntity();
            part.add(entity);
            AddAll(entity, BystanderParts());

            ReactionExtentions::CleanReactionEvents(entity);

            EXPECT_FALSE(part.has(entity)) << part.name;
            ExpectPresence(entity, BystanderParts(), true);
        }
}

TEST(ReactionExtentions, TheCleanupsLeaveAnEntityWithoutGesturesAsItIs)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    AddAll(entity, BystanderParts());
    ReactionExtentions::CleanReactionEvents(entity);
    ReactionExtentions::CleanMultitapProcess(entity);
    ReactionExtentions::CleanMultiswipeProcess(entity);
    ExpectPresence(entity, BystanderParts(), true);
    // Presence checks alone would miss a component added by a cleanup; the count of two catches
    // it.
    EXPECT_EQ(entity.componentCount(), 2);
}

namespace {

// Two game entities pointed by two fingers (event ids 1 and 2), each pointer id
// naming its own stored touch.
struct PointedWorld {
    // Must stay the first member: members are initialised in the order of declaration, and door
    // and lamp are created from it. The references are to entities of these contexts and are valid
    // no longer than they are.
    Contexts contexts;
    GameEntity& door = contexts.game->CreateEntity();
    GameEntity& lamp = contexts.game->CreateEntity();

    // Stores a touch under the id that a pointer component will carry. The storage id links it to
    // the game entity, while the event id identifies the finger and may be shared by several
    // touches.
    InputEntity& StoreTouch(std::uint64_t storage, int eventId)
    {
        InputEntity& touch = contexts.input->CreateEntity();
        touch.AddStorageTouch(storage);
        touch.AddEventId(eventId);
        return touch;
    }

    // Finger 1 owns storages 10 (door, down) and 12 (lamp, up); finger 2 owns 11 (door, move) and
    // 13 (lamp, hold). Each entity thus has one id from each finger, so a cleanup for one finger
    // has to pick within an entity and not clear it whole.
    PointedWorld()
    {
        door.AddPointerDownEventId(10);
        StoreTouch(10, 1);
        door.AddPointerMoveEventId(11);
        StoreTouch(11, 2);
        lamp.AddPointerUpEventId(12);
        StoreTouch(12, 1);
        lamp.AddPointerHoldEventId(13);
        StoreTouch(13, 2);
    }

    // Matches an entity with at least one of the five pointer ids, the cancelled one included. An
    // entity drops out once its last id is removed, so a cleanup can change the group's membership
    // while it works through it.
    Vorek::Platform::Ecs::Group<GameEntity>& Pointed()
    {
        return contexts.game->GetGroup(Vorek::Platform::Ecs::Matcher::Any(
            {GameComponentsLookup::PointerDownEventId, GameComponentsLookup::PointerHoldEventId,
             GameComponentsLookup::PointerMoveEventId, GameComponentsLookup::PointerUpEventId,
             GameComponentsLookup::PointerCanceledEventId}));
    }

    bool Stored(std::uint64_t storage)
    {
        return ContextsExtensions::GetEntityWithStorageTouch(*contexts.input, storage) != nullptr;
    }
};

} // namespace

TEST(ReactionExtentions, CleanPointedObjectsWithAnEndTouchClearsOnlyThatFingersIds)
{
    PointedWorld world;
    // This touch carries an event id but no storage id, so no pointer id names it.
    InputEntity& ending = world.contexts.input->CreateEntity();
    ending.AddEventId(1);

    ReactionExtentions::CleanPointedObjects(world.Pointed(), *world.contexts.input, &ending);

    // Finger 1 resolves to storages 10 and 12: the door's down id and the lamp's up id go together
    // with their touches, while 11 and 13 stay with the ids that name them.
    EXPECT_FALSE(world.door.hasPointerDownEventId());
    EXPECT_TRUE(world.door.hasPointerMoveEventId());
    EXPECT_FALSE(world.lamp.hasPointerUpEventId());
    EXPECT_TRUE(world.lamp.hasPointerHoldEventId());
    EXPECT_FALSE(world.Stored(10));
    EXPECT_TRUE(world.Stored(11));
    EXPECT_FALSE(world.Stored(12));
    EXPECT_TRUE(world.Stored(13));
    // The ending touch itself was not stored, and stays.
    EXPECT_TRUE(ending.hasEventId());
}

TEST(ReactionExtentions, CleanPointedObjectsCanEndWithAStoredTouch)
{
    PointedWorld world;
    InputEntity* ending = ContextsExtensions::GetEntityWithStorageTouch(*world.contexts.input, 12);
    // Stops the test on null, because a null end touch asks for a different thing: clearing every
    // pointer id.
    ASSERT_NE(ending, nullptr);

    // The lift is itself the stored touch of the lamp's up id, destroyed on the way.
    ReactionExtentions::CleanPointedObjects(world.Pointed(), *world.contexts.input, ending);

    // Storage 10 also has event id 1, so it must go whichever entity is handled first. That
    // requires the finger's event id to stay known after the ending touch has been destroyed. The
    // test does not use ending again for the same reason.
    EXPECT_FALSE(world.door.hasPointerDownEventId());
    EXPECT_FALSE(world.lamp.hasPointerUpEventId());
    EXPECT_TRUE(world.door.hasPointerMoveEventId());
    EXPECT_TRUE(world.lamp.hasPointerHoldEventId());
    EXPECT_FALSE(world.Stored(10));
    EXPECT_FALSE(world.Stored(12));
}

TEST(ReactionExtentions, CleanPointedObjectsWithAnEndTouchKeepsIdsWhoseTouchIsGone)
{
    PointedWorld world;
    world.door.AddPointerCanceledEventId(99); // no touch is stored under 99
    InputEntity& ending = world.contexts.input->CreateEntity();
    // Finger 2 this time, which resolves to storages 11 and 13.
    ending.AddEventId(2);

    ReactionExtentions::CleanPointedObjects(world.Pointed(), *world.contexts.input, &ending);

    // With no stored touch under 99 there is no event id to compare with the ending one, so the id
    // cannot be matched to this finger and is kept.
    EXPECT_TRUE(world.door.hasPointerCanceledEventId());
    EXPECT_TRUE(world.door.hasPointerDownEventId());
    EXPECT_FALSE(world.door.hasPointerMoveEventId());
    EXPECT_FALSE(world.lamp.hasPointerHoldEventId());
}

TEST(ReactionExtentions, CleanPointedObjectsWithoutAnEndTouchClearsEverything)
{
    PointedWorld world;
    world.door.AddPointerCanceledEventId(99); // no touch is stored under 99
    const int touchesBefore = world.contexts.input->count();

    ReactionExtentions::CleanPointedObjects(world.Pointed(), *world.contexts.input, nullptr);

    EXPECT_EQ(world.Pointed().count(), 0);
    // Unlike the run with an end touch, the id without a stored touch goes too, as no finger has
    // to be matched.
    EXPECT_FALSE(world.door.hasPointerCanceledEventId());
    for (const std::uint64_t storage : {10, 11, 12, 13}) EXPECT_FALSE(world.Stored(storage)) << storage;
    // The four stored touches are destroyed as entities, not just stripped of their storage
    // component.
    EXPECT_EQ(world.contexts.input->count(), touchesBefore - 4);
}
