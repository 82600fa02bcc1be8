// The commands of rooms, portals and the camera run on a small world, and their nodes
// as a story file writes them.

#include "support/TestWorld.h"

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Camera/SetCameraBlockerAction.h"
#include "Logic/Actions/Portals/PlayPortalTransitionAction.h"
#include "Logic/Actions/Portals/SetPortalAction.h"
#include "Logic/Actions/Rooms/RoomCommands.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/RoomActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Logic::Actions::Portals::PlayPortalTransitionAction;
using Vorek::Logic::Actions::Portals::SetPortalAction;
using Vorek::Logic::Actions::Rooms::CameraBackgroundControlAction;
using Vorek::Logic::Actions::Rooms::ChangeRoomAction;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::LogLevel;
using Vorek::ReactionConditionsEditor::VerticalCommandLogicNode;
using Vorek::Testing::TestWorld;

namespace {

// Three steps up from this source's folder reach tests, so the fixtures are found in
// tests/support/stories relative to the source and not to a build folder.
const std::filesystem::path Stories = std::filesystem::path(__FILE__).parent_path() / "../../../support/stories";

std::shared_ptr<const Vorek::Configs::EditorConstants::TagConstant> Room(const std::string& name)
{
    return std::make_shared<const Vorek::Configs::EditorConstants::TagConstant>(name);
}

// A world with Vorek, a room state, a rooms config whose Black ring is A, B, C and a
// portals config with one door in A.
class RoomCommandsTest : public ::testing::Test {
protected:
    RoomCommandsTest()
    {
        auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
        // Only Black gets a ring. The test of a pick without candidates relies on Red having none.
        rooms->RoomsOrder[::RoomsType::Black] = {Room("A"), Room("B"), Room("C")};
        world.configs.RoomsConfig = rooms;
        auto portals = std::make_shared<Vorek::Configs::PortalsConfig>();
        Vorek::Configs::PortalConfig door("A/Door");
        door.BindToRoom = Room("A");
        door.ZoomRect = {-0.5f, -1.0f, 1.0f, 2.0f};
        portals->SetConfig(door);
        world.configs.PortalsConfig = portals;
        // A non-owning shared_ptr: the empty owner means nothing is deleted when the service lets
        // go, and world.configs must live as long as the contexts use it.
        world.contexts.services->ReplaceConfigsService(
            std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &world.configs));
        game().ReplaceRoomState("A", ::RoomsType::Black);
        // The room picks write their result to this entity. It starts in A, the same room as the
        // room state, so tests that must tell the two apart move one of them first.
        vorek = &game().CreateEntity();
        vorek->isVorekState(true);
        vorek->AddCurrentVorekRoom("A");
    }

    GameContext& game() { return *world.contexts.game; }

    // Each run gets its own container entity in the logicConfig context and destroys it
    // afterwards, so counts of game entities are not disturbed. The command is taken by reference,
    // so a test can run one object several times.
    void Run(ILogicCommand& command)
    {
        LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
        command.ExecuteCommand(world.contexts, container);
        container.Destroy();
    }
    // The end-of-frame cleanup of Destructed entities.
    void EndFrame() { Vorek::Systems::CleanupDestructed(game()).Cleanup(); }

    // Copies the group's members at the time of the call; later changes to the group do not show
    // in the returned vector.
    std::vector<GameEntity*> All(const Vorek::Platform::Ecs::Matcher& matcher)
    {
        const auto entities = game().GetGroup(matcher).GetEntities();
        return {entities.begin(), entities.end()};
    }

    TestWorld world;
    GameEntity* vorek = nullptr;
};

