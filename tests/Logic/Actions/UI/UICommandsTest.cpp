// The story's commands for zoom frames, the session-ended marker, the HUD's black
// background and tutorial pointers, run on a small world, and their nodes as a story
// file writes them.

#include "support/TestWorld.h"

#include "Configs/ContentError.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/StoryLoader.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/UI/UICommands.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/UIActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/GraphAsset.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/UITextHud/UITextHudAnimator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Platform::Engine::Color;
using Vorek::Testing::TestWorld;
using Json = nlohmann::json;

namespace {

// The commands are reached in two ways: executed directly through Run, or built by a node that
// comes from JSON fields or from the story loaded with the world. Created compares the game
// entities before and after a call, so a test sees exactly what a command has made, even with
// older entities around. Most tests work without frames and look at the entities straight after
// the command. The test of remove and add within one pass starts the world and lets frames run.
const std::filesystem::path Stories = std::filesystem::path(__FILE__).parent_path() / "../../../support/stories";
// Three steps up from the UI folder lead to tests, so the story is read from
// tests/support/stories/actions-ui-nodes. It has to stay below Stories, as constants in one source
// file are initialised from top to bottom.
const std::filesystem::path UiStory = Stories / "actions-ui-nodes";

// The named assets of a story: one room tag and one timer value.
class UIStoryCommandsAssets final : public Vorek::Platform::Graph::GraphAssetTable {
public:
    UIStoryCommandsAssets()
    {
        // A field holding "@Kitchen" leads to this constant, and the command then receives its
        // value "Room1_2".
        auto kitchen = std::make_shared<Vorek::Configs::EditorConstants::TagConstant>();
        kitchen->value = "Room1_2";
        assets_["Kitchen"] = kitchen;
        // A constant of the wrong kind for a room. It lets a test tell "found but not a tag" from
        // "not found at all".
        assets_["Wait"] = std::make_shared<Vorek::Configs::EditorConstants::TimerValueConstant>();
    }
    std::shared_ptr<const Vorek::Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override
    {
        // The map is keyed by std::string and does not accept a string_view for lookup, hence the
        // temporary string. An unknown name gives nullptr, which the field reader reports as an
        // error.
        const auto found = assets_.find(std::string(name));
        return found == assets_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<const Vorek::Platform::Graph::GraphAsset>> assets_;
};

// Records what the story asks of the HUD's animator.
class UIStoryCommandsAnimator final : public ::UITextHudAnimator {
public:
    // Only counted, to show that the black background command leaves the text animation alone.
    void SetAnimation(const std::shared_ptr<Parts>&) override { ++animations; }
    // The values are kept in order, so that a missed, repeated or swapped call shows up in the
    // comparison.
    void SetActiveBlackBackground(bool isActive) override { blackBackground.push_back(isActive); }

    int animations = 0;
    std::vector<bool> blackBackground;
};

class UIStoryCommandsTest : public ::testing::Test {
protected:
    // The types have to be registered before the first Load, which creates its nodes by type name.
    UIStoryCommandsTest() { RegisterUIActionNodeTypes(registry); }

    GameContext& game() { return *world.contexts.game; }

    void Run(ILogicCommand& command)
    {
        // Executes the command at once, with no logic pass and no frame. The empty container is
        // there because the call needs a command entity, and it is destroyed so that nothing is
        // left in the logic context.
        LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
        command.ExecuteCommand(world.contexts, container);
        container.Destroy();
    }

    // A node of the given type read from `fields`, as the loader reads it.
    VerticalCommandLogicNode& Load(const std::string& type, const Json& fields)
    {
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create(type);
        // An unregistered type gives a null node. Throwing here names the type instead of failing
        // later on a null pointer.
        if (!node) throw std::invalid_argument("not registered: " + type);
        // The number goes up before any reading, so a node that fails to load has still used up
        // its uid. The test of bad fields relies on this when it compares the node's name.
        const std::string uid = "n" + std::to_string(++count);
        Vorek::Platform::Graph::NodeFields reader(fields, "story.json", uid, &assets);
        node->ReadFields(reader);
        // Must follow ReadFields: a field that the node has not asked for by then is refused as
        // unknown.
        reader.RefuseUnread();
        // The graph takes over the node, so the returned reference is good for the whole test. A
        // node that failed to read never gets this far.
        auto& added = graph.AddNode(std::move(node), uid, type);
        return dynamic_cast<VerticalCommandLogicNode&>(added);
    }

