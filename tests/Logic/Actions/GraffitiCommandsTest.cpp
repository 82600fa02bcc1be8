// The inscription commands of the story graphs, run as the vertical list of one
// command through whole frames: what they put on which place, how they tag and
// number, the iterator's cycle, the watchable inscriptions and the clearing.

#include "Logic/Actions/GraffitiCommandsRig.h"

#include "Configs/ContentError.h"
#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/InscriptionsBatch.h"
#include "Logic/Actions/Graffiti/GraffitiCommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/GraffitiActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/Camera/IEmptyTransformService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Vorek::Logic::Actions::Graffiti;
using Vorek::Configs::GraffitiesBatch;
using Vorek::Configs::InscriptionsBatch;
using GraffitiTesting::Answers;

// The folder is derived from the path of this source file and leads to
// tests/support/stories/inscription-life. Both the fixture's world and LoadFault read its graphs,
// so an edit to Root.json or Wall.json there touches both groups of tests.
const std::filesystem::path LifeStory =
    std::filesystem::path(__FILE__).parent_path() / "../../support/stories/inscription-life";

// A scratch transform of our own, as the scene's service hands one out.
class ScratchTransforms final : public IEmptyTransformService {
public:
    // Resets the one shared transform to zero position, zero rotation and unit scale before
    // handing it out, so nothing of an earlier use leaks into the next. The reference is the same
    // on each call: a caller must read its result before anyone asks again.
    Vorek::Platform::Engine::Transform& EmptyTransform() override
    {
        scratch.position({});
        scratch.eulerAngles({});
        scratch.localScale({1.0f, 1.0f, 1.0f});
        ++handedOut;
        return scratch;
    }
    Vorek::Platform::Engine::Transform scratch;
    int handedOut = 0;
};

// The rig is a base rather than a member, so the test bodies reach world, Find, Inscriptions and
// Mood directly. GoogleTest builds a new fixture for each test, so entities, errors and queued
// draws do not carry over from one test to another.
class GraffitiCommandsTest : public ::testing::Test, protected GraffitiTesting::GraffitiCommandsRig {
protected:
    GraffitiCommandsTest() : GraffitiCommandsRig(LifeStory) {}

    void SetUp() override { Start(); }
    using GraffitiCommandsRig::Run;
};

TEST_F(GraffitiCommandsTest, ATextSpawnPutsTheTextOnItsPlaceAndAttachesItsLogic)
{
    // The SimpleTap inscription below runs its script, and the reactions that answer its events
    // are chosen by random draws, so they must be queued before the first Run.
    ReactionDraws();
    // This entity owns the tag "hello" before the spawn. The run must then move the tag to the new
    // inscription instead of leaving two holders.
    GameEntity& holder = world.contexts.game->CreateEntity();
    holder.AddTag("hello");
    // The two commands differ in the place and in the batch id. The first names no existing place,
    // the second lands on "wall", so a single inscription carrying "batch-7" shows which of them
    // spawned.
    Run({std::make_shared<SpawnGraffitiTextWithLogicAction>("walls", "nowhere", "hello", "", ::InscriptionScriptType::SimpleTap, ""),
         std::make_shared<SpawnGraffitiTextWithLogicAction>("walls", "wall", "hello", "", ::InscriptionScriptType::SimpleTap,
                                                            "batch-7")},
        3);
    // Fatal on purpose: front() on an empty vector in the next statement would be undefined
    // behaviour.
    ASSERT_EQ(Inscriptions().size(), 1u) << "a place id that names no place spawns nothing";
    GameEntity& text = *Inscriptions().front();
    EXPECT_EQ(Find("hello"), &text) << "an empty tag is the key, taken over from its holder";
    EXPECT_FALSE(holder.hasTag());
    EXPECT_TRUE(text.isGraffitiText());
    EXPECT_EQ(text.localizationKey().Key, "hello");
    EXPECT_EQ(text.text().Value, "text of hello");
    EXPECT_EQ(text.groupId().Id, "walls");
    EXPECT_EQ(text.graffitiBatchInfo().GraffitiBatchId, "batch-7");
    EXPECT_EQ(text.colorMapUnit().UnitId, ::ColorUnit::Text);
    EXPECT_FALSE(text.colorMapUnit().IgnoreAlpha);
    EXPECT_EQ(text.graffitiPlaceId().Value, "wall");
    EXPECT_EQ(text.bindToRoomState().Value, "Bedroom");
    EXPECT_TRUE(text.isInNeedView()) << "its room is the current one";
    EXPECT_EQ(text.orderInLayer().DefaultValue, 3);
    EXPECT_EQ(text.sortingGroupMember().Order, 7);
    EXPECT_TRUE(text.isSavableEntity());
    ASSERT_TRUE(text.hasLogicScriptMode()) << "the logic of its type runs";
    EXPECT_EQ(text.logicScriptMode().ScriptId, "Wall");
    // The streamed message is evaluated only when the expectation fails, that is when the list has
    // an entry, so front() is not reached on an empty list.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();

    // The counterpart with empty group and batch ids, an explicit tag, and a place in another
    // room. Empty ids must leave the components off the entity, not add them with empty values.
    Run(std::make_shared<SpawnGraffitiTextWithLogicAction>("", "shelf", "good", "plain", ::InscriptionScriptType::None, ""));
    GameEntity* plain = Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->hasGroupId());
    EXPECT_FALSE(plain->hasGraffitiBatchInfo());
    EXPECT_FALSE(plain->isInNeedView()) << "the kitchen is not the current room";
    EXPECT_FALSE(plain->hasLogicScriptMode()) << "a type without an asset gets no logic";
    // The whole list is compared, and it was empty after the first run. So the type None is
    // reported once, while the unknown place "nowhere" was passed over without an error.
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"Cant find inscription type: None"}));
}