TEST_F(RoomCommandsTest, TheCameraWebIsAddedOnceAndARemoveThenAddInOneFrameLeavesOneLiveWeb)
{
    CameraBackgroundControlAction add(false);
    CameraBackgroundControlAction remove(true);
    Run(remove);
    EXPECT_EQ(game().cameraWebEntity(), nullptr) << "removing an absent web does nothing";

    Run(add);
    Run(add);
    ASSERT_EQ(All(GameMatcher::CameraWeb()).size(), 1u);
    GameEntity* web = game().cameraWebEntity();
    EXPECT_EQ(web->poolObjectSamplePath().Path, "CameraWebView");
    EXPECT_EQ(web->sortingGroupMember().Order, -10);
    EXPECT_EQ(web->orderInLayer().Value, 0);
    EXPECT_EQ(web->orderInLayer().DefaultValue, 0);
    EXPECT_TRUE(web->isSavableEntity());

    // A holder on its way out gives the flag up; the add makes a live one.
    Run(remove);
    // The remove flags the web and leaves the entity in place until EndFrame, which is what lets
    // the next add meet a holder that is already on its way out.
    EXPECT_TRUE(web->isDestructed());
    Run(add);
    GameEntity* again = game().cameraWebEntity();
    ASSERT_NE(again, nullptr);
    // Comparing the pointers is meaningful because the old web has not been cleaned up yet, so its
    // memory cannot have been reused for the new one.
    EXPECT_NE(again, web);
    EXPECT_FALSE(web->isCameraWeb());
    EXPECT_FALSE(again->isDestructed());
    // The cleanup takes the flagged web away, so from here on only the new pointer may be read.
    EndFrame();
    EXPECT_EQ(All(GameMatcher::CameraWeb()).size(), 1u);
    EXPECT_EQ(game().cameraWebEntity(), again);
}

TEST_F(RoomCommandsTest, ChangeRoomReplacesTheRoomStateAlsoWithTheCurrentRoom)
{
    // The collector is made after the fixture has set the room state, so the count of one comes
    // from the change to the same room A alone.
    const auto changes = game().CreateCollector(GameMatcher::RoomState());
    ChangeRoomAction same("A", ::RoomsType::Black);
    Run(same);
    EXPECT_EQ(changes->count(), 1) << "the room systems react as to any room change";
    ChangeRoomAction white("B", ::RoomsType::White);
    Run(white);
    EXPECT_EQ(game().roomState().Value, "B");
    EXPECT_EQ(game().roomState().RoomsType, ::RoomsType::White);
}

TEST_F(RoomCommandsTest, TheCameraBlockerKeepsTheDistinctDirectionsInAFreshSavableSet)
{
    struct Case {
        std::vector<::SwitchDirection> list;
        std::vector<::SwitchDirection> blocked;
    };
    // The cases run on one world in this order, so each must replace the set of the one before:
    // Left, Left, Up becomes Left and Up, the empty list then clears both, and Down ends up alone.
    // The expected lists follow the set's own iteration order.
    for (const Case& c : std::vector<Case>{
             {{::SwitchDirection::Left, ::SwitchDirection::Left, ::SwitchDirection::Up},
              {::SwitchDirection::Left, ::SwitchDirection::Up}},
             {{}, {}},
             {{::SwitchDirection::Down}, {::SwitchDirection::Down}},
         }) {
        SetCameraBlockerAction blocker(std::make_shared<const std::vector<::SwitchDirection>>(c.list));
        Run(blocker);
        ASSERT_TRUE(game().hasCameraBlock());
        const auto& set = *game().cameraBlock().BlockDirections;
        EXPECT_EQ(std::vector<::SwitchDirection>(set.begin(), set.end()), c.blocked);
        EXPECT_TRUE(game().cameraBlockEntity()->isSavableEntity());
    }
    const auto before = game().cameraBlock().BlockDirections;
    // A null list is accepted and treated like an empty one: the block component stays, with no
    // direction in it.
    SetCameraBlockerAction none(nullptr);
    Run(none);
    EXPECT_NE(game().cameraBlock().BlockDirections, before) << "a new set, not the old one changed";
    EXPECT_TRUE(game().cameraBlock().BlockDirections->empty());
}

// Which room each scripted index picks, and the bounds of the draw.
TEST_F(RoomCommandsTest, TheRoomPickDrawsAmongTheOtherRoomsInOrderDuplicatesWeighingMore)
{
    struct Case {
        std::string why;
        std::string current;
        std::vector<std::string> rooms;
        int index;
        std::string picked;
    };
    // The candidates are the given rooms without the current one, in their order and with
    // duplicates kept. With C current, A, B, B stays a list of three, so index 2 gives the second
    // B. An empty list falls back to the ring of the current rooms type: A, B, C without B leaves
    // A, C, so index 1 gives C.
    for (const Case& c : std::vector<Case>{
             {"the other of two", "A", {"A", "B"}, 0, "B"},
             {"first of three while C is current", "C", {"A", "B", "B"}, 0, "A"},
             {"a duplicate", "C", {"A", "B", "B"}, 2, "B"},
             {"the ring without the current room", "B", {}, 1, "C"},
             {"the ring's first", "B", {}, 0, "A"},
         }) {
        SCOPED_TRACE(c.why);
        game().ReplaceRoomState(c.current, ::RoomsType::Black);
        // One scripted number for one pick. The check for exhaustion below shows it was really
        // drawn, even in the first case, where B is the only candidate.
        world.random.Ints({c.index});
        SetRoomExceptCurrentAction pick(c.rooms);
        Run(pick);
        EXPECT_TRUE(world.random.exhausted());
        EXPECT_EQ(vorek->currentVorekRoom().Value, c.picked);
        // The picked room is also announced through the event, so both components must name the
        // same room.
        EXPECT_EQ(vorek->somethingHereEvent().EventRoom, c.picked);
    }
}