    // The command the node puts on a command entity.
    template <class T>
    T& Built(const VerticalCommandLogicNode& node)
    {
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        node.InitializeAction(entity);
        // The node appends its command to the entity's list, so the last entry is the one it has
        // just added. The entity is not destroyed here, which keeps the list alive while the test
        // uses the reference.
        auto* logic = dynamic_cast<T*>(entity.executeCommandsAction().Commands->back().get());
        if (logic == nullptr) throw std::logic_error("another command");
        return *logic;
    }

    template <class T>
    static T& StoryNode(const Vorek::Configs::ReactionsLogicConfig& config, const std::string& uid)
    {
        T* found = config.GetNode<T>(uid);
        // A missing uid, or a node of another type under it, ends the test with a name instead of
        // a null reference.
        if (found == nullptr) throw std::logic_error("no node " + uid);
        return *found;
    }

    // The game entities created by `run`, in creation order.
    template <class F>
    std::vector<GameEntity*> Created(F&& run)
    {
        // Entities are told apart by address. An entity that is merely changed by the call is
        // already in this set and is not reported.
        std::set<GameEntity*> before;
        for (GameEntity* entity : game().GetEntities()) before.insert(entity);
        run();
        std::vector<GameEntity*> created;
        // Goes through the context again rather than through the set, because the set is sorted by
        // address and would lose the order of creation.
        for (GameEntity* entity : game().GetEntities())
            if (!before.contains(entity)) created.push_back(entity);
        return created;
    }

    // The story's own nodes are read by the story loader.
    TestWorld world{UiStory};
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    Vorek::Platform::Graph::Graph graph{"story"};
    UIStoryCommandsAssets assets;
    // The number of Load calls so far, and with it the number in the latest uid: the third node is
    // "n3".
    int count = 0;
};

TEST_F(UIStoryCommandsTest, ZoomFrameIsANewInteractableSavedFrameWithAnIdOfItsOwnEachTime)
{
    // One command object is run twice, so the id must be made when the command executes and not
    // when it is constructed.
    SetZoomFrameAction zoom;
    const auto first = Created([&] { Run(zoom); });
    const auto second = Created([&] { Run(zoom); });
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    for (GameEntity* frame : {first[0], second[0]}) {
        EXPECT_TRUE(frame->isInNeedView());
        ASSERT_TRUE(frame->hasZoomFrame());
        EXPECT_FALSE(frame->zoomFrame().IsActive) << "the view starts it";
        EXPECT_TRUE(frame->isSavableEntity());
        EXPECT_TRUE(frame->isInteractable());
        ASSERT_TRUE(frame->hasUnsavableId());
        // Flags count as components too: the view request, ZoomFrame, the saved flag, the
        // interactable flag and the id make 5, so nothing else was added.
        EXPECT_EQ(frame->componentCount(), 5);
    }
    EXPECT_NE(first[0]->unsavableId().Value, second[0]->unsavableId().Value);
}

TEST_F(UIStoryCommandsTest, TheAboutUnlockSetsTheSettingsInPlaceAndWithoutThemIsAnErrorLine)
{
    ActivateSettingsAboutUsAction unlock;
    // No settings entity exists yet. The command must log its line and carry on, and it must not
    // create the settings itself.
    Run(unlock);
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"SettingsMenu dont exist!!!!"}));
    GameEntity& settings = world.contexts.game->CreateEntity();
    // The menu starts on Language, so the change to AboutUs can only come from the command.
    settings.AddSettingsMenu(SettingsState::Language, false, true);
    // The address is kept to find out whether the command edits this component or puts a new one
    // in its place.
    const ::SettingsMenuComponent* before = &settings.settingsMenu();
    Run(unlock);
    EXPECT_EQ(&settings.settingsMenu(), before) << "changed in place";
    EXPECT_EQ(settings.settingsMenu().State, SettingsState::AboutUs);
    EXPECT_TRUE(settings.settingsMenu().HasAboutUs);
    EXPECT_FALSE(settings.settingsMenu().UserSawAboutUs);
    // As the component stays the same object, this flag is what tells the view that something has
    // changed.
    EXPECT_TRUE(settings.isUpdateViewEvent());
    // Still the one line from the run without settings, so the successful run added none.
    EXPECT_EQ(world.Errors().size(), 1u);
}