TEST_F(GraffitiCommandsTest, AMeshBoundPlaceIsMovedByTheInscriptionCameraThroughTheScratchTransform)
{
    auto transforms = std::make_shared<ScratchTransforms>();
    // The service has to be swapped before the run, because the spawn asks for its transform while
    // the command executes.
    world.contexts.services->ReplaceTransformService(transforms);
    GameEntity& camera = world.contexts.game->CreateEntity();
    camera.isGraffitiCamera(true);
    // The camera stands far from the places, so a position computed from it cannot be mistaken for
    // a place's own coordinates.
    camera.AddPosition({100.0f, 50.0f, -10.0f});
    Run({std::make_shared<SpawnGraffitiTextWithLogicAction>("", "door", "hello", "door", ::InscriptionScriptType::None, ""),
         std::make_shared<SpawnGraffitiTextWithLogicAction>("", "wall", "hello", "wall", ::InscriptionScriptType::None, "")});
    GameEntity& door = *Find("door");
    // The result is the camera's (100, 50, -10) plus (1, 2, 0), which is the position the plain
    // "wall" place keeps unshifted below. The depth of -10 therefore comes from the camera.
    EXPECT_EQ(door.position().Value, (Vorek::Platform::Engine::Vector3{101.0f, 52.0f, -10.0f}));
    EXPECT_EQ(door.rotation().Value, (Vorek::Platform::Engine::Vector3{0.0f, 0.0f, 30.0f}));
    EXPECT_EQ(door.scale().Value, (Vorek::Platform::Engine::Vector3{2.0f, 2.0f, 1.0f}));
    EXPECT_TRUE(door.isPointBindToMesh());
    EXPECT_TRUE(door.isDisableBannerGraffiti());
    EXPECT_EQ(transforms->handedOut, 1) << "only the mesh-bound place asks for it";
    EXPECT_EQ(Find("wall")->position().Value, (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(Find("wall")->isDisableBannerGraffiti());
}

TEST_F(GraffitiCommandsTest, TheMoodTextIsTheBadOneOnlyWhileSharkIsAboveLove)
{
    struct Case {
        const char* name;
        bool vorek;
        float love;
        float shark;
        const char* text;
    };
    // The comparison is strict: 5 against 5 stays with the good text, and 5 Shark against 3 Love
    // gives the bad one. Without a mood entity the command leaves the text alone, even though the
    // row lists Shark 9.
    const std::vector<Case> cases{
        {"a tie is good", true, 5.0f, 5.0f, "text of good"},
        {"shark above", true, 3.0f, 5.0f, "text of bad"},
        {"love above", true, 5.0f, 3.0f, "text of good"},
        {"no character", false, 0.0f, 9.0f, "as spawned"},
    };
    GameEntity& inscription = world.contexts.game->CreateEntity();
    inscription.AddTag("t");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mood entity of the previous row is destroyed first. Otherwise the last row, which
        // calls no Mood, would still find the values of the row before it.
        if (GameEntity* vorek = world.contexts.game->vorekStateEntity()) vorek->Destroy();
        if (c.vorek) Mood(c.love, c.shark);
        // Text and key are reset for each row, so an expected text cannot be a leftover of the row
        // before.
        inscription.ReplaceText("as spawned");
        inscription.ReplaceLocalizationKey("spawned");
        Run(std::make_shared<CompareMoodGraffitiTextCommand>("good", "bad", "t"));
        EXPECT_EQ(inscription.text().Value, c.text);
        // Only the displayed text changes. The localization key keeps the value set before the
        // command.
        EXPECT_EQ(inscription.localizationKey().Key, "spawned");
    }
    inscription.RemoveText();
    // Shark 2 is above Love 1, so the bad text would be due. If the entity still has no text
    // afterwards, it is the missing component that stopped the command.
    Mood(1.0f, 2.0f);
    Run(std::make_shared<CompareMoodGraffitiTextCommand>("good", "bad", "t"));
    EXPECT_FALSE(inscription.hasText()) << "an entity without a text gets none";

    // The random form draws Love's key, then Shark's.
    inscription.ReplaceText("as spawned");
    // Both draws are consumed whichever mood wins: 1 picks the second Love key and 0 the first
    // Shark key. With Shark still at 2 against 1 the text is shark_a; once Love leads, the same
    // two draws give love_b. Swapped draws would give shark_b and love_a.
    world.random.Ints({1, 0});
    Run(std::make_shared<SetRandomMoodTextToGraffiti>("t"));
    EXPECT_EQ(inscription.text().Value, "text of shark_a");
    Mood(2.0f, 1.0f);
    world.random.Ints({1, 0});
    Run(std::make_shared<SetRandomMoodTextToGraffiti>("t"));
    EXPECT_EQ(inscription.text().Value, "text of love_b");
}

TEST_F(GraffitiCommandsTest, TheTextSpawnNodeFollowsItsCommandWithTheMoodTextOnTheSameTag)
{
    namespace Editor = Vorek::ReactionConditionsEditor;
    // The follow column holds the kind and the tag of the second command as "compare:tag" or
    // "random:tag", and is empty when the spawn stands alone.
    struct Case {
        const char* fields;
        const char* key;
        const char* tag;
        const char* follow;
        const char* caption;
    };
    // Without a TagId the key doubles as the tag. A KeyBad adds the comparing command. With
    // IsRngMoodKey the Key field is ignored: key and tag both become the TagId, or the node's own
    // id "spawn-node" when there is none, and the random command follows. The caption shows the
    // key, not the tag, and prints a missing point as null.
    const std::vector<Case> cases{
        {R"({"AtPoint": "wall", "Key": "good", "KeyBad": "bad", "Type": "SimpleTap"})", "good", "good", "compare:good",
         "Graffiti text: good at point: wall; type: SimpleTap"},
        {R"({"Key": "good", "KeyBad": "bad", "TagId": "mine"})", "good", "mine", "compare:mine",
         "Graffiti text: good at point: null; type: None"},
        {R"({"Key": "good"})", "good", "good", "", "Graffiti text: good at point: null; type: None"},
        {R"({"AtPoint": "wall", "Key": "ignored", "IsRngMoodKey": true})", "spawn-node", "spawn-node", "random:spawn-node",
         "Graffiti text rng mood"},
        {R"({"Key": "ignored", "IsRngMoodKey": true, "TagId": "rng"})", "rng", "rng", "random:rng", "Graffiti text rng mood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Vorek::Platform::Graph::Graph graph("Texts");
        // AddNode is given an object of exactly this type, which is what makes the unchecked
        // static_cast valid.
        auto& node = static_cast<Editor::SpawnGraffitiTextWithLogicActionNode&>(
            graph.AddNode(std::make_unique<Editor::SpawnGraffitiTextWithLogicActionNode>(), "spawn-node",
                          "SpawnGraffitiTextWithLogicActionNode"));
        const nlohmann::json json = nlohmann::json::parse(c.fields);
        Vorek::Platform::Graph::NodeFields fields(json, "Texts.json", "spawn-node");
        node.ReadFields(fields);
        EXPECT_EQ(node.DisplayName(), c.caption);

        // The node is initialized into two containers, so that the test can tell a command shared
        // between them from one created anew for each container.
        LogicConfigEntity& first = world.contexts.logicConfig->CreateEntity();
        LogicConfigEntity& second = world.contexts.logicConfig->CreateEntity();
        node.InitializeAction(first);
        node.InitializeAction(second);
        const auto& list = *first.executeCommandsAction().Commands;
        const auto* spawn = dynamic_cast<const SpawnGraffitiTextWithLogicAction*>(list.at(0).get());
        ASSERT_NE(spawn, nullptr);
        EXPECT_EQ(spawn, second.executeCommandsAction().Commands->at(0).get()) << "one command object per node";
        EXPECT_EQ(spawn->keyId, c.key);
        EXPECT_EQ(spawn->tagId, c.tag);
        // Stays empty when the list has one entry or its second entry is of neither expected kind,
        // so an unexpected command fails the rows that name a follower.
        std::string follow;
        if (list.size() > 1) {
            if (const auto* compare = dynamic_cast<const CompareMoodGraffitiTextCommand*>(list[1].get()))
                follow = "compare:" + compare->tagId;
            if (const auto* random = dynamic_cast<const SetRandomMoodTextToGraffiti*>(list[1].get()))
                follow = "random:" + random->tagId;
        }
        EXPECT_EQ(follow, c.follow);
        EXPECT_LE(list.size(), 2u);
    }
}

TEST_F(GraffitiCommandsTest, ABatchNumbersThePlacedItemsOnlyAndMarksThemWatchable)
{
    ReactionDraws();
    auto batch = std::make_shared<GraffitiesBatch>();
    batch->IsInteractable = false;
    batch->Type = ::InscriptionScriptType::SimpleTap;
    batch->GroupId = "trio";
    // The middle item has no valid place. It spawns nothing and uses up no number, so "c" becomes
    // c_1 and not c_2.
    batch->GraffitiList = {{"a", "wall"}, {"b", "nowhere"}, {"c", "shelf"}};
    Run(std::make_shared<SpawnGraffitiBatchAction>(batch), 3);
    ASSERT_EQ(Inscriptions().size(), 2u);
    GameEntity* first = Find("a_0");
    GameEntity* third = Find("c_1");
    // Both pointers are checked fatally before the loop below dereferences them.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    for (GameEntity* item : {first, third}) {
        EXPECT_TRUE(item->isGraffitiText());
        EXPECT_TRUE(item->isWatchableGraffiti());
        EXPECT_FALSE(item->isInteractable());
        // Unlike the single text spawn, a batch item gets its text resolved but keeps no
        // localization key.
        EXPECT_FALSE(item->hasLocalizationKey());
        EXPECT_EQ(item->groupId().Id, "trio");
        EXPECT_EQ(item->colorMapUnit().UnitId, ::ColorUnit::Text);
        EXPECT_TRUE(item->hasLogicScriptMode());
    }
    EXPECT_EQ(first->text().Value, "text of a");
    EXPECT_EQ(third->graffitiPlaceId().Value, "shelf");

    // Without tags the logic, which addresses its inscription by tag, stays off.
    batch->WithoutTag = true;
    // The same batch object is changed and run again. Its Type is still SimpleTap, so the logic
    // missing from the new item comes from the missing tag and not from the type.
    batch->IsInteractable = true;
    batch->GroupId.clear();
    batch->GraffitiList = {{"a", "wall"}};
    Run(std::make_shared<SpawnGraffitiBatchAction>(batch));
    // The two inscriptions of the first run remain, so the new one has to be found as the only one
    // without a tag.
    ASSERT_EQ(Inscriptions().size(), 3u);
    GameEntity* untagged = nullptr;
    for (GameEntity* item : Inscriptions())
        if (!item->hasTag()) untagged = item;
    ASSERT_NE(untagged, nullptr);
    EXPECT_TRUE(untagged->isInteractable());
    EXPECT_FALSE(untagged->hasGroupId());
    EXPECT_FALSE(untagged->hasLogicScriptMode());
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(GraffitiCommandsTest, AnIteratorSpawnsOneEntryPerRunAnswersAndStartsAgainAfterTheLast)
{
    ReactionDraws();
    auto batch = std::make_shared<InscriptionsBatch>();
    batch->name = "Pair";
    batch->InscriptionsList = {Scene("first", "wall"), Scene("second", "shelf")};
    // The command object is reused for the runs below. The progress is kept on the entity tagged
    // "walk", which is what lets an iteration continue from a saved game.
    const auto iterate = std::make_shared<IterateGraffitiAction>("walk", "walkers", batch, "more", "done");

    // With two entries, the first run spawns entry 0, stores index 1 as the next one and answers
    // "more". The second spawns entry 1, finds nothing after it, answers "done" and removes the
    // iterator. The third finds no iterator and starts over.
    EXPECT_EQ(Run(iterate), (Answers{{"more", true}}));
    GameEntity* iterator = Find("walk");
    ASSERT_NE(iterator, nullptr);
    EXPECT_EQ(iterator->graffitiIterator().GraffitiIndex, 1);
    EXPECT_TRUE(iterator->isSavableEntity());
    EXPECT_EQ(iterator->logicEntityGroup().LogicGroupTag, "walkers");
    ASSERT_NE(Find("first"), nullptr) << "entry 0 placed in the same frame";
    EXPECT_EQ(Find("first")->graffitiBatchInfo().GraffitiBatchId, IterateGraffitiAction::BatchId(*batch));

    EXPECT_EQ(Run(iterate), (Answers{{"done", true}}));
    ASSERT_NE(Find("second"), nullptr);
    EXPECT_EQ(Find("walk"), nullptr) << "the last entry ends the iterator";

    EXPECT_EQ(Run(iterate), (Answers{{"more", true}}));
    EXPECT_EQ(Find("walk")->graffitiIterator().GraffitiIndex, 1) << "a new iteration from entry 0";
    // Starting over does not clear the earlier inscriptions: "first" and "second" are still there,
    // and entry 0 has been spawned a second time.
    EXPECT_EQ(Inscriptions().size(), 3u);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();

    // The batch id is the same in every run of the game and differs between batches.
    auto other = std::make_shared<InscriptionsBatch>();
    other->name = "Other";
    // A separate object with the same name but an empty list. Equal ids here mean that neither the
    // address nor the entries of a batch go into its id.
    auto same = std::make_shared<InscriptionsBatch>();
    same->name = "Pair";
    EXPECT_EQ(IterateGraffitiAction::BatchId(*same), IterateGraffitiAction::BatchId(*batch));
    EXPECT_NE(IterateGraffitiAction::BatchId(*other), IterateGraffitiAction::BatchId(*batch));
}

TEST_F(GraffitiCommandsTest, AnIteratorOverAnEmptyBatchAnswersCompleteWithAnErrorNamingTheBatch)
{
    auto empty = std::make_shared<InscriptionsBatch>();
    empty->name = "Nothing";
    // An empty batch answers complete and not incomplete, so a graph that repeats the command
    // until completion does not loop forever.
    EXPECT_EQ(Run(std::make_shared<IterateGraffitiAction>("walk", "", empty, "incomplete", "complete")),
              (Answers{{"complete", true}}));
    EXPECT_EQ(Find("walk"), nullptr);
    EXPECT_TRUE(Inscriptions().empty());
    EXPECT_EQ(world.Errors(),
              (std::vector<std::string>{"IterateGraffities: the batch Nothing has no inscriptions; onIterator: walk"}));

    // An iterator restored past the end of a batch that has since become shorter.
    auto one = std::make_shared<InscriptionsBatch>();
    one->name = "One";
    one->InscriptionsList = {Scene("first", "wall")};
    GameEntity& restored = world.contexts.game->CreateEntity();
    restored.AddTag("walk");
    // The batch has one entry, so 0 is its only valid index. Index 4 must end the iteration with
    // the complete answer and an error, not read past the list.
    restored.AddGraffitiIterator(4);
    EXPECT_EQ(Run(std::make_shared<IterateGraffitiAction>("walk", "", one, "incomplete", "complete")),
              (Answers{{"complete", true}}));
    EXPECT_TRUE(Inscriptions().empty());
    // The error of the empty batch above is still in the list, so only the newest entry is
    // compared.
    EXPECT_EQ(world.Errors().back(), "IterateGraffities: no inscription at index 4 of the batch One; onIterator: walk");
}

TEST_F(GraffitiCommandsTest, WatchableInscriptionsAreMarkedInTheirRoomClearedByTheNextMarkAndChecked)
{
    const auto check = std::make_shared<CheckAnyGraffitiAction>();
    const auto mark = std::make_shared<MarkCurrentRoomGraffitiAsWatchedAndClearAction>();
    // The false in these answers says that they came as plain answers, not as an iterator's.
    EXPECT_EQ(Run(check), (Answers{{"complete", false}})) << "none spawned";

    auto batch = std::make_shared<GraffitiesBatch>();
    batch->GraffitiList = {{"a", "wall"}, {"c", "shelf"}};
    // One item lands in the Bedroom, the current room, and the other in the Kitchen, so the mark
    // below has one to take and one to leave.
    Run(std::make_shared<SpawnGraffitiBatchAction>(batch));
    GameEntity& bedroom = *Find("a_0");
    GameEntity& kitchen = *Find("c_1");
    EXPECT_EQ(Run(check), (Answers{{"incomplete", false}}));

    Run(mark);
    EXPECT_EQ(bedroom.watched().Tag, "Bedroom");
    EXPECT_FALSE(kitchen.hasWatched()) << "not in the current room";

    // The next mark works in two steps: it clears what the previous mark set, here a_0 from the
    // Bedroom, and then marks the items of the room that is current now.
    world.contexts.game->ReplaceRoomState("Kitchen", ::RoomsType{});
    Run(mark);
    EXPECT_EQ(Find("a_0"), nullptr) << "the previous mark's inscription goes";
    EXPECT_EQ(kitchen.watched().Tag, "Kitchen");
    // A watched inscription still counts for the check until a later mark clears it, so c_1 alone
    // keeps the answer at incomplete.
    EXPECT_EQ(Run(check), (Answers{{"incomplete", false}}));

    // The check does not count the ones the mark before it has just cleared.
    EXPECT_EQ(Run({mark, check}), (Answers{{"complete", false}}));
    EXPECT_EQ(Find("c_1"), nullptr);
}

TEST_F(GraffitiCommandsTest, ClearingTheSceneSparesOutOfScreenInscriptionsAndFreesTheTagsAtOnce)
{
    struct Case {
        const char* tag;
        bool text;
        bool gyro;
        bool outscreen;
        bool cleared;
    };
    // Text or a gyro component makes an inscription clearable, and the out-of-screen component
    // overrides that: "mood bar" is a text and still stays. "image" is flagged as graffiti but has
    // neither, so it stays too.
    const std::vector<Case> cases{
        {"text", true, false, false, true},
        {"gyro", false, true, false, true},
        {"mood bar", true, false, true, false},
        {"image", false, false, false, false},
    };
    std::vector<GameEntity*> made;
    for (const Case& c : cases) {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.isGraffiti(true);
        entity.AddTag(c.tag);
        entity.AddActionProcessingTag(std::string("processing ") + c.tag);
        entity.isGraffitiText(c.text);
        if (c.gyro) entity.AddGyroHiddenGraffiti("k", c.tag, "wall", ::InscriptionScriptType::None);
        if (c.outscreen) entity.AddOutscreenGraffiti(::OutscreenGraffitiValueType::Love, 0);
        made.push_back(&entity);
    }
    LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
    // Executed directly, without a frame. The end-of-frame destruction has not run, so the flagged
    // entities can still be inspected through the stored pointers.
    ClearSceneGraffitiesAction().ExecuteCommand(world.contexts, container);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].tag);
        EXPECT_EQ(made[i]->isDestructed(), cases[i].cleared);
        // The tags must go together with the flag and not wait for the destruction, since a spawn
        // later in the same frame may want them.
        EXPECT_EQ(made[i]->hasTag(), !cases[i].cleared);
        EXPECT_EQ(made[i]->hasActionProcessingTag(), !cases[i].cleared);
    }
    // A new entity takes a freed tag in the same frame without taking it from anyone.
    GameEntity& next = world.contexts.game->CreateEntity();
    next.AddTag("text");
    EXPECT_EQ(Find("text"), &next);
}

