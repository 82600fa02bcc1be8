// The nodes of the notification, diary and sound commands as the story files write
// them: what each builds from its fields, and the fields the loader refuses.

#include "Contexts/Contexts.h"
#include "Logic/Actions/Diary/DiaryActions.h"
#include "Logic/Actions/Notifications/InterstitialNotificationActions.h"
#include "Logic/Actions/Notifications/NotificationBatchActions.h"
#include "Logic/Actions/Sounds/SoundActions.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/SoundActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorek::ReactionConditionsEditor::Sounds;

namespace {

// The nodes as a story file writes them.
class SoundActionNodesTest : public ::testing::Test {
protected:
    // Load depends on this: Create gives null for a type that was not registered.
    SoundActionNodesTest() { Vorek::ReactionConditionsEditor::RegisterSoundActionNodeTypes(registry); }

    // Goes through the steps of loading one node: create it by type name, read its fields, refuse
    // leftovers, then add it to the graph. The counter goes up before the fields are read, so the
    // first node is "n1", and after a failed read count still holds the number of the node that
    // failed.
    Vorek::ReactionConditionsEditor::VerticalCommandLogicNode& Load(const std::string& type, const nlohmann::json& fields)
    {
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create(type);
        if (!node) throw std::invalid_argument("not registered: " + type);
        Vorek::Platform::Graph::NodeFields reader(fields, "story.json", std::string("n").append(std::to_string(++count)));
        node->ReadFields(reader);
        // Makes a misspelt or surplus field in a test's JSON an error instead of a silent default.
        reader.RefuseUnread();
        // The graph takes over the node, so the returned reference stays usable for the rest of
        // the test, after later calls to Load as well.
        auto& added = graph.AddNode(std::move(node), std::string("n").append(std::to_string(count)), type);
        return dynamic_cast<Vorek::ReactionConditionsEditor::VerticalCommandLogicNode&>(added);
    }
    // The command the node puts on a command entity.
    template <class T>
    T& Built(const Vorek::ReactionConditionsEditor::VerticalCommandLogicNode& node)
    {
        // A new entity for each call keeps the command lists apart, so the last entry is the one
        // this node added. A command of another type throws, as a null cannot be returned as a
        // reference.
        LogicConfigEntity& entity = contexts.logicConfig->CreateEntity();
        node.InitializeAction(entity);
        auto* logic = dynamic_cast<T*>(entity.executeCommandsAction().Commands->back().get());
        if (logic == nullptr) throw std::logic_error("another command");
        return *logic;
    }