TEST_F(UIStoryCommandsTest, SessionEndedMarkerAddsOneMarkerPerAddAndRemoveFlagsEveryMarkerOnly)
{
    SetSessionEndedMarkerAction add(false);
    SetSessionEndedMarkerAction remove(true);

    const auto made = Created([&] { Run(add); });
    ASSERT_EQ(made.size(), 1u);
    GameEntity& marker = *made[0];
    EXPECT_TRUE(marker.isInNeedView());
    EXPECT_TRUE(marker.isSessionEndedMarker());
    EXPECT_TRUE(marker.isSavableEntity());
    ASSERT_TRUE(marker.hasOrderInLayer());
    EXPECT_EQ(marker.orderInLayer().Value, 0);
    EXPECT_EQ(marker.orderInLayer().DefaultValue, 0);
    ASSERT_TRUE(marker.hasSortingGroupMember());
    EXPECT_EQ(marker.sortingGroupMember().Order, 15);
    ASSERT_TRUE(marker.hasColor());
    EXPECT_EQ(marker.color().Value, Color::white());
    ASSERT_TRUE(marker.hasColorMapUnit());
    EXPECT_EQ(marker.colorMapUnit().UnitId, ColorUnit::Gestures);
    EXPECT_TRUE(marker.colorMapUnit().IgnoreAlpha);
    // The seven components checked above and no others: the view request, the marker, the saved
    // flag, the layer order, the sorting group, the colour and the colour map unit.
    EXPECT_EQ(marker.componentCount(), 7);

    EXPECT_EQ(Created([&] { Run(add); }).size(), 1u) << "a second add makes a second marker";
    EXPECT_EQ(game().GetGroup(GameMatcher::SessionEndedMarker()).count(), 2);

    // Shares the view request with the markers but is not one, so it shows whether the remove
    // picks its entities by the marker component.
    GameEntity& bystander = game().CreateEntity();
    bystander.isInNeedView(true);
    EXPECT_TRUE(Created([&] { Run(remove); }).empty());
    for (GameEntity* each : game().GetGroup(GameMatcher::SessionEndedMarker()).GetEntities()) {
        EXPECT_TRUE(each->isDestructed());
        // The 7 from the add plus the destruct flag. The remove does not take the marker apart or
        // destroy it.
        EXPECT_EQ(each->componentCount(), 8) << "flagged, nothing else";
    }
    EXPECT_FALSE(bystander.isDestructed());

    // Removing with no marker left alive changes nothing and fails nothing.
    const int entities = game().count();
    Run(remove);
    EXPECT_EQ(game().count(), entities);
}

