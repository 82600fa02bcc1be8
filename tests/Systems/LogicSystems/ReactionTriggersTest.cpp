// Reaction triggers and event data containers inside the logic passes: gestures and
// game logic events on game entities become triggers, each triggered object gets one
// container per pass naming the parameters it offers, and is registered with the
// executor. A probe in the place of a later member of the pass copies what it sees.

#include "support/TestWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Systems/InitializeGameLogicEventsSetter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Vorek::Testing::TestWorld;
using L = GameComponentsLookup;

namespace {

// A copy by value of what one container held at the moment the probe ran. Containers end with
// their pass, so a test that asserts after Frame() has returned can read only these copies.
struct SeenContainer {
    // Frames and passes are compared as counted from 1, which leaves 0 free to mean "any" in
    // ContainersOf.
    int frame = 0;
    int pass = 0;
    std::uint64_t object = 0;
    std::uint64_t containerId = 0;
    // Component index -> the UnsavableId of the lookup, in the map's order.
    std::vector<std::pair<int, std::uint64_t>> entries;
    // Component index -> the entity the lookup reads from (0 when the lookup is gone
    // or does not name this object and index).
    std::map<int, std::uint64_t> trackedBy;
    // The address of the container's map, kept for comparing identity only. The map goes back to a
    // pool and is used again, so its contents must not be read through this pointer later.
    const void* map = nullptr;
    // The executor's answer for the object while the container is still alive, not after the
    // frame.
    bool registered = false;
    // The object's live game logic events at the time.
    std::vector<GameLogicEvent> objectEvents;
};

// One live event entity as one pass saw it. The same entity may be recorded more than once, so
// count through EventsRaised and not by the size of the list.
struct SeenEvent {
    int frame;
    int pass;
    GameLogicEvent type;
    std::uint64_t target;
};

// In the place of MoodsFeature, which runs after ReactionsPoolLogicFeature in every pass.
class ContainerProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    explicit ContainerProbe(TestWorld& world) : world_(world) {}

    // Runs once in every pass and only appends, so both lists grow over all the frames of a test
    // in the order of frame and pass. Tests rely on that order when they take containers[0] as the
    // earlier one.
    void Execute() override
    {
        GameContext& game = *world_.contexts.game;
        for (LogicConfigEntity* container :
             world_.contexts.logicConfig->GetGroup(LogicConfigMatcher::EventDataContainer()).GetEntities()) {
            SeenContainer seen;
            seen.frame = world_.frame();
            seen.pass = world_.passInFrame();
            seen.object = container->triggeredObjectId().Value;
            seen.containerId = container->unsavableId().Value;
            const auto& map = container->eventDataContainer().ComponentIdexComponentLoockupId;
            seen.map = map.get();
            for (const auto& [index, lookupId] : *map) {
                seen.entries.emplace_back(index, lookupId);
                GameEntity* lookup = ContextsExtensions::GetEntityWithUnsavableId(game, lookupId);
                // A lookup counts only if it still exists, carries the lookup component and names
                // the same index it is filed under. An entry filed under Tapped whose lookup says
                // Tag is recorded as 0, so a comparison with the object's id such as 90001 fails
                // instead of passing by chance.
                const bool names = lookup != nullptr && lookup->hasEventReactionLoockup() &&
                                   lookup->eventReactionLoockup().ComponentIndex == index;
                seen.trackedBy[index] = names ? lookup->eventReactionLoockup().TrackableObjId : 0;
            }
            seen.registered = world_.executor->IsRegistered(seen.object);
            // The object may be gone while its container exists, as when a trigger names an id
            // nobody holds. The event list then stays empty, just as it does for an object without
            // events.
            if (GameEntity* object = ContextsExtensions::GetEntityWithUnsavableId(game, seen.object);
                object != nullptr && object->hasGameLogicEvents())
                for (const auto& entry : *object->gameLogicEvents().Events) seen.objectEvents.push_back(entry.first);
            // The snapshot is stored before the callback runs, so nothing a test does in
            // onContainer can show up in it. After the move, seen must not be read again.
            containers.push_back(std::move(seen));
            if (onContainer) onContainer(*container);
        }
        // Events are recorded whether or not their target got a container, so a test can also
        // prove that an event was not raised.
        for (GameEntity* event : game.GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
            events.push_back({world_.frame(), world_.passInFrame(), event->gameLogicEvent().EventType,
                              event->gameLogicEvent().TriggeredEntityId});
    }

    std::vector<SeenContainer> containers;
    std::vector<SeenEvent> events;
    // Optional hook for tests that must act or look in the middle of a pass, while the container
    // is live. It is empty by default and is called once for each container in each pass.
    std::function<void(LogicConfigEntity&)> onContainer;

private:
    TestWorld& world_;
};

// In the place of ActionsFeature: carries out the taken destroy-by-id commands the
// way the story action does (the named entities are flagged Destructed).
class DestroyEntitiesWithIdStandIn final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    explicit DestroyEntitiesWithIdStandIn(TestWorld& world) : world_(world) {}
    void Execute() override
    {
        // Both components are required: a destroy command that has not been taken for execution
        // lacks ExecuteReactionActions and must be left alone.
        auto& taken = world_.contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
            {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::DestroyEntitiesWithIdAction()}));
        // Ids that no longer name an entity are passed over. The entities found are only flagged,
        // not destroyed, so tests can still read isDestructed() on them after the frame.
        for (LogicConfigEntity* command : taken.GetEntities())
            for (const std::uint64_t id : *command->destroyEntitiesWithIdAction().Ids)
                if (GameEntity* entity = ContextsExtensions::GetEntityWithUnsavableId(*world_.contexts.game, id))
                    entity->isDestructed(true);
    }