TEST_F(GraffitiCommandsTest, ClearingTheSceneAgainTakesTheTagsAFlaggedInscriptionStillHolds)
{
    // Inscriptions an earlier clear or their own logic flagged already: whatever tag
    // one still holds goes, the others are left as they are.
    struct Case {
        const char* tag;
        bool keepsTag;
        bool keepsProcessingTag;
    };
    // The four combinations of the two tags. An entity may hold either one without the other, so
    // each has to be checked for and removed on its own.
    const std::vector<Case> cases{
        {"bare", false, false},
        {"tagged", true, false},
        {"processing", false, true},
        {"both", true, true},
    };
    std::vector<GameEntity*> made;
    for (const Case& c : cases) {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.isGraffitiText(true);
        // Flagged before the clear runs, so an implementation that skips flagged entities
        // altogether would leave their tags in place and fail here.
        entity.isDestructed(true);
        if (c.keepsTag) entity.AddTag(c.tag);
        if (c.keepsProcessingTag) entity.AddActionProcessingTag(std::string("processing ") + c.tag);
        made.push_back(&entity);
    }
    // An unflagged inscription beside the flagged ones, to show that the ordinary clearing still
    // happens in the same pass.
    GameEntity& live = world.contexts.game->CreateEntity();
    live.isGraffitiText(true);
    live.AddTag("live");
    LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
    // The second pass meets only inscriptions that are flagged and hold no tags, including the one
    // the first pass flagged. It must change nothing.
    for (int clear = 0; clear < 2; ++clear) {
        ClearSceneGraffitiesAction().ExecuteCommand(world.contexts, container);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].tag);
            EXPECT_TRUE(made[i]->isDestructed());
            EXPECT_FALSE(made[i]->hasTag());
            EXPECT_FALSE(made[i]->hasActionProcessingTag());
        }
        EXPECT_TRUE(live.isDestructed());
        EXPECT_FALSE(live.hasTag());
    }
    EXPECT_EQ(Find("tagged"), nullptr);
    EXPECT_EQ(Find("both"), nullptr);
}

} // namespace