TEST_F(UIStoryCommandsTest, SessionEndedMarkerRemoveThenAddInOnePassLeavesTheOldFlaggedAndOneNewMarker)
{
    TestWorld& story = world;
    // Needed here because the commands below run through frames. Most other tests execute them
    // directly.
    story.Start();
    GameEntity& object = story.contexts.game->CreateEntity();
    // The id is the one the commands below name as their caller, so they have an existing entity
    // to refer to.
    object.AddUnsavableId(7);
    auto& addNode = StoryNode<SetSessionEndedMarkerActionNode>(*story.configs.ReactionsLogicConfig, "marker-add");
    auto& removeNode = StoryNode<SetSessionEndedMarkerActionNode>(*story.configs.ReactionsLogicConfig, "marker-remove");

    // Two separate commands, each with one add, give the two markers that the later remove has to
    // find.
    addNode.InitializeAction(story.PushCommand(7, "first", 11));
    addNode.InitializeAction(story.PushCommand(7, "second", 11));
    story.Frame();
    // The group is live: the same reference shows 2 markers now and 3 after the next frame.
    auto& markers = story.contexts.game->GetGroup(GameMatcher::SessionEndedMarker());
    ASSERT_EQ(markers.count(), 2);
    // A copy of the pointers, because the group itself will also contain the new marker later on.
    std::vector<GameEntity*> old;
    for (GameEntity* each : markers.GetEntities()) old.push_back(each);

    // Remove and add as two steps of one command, so within one pass.
    LogicConfigEntity& command = story.PushCommand(7, "again", 11);
    // The order matters. A remove flags every marker it finds, so running it after the add would
    // flag the new one as well.
    removeNode.InitializeAction(command);
    addNode.InitializeAction(command);
    story.Frame();
    // Looks for passes that ran nothing but "again". Exactly one means that the second step did
    // not wait for a later pass.
    const auto& passes = story.passesOf(2);
    EXPECT_EQ(std::count(passes.begin(), passes.end(), std::vector<std::string>{"again"}), 1)
        << "both steps ran in the one pass of their command";
    // The two old markers are only flagged and still in the group, and the new one makes three.
    ASSERT_EQ(markers.count(), 3);
    int alive = 0;
    for (GameEntity* each : markers.GetEntities()) {
        const bool isOld = std::find(old.begin(), old.end(), each) != old.end();
        // Checks both directions: an old marker must be flagged and the new one must not be.
        EXPECT_EQ(each->isDestructed(), isOld);
        if (!each->isDestructed()) ++alive;
    }
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(story.Errors().empty());
}

TEST_F(UIStoryCommandsTest, BlackBackgroundGoesToTheRegisteredAnimatorAndWithoutOneIsAnErrorLine)
{
    SetActiveBlackBackgroundAction on(true);
    SetActiveBlackBackgroundAction off(false);

    // Without a registered animator the call must not fail. It logs one line per call, with the
    // value written as True or False.
    Run(on);
    Run(off);
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"No UITextHudAnimator to set the black background: True",
                                                        "No UITextHudAnimator to set the black background: False"}));

    auto animator = std::make_shared<UIStoryCommandsAnimator>();
    world.contexts.services->SetUITextHudAnimator(animator);
    // Taken after the animator is in place, to show that the command only calls the animator and
    // creates no entity.
    const int entities = game().count();
    Run(on);
    Run(off);
    Run(on);
    EXPECT_EQ(animator->blackBackground, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(animator->animations, 0);
    EXPECT_EQ(game().count(), entities);
    // The two lines come from the calls made before the animator was set.
    EXPECT_EQ(world.Errors().size(), 2u);
}

