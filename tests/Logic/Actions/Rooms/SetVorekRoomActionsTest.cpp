// The commands that put Vorek in a room, run on a VorekState entity built here, and
// their nodes as a story file writes them.

#include "support/TestWorld.h"

#include "Configs/EditorConstants/SOValue.h"
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/RoomActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/GraphAsset.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::ReactionConditionsEditor::VerticalCommandLogicNode;
using Vorek::Testing::TestWorld;

namespace {

const std::filesystem::path Stories = std::filesystem::path(__FILE__).parent_path() / "../../../support/stories";
constexpr std::uint64_t VorekId = 7;

// Runs the commands directly on hand-made entities, without a story or the frame passes, so each
// check sees the effect of one ExecuteCommand call.
class VorekRoomActionsTest : public ::testing::Test {
protected:
    GameContext& game() { return *world.contexts.game; }

    // The VorekState flag is what lets the commands find this entity: with the flag cleared, they
    // leave it alone even though it still exists.
    GameEntity& MakeVorek()
    {
        GameEntity& vorek = game().CreateEntity();
        vorek.isVorekState(true);
        vorek.AddUnsavableId(VorekId);
        return vorek;
    }

    // The container lives in the logicConfig context and is destroyed right after the run, so the
    // entity counts taken in the game context are not disturbed by it.
    void Run(ILogicCommand& command)
    {
        LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
        command.ExecuteCommand(world.contexts, container);
        container.Destroy();
    }

    TestWorld world;
};

TEST_F(VorekRoomActionsTest, SetVorekRoomPutsHimInTheRoomAndMarksSomethingThereAddedOrReplaced)
{
    GameEntity& vorek = MakeVorek();
    // Already carries the event with another room, which would expose a command that wrote to
    // whichever entity has the component instead of to the state entity.
    GameEntity& bystander = game().CreateEntity();
    bystander.AddSomethingHereEvent("Room1_3");

    SetVorekRoomAction toKitchen("Room1_2");
    // The entity has neither component yet, so this run takes the adding path; the run to Room1_1
    // further down takes the replacing path.
    Run(toKitchen);
    ASSERT_TRUE(vorek.hasCurrentVorekRoom());
    EXPECT_EQ(vorek.currentVorekRoom().Value, "Room1_2");
    ASSERT_TRUE(vorek.hasSomethingHereEvent());
    EXPECT_EQ(vorek.somethingHereEvent().EventRoom, "Room1_2");
    EXPECT_EQ(bystander.somethingHereEvent().EventRoom, "Room1_3") << "only the state entity moves";
    EXPECT_FALSE(bystander.hasCurrentVorekRoom());

    // Both are replaced, so that whoever listens to them hears the move.
    int roomChanges = 0;
    int eventChanges = 0;
    // Subscribed only after the first run, so the counters start from an entity that has both
    // components. One further move must then raise each counter to exactly 1; a remove followed by
    // an add would not count as an update.
    game().GetGroup(GameMatcher::CurrentVorekRoom()).OnEntityUpdated.Add(
        [&](Vorek::Platform::Ecs::GroupBase&, Vorek::Platform::Ecs::Entity&, int, Vorek::Platform::Ecs::IComponent*,
            Vorek::Platform::Ecs::IComponent*) { ++roomChanges; });
    game().GetGroup(GameMatcher::SomethingHereEvent()).OnEntityUpdated.Add(
        [&](Vorek::Platform::Ecs::GroupBase&, Vorek::Platform::Ecs::Entity&, int, Vorek::Platform::Ecs::IComponent*,
            Vorek::Platform::Ecs::IComponent*) { ++eventChanges; });
    SetVorekRoomAction toHall("Room1_1");
    Run(toHall);
    EXPECT_EQ(vorek.currentVorekRoom().Value, "Room1_1");
    EXPECT_EQ(vorek.somethingHereEvent().EventRoom, "Room1_1");
    EXPECT_EQ(roomChanges, 1);
    EXPECT_EQ(eventChanges, 1);
    // The move keeps the flag on the same entity, so references to it stay good across room
    // changes.
    EXPECT_EQ(game().vorekStateEntity(), &vorek);
}

TEST_F(VorekRoomActionsTest, SetVorekRoomCurrentTakesTheRoomStateAndWithoutOneOrWithoutVorekDoesNothing)
{
    GameEntity& vorek = MakeVorek();
    SetVorekRoomCurrentAction toHere;
    // With no room state the command leaves both components off instead of adding them with an
    // empty room name.
    Run(toHere);
    EXPECT_FALSE(vorek.hasCurrentVorekRoom()) << "no room state yet";
    EXPECT_FALSE(vorek.hasSomethingHereEvent());

    game().SetRoomState("Room1_3", RoomsType::Black);
    // The same command object that did nothing before now works, because it looks up the room when
    // it executes and not when it is constructed.
    Run(toHere);
    EXPECT_EQ(vorek.currentVorekRoom().Value, "Room1_3");
    EXPECT_EQ(vorek.somethingHereEvent().EventRoom, "Room1_3");

    // Without a VorekState entity neither command changes anything.
    vorek.isVorekState(false);
    // Both components are taken off first, so that anything a command put back would show up in
    // the component count below.
    vorek.RemoveCurrentVorekRoom();
    vorek.RemoveSomethingHereEvent();
    // Taken after the flag and the components are gone. Equal numbers afterwards mean that no
    // entity was created to stand in for the lost state entity and that the old one gained
    // nothing.
    const int entities = game().count();
    const int components = vorek.componentCount();
    SetVorekRoomAction toKitchen("Room1_2");
    Run(toKitchen);
    Run(toHere);
    EXPECT_EQ(game().count(), entities);
    EXPECT_EQ(vorek.componentCount(), components);
    // Asks the context and not the entity, so a room set on some other entity would be caught too.
    EXPECT_FALSE(game().hasCurrentVorekRoom());
}

// The nodes of a story fixture, read by the story loader.
class VorekRoomActionNodesTest : public ::testing::Test {
protected:
    VorekRoomActionNodesTest() : world(Stories / "actions-room-nodes") {}