TEST_F(RoomCommandsTest, TheSeededRoomPickGivesEachCandidateItsShare)
{
    // Takes the scripted source out so that the draws come from the seeded generator. The fixed
    // seed makes the counts the same on each run of the test.
    world.engine().random().SetSource(nullptr);
    world.engine().random().Seed(11);
    game().ReplaceRoomState("C", ::RoomsType::Black);
    SetRoomExceptCurrentAction pick({"A", "B", "B", "C"});
    std::map<std::string, int> picks;
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) {
        // The pick leaves out the room of the room state, which stays C, and not the room Vorek
        // was just moved to. The candidates therefore remain A, B, B for each draw.
        Run(pick);
        ++picks[vorek->currentVorekRoom().Value];
    }
    // Uses count because indexing the map would insert C with a zero.
    EXPECT_EQ(picks.count("C"), 0u) << "the current room is never picked";
    // One of three candidates is A and two are B, so about 1000 and 2000 of the 3000 draws. The
    // tolerance of 0.03 allows 90 picks either way, for A from 910 to 1090.
    EXPECT_NEAR(picks["A"] / static_cast<double>(Draws), 1.0 / 3.0, 0.03);
    EXPECT_NEAR(picks["B"] / static_cast<double>(Draws), 2.0 / 3.0, 0.03);
    // Puts the scripted source back, undoing the switch at the top of the test.
    world.engine().random().SetSource(&world.random);
}

TEST_F(RoomCommandsTest, ARoomPickWithNoCandidateKeepsVoreksRoomAndLogsAnError)
{
    // B differs from both the current room A and the room the fixture gave Vorek, so finding B at
    // the end proves that no failed pick wrote anything.
    vorek->ReplaceCurrentVorekRoom("B");
    // Both lists hold nothing but the current room, so leaving it out empties them; they do not
    // fall back to the ring, which would have offered B and C.
    for (const std::vector<std::string>& rooms : {std::vector<std::string>{"A"}, std::vector<std::string>{"A", "A"}}) {
        SetRoomExceptCurrentAction pick(rooms);
        Run(pick);
    }
    // A rooms type without a ring.
    game().ReplaceRoomState("A", ::RoomsType::Red);
    SetRoomExceptCurrentAction ring({});
    Run(ring);

    EXPECT_EQ(world.random.draws(), 0) << "no empty list is drawn from";
    EXPECT_EQ(vorek->currentVorekRoom().Value, "B");
    EXPECT_FALSE(vorek->hasSomethingHereEvent());
    // Three failed runs, two with lists and one with the missing ring, give three equal messages
    // because A is the current room in each.
    EXPECT_EQ(world.Errors(), std::vector<std::string>(
                                  3, "SetRoomExceptCurrentAction: no room to pick other than the current A"));
}

TEST_F(RoomCommandsTest, APortalOfAnUnknownIdIsAnErrorAndNoPortal)
{
    // Counting the game entities also catches a half-built entity left behind without a portal id,
    // which a lookup by id would miss.
    const std::size_t before = game().GetEntities().size();
    SetPortalAction unknown(false, "Z/Window", "B");
    Run(unknown);
    EXPECT_EQ(game().GetEntities().size(), before);
    EXPECT_EQ(world.Errors(), std::vector<std::string>{"SetPortalAction: the portals config has no portal Z/Window"});
}