TEST_F(UIStoryCommandsTest, TutorialPointerGetsItsKindBindingAndViewAsTheNodeAsks)
{
    struct Case {
        std::string why;
        Json fields;
        // Empty means that there is no room state at all, which is a different case from being in
        // another room.
        std::optional<std::string> currentRoom;
        ::PointerType type;
        ::ReactionSpeedType speed;
        // Whether the pointer asks for its view at once. It is false when its room is not the
        // current one, and when it sits on Vorek's head.
        bool inNeedView;
        std::optional<::SwipeDirection> direction;
        std::string room; // BindToRoomState, "" for none
        bool onHead;
        std::string tag; // "" for none
    };
    // The rows differ in when the view is requested. A pointer bound to Room1_2 gets it at once if
    // that is the current room. In Room1_1, or without a room state, it only keeps the binding. On
    // the head the binding is dropped and no view is requested, even in the right room.
    const std::vector<Case> cases = {
        {"defaults: a rub hint of no speed, shown at once", Json::object(), std::nullopt, ::PointerType::RubGesture,
         ::ReactionSpeedType::None, true, std::nullopt, "", false, ""},
        {"swipe in the current room",
         Json{{"PointerType", "SwipeGesture"}, {"Direction", "Left"}, {"SpeedType", "Slow"},
              {"BindToRoomSO", "@Kitchen"}, {"Tag", "hint"}},
         "Room1_2", ::PointerType::SwipeGesture, ::ReactionSpeedType::Slow, true, ::SwipeDirection::Left, "Room1_2",
         false, "hint"},
        {"pull in another room waits for its room",
         Json{{"PointerType", "PullGesture"}, {"Direction", "Right"}, {"BindToRoomSO", "@Kitchen"}}, "Room1_1",
         ::PointerType::PullGesture, ::ReactionSpeedType::None, false, ::SwipeDirection::Right, "Room1_2", false, ""},
        {"a room and no room state yet counts as another room", Json{{"BindToRoomSO", "@Kitchen"}}, std::nullopt,
         ::PointerType::RubGesture, ::ReactionSpeedType::None, false, std::nullopt, "Room1_2", false, ""},
        {"tap ignores its direction", Json{{"PointerType", "TapGesture"}, {"Direction", "Up"}, {"SpeedType", "Fast"}},
         "Room1_1", ::PointerType::TapGesture, ::ReactionSpeedType::Fast, true, std::nullopt, "", false, ""},
        {"on Vorek's head: no view of its own, the room is not used",
         Json{{"PointerType", "MultitapGesture"}, {"bindToVorek", true}, {"BindToRoomSO", "@Kitchen"}}, "Room1_2",
         ::PointerType::MultitapGesture, ::ReactionSpeedType::None, false, std::nullopt, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one world, so the room state is set or removed for each of them.
        // Otherwise a case without a room would inherit the room of the case before.
        if (c.currentRoom) game().ReplaceRoomState(*c.currentRoom, RoomsType::Black);
        else if (game().hasRoomState()) game().RemoveRoomState();

        auto& command = Built<SpawnTutorialPointerLogicCommand>(Load("SpawnTutorialPointer", c.fields));
        // The pointers of earlier cases are still in the context, and Created keeps them out of
        // the result.
        const auto made = Created([&] { Run(command); });
        ASSERT_EQ(made.size(), 1u);
        GameEntity& pointer = *made[0];

        ASSERT_TRUE(pointer.hasTutorialPointer());
        EXPECT_TRUE(pointer.tutorialPointer().IsActive);
        EXPECT_EQ(pointer.tutorialPointer().Type, c.type);
        EXPECT_EQ(pointer.tutorialPointer().SpeedType, c.speed);
        EXPECT_TRUE(pointer.isSavableEntity());
        ASSERT_TRUE(pointer.hasOrderInLayer());
        EXPECT_EQ(pointer.orderInLayer().Value, 0);
        EXPECT_EQ(pointer.orderInLayer().DefaultValue, 0);
        ASSERT_TRUE(pointer.hasSortingGroupMember());
        EXPECT_EQ(pointer.sortingGroupMember().Order, 14);
        ASSERT_TRUE(pointer.hasColor());
        EXPECT_EQ(pointer.color().Value, Color::white());
        ASSERT_TRUE(pointer.hasColorMapUnit());
        EXPECT_EQ(pointer.colorMapUnit().UnitId, ColorUnit::Gestures);
        EXPECT_FALSE(pointer.colorMapUnit().IgnoreAlpha);
        EXPECT_TRUE(pointer.isStorageData()) << "every pointer survives room loads";

        EXPECT_EQ(pointer.isInNeedView(), c.inNeedView);
        EXPECT_EQ(pointer.isBindToVorekHead(), c.onHead);
        EXPECT_EQ(pointer.hasSwipePointerDirection(), c.direction.has_value());
        // The check above does not stop the test when it fails, so this condition avoids reading a
        // component that is not there.
        if (c.direction && pointer.hasSwipePointerDirection()) {
            EXPECT_EQ(pointer.swipePointerDirection().Direction, *c.direction);
        }
        // A missing component is read as "" here. A component that is present but empty would look
        // the same, and the component count below is what catches it.
        EXPECT_EQ(pointer.hasBindToRoomState() ? pointer.bindToRoomState().Value : "", c.room);
        EXPECT_EQ(pointer.hasTag() ? pointer.tag().Value : "", c.tag);

        // Seven components are on every pointer: the pointer itself, the saved flag, the layer
        // order, the sorting group, the colour, the colour map unit and the storage flag. The
        // swipe case adds view, direction, room and tag, which makes 11, and the head case adds
        // only the head flag, which makes 8.
        const int expected = 7 + (c.inNeedView ? 1 : 0) + (c.onHead ? 1 : 0) + (c.direction ? 1 : 0) +
                             (c.room.empty() ? 0 : 1) + (c.tag.empty() ? 0 : 1);
        EXPECT_EQ(pointer.componentCount(), expected) << "nothing beyond the pointer's own components";
    }
}

TEST_F(UIStoryCommandsTest, TutorialPointerTakesItsTagOverAndClearFlagsEveryPointerOnly)
{
    // Owns the tag before the pointer is spawned. A tag belongs to one entity at a time, so the
    // new pointer has to take it away from this one.
    GameEntity& holder = game().CreateEntity();
    holder.AddTag("hint");
    GameEntity& marker = game().CreateEntity();
    marker.isSessionEndedMarker(true);

    // The empty braces are an empty function: this pointer gets no additional components.
    SpawnTutorialPointerLogicCommand tagged(::PointerType::TapGesture, ::ReactionSpeedType::Any, "hint", {}, "", false);
    const auto made = Created([&] { Run(tagged); });
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(made[0]->hasTag());
    EXPECT_EQ(made[0]->tag().Value, "hint");
    EXPECT_FALSE(holder.hasTag()) << "the tag moves to the new pointer";
    // The lookup by tag has to follow the move as well, and not only the component on the entity.
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(game(), "hint"), made[0]);

    // The additional components run on the new pointer.
    int extras = 0;
    SpawnTutorialPointerLogicCommand custom(
        ::PointerType::ZoomIn, ::ReactionSpeedType::None, "",
        [&](GameEntity& pointer) {
            ++extras;
            // The callback runs when the pointer component is already in place, so it may rely on
            // it.
            EXPECT_TRUE(pointer.hasTutorialPointer());
            pointer.AddSwipePointerDirection(::SwipeDirection::Down);
        },
        "", false);
    const auto second = Created([&] { Run(custom); });
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(extras, 1);
    EXPECT_EQ(second[0]->swipePointerDirection().Direction, ::SwipeDirection::Down);

    ClearTutorialPointersLogicCommand clear;
    EXPECT_TRUE(Created([&] { Run(clear); }).empty());
    // Both pointers are still in the group after the clear, since they are flagged and not
    // destroyed on the spot.
    EXPECT_EQ(game().GetGroup(GameMatcher::TutorialPointer()).count(), 2);
    for (GameEntity* pointer : game().GetGroup(GameMatcher::TutorialPointer()).GetEntities())
        EXPECT_TRUE(pointer->isDestructed());
    // The clear has to keep to pointers: a session marker and an entity that once had a pointer's
    // tag are left alone.
    EXPECT_FALSE(marker.isDestructed());
    EXPECT_FALSE(holder.isDestructed());
}