    Vorek::Platform::Engine::Engine engine{
        Vorek::Platform::Engine::EngineSettings{.persistentDataPath = "/nonexistent/vorek-sound-node-tests"}};
    Contexts contexts;
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    Vorek::Platform::Graph::Graph graph{"story"};
    int count = 0;
};

// Loads at least one node of each registered type and compares the command's fields and, with few
// exceptions, the caption. Captions are compared as exact texts, spacing included.
TEST_F(SoundActionNodesTest, EachNodeBuildsItsCommandFromItsFieldsOnceAndShowsItsCaption)
{
    using Vorek::Logic::Actions::Notifications::SetInterstitialNotificationPatternAction;
    using Vorek::Logic::Actions::Notifications::SetInterstitialNotificationPoolAction;
    using Json = nlohmann::json;

    auto& pattern = Load("SetInterstitialNotificationPatternActionNode", Json{{"Name", "p"}});
    EXPECT_EQ(Built<SetInterstitialNotificationPatternAction>(pattern).name, "p");
    EXPECT_EQ(pattern.DisplayName(), "SetInterstitialNotificationPattern: p");
    auto& pool = Load("SetInterstitialNotificationPoolActionNode", Json{{"Name", "k"}});
    EXPECT_EQ(Built<SetInterstitialNotificationPoolAction>(pool).name, "k");
    EXPECT_EQ(pool.DisplayName(), "SetInterstitialNotificationPool: k");

    auto& note = Load("AddDiaryNoteActionNode", Json{{"NoteId", "n1"}});
    EXPECT_EQ(Built<AddDiaryNoteAction>(note).noteId, "n1");
    EXPECT_EQ(note.DisplayName(), "Add diary note: n1");
    // The story field and the command field have opposite senses: IsInactive left out gives
    // isActive true, and IsInactive true gives isActive false.
    auto& active = Load("SetActiveDiaryNotificationsActionNode", Json::object());
    EXPECT_TRUE(Built<ActiveDiaryNotificationsAction>(active).isActive) << "IsInactive unset activates";
    EXPECT_EQ(active.DisplayName(), "Set diary notification: active");
    auto& inactive = Load("SetActiveDiaryNotificationsActionNode", Json{{"IsInactive", true}});
    EXPECT_FALSE(Built<ActiveDiaryNotificationsAction>(inactive).isActive);
    EXPECT_EQ(inactive.DisplayName(), "Set diary notification: inactive");

    // The field is written as an asset reference, and the name after the "@" becomes the batch id.
    // This works although Load gives the reader no asset table.
    auto& batch = Load("SetNotificationBatchActionNode", Json{{"Notifications", "@evening"}});
    EXPECT_EQ(Built<SetNotificationBatchAction>(batch).batchId, "evening");
    EXPECT_EQ(batch.DisplayName(), "Set notification batch: evening");
    auto& noBatch = Load("SetNotificationBatchActionNode", Json::object());
    EXPECT_EQ(Built<SetNotificationBatchAction>(noBatch).batchId, "") << "no asset: like a clear";
    // Built is called for its type check alone, since this command has no field that the test
    // compares.
    auto& clear = Load("ClearNotificationBatchActionNode", Json::object());
    Built<ClearNotificationBatchAction>(clear);
    EXPECT_EQ(clear.DisplayName(), "Clear notifications batch");

    auto& observer = Load("SetScreenPullObserverActionNode", Json::object());
    EXPECT_FALSE(Built<SetScreenPullObserverAction>(observer).isRemoveAction);
    EXPECT_EQ(observer.DisplayName(), "Set  screenPullObserver");
    // Only the caption is checked for the removing form; the flag left unset was checked on the
    // command just above.
    EXPECT_EQ(Load("SetScreenPullObserverActionNode", Json{{"IsRemoveAction", true}}).DisplayName(),
              "Remove screenPullObserver");

    // JSON keys are case-sensitive, and this node's flag starts with a small letter while the one
    // of the screen pull node starts with a capital. A story file has to use each node's own
    // spelling.
    auto& main = Load("PlayBackgroundMainActionNode", Json{{"isRemoveAction", true}, {"Theme", "Red"}});
    EXPECT_TRUE(Built<PlayBackgroundMainAction>(main).isRemoveAction);
    // The theme is written as text and becomes the enumerator of the same name; the caption turns
    // it back into that text.
    EXPECT_EQ(Built<PlayBackgroundMainAction>(main).theme, MainTheme::Red);
    EXPECT_EQ(main.DisplayName(), "RemoveMain background music: Red");
    // Both flags are set at once, so the caption is checked with its two optional parts present
    // together.
    auto& music = Load("PlayBackgroundMusicActionNode", Json{{"Theme", "Uncanny"}, {"horror", true}, {"tension", true}});
    const auto& musicLogic = Built<PlayBackgroundMusicAction>(music);
    EXPECT_EQ(musicLogic.theme, BackgroundTheme::Uncanny);
    EXPECT_TRUE(musicLogic.horror);
    EXPECT_TRUE(musicLogic.tension);
    EXPECT_EQ(music.DisplayName(), "Tutorial background music: Uncanny horror;  tension");
    auto& postFinal = Load("PlayBackgroundPostFinalActionNode", Json{{"Theme", "Stagnation"}});
    EXPECT_EQ(Built<PlayBackgroundPostFinalAction>(postFinal).theme, PostfinalSoundType::Stagnation);
    EXPECT_EQ(postFinal.DisplayName(), "Post final background music: Stagnation");
    auto& layers = Load("PlayLayerStateActionNode", Json{{"Theme", "Suspence"}});
    EXPECT_EQ(Built<PlayLayerStateAction>(layers).theme, LayerTheme::Suspence);
    EXPECT_EQ(layers.DisplayName(), "Layer state background music: Suspence");

    auto& event = Load("PlaySoundEventActionNode", Json{{"Path", "event:/Eyes"}});
    EXPECT_EQ(Built<PlaySoundEventAction>(event).path, "event:/Eyes");
    EXPECT_EQ(event.DisplayName(), "Play event: event:/Eyes");
    // The isRemove flag changes the caption's verb: "Remove fan" with it, "Increase fan" when it
    // is left out, as the second node shows.
    auto& fan = Load("IncreaseFanActionNode", Json{{"TagId", "fan"}, {"isRemove", true}});
    EXPECT_EQ(Built<IncreaseFanAction>(fan).tagId, "fan");
    EXPECT_TRUE(Built<IncreaseFanAction>(fan).isRemove);
    EXPECT_EQ(fan.DisplayName(), "Remove fan: fan");
    EXPECT_EQ(Load("IncreaseFanActionNode", Json{{"TagId", "fan"}}).DisplayName(), "Increase fan: fan");

    // One command object serves every command the node fills.
    EXPECT_EQ(&Built<IncreaseFanAction>(fan), &Built<IncreaseFanAction>(fan));
    // Equals the number of different node types loaded above. Registering another type breaks this
    // line, which is the cue to add that type to the test.
    EXPECT_EQ(registry.typeNames().size(), 13u);
}

// Here Load is expected to throw while reading, so none of these nodes reaches the graph.
TEST_F(SoundActionNodesTest, ABadFieldIsAFormatErrorNamingTheNodeAndTheField)
{
    using Json = nlohmann::json;
    struct Bad {
        std::string type;
        Json fields;
        std::string field;
    };
    // The cases cover the kinds of field: a theme name that the enum in question does not have, a
    // number for a theme, a text for a flag, an asset reference without its "@", and a number for
    // an id.
    for (const Bad& bad : std::vector<Bad>{
             {"PlayBackgroundMainActionNode", Json{{"Theme", "Purple"}}, "Theme"},
             {"PlayLayerStateActionNode", Json{{"Theme", "Ritual"}}, "Theme"},
             {"PlayBackgroundPostFinalActionNode", Json{{"Theme", 1}}, "Theme"},
             {"IncreaseFanActionNode", Json{{"isRemove", "yes"}}, "isRemove"},
             {"SetNotificationBatchActionNode", Json{{"Notifications", "evening"}}, "Notifications"},
             {"AddDiaryNoteActionNode", Json{{"NoteId", 4}}, "NoteId"},
         }) {
        SCOPED_TRACE(bad.type);
        try {
            Load(bad.type, bad.fields);
            // Does not end the loop, so one field accepted by mistake does not hide the other
            // cases.
            ADD_FAILURE() << "loaded";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            EXPECT_EQ(error.file(), "story.json");
            // Load raised count before it threw, so count is the failing node's own number: "n1"
            // for the first case, "n2" for the second.
            EXPECT_EQ(error.node(), "n" + std::to_string(count));
            EXPECT_EQ(error.field(), bad.field);
        }
    }
}

} // namespace