private:
    TestWorld& world_;
};

struct TriggerWorld {
    TriggerWorld()
    {
        probe = &world.ReplaceMember<ContainerProbe>("MoodsFeature", world);
        world.ReplaceMember<DestroyEntitiesWithIdStandIn>("ActionsFeature", world);
        world.Start();
    }

    // Gives the entity a fixed id chosen by the test, so expectations can name it before the frame
    // runs. Ids must differ within one world, since lookups by id expect a single holder.
    GameEntity& Object(std::uint64_t id)
    {
        GameEntity& entity = game().CreateEntity();
        entity.AddUnsavableId(id);
        return entity;
    }
    GameContext& game() { return *world.contexts.game; }
    // Raises the event through the game's own helper instead of adding components by hand, so the
    // tests cover the same path from event to trigger.
    GameEntity& RaiseEvent(GameEntity& target, GameLogicEvent type)
    {
        return Vorek::Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(target, game(), *world.contexts.services,
                                                                             type);
    }

    // A frame or pass of 0 matches any, so ContainersOf(id) gives all the containers so far and
    // ContainersOf(id, 1, 1) only those of the first pass of the first frame. The results are
    // copies and stay valid when the probe's list grows.
    std::vector<SeenContainer> ContainersOf(std::uint64_t object, int frame = 0, int pass = 0) const
    {
        std::vector<SeenContainer> found;
        for (const SeenContainer& seen : probe->containers)
            if (seen.object == object && (frame == 0 || seen.frame == frame) && (pass == 0 || seen.pass == pass))
                found.push_back(seen);
        return found;
    }
    // Counts the passes in which the event was seen, not the raises: two events of one type on one
    // target in a single pass give 1, while the same event seen in passes (1,1) and (1,2) gives 2.
    int EventsRaised(GameLogicEvent type, std::uint64_t target) const
    {
        int count = 0;
        // No recorded pass is {0, 0}, so the first match is counted. Comparing with the last
        // counted pass alone is enough because the records are in order.
        std::pair<int, int> last{0, 0};
        for (const SeenEvent& event : probe->events) {
            // An event entity lives for the rest of its pass: count it once per pass.
            if (event.type != type || event.target != target || last == std::pair{event.frame, event.pass}) continue;
            last = {event.frame, event.pass};
            ++count;
        }
        return count;
    }
    // Reads the live context, unlike ContainersOf. It still works after Frame() although the
    // triggers are flagged Destructed, because the flag alone does not remove them.
    std::vector<GameEntity*> TriggersOf(std::uint64_t object)
    {
        std::vector<GameEntity*> triggers;
        for (GameEntity* trigger : game().GetGroup(GameMatcher::ReactionTrigger()).GetEntities())
            if (trigger->reactionTrigger().TriggerObjId == object) triggers.push_back(trigger);
        return triggers;
    }