TEST_F(UIStoryCommandsTest, NodesOfAStoryBuildTheirCommandsOnceFromTheirFieldsAndShowTheirCaptions)
{
    const auto& config = *world.configs.ReactionsLogicConfig;

    auto& zoom = StoryNode<SetZoomFrameActionNode>(config, "zoom");
    // The result is dropped because the call is the check: Built throws if the node has put
    // another kind of command on the entity.
    Built<SetZoomFrameAction>(zoom);
    EXPECT_EQ(zoom.DisplayName(), "Set zoom frame");

    auto& add = StoryNode<SetSessionEndedMarkerActionNode>(config, "marker-add");
    // Adding and removing are one node type and one command type, so only this flag and the
    // caption tell the two story nodes apart.
    EXPECT_FALSE(Built<SetSessionEndedMarkerAction>(add).isRemoveAction);
    EXPECT_EQ(add.DisplayName(), "Set session ended marker");
    auto& remove = StoryNode<SetSessionEndedMarkerActionNode>(config, "marker-remove");
    EXPECT_TRUE(Built<SetSessionEndedMarkerAction>(remove).isRemoveAction);
    EXPECT_EQ(remove.DisplayName(), "Remove session ended marker");

    auto& on = StoryNode<SetActiveBlackBackgroundActionNode>(config, "black-on");
    EXPECT_TRUE(Built<SetActiveBlackBackgroundAction>(on).isActive);
    EXPECT_EQ(on.DisplayName(), "Set black background: True");
    auto& off = StoryNode<SetActiveBlackBackgroundActionNode>(config, "black-off");
    EXPECT_FALSE(Built<SetActiveBlackBackgroundAction>(off).isActive);
    EXPECT_EQ(off.DisplayName(), "Set black background: False");

    auto& clear = StoryNode<ClearTutorialPointers>(config, "pointers-clear");
    Built<ClearTutorialPointersLogicCommand>(clear);
    EXPECT_EQ(clear.DisplayName(), "Clear Tutorial Pointers");

    auto& swipe = StoryNode<SpawnTutorialPointer>(config, "pointer-swipe");
    // Held as a reference, so that its address can be compared with the one the node gives the
    // next time.
    const auto& swipeLogic = Built<SpawnTutorialPointerLogicCommand>(swipe);
    EXPECT_EQ(swipeLogic.type, ::PointerType::SwipeGesture);
    EXPECT_EQ(swipeLogic.speedType, ::ReactionSpeedType::Slow);
    EXPECT_EQ(swipeLogic.Tag, "hint");
    EXPECT_EQ(swipeLogic.bindToRoom, "Room1_2") << "the tag constant's value";
    EXPECT_FALSE(swipeLogic.bindToVorek);
    // The direction does not become a field of the command. It arrives as the function that adds
    // the direction to the new pointer.
    EXPECT_TRUE(static_cast<bool>(swipeLogic.setAdditionalComponents));
    EXPECT_EQ(swipe.DisplayName(), "Spawn tutorial Pointer: SwipeGesture to: Left");
    // Since the object is shared between command entities, a command must not store anything about
    // a single run in itself.
    EXPECT_EQ(&Built<SpawnTutorialPointerLogicCommand>(swipe), &swipeLogic)
        << "one command object serves every command of the node";

    auto& head = StoryNode<SpawnTutorialPointer>(config, "pointer-head");
    const auto& headLogic = Built<SpawnTutorialPointerLogicCommand>(head);
    EXPECT_EQ(headLogic.type, ::PointerType::TapGesture);
    EXPECT_EQ(headLogic.speedType, ::ReactionSpeedType::Fast);
    EXPECT_TRUE(headLogic.bindToVorek);
    EXPECT_EQ(headLogic.bindToRoom, "") << "no constant set";
    // The function is left empty, so the command has nothing to call on the new pointer.
    EXPECT_FALSE(static_cast<bool>(headLogic.setAdditionalComponents)) << "a tap has no direction";
    EXPECT_EQ(head.DisplayName(), "Spawn tutorial Pointer: TapGesture");

    // The same values as for a node with no fields at all, here after passing through the story
    // loader.
    auto& plain = StoryNode<SpawnTutorialPointer>(config, "pointer-default");
    const auto& plainLogic = Built<SpawnTutorialPointerLogicCommand>(plain);
    EXPECT_EQ(plainLogic.type, ::PointerType::RubGesture);
    EXPECT_EQ(plainLogic.speedType, ::ReactionSpeedType::None);
    EXPECT_EQ(plainLogic.Tag, "");
    EXPECT_EQ(plain.DisplayName(), "Spawn tutorial Pointer: RubGesture");
}