TEST_F(RoomCommandsTest, APortalRemovedAndAddedInOneFrameStandsAsANewPortalOwningItsId)
{
    SetPortalAction add(false, "A/Door", "B");
    SetPortalAction remove(true, "A/Door", "B");
    Run(add);
    GameEntity* first = ::ContextsExtensions::GetEntityWithPortalPortalId(game(), "A/Door");
    ASSERT_NE(first, nullptr);
    // The first portal is now flagged but not yet destroyed. The add that follows must not mistake
    // it for a live portal, or the door would vanish at the end of the frame.
    Run(remove);
    Run(add);
    GameEntity* second = ::ContextsExtensions::GetEntityWithPortalPortalId(game(), "A/Door");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->hasPortal()) << "the flagged portal gave its Portal up";
    EXPECT_TRUE(first->isDestructed());
    EXPECT_TRUE(second->isInNeedView());
    EXPECT_EQ(second->portal().NextRoom, "B");
    Run(add);
    EXPECT_EQ(::ContextsExtensions::GetEntityWithPortalPortalId(game(), "A/Door"), second) << "a live portal stays";

    // Destroying the first portal must not take the id away from the second: the lookup has to
    // give the same entity before and after the cleanup. The first pointer is not read again.
    EndFrame();
    EXPECT_EQ(::ContextsExtensions::GetEntityWithPortalPortalId(game(), "A/Door"), second);
    EXPECT_EQ(All(GameMatcher::Portal()).size(), 1u);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(RoomCommandsTest, ThePortalTransitionIsASavableTunnelOverTheCameraTaggedOnlyWhenAsked)
{
    PlayPortalTransitionAction tagged({0.5f, 0.25f, 1.0f, 1.0f}, "tunnel");
    Run(tagged);
    GameEntity* tunnel = ::ContextsExtensions::GetEntityWithTag(game(), "tunnel");
    ASSERT_NE(tunnel, nullptr);
    EXPECT_TRUE(tunnel->isVideo());
    EXPECT_TRUE(tunnel->isPortalVideoTransition());
    EXPECT_EQ(tunnel->roomTransitionColor().color, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_TRUE(tunnel->isInNeedView());
    EXPECT_TRUE(tunnel->isSavableEntity());
    EXPECT_TRUE(tunnel->isBindToCameraPosition());
    EXPECT_EQ(tunnel->position().Value, (Vorek::Platform::Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(tunnel->sortingGroupMember().Order, 120);
    EXPECT_EQ(tunnel->orderInLayer().Value, 0);

    // The question view's call: white, no tag, no command entity.
    GameEntity& plain = PlayPortalTransitionAction::ExecuteCommandImpl(world.contexts, nullptr, Color::white(), "");
    EXPECT_FALSE(plain.hasTag());
    EXPECT_EQ(plain.roomTransitionColor().color, Color::white());
    EXPECT_TRUE(plain.isPortalVideoTransition());
}

// The nodes of a story fixture, read by the story loader.
class RoomCommandNodesTest : public ::testing::Test {
protected:
    RoomCommandNodesTest() : world(Stories / "actions-room-commands") {}

    // Finds a loaded node by uid and type. It throws on a miss because gtest's ASSERT macros need
    // a function returning void; the exception fails the test and names the uid.
    template <class T>
    T& Node(const std::string& uid)
    {
        T* node = world.configs.ReactionsLogicConfig->GetNode<T>(uid);
        if (node == nullptr) throw std::logic_error("no node " + uid);
        return *node;
    }
    // Lets the node put its command on a new entity and returns the last command there as a T,
    // throwing when it is of another type. The entity is not destroyed, so the reference stays
    // usable for the rest of the test.
    template <class T>
    T& Built(const VerticalCommandLogicNode& node)
    {
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        node.InitializeAction(entity);
        auto* logic = dynamic_cast<T*>(entity.executeCommandsAction().Commands->back().get());
        if (logic == nullptr) throw std::logic_error("another command");
        return *logic;
    }

    TestWorld world;
};

TEST_F(RoomCommandNodesTest, EachNodeBuildsItsCommandOnceFromItsFieldsAndShowsItsCaption)
{
    auto& webOn = Node<CameraBackgroundControlNode>("web-on");
    EXPECT_FALSE(Built<CameraBackgroundControlAction>(webOn).isRemoveAction);
    // The two calls use different entities, so equal addresses mean the node hands out one command
    // object and does not build a second.
    EXPECT_EQ(&Built<CameraBackgroundControlAction>(webOn), &Built<CameraBackgroundControlAction>(webOn));
    EXPECT_EQ(webOn.DisplayName(), "Set camera background");
    auto& webOff = Node<CameraBackgroundControlNode>("web-off");
    EXPECT_TRUE(Built<CameraBackgroundControlAction>(webOff).isRemoveAction);
    EXPECT_EQ(webOff.DisplayName(), "Remove camera background");

    auto& kitchen = Node<ChangeRoomActionNode>("to-kitchen");
    EXPECT_EQ(Built<ChangeRoomAction>(kitchen).roomId, "Room1_2");
    EXPECT_EQ(Built<ChangeRoomAction>(kitchen).roomsType, ::RoomsType::White);
    EXPECT_EQ(kitchen.DisplayName(), "Change room: Room1_2");
    EXPECT_EQ(Built<ChangeRoomAction>(Node<ChangeRoomActionNode>("to-nowhere")).roomId, "");

    auto& tunnel = Node<PlayPortalTransitionActionNode>("tunnel");
    EXPECT_EQ(Built<PlayPortalTransitionAction>(tunnel).transitionColor, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(Built<PlayPortalTransitionAction>(tunnel).tag, "tunnel");
    // The command's tag and SOTag are separate fields: the command got "tunnel", while SOTag holds
    // Room1_3.
    ASSERT_NE(tunnel.SOTag, nullptr);
    EXPECT_EQ(tunnel.SOTag->Value(), "Room1_3");
    EXPECT_EQ(Built<PlayPortalTransitionAction>(Node<PlayPortalTransitionActionNode>("tunnel-plain")).transitionColor,
              Color{});

    auto& block = Node<SetCameraBlockerActionNode>("block");
    // Equal pointers show that the command shares the list uncopied. The repeated Left in the
    // caption is still in that list; duplicates drop out only when the command runs and fills its
    // set.
    EXPECT_EQ(Built<SetCameraBlockerAction>(block).blockDirection.get(), block.BlockDirections.get())
        << "the node's list itself";
    EXPECT_EQ(block.DisplayName(), "Block directions: Left; Left; Up");
    auto& unblock = Node<SetCameraBlockerActionNode>("unblock");
    ASSERT_NE(Built<SetCameraBlockerAction>(unblock).blockDirection, nullptr);
    EXPECT_TRUE(Built<SetCameraBlockerAction>(unblock).blockDirection->empty());

    auto& away = Node<SetRoomExceptCurrentActionNode>("vorek-away");
    EXPECT_EQ(Built<SetRoomExceptCurrentAction>(away).rooms, (std::vector<std::string>{"Room1_2", "Room1_3"}));
    EXPECT_EQ(away.DisplayName(), "Set vorek rooms except current");
    // An empty list is a valid setting: when run, the command then picks from the ring of the
    // current rooms type.
    EXPECT_TRUE(Built<SetRoomExceptCurrentAction>(Node<SetRoomExceptCurrentActionNode>("vorek-anywhere")).rooms.empty());
}

// Bad fields of the room nodes, as the registry reads them for the loader.
TEST(RoomCommandNodeFieldsTest, ABadFieldIsAFormatErrorNamingTheField)
{
    // A registry with only the room nodes registered is enough to create and read a node without
    // loading a story.
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    Vorek::ReactionConditionsEditor::RegisterRoomActionNodeTypes(registry);
    struct Bad {
        std::string type;
        nlohmann::json fields;
        std::string field;
    };
    // Each case spoils one field: an unknown direction within a list, a bare string in place of
    // the list, an unknown rooms type, a colour of three numbers, and rooms given by bare name.
    // The last member is the field the error must name.
    for (const Bad& bad : std::vector<Bad>{
             {"SetCameraBlockerActionNode", {{"BlockDirections", {"Left", "Sideways"}}}, "BlockDirections"},
             {"SetCameraBlockerActionNode", {{"BlockDirections", "Left"}}, "BlockDirections"},
             {"ChangeRoomActionNode", {{"roomsType", "Green"}}, "roomsType"},
             {"PlayPortalTransitionActionNode", {{"TransitionColor", {1, 1, 1}}}, "TransitionColor"},
             {"SetRoomExceptCurrentActionNode", {{"rooms", {"Room1_2"}}}, "rooms"},
         }) {
        SCOPED_TRACE(bad.type + " " + bad.fields.dump());
        // A new node for each case, so nothing read before an error can reach the next one.
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create(bad.type);
        ASSERT_NE(node, nullptr);
        Vorek::Platform::Graph::NodeFields reader(bad.fields, "story.json", "n1", nullptr);
        try {
            node->ReadFields(reader);
            // Reached only if the bad field was accepted. The failure is not fatal, so the
            // remaining cases still run; an exception of another type is not caught here and fails
            // the test.
            ADD_FAILURE() << "read";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            EXPECT_EQ(error.node(), "n1");
            EXPECT_EQ(error.field(), bad.field);
        }
    }
}

} // namespace