    // Finds a node by its uid and its C++ type. It throws on a miss, since a function returning a
    // reference cannot use ASSERT_NE, and the message names the uid to look for in the fixture.
    template <class T>
    T& Node(const std::string& uid)
    {
        T* node = world.configs.ReactionsLogicConfig->GetNode<T>(uid);
        if (node == nullptr) throw std::logic_error("no node " + uid);
        return *node;
    }
    // The command the node puts on a command entity.
    template <class T>
    T& Built(const VerticalCommandLogicNode& node)
    {
        // Each call uses a new entity, so the last entry in its command list is the one this node
        // has just added.
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        node.InitializeAction(entity);
        auto* logic = dynamic_cast<T*>(entity.executeCommandsAction().Commands->back().get());
        if (logic == nullptr) throw std::logic_error("another command");
        return *logic;
    }

    TestWorld world;
};

TEST_F(VorekRoomActionNodesTest, EachNodeBuildsItsCommandOnceFromItsFieldsAndShowsItsCaption)
{
    auto& kitchen = Node<SetVorekRoomActionNode>("to-kitchen");
    EXPECT_EQ(Built<SetVorekRoomAction>(kitchen).roomName, "Room1_2") << "the tag constant's value";
    EXPECT_EQ(kitchen.DisplayName(), "Set vorek room: Room1_2");
    // The two calls fill two different entities, so equal addresses mean the node hands out one
    // shared object. Anything a command stored in itself during a run would therefore carry over
    // to its other uses.
    EXPECT_EQ(&Built<SetVorekRoomAction>(kitchen), &Built<SetVorekRoomAction>(kitchen))
        << "one command object serves every command of the node";

    auto& nowhere = Node<SetVorekRoomActionNode>("to-nowhere");
    EXPECT_EQ(Built<SetVorekRoomAction>(nowhere).roomName, "") << "no constant set";
    EXPECT_EQ(nowhere.DisplayName(), "Set vorek room: ");

    auto& here = Node<SetVorekRoomCurrentActionNode>("to-here");
    // The result is dropped on purpose: the call throws if the node built a command of another
    // type, and this command has no fields to compare.
    Built<SetVorekRoomCurrentAction>(here);
    EXPECT_EQ(here.DisplayName(), "Set vorek room to current");
}

TEST_F(VorekRoomActionNodesTest, TheCommandsOfTheNodesRunInTheLogicPasses)
{
    // From here the commands are executed by the world's own frame and not by calling
    // ExecuteCommand.
    world.Start();
    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddUnsavableId(VorekId);
    world.contexts.game->SetRoomState("Room1_3", RoomsType::Black);

    // In one command: to the kitchen, then to the current room.
    LogicConfigEntity& command = world.PushCommand(VorekId, "rooms", 11);
    // The order decides the result. The first node sets Room1_2 and the second overwrites it with
    // the room state, Room1_3; run the other way round, the pair would end at Room1_2.
    Node<SetVorekRoomActionNode>("to-kitchen").InitializeAction(command);
    Node<SetVorekRoomCurrentActionNode>("to-here").InitializeAction(command);
    world.Frame();
    EXPECT_EQ(vorek.currentVorekRoom().Value, "Room1_3");
    EXPECT_EQ(vorek.somethingHereEvent().EventRoom, "Room1_3");

    // The kitchen node alone now wins, which shows that it does take effect in a frame and was
    // merely overwritten in the command before.
    LogicConfigEntity& again = world.PushCommand(VorekId, "kitchen", 11);
    Node<SetVorekRoomActionNode>("to-kitchen").InitializeAction(again);
    world.Frame();
    EXPECT_EQ(vorek.currentVorekRoom().Value, "Room1_2");
    EXPECT_TRUE(world.Errors().empty());
}

// The named assets of a story: one room tag and one timer value.
class RoomAssets final : public Vorek::Platform::Graph::GraphAssetTable {
public:
    // "Kitchen" is the valid target of a room field. "Wait" exists under its name but is of the
    // wrong kind, so a lookup succeeds and the type check has to refuse it.
    RoomAssets()
    {
        auto kitchen = std::make_shared<Vorek::Configs::EditorConstants::TagConstant>();
        kitchen->value = "Room1_2";
        assets_["Kitchen"] = kitchen;
        assets_["Wait"] = std::make_shared<Vorek::Configs::EditorConstants::TimerValueConstant>();
    }
    // An unknown name gives null, which the reader reports as a format error. The name is copied
    // into a string because the map's default ordering cannot search by string_view.
    std::shared_ptr<const Vorek::Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override
    {
        const auto found = assets_.find(std::string(name));
        return found == assets_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<const Vorek::Platform::Graph::GraphAsset>> assets_;
};

// Bad fields, as the registry reads them for the loader.
TEST(VorekRoomActionNodeFieldsTest, ABadRoomIsAFormatErrorNamingTheNodeAndTheField)
{
    using Json = nlohmann::json;
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    Vorek::ReactionConditionsEditor::RegisterRoomActionNodeTypes(registry);
    const RoomAssets assets;

    // The good field reads.
    {
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create("SetVorekRoomActionNode");
        ASSERT_NE(node, nullptr);
        // The "@" marks a reference to a named asset: "@Kitchen" is looked up as "Kitchen", and
        // its value "Room1_2" is what the caption shows.
        const Json fields{{"room", "@Kitchen"}};
        Vorek::Platform::Graph::NodeFields reader(fields, "story.json", "n0", &assets);
        node->ReadFields(reader);
        // Has to follow ReadFields, because it judges by which fields the node has read by then.
        reader.RefuseUnread();
        EXPECT_EQ(dynamic_cast<SetVorekRoomActionNode&>(*node).DisplayName(), "Set vorek room: Room1_2");
    }

    // An empty message means that only the file, node and field of the error are checked, not its
    // wording.
    struct Bad {
        std::string why;
        Json fields;
        std::string message;
    };
    // The four cases fail at different points: a text without "@", a name the table does not hold,
    // a name that leads to a timer constant, and a value that is not a text.
    for (const Bad& bad : std::vector<Bad>{
             {"a room name, not a constant", Json{{"room", "Room1_2"}}, ""},
             {"no such constant", Json{{"room", "@Attic"}}, "no constant or configuration is named \"Attic\""},
             {"a constant of another kind", Json{{"room", "@Wait"}}, "\"Wait\" is not a tag constant"},
             {"not a text", Json{{"room", 3}}, ""},
         }) {
        SCOPED_TRACE(bad.why);
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create("SetVorekRoomActionNode");
        Vorek::Platform::Graph::NodeFields reader(bad.fields, "story.json", "n1", &assets);
        try {
            node->ReadFields(reader);
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "read";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            EXPECT_EQ(error.file(), "story.json");
            EXPECT_EQ(error.node(), "n1");
            EXPECT_EQ(error.field(), "room");
            if (!bad.message.empty()) {
                EXPECT_EQ(error.message(), bad.message);
            }
        }
    }

    // The current-room node has no fields: one given is left unread, which the loader refuses.
    std::unique_ptr<Vorek::Platform::Graph::Node> here = registry.Create("SetVorekRoomCurrentActionNode");
    ASSERT_NE(here, nullptr);
    const Json extra{{"room", "@Kitchen"}};
    Vorek::Platform::Graph::NodeFields reader(extra, "story.json", "n2", &assets);
    here->ReadFields(reader);
    // Reads the leftover names directly instead of calling RefuseUnread, so the field can be
    // compared by name.
    EXPECT_EQ(reader.UnreadFields(), std::vector<std::string>{"room"});
}

} // namespace