namespace {

// A story of the life fixture's graphs whose manifest names one constant.
std::string LoadFault(const std::string& constant)
{
    // Returns one of three things: "graffities", the batch name and its entry count when the
    // constant loads as such a batch; the error text when loading fails; or "loaded" when the
    // story loads without that batch.
    const std::filesystem::path folder = Vorek::Testing::FreshTempFolder("vorek-graffiti-constants");
    for (const char* graph : {"Root.json", "Wall.json"}) std::filesystem::copy_file(LifeStory / graph, folder / graph);
    // The constant is pasted in as raw JSON, so the caller chooses its shape freely. The temporary
    // stream closes at the end of this statement, which gets the manifest onto the disk before it
    // is loaded.
    std::ofstream(folder / "ReactionsLogicConfig.json")
        << R"({"RootGraph": "Root", "Graphs": ["Root.json", "Wall.json"], "Constants": {"Batch": )" << constant << "}}";
    std::string fault = "loaded";
    try {
        const auto story = Vorek::Configs::LoadReactionsLogicConfig(folder);
        if (const auto batch = std::dynamic_pointer_cast<const GraffitiesBatch>(story->FindAsset("Batch")))
            fault = "graffities " + batch->name + " " + std::to_string(batch->GraffitiList.size());
    } catch (const Vorek::Configs::ContentError& error) {
        // Only content errors become text. An exception of another type leaves the function and
        // fails the test.
        fault = error.what();
    }
    std::filesystem::remove_all(folder);
    return fault;
}

TEST(GraffitiConstants, TheStoryReadsAGraffitiBatchAndNamesTheFieldOfAFault)
{
    struct Case {
        const char* constant;
        const char* expected;
    };
    // The first row loads, and its batch takes its name from the constant. The others fail at
    // different depths: the value itself, the list, an entry of the list and an enum name. For the
    // wrong PlaceId the expected path reaches as far as the list.
    const std::vector<Case> cases{
        {R"({"type": "GraffitiesBatch", "value": {"GraffitiList": [{"GraffitiLocalKey": "a", "PlaceId": "wall"}]}})",
         "graffities Batch 1"},
        {R"({"type": "GraffitiesBatch", "value": []})", "Constants.Batch.value"},
        {R"({"type": "GraffitiesBatch", "value": {"GraffitiList": {}}})", "Constants.Batch.value.GraffitiList"},
        {R"({"type": "GraffitiesBatch", "value": {"GraffitiList": [{"PlaceId": 3}]}})", "Constants.Batch.value.GraffitiList"},
        {R"({"type": "GraffitiesBatch", "value": {"Type": "Sideways"}})", "Constants.Batch.value.Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constant);
        const std::string fault = LoadFault(c.constant);
        EXPECT_NE(fault.find(c.expected), std::string::npos) << fault;
        // A result that does not begin with "graffities" is an error text, and it must name the
        // manifest file as well as the field.
        if (fault.rfind("graffities", 0) != 0) {
            EXPECT_NE(fault.find("ReactionsLogicConfig.json"), std::string::npos) << fault;
        }
    }
}

} // namespace