    // Declared before the pointer and used by the constructor body. The probe is reached through a
    // plain pointer that owns nothing, so it must not be used beyond the life of this world.
    TestWorld world;
    ContainerProbe* probe = nullptr;
};

// Keeps the order of the entries, so comparing the result with a vector checks the order of the
// parameters as well as which ones are there.
std::vector<int> Indices(const SeenContainer& seen)
{
    std::vector<int> indices;
    for (const auto& [index, lookup] : seen.entries) indices.push_back(index);
    return indices;
}

// Two causes on one object must merge: two triggers are made, but the object gets one container
// and not one per trigger.
TEST(ReactionTriggersTest, ATapAndAGameEventOnOneObjectGiveOneContainerWithBothAndOneRegistration)
{
    TriggerWorld t;
    GameEntity& lamp = t.Object(90'001);
    lamp.AddTapped(0.1f);
    lamp.AddTag("lamp");
    t.RaiseEvent(lamp, GameLogicEvent::VideoComplete);
    t.world.Frame();

    EXPECT_EQ(t.TriggersOf(90'001).size(), 2u) << "one trigger from Tapped, one from GameLogicEvents";
    const auto containers = t.ContainersOf(90'001);
    ASSERT_EQ(containers.size(), 1u);
    const SeenContainer& seen = containers.front();
    EXPECT_TRUE(seen.registered);
    // In the parameter table's order: GameLogicEvents, Tag, then TapEvent.
    EXPECT_EQ(Indices(seen), (std::vector<int>{L::GameLogicEvents, L::Tag, L::Tapped}));
    // The exact list checked just above keeps this loop from passing on an empty container.
    for (const auto& [index, tracked] : seen.trackedBy) EXPECT_EQ(tracked, 90'001u) << "index " << index;
    EXPECT_EQ(seen.objectEvents, std::vector<GameLogicEvent>{GameLogicEvent::VideoComplete});
    // Container lookups are flagged Destructed at birth, so they go with the frame.
    for (const auto& [index, lookupId] : seen.entries)
        EXPECT_TRUE(ContextsExtensions::GetEntityWithUnsavableId(t.game(), lookupId)->isDestructed());
    EXPECT_TRUE(t.world.contexts.logicConfig->GetGroup(LogicConfigMatcher::EventDataContainer()).GetEntities().empty())
        << "containers end with their pass";
}

// All the cases share one world and one frame, so this also shows that holders triggered together
// do not mix: each container lists only its own gesture's index.
TEST(ReactionTriggersTest, EachGestureTriggersItsHolderWithItsOwnComponentAndDestructedHoldersAreLeftAlone)
{
    struct Case {
        const char* name;
        std::function<void(GameEntity&)> seed;
        int index;
    };
    const std::vector<Case> cases{
        {"tap", [](GameEntity& e) { e.AddTapped(0.2f); }, L::Tapped},
        {"swipe", [](GameEntity& e) { e.AddSwipeEvent(SwipeDirection::Left); }, L::SwipeEvent},
        {"rub", [](GameEntity& e) { e.AddRubEvent(3); }, L::RubEvent},
        {"multitap", [](GameEntity& e) { e.AddMultitapEvent(2); }, L::MultitapEvent},
        {"multiswipe", [](GameEntity& e) { e.AddMultiswipeEvent(2, SwipeDirection::Up); }, L::MultiswipeEvent},
        {"shake", [](GameEntity& e) { e.isShakedEvent(true); }, L::ShakedEvent},
    };
    TriggerWorld t;
    // Seeding and checking both start from 91000 and step the id before use, so the six cases get
    // 91001 to 91006. Both loops must walk the cases in the same order for the ids to match.
    std::uint64_t id = 91'000;
    for (const Case& c : cases) c.seed(t.Object(++id));
    // Has a tap like the first case and differs only in being Destructed, so a missing container
    // can be put down to that flag.
    GameEntity& gone = t.Object(91'999);
    gone.AddTapped(0.2f);
    gone.isDestructed(true);
    // A holder without an id is given one.
    GameEntity& anonymous = t.game().CreateEntity();
    anonymous.AddRubEvent(1);
    t.world.Frame();

    id = 91'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto containers = t.ContainersOf(++id);
        ASSERT_EQ(containers.size(), 1u);
        EXPECT_EQ(Indices(containers.front()), std::vector<int>{c.index});
        const auto triggers = t.TriggersOf(id);
        ASSERT_EQ(triggers.size(), 1u);
        const auto& lookup = triggers.front()->eventReactionLoockup();
        // For a gesture the holder is both the object that reacts and the entity the component is
        // read from, so both ids are the same.
        EXPECT_EQ(lookup.ReactionObjId, id);
        EXPECT_EQ(lookup.TrackableObjId, id);
        EXPECT_EQ(lookup.ComponentIndex, c.index);
        EXPECT_TRUE(triggers.front()->isDestructed());
    }
    EXPECT_TRUE(t.ContainersOf(91'999).empty());
    ASSERT_TRUE(anonymous.hasUnsavableId());
    EXPECT_EQ(t.ContainersOf(anonymous.unsavableId().Value).size(), 1u);
}

// The tapped object carries a Trust of its own in every case. If it were read from there, the map
// would show 92001 for Trust instead of 92002, or show a Trust entry in the case without a Vorek
// state.
TEST(ReactionTriggersTest, TrustAndVoreksRoomComeFromVoreksStateAndTheRoomStateFromTheRoomStateEntity)
{
    struct Case {
        const char* name;
        bool vorek;
        bool room;
        std::map<int, std::uint64_t> expected; // index -> tracked entity
    };
    constexpr std::uint64_t object = 92'001, vorekId = 92'002, roomId = 92'003;
    const std::vector<Case> cases{
        {"both", true, true,
         {{L::Trust, vorekId}, {L::Tapped, object}, {L::RoomState, roomId}, {L::CurrentVorekRoom, vorekId}}},
        {"no Vorek state: the object's own Trust is not offered", false, true,
         {{L::Tapped, object}, {L::RoomState, roomId}}},
        {"no room state", true, false, {{L::Trust, vorekId}, {L::Tapped, object}, {L::CurrentVorekRoom, vorekId}}},
    };
    // Each case needs a world of its own, since a Vorek or room state left from the case before
    // would change what the next one is offered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerWorld t;
        GameEntity& tapped = t.Object(object);
        tapped.AddTapped(0.1f);
        tapped.AddTrust(9); // never read from the object itself
        if (c.vorek) {
            GameEntity& vorek = t.Object(vorekId);
            vorek.isVorekState(true);
            vorek.AddTrust(4);
            vorek.AddCurrentVorekRoom("Kitchen");
        }
        if (c.room) t.Object(roomId).AddRoomState("Hall", RoomsType::Black);
        t.world.Frame();

        const auto containers = t.ContainersOf(object);
        ASSERT_EQ(containers.size(), 1u);
        // Comparing whole maps also rules out extra parameters, not only wrong sources.
        EXPECT_EQ(containers.front().trackedBy, c.expected);
    }
}

// Guards against remembering the state entities between containers: a kept id would still give
// 92102 for Trust in the second frame.
TEST(ReactionTriggersTest, VoreksStateAndTheRoomStateAreReadAgainForEveryContainer)
{
    constexpr std::uint64_t object = 92'101, firstVorek = 92'102, secondVorek = 92'103, roomId = 92'104;
    TriggerWorld t;
    GameEntity& tapped = t.Object(object);
    GameEntity& vorek = t.Object(firstVorek);
    vorek.isVorekState(true);
    vorek.AddTrust(4);
    // Replace also works on an entity without the component, so the same call serves before the
    // first frame and before the second.
    tapped.ReplaceTapped(0.1f);
    t.world.Frame();

    // Vorek's state moves to another entity and a room state appears: the next
    // container tracks them, not what the first one was given.
    vorek.isVorekState(false);
    GameEntity& moved = t.Object(secondVorek);
    moved.isVorekState(true);
    moved.AddTrust(5);
    moved.AddCurrentVorekRoom("Hall");
    t.Object(roomId).AddRoomState("Hall", RoomsType::Black);
    tapped.ReplaceTapped(0.1f);
    t.world.Frame();

    const auto containers = t.ContainersOf(object);
    ASSERT_EQ(containers.size(), 2u);
    // Only two entries here: in the first frame Vorek's state has no CurrentVorekRoom and no room
    // state entity exists, and a parameter with no source gets no lookup.
    EXPECT_EQ(containers[0].trackedBy, (std::map<int, std::uint64_t>{{L::Trust, firstVorek}, {L::Tapped, object}}));
    EXPECT_EQ(containers[1].trackedBy, (std::map<int, std::uint64_t>{{L::Trust, secondVorek},
                                                                     {L::Tapped, object},
                                                                     {L::RoomState, roomId},
                                                                     {L::CurrentVorekRoom, secondVorek}}));
}

// Vorek's state is tapped itself here, so the reacting object and the source of Trust and
// CurrentVorekRoom are one entity, and every tracked id is 93001.
TEST(ReactionTriggersTest, ATriggerOnVoreksStateTakesThePermanentLookupForVorekStateAndTheRestFromTheTable)
{
    TriggerWorld t;
    constexpr std::uint64_t vorekId = 93'001;
    GameEntity& vorek = t.Object(vorekId);
    vorek.isVorekState(true);
    vorek.AddTrust(4);
    vorek.AddCurrentVorekRoom("Kitchen");
    vorek.AddTapped(0.1f);
    // As made at start for Vorek's state entity: savable, not Destructed, no id yet.
    GameEntity& permanent = t.game().CreateEntity();
    permanent.isSavableEntity(true);
    permanent.AddEventReactionLoockup(vorekId, vorekId, L::VorekState);
    // A permanent lookup whose tracked entity does not exist is skipped with a note.
    GameEntity& stale = t.game().CreateEntity();
    // Names Trust on purpose. Skipping this lookup must not use up the parameter, so Trust is
    // still expected in the container, read from 93001 through a lookup from the table.
    stale.AddEventReactionLoockup(vorekId, 93'999, L::Trust);
    t.world.Frame();

    const auto containers = t.ContainersOf(vorekId);
    ASSERT_EQ(containers.size(), 1u);
    const SeenContainer& seen = containers.front();
    ASSERT_TRUE(permanent.hasUnsavableId()) << "the permanent lookup is given an id";
    ASSERT_FALSE(seen.entries.empty());
    EXPECT_EQ(seen.entries.front(), std::make_pair(static_cast<int>(L::VorekState), permanent.unsavableId().Value))
        << "permanent lookups enter first";
    EXPECT_EQ(seen.trackedBy, (std::map<int, std::uint64_t>{{L::VorekState, vorekId},
                                                             {L::Trust, vorekId},
                                                             {L::Tapped, vorekId},
                                                             {L::CurrentVorekRoom, vorekId}}));
    // Unlike the lookups made for a container, this one must outlive the frame to serve later
    // containers.
    EXPECT_FALSE(permanent.isDestructed());
    ASSERT_TRUE(stale.hasUnsavableId());
    // The id is given during the frame, so the expected text can be put together only afterwards.
    const std::string note = "Reaction lookup " + std::to_string(stale.unsavableId().Value) +
                             " skipped: its tracked entity 93999 does not exist";
    EXPECT_TRUE(t.world.log().Contains(note, Vorek::Platform::Engine::LogLevel::Info)) << note;
}

// The container's map holds one lookup per index, so a needless second lookup for VorekState would
// not show there. The test therefore counts the lookup entities themselves.
TEST(ReactionTriggersTest, AParameterAPermanentLookupOffersGetsNoTableLookupBesideIt)
{
    TriggerWorld t;
    constexpr std::uint64_t vorekId = 93'002;
    GameEntity& vorek = t.Object(vorekId);
    vorek.isVorekState(true);
    vorek.AddTrust(4);
    vorek.AddTapped(0.1f);
    GameEntity& permanent = t.game().CreateEntity();
    permanent.AddEventReactionLoockup(vorekId, vorekId, L::VorekState);
    // The lookups of the object while its container is read, by component index.
    std::vector<std::map<int, int>> seen;
    t.probe->onContainer = [&](LogicConfigEntity& container) {
        // Leaves out containers of other objects, so the single recorded count below belongs to
        // Vorek's state.
        if (container.triggeredObjectId().Value != vorekId) return;
        std::map<int, int> lookups;
        // A trigger entity carries an EventReactionLoockup for the same object too. Without
        // leaving triggers out, the tap's own trigger would be counted beside the table's lookup
        // and Tapped would come to 2.
        for (GameEntity* lookup : ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId(t.game(), vorekId))
            if (!lookup->hasReactionTrigger()) ++lookups[lookup->eventReactionLoockup().ComponentIndex];
        seen.push_back(std::move(lookups));
    };
    t.world.Frame();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), (std::map<int, int>{{L::VorekState, 1}, {L::Trust, 1}, {L::Tapped, 1}}))
        << "the permanent lookup alone for its index, one from the table for each other";
}

// An empty container is a valid result: the executor must get the object even when no parameter
// can be offered, so code that reads the container may not expect entries.
TEST(ReactionTriggersTest, AnObjectThatOffersNothingStillGetsAnEmptyContainerAndIsRegistered)
{
    TriggerWorld t;
    // A trigger for an object that no longer exists.
    GameEntity& trigger = t.game().CreateEntity();
    trigger.AddReactionTrigger(94'001);
    // Flagged as the triggers made from gestures are, so it goes with the frame in the same way.
    trigger.isDestructed(true);
    t.world.Frame();

    const auto containers = t.ContainersOf(94'001);
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_TRUE(containers.front().entries.empty());
    EXPECT_TRUE(containers.front().registered);
}

TEST(ReactionTriggersTest, AGoneOrDestructedObjectOffersOnlyWhatVoreksStateAndTheRoomStateHold)
{
    // The object's own parameters are skipped, the others still get their lookups,
    // drawn in the table's order.
    struct Case {
        const char* name;
        bool exists;
        bool destructed;
    };
    constexpr std::uint64_t object = 95'001, vorekId = 95'002, roomId = 95'003;
    // Tapped is absent although the destructed object holds it, and Trust comes from 95002
    // although that object has a Trust of 9.
    const std::map<int, std::uint64_t> expected{
        {L::Trust, vorekId}, {L::RoomState, roomId}, {L::CurrentVorekRoom, vorekId}};
    for (const Case& c : {Case{"gone", false, false}, Case{"destructed", true, true}}) {
        SCOPED_TRACE(c.name);
        TriggerWorld t;
        if (c.exists) {
            GameEntity& held = t.Object(object);
            held.AddTapped(0.1f);
            held.AddTrust(9);
            held.isDestructed(c.destructed);
        }
        GameEntity& vorek = t.Object(vorekId);
        vorek.isVorekState(true);
        vorek.AddTrust(4);
        vorek.AddCurrentVorekRoom("Kitchen");
        t.Object(roomId).AddRoomState("Hall", RoomsType::Black);
        // The trigger is made by hand because neither case would get one from a gesture: one
        // object does not exist and taps on destructed holders are ignored.
        GameEntity& trigger = t.game().CreateEntity();
        trigger.AddReactionTrigger(object);
        trigger.isDestructed(true);
        t.world.Frame();

        const auto containers = t.ContainersOf(object);
        ASSERT_EQ(containers.size(), 1u);
        const SeenContainer& seen = containers.front();
        EXPECT_EQ(seen.trackedBy, expected);
        // Compares each entry with the one before it, hence the start at 1. Later lookups are
        // expected to have higher ids, so rising ids show that the lookups were drawn in sequence.
        for (std::size_t i = 1; i < seen.entries.size(); ++i)
            EXPECT_LT(seen.entries[i - 1].second, seen.entries[i].second) << "lookup ids in the table's order";
    }
}

// An object's events are kept by type, so raising VideoComplete twice leaves one key in the map
// and one trigger's worth of work: a single container.
TEST(ReactionTriggersTest, TwoEventsOfOneTypeInOnePassShareOneEntryAndLeaveNoEventsAfterThePass)
{
    TriggerWorld t;
    GameEntity& screen = t.Object(95'001);
    t.RaiseEvent(screen, GameLogicEvent::VideoComplete);
    t.RaiseEvent(screen, GameLogicEvent::VideoComplete);
    t.world.Frame();

    const auto containers = t.ContainersOf(95'001);
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_EQ(containers.front().objectEvents, std::vector<GameLogicEvent>{GameLogicEvent::VideoComplete});
    // The component is taken off when the pass is over, but the object that held it must stay
    // alive.
    EXPECT_TRUE(screen.isEnabled());
    EXPECT_FALSE(screen.hasGameLogicEvents());
    EXPECT_EQ(t.world.mirror->pooledMaps(), 1u) << "the event map went back to the mirror's pool";
}

TEST(ReactionTriggersTest, ScreenPullRaisesItsEventOnceFromThreeTenthsWhileObserved)
{
    struct Case {
        const char* name;
        float progress; // in the first frame; 0.9 in the second
        bool observed;
        int firstFrame; // of the one PullScreenEvent; 0 for none
    };
    const std::vector<Case> cases{
        {"exactly 0.3", 0.3f, true, 1},
        {"0.29, then 0.9", 0.29f, true, 2},
        {"not observed", 0.8f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerWorld t;
        if (c.observed) t.game().CreateEntity().isRoomScreenPullObserver(true);
        GameEntity& process = t.Object(96'001);
        process.AddSwitchDirection(SwitchDirection::Left);
        process.AddSwitchDirectionProgress(c.progress);
        t.world.Frame();
        process.ReplaceSwitchDirectionProgress(0.9f);
        t.world.Frame();
        t.world.Frame();

        EXPECT_EQ(t.EventsRaised(GameLogicEvent::PullScreenEvent, 96'001), c.firstFrame == 0 ? 0 : 1);
        // The fired mark is set only when the event is raised. Without an observer it stays off
        // even though the progress goes from 0.8 to 0.9.
        EXPECT_EQ(process.isSwitchEventFired(), c.observed);
        // Has to come before the next query: a frame of 0 would mean any frame to ContainersOf,
        // not none.
        if (c.firstFrame == 0) continue;
        // The mirrored event triggers the switch process in the same pass.
        const auto containers = t.ContainersOf(96'001, c.firstFrame);
        ASSERT_EQ(containers.size(), 1u);
        EXPECT_EQ(containers.front().objectEvents, std::vector<GameLogicEvent>{GameLogicEvent::PullScreenEvent});
    }
}

TEST(ReactionTriggersTest, ARoomStateChangeRaisesTheEventOnEachTriggerOfTheNewRoomAndLaterDestructsEach)
{
    TriggerWorld t;
    GameEntity& room = t.Object(97'001);
    room.AddRoomState("Attic", RoomsType::Black);
    GameEntity& first = t.Object(97'002);
    first.AddRoomStateEventTrigger("Lobby");
    GameEntity& second = t.game().CreateEntity(); // given an id when it fires
    second.AddRoomStateEventTrigger("Lobby");
    // Waits for the room that is being left, so it shows that only the new room's name is matched.
    GameEntity& elsewhere = t.Object(97'004);
    elsewhere.AddRoomStateEventTrigger("Attic");
    // Collected since the systems were built: the room state now changes.
    room.ReplaceRoomState("Lobby", RoomsType::Black);
    t.world.Frame();

    ASSERT_TRUE(second.hasUnsavableId());
    for (GameEntity* trigger : {&first, &second}) {
        const std::uint64_t id = trigger->unsavableId().Value;
        EXPECT_EQ(t.EventsRaised(GameLogicEvent::RoomTriggerEvent, id), 1) << id;
        // Asks for the first pass alone, because the reaction must come in the same pass as the
        // event.
        const auto containers = t.ContainersOf(id, 1, 1);
        ASSERT_EQ(containers.size(), 1u) << id;
        EXPECT_EQ(containers.front().objectEvents, std::vector<GameLogicEvent>{GameLogicEvent::RoomTriggerEvent});
        EXPECT_TRUE(trigger->isDestructed()) << id;
    }
    EXPECT_EQ(t.world.passesOf(1).size(), 2u) << "the destroy commands run in the second pass";
    EXPECT_EQ(t.EventsRaised(GameLogicEvent::RoomTriggerEvent, 97'004), 0);
    EXPECT_FALSE(elsewhere.isDestructed());

    // No change, no trigger.
    t.world.Frame();
    // The count covers both frames, so 1 means that the second frame added nothing.
    EXPECT_EQ(t.EventsRaised(GameLogicEvent::RoomTriggerEvent, 97'002), 1);
}

// The observer holds the last room it reported. With "Attic" held and "Lobby" now current, the
// event is raised and "Lobby" is stored. With "Lobby" already held, nothing is raised although the
// component was replaced.
TEST(ReactionTriggersTest, AnObservedRoomChangeRaisesRoomStateChangedOnceAndRemembersTheRoom)
{
    struct Case {
        const char* name;
        const char* observedRoom; // null: no observer
        int raised;
        // Null here means that no observer may exist at the end: a room change must not add one by
        // itself.
        const char* remembered;
    };
    const std::vector<Case> cases{
        {"a change", "Attic", 1, "Lobby"},
        {"no observer", nullptr, 0, nullptr},
        {"the room already seen", "Lobby", 0, "Lobby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerWorld t;
        GameEntity& room = t.Object(98'001);
        room.AddRoomState("Attic", RoomsType::Black);
        if (c.observedRoom != nullptr) room.AddRoomStateObserver(c.observedRoom);
        room.ReplaceRoomState("Lobby", RoomsType::White);
        t.world.Frame();
        // The same room again is no change; nor is a frame without a replace.
        room.ReplaceRoomState("Lobby", RoomsType::White);
        t.world.Frame();
        t.world.Frame();

        EXPECT_EQ(t.EventsRaised(GameLogicEvent::RoomStateChanged, 98'001), c.raised);
        if (c.remembered != nullptr) {
            EXPECT_EQ(room.roomStateObserver().PrevRoomName, c.remembered);
        } else {
            EXPECT_FALSE(room.hasRoomStateObserver());
        }
    }
}

// Reuse and clearing are checked together, since a map that comes back with old entries would
// offer parameters the object no longer has.
TEST(ReactionTriggersTest, ContainerMapsGoBackToThePoolAndComeBackEmpty)
{
    TriggerWorld t;
    GameEntity& lamp = t.Object(99'001);
    lamp.AddTapped(0.1f);
    lamp.AddTag("lamp");
    t.world.Frame();
    // With the tag gone, a Tag entry in the second container could only be left over from the
    // first use of the map.
    lamp.RemoveTag();
    t.world.Frame();

    const auto first = t.ContainersOf(99'001, 1);
    const auto second = t.ContainersOf(99'001, 2);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Only the addresses are compared. Equal ones mean that the second container took the returned
    // map and not a new one.
    EXPECT_EQ(second.front().map, first.front().map) << "the map of the first frame's container is reused";
    EXPECT_EQ(Indices(second.front()), std::vector<int>{L::Tapped}) << "and holds nothing of its last use";
}

TEST(ReactionTriggersTest, ContainerCleanupDestroysThePoolRequestsOfItsContainerOnly)
{
    TriggerWorld t;
    t.Object(99'101).AddTapped(0.1f);
    using Ref = Vorek::Platform::Ecs::EntityRef<LogicConfigEntity>;
    // References that turn false when their entity is destroyed. Plain pointers could not be asked
    // that after the frame.
    std::vector<Ref> own;
    Ref other;
    // The requests have to be made in the middle of the pass: only then is the container's id
    // known and its cleanup still to come. Two pool names are used to show that the cleanup goes
    // by container id and not by pool.
    t.probe->onContainer = [&](LogicConfigEntity& container) {
        LogicConfigContext& logicConfig = *t.world.contexts.logicConfig;
        for (const char* pool : {"ObjectPool", "MainPool"}) {
            LogicConfigEntity& request = logicConfig.CreateEntity();
            request.AddSelectReactionsFromPool(pool, 0, container.unsavableId().Value);
            own.emplace_back(request);
        }
        LogicConfigEntity& request = logicConfig.CreateEntity();
        // 4242 is not this container's id, while the pool name is the same as that of a request
        // which must go.
        request.AddSelectReactionsFromPool("ObjectPool", 0, 4'242);
        other = Ref(request);
    };
    t.world.Frame();

    // Two requests mean that the callback ran exactly once. With no container the loop below would
    // have nothing to check and would pass.
    ASSERT_EQ(own.size(), 2u);
    for (const Ref& request : own) EXPECT_FALSE(request) << "destroyed with its container";
    EXPECT_TRUE(other) << "a request for another container stays";
}

} // namespace