TEST_F(UIStoryCommandsTest, NodeFieldsReadTheirDefaultsAndABadFieldNamesFileNodeAndField)
{
    // Defaults: every field left out.
    const auto& marker = Load("SetSessionEndedMarkerActionNode", Json::object());
    EXPECT_FALSE(Built<SetSessionEndedMarkerAction>(marker).isRemoveAction);
    const auto& background = Load("SetActiveBlackBackgroundActionNode", Json::object());
    EXPECT_FALSE(Built<SetActiveBlackBackgroundAction>(background).isActive);
    // Cast to the node's own type, as the fields are checked on the node and not on the command
    // built from it.
    auto& plain = dynamic_cast<SpawnTutorialPointer&>(Load("SpawnTutorialPointer", Json::object()));
    EXPECT_EQ(plain.Direction, ::SwipeDirection::None);
    EXPECT_EQ(plain.PointerType, ::PointerType::RubGesture);
    EXPECT_EQ(plain.SpeedType, ::ReactionSpeedType::None);
    // Left out, the room constant is a null pointer, which the command later sees as an empty room
    // name.
    EXPECT_EQ(plain.BindToRoomSO, nullptr);
    EXPECT_FALSE(plain.bindToVorek);
    EXPECT_EQ(plain.Tag, "");

    struct Bad {
        std::string type;
        Json fields;
        std::string field;
        std::string message; // "" when any message will do
    };
    // Each row has one faulty field: a wrong JSON type, an unknown enum name, a room without the
    // "@", a constant that does not exist or one of the wrong kind. "Room1_2" is refused even
    // though it is Kitchen's value, because the field takes the name of a constant.
    for (const Bad& bad : std::vector<Bad>{
             {"SetSessionEndedMarkerActionNode", Json{{"isRemoveAction", "yes"}}, "isRemoveAction", ""},
             {"SetActiveBlackBackgroundActionNode", Json{{"IsActive", 1}}, "IsActive", ""},
             {"SpawnTutorialPointer", Json{{"PointerType", "WaveGesture"}}, "PointerType",
              "unknown value \"WaveGesture\""},
             {"SpawnTutorialPointer", Json{{"Direction", "Sideways"}}, "Direction", "unknown value \"Sideways\""},
             {"SpawnTutorialPointer", Json{{"SpeedType", 2}}, "SpeedType", ""},
             {"SpawnTutorialPointer", Json{{"BindToRoomSO", "Room1_2"}}, "BindToRoomSO", ""},
             {"SpawnTutorialPointer", Json{{"BindToRoomSO", "@Attic"}}, "BindToRoomSO",
              "no constant or configuration is named \"Attic\""},
             {"SpawnTutorialPointer", Json{{"BindToRoomSO", "@Wait"}}, "BindToRoomSO",
              "\"Wait\" is not a tag constant"},
             {"SpawnTutorialPointer", Json{{"bindToVorek", "true"}}, "bindToVorek", ""},
             {"SpawnTutorialPointer", Json{{"Tag", 5}}, "Tag", ""},
             // A node without fields leaves a given one unread, which the loader refuses.
             {"SetZoomFrameActionNode", Json{{"IsActive", true}}, "IsActive", ""},
             {"ClearTutorialPointers", Json{{"Tag", "hint"}}, "Tag", ""},
         }) {
        SCOPED_TRACE(bad.type + " " + bad.fields.dump());
        try {
            // Wrong values are refused while the node reads its fields, and keys unknown to the
            // node by the check for unread fields after that. Both have to raise the same kind of
            // error.
            Load(bad.type, bad.fields);
            ADD_FAILURE() << "read";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            EXPECT_EQ(error.file(), "story.json");
            // The count already includes the node that failed, so it gives the uid under which
            // that node was being read.
            EXPECT_EQ(error.node(), "n" + std::to_string(count));
            EXPECT_EQ(error.field(), bad.field);
            // The text is compared only where a row gives one. The other rows settle for the right
            // file, node and field.
            if (!bad.message.empty()) {
                EXPECT_EQ(error.message(), bad.message);
            }
        }
    }
}

TEST_F(UIStoryCommandsTest, ABadNodeFieldInAStoryIsAContentErrorNamingTheGraphNodeAndField)
{
    const std::filesystem::path folder = Vorek::Testing::FreshTempFolder("vorek-ui-nodes");
    // The story is copied because one of its files is replaced below, and the other tests read the
    // original.
    std::filesystem::copy(UiStory, folder, std::filesystem::copy_options::recursive);
    // Replaces the story's graph with a single node whose pointer type does not exist, so the
    // loader has one thing to complain about.
    std::ofstream(folder / "Ui.json", std::ios::trunc) << R"({
        "nodes": [{"uid": "pointer-bad", "type": "SpawnTutorialPointer", "fields": {"PointerType": "Wave"}}],
        "links": [], "reactions": []})";
    try {
        Vorek::Configs::LoadReactionsLogicConfig(folder);
        ADD_FAILURE() << "loaded";
    } catch (const Vorek::Configs::ContentError& error) {
        // The error names the story's main configuration as its file. The graph file, node and
        // field appear only in the message, which is why the text is searched as well.
        EXPECT_EQ(error.file(), folder / "ReactionsLogicConfig.json");
        const std::string line = "Ui.json: node pointer-bad: field PointerType: unknown value \"Wave\"";
        // Searched for as a part of the message, so the loader may put other text around it.
        EXPECT_NE(std::string(error.what()).find(line), std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
