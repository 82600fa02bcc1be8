/*
 * Runs the HUD actions of a story from node to visible effect. A node loaded from a story writes
 * an action component onto a command, the next frame runs the command, and the tests read the
 * outcome from the game entities, the UI root's blocked flag, the log and a recording animator.
 * Two tests skip the command and call the systems' static functions directly, to reach states
 * inside one frame. Queue parts are shared by pointer from the node through the command to the
 * animator, so localizing them changes the node's own data. The language is a global setting,
 * which the fixture sets anew for each test.
 */
#include "Configs/Logic/StoryLoader.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/HudActionNodes.h"
#include "Services/Settings.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Systems/LogicSystems/Actions/ClearHudAnimationActionSystem.h"
#include "Systems/LogicSystems/Actions/ShowHudTextActionSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Language;
using Vorek::Settings;
using Vorek::Systems::LogicSystems::ClearHudAnimationActionSystem;
using Vorek::Systems::LogicSystems::ShowHudTextActionSystem;
using Vorek::Testing::RecordingUITextHudAnimator;
using Vorek::Testing::TableLocalization;
using Vorek::Testing::TestWorld;
using Names = std::vector<std::string>;

// Built from this source file's own folder: three levels up from
// tests/Systems/LogicSystems/Actions is tests, and the stories lie in its support folder. Moving
// this file to another depth breaks the path.
const std::filesystem::path Stories = std::filesystem::path(__FILE__).parent_path() / "../../../support/stories";

// The story world with a localization, a recording animator and a uI root, started
// on the HUD node story; commands are pushed by hand between frames.
class HudActionsTest : public ::testing::Test {
protected:
    // The localization, the animator and the UI root are all in place before Start, so the first
    // frame already finds them.
    HudActionsTest() : world(Stories / "actions-hud-nodes")
    {
        // Each entry is a key, its Russian text and its English text: "hello" gives "privet" under
        // Russian and "hello!" under English. The texts differ from their keys wherever a test
        // must tell a localized value from a raw key.
        auto table = std::make_shared<TableLocalization>();
        table->Text("hello", "privet", "hello!")
            .Text("door_sign", "dver", "door")
            .Text("first", "raz", "one")
            .Text("second", "dva", "two");
        world.contexts.services->ReplaceLocalization(table);
        // Only the address is kept here; the fixture does not own the animator.
        animator = &RecordingUITextHudAnimator::Install(world.contexts);
        world.contexts.uI->isUIRoot(true);
        // The language is static and outlives a test. Some tests end in English, so each one has
        // to begin by setting Russian again.
        Settings::SetLanguage(Language::Russian);
        world.Start();
    }

    // Throws instead of returning null, so callers can use the reference at once; a wrong uid
    // fails the test with that uid in the message.
    template <class T>
    const T& Node(const std::string& uid)
    {
        const T* node = world.configs.ReactionsLogicConfig->GetNode<T>(uid);
        if (node == nullptr) throw std::logic_error("no node " + uid);
        return *node;
    }

    // A command for the object, pushed between frames; it runs in the next frame.
    LogicConfigEntity& Command(std::uint64_t objectId = 7)
    {
        // The object id is the part that tests vary: it comes back in error texts, which tells two
        // commands of the same frame apart.
        return world.PushCommand(objectId, "hud", 4242);
    }

    // Reads the flag from the UI root entity, which exists because the constructor sets isUIRoot.
    bool Blocked() { return world.contexts.uI->uIRootEntity()->isGameBlocked(); }

    // Finds the HUD texts by their UIText component. A game entity that merely has a text, such as
    // an inscription, is not among them.
    std::vector<GameEntity*> HudTexts()
    {
        auto texts = world.contexts.game->GetGroup(GameMatcher::UIText()).GetEntities();
        return {texts.begin(), texts.end()};
    }

    // Collects the info lines logged so far in this world, start-up included. A test that wants to
    // know whether a step logged something must compare the count before and after it.
    std::vector<std::string> InfoLines()
    {
        std::vector<std::string> lines;
        for (const auto& record : world.log().records())
            if (record.level == Vorek::Platform::Engine::LogLevel::Info) lines.push_back(record.text);
        return lines;
    }

    TestWorld world;
    RecordingUITextHudAnimator* animator = nullptr;
};

// Checks the loaded nodes alone: no command is made and no frame runs.
TEST_F(HudActionsTest, TheNodesReadTheirFieldsWithTheirDefaultsAndCaptions)
{
    const auto& setText = Node<ChangeTextActionNode>("hud-set-text");
    EXPECT_EQ(setText.textKey, "door_sign");
    EXPECT_EQ(setText.TargetInfo.TargetType, ActionTargetType::TagId);
    EXPECT_EQ(setText.TargetInfo.Tag, "door");
    EXPECT_EQ(setText.DisplayName(), "Set text: door_sign");

    const auto& show = Node<ShowHudTextActionNode>("hud-show");
    EXPECT_EQ(show.TextLocalKey, "hello");
    EXPECT_TRUE(show.isInteractable);
    EXPECT_EQ(show.TagId, "greeting");
    EXPECT_EQ(show.ProcessingTag, "defaultProcessingTag");
    EXPECT_EQ(show.DisplayName(), "Show(old): hello");
    // The plain node shows the other end of the range: an empty key, no interaction and an empty
    // processing tag.
    const auto& plain = Node<ShowHudTextActionNode>("hud-show-plain");
    EXPECT_EQ(plain.TextLocalKey, "");
    EXPECT_FALSE(plain.isInteractable);
    EXPECT_EQ(plain.ProcessingTag, "");

    const auto& queue = Node<ShowHudQueueTextActionNode>("hud-queue");
    // AnimationParts points to a list of pointers, hence the double dereference below. The size is
    // asserted first because the next lines index the list.
    ASSERT_EQ(queue.AnimationParts->size(), 2u);
    EXPECT_EQ((*queue.AnimationParts)[0]->LocalKey, "first");
    EXPECT_FLOAT_EQ((*queue.AnimationParts)[0]->TimeDelay, 2.5f);
    EXPECT_FLOAT_EQ((*queue.AnimationParts)[0]->FadeInTime, 0.15f);
    EXPECT_FLOAT_EQ((*queue.AnimationParts)[1]->FadeInTime, 0.5f);
    // The caption counts the parts, here 2, and does not show their keys.
    EXPECT_EQ(queue.DisplayName(), "Show hud animation: 2");

    EXPECT_TRUE(Node<SetGameBlockedActionNode>("hud-block").isBlocked);
    EXPECT_EQ(Node<SetGameBlockedActionNode>("hud-block").DisplayName(), "Set blocked: True");
    EXPECT_EQ(Node<SetGameBlockedActionNode>("hud-unblock").DisplayName(), "Set blocked: False");
}

// Two commands are filled from the same nodes and no frame runs, so what is compared is exactly
// what InitializeAction wrote.
TEST_F(HudActionsTest, TheNodesWriteTheirActionsAndTheQueueSharesItsOwnPartsWithEveryCommand)
{
    LogicConfigEntity& first = Command(7);
    LogicConfigEntity& second = Command(8);
    for (LogicConfigEntity* command : {&first, &second}) {
        Node<ChangeTextActionNode>("hud-set-text").InitializeAction(*command);
        Node<ShowHudTextActionNode>("hud-show").InitializeAction(*command);
        Node<ShowHudQueueTextActionNode>("hud-queue").InitializeAction(*command);
        Node<SetGameBlockedActionNode>("hud-block").InitializeAction(*command);
    }
    // The command carries the key "door_sign", not "dver": localizing is left to the system that
    // runs the command, so the language that counts is the one set at that time.
    EXPECT_EQ(first.changeTextAction().NewText, "door_sign");
    EXPECT_EQ(first.changeTextAction().TargetInfo.Tag, "door");
    EXPECT_EQ(first.showHudTextAction().Text, "hello");
    EXPECT_TRUE(first.showHudTextAction().IsInteractable);
    EXPECT_EQ(first.showHudTextAction().TagId, "greeting");
    EXPECT_EQ(first.showHudTextAction().ProcessingTag, "defaultProcessingTag");
    EXPECT_TRUE(first.setGameBlockedAction().IsBlocked);
    const auto& nodeParts = Node<ShowHudQueueTextActionNode>("hud-queue").AnimationParts;
    // Compares pointers, not contents. Both commands must hold the node's own list; a copy with
    // equal parts would fail here.
    EXPECT_EQ(first.showHudQueueTextAction().Parts, nodeParts);
    EXPECT_EQ(second.showHudQueueTextAction().Parts, nodeParts);
}

// A queue node without parts would block the game for good: the story is refused,
// naming the file, the node and the field, whether the list is empty or left out.
TEST(HudQueueNodeTest, AQueueNodeWithoutPartsIsAFaultOfTheStoryNamingFileNodeAndField)
{
    TestWorld logs;  // an engine to log to
    Vorek::Configs::StoryReport report;
    // The loader does not throw for these faults: it returns null and leaves the details in the
    // report.
    const auto story = Vorek::Configs::StoryLoader(Vorek::Configs::StoryNodeTypes(), &Vorek::Configs::StoryConfigTypes())
                           .Load(Stories / "actions-hud-emptyqueue", report);
    EXPECT_EQ(story, nullptr);
    Names nodes;
    for (const auto& problem : report.problems()) {
        // Other problems in the report are passed over, so the test depends only on those for this
        // field.
        if (problem.field != "AnimationParts") continue;
        EXPECT_EQ(problem.file, "Queues.json");
        nodes.push_back(problem.node);
    }
    // Sorting makes the check independent of the order in which the loader visits the nodes.
    std::sort(nodes.begin(), nodes.end());
    EXPECT_EQ(nodes, (Names{"queue-empty", "queue-unset"})) << report.Text();
}

// Two older entities hold the tag and the processing tag that the new text will claim. They are
// separate entities so that each move can be seen and logged by itself.
TEST_F(HudActionsTest, AHudTextCarriesItsComponentsAndTakesItsTagsOverFromTheirHolders)
{
    GameEntity& inscription = world.contexts.game->CreateEntity();
    inscription.AddUnsavableId(55);
    inscription.AddTag("greeting");
    inscription.AddText("old words");
    GameEntity& marked = world.contexts.game->CreateEntity();
    marked.AddUnsavableId(56);
    marked.AddActionProcessingTag("defaultProcessingTag");

    LogicConfigEntity& command = Command();
    Node<ShowHudTextActionNode>("hud-show").InitializeAction(command);
    // The batch is put on the command by hand, beside what the node wrote; the system copies it
    // onto the text it creates.
    command.AddGraffitiBatchInfo("batch-3");
    world.Frame();

    const std::vector<GameEntity*> texts = HudTexts();
    ASSERT_EQ(texts.size(), 1u);
    const GameEntity& text = *texts.front();
    EXPECT_EQ(text.text().Value, "privet");
    EXPECT_TRUE(text.isInNeedView());
    EXPECT_TRUE(text.isSavableEntity());
    EXPECT_TRUE(text.isInteractable());
    EXPECT_EQ(text.scale().Value.x, 1.0f);
    EXPECT_EQ(text.scale().Value.y, 1.0f);
    EXPECT_EQ(text.scale().Value.z, 1.0f);
    EXPECT_EQ(text.localizationKey().Key, "hello");
    EXPECT_EQ(text.color().Value.r, 1.0f);
    EXPECT_EQ(text.color().Value.a, 1.0f);
    EXPECT_EQ(text.colorMapUnit().UnitId, ColorUnit::Text);
    EXPECT_FALSE(text.colorMapUnit().IgnoreAlpha);
    EXPECT_EQ(text.graffitiBatchInfo().GraffitiBatchId, "batch-3");
    // Asserted because the id is read on the next line and again for the expected log lines.
    ASSERT_TRUE(text.hasUnsavableId());
    // Compares addresses: looking up the new id must lead back to this very entity.
    EXPECT_EQ(::ContextsExtensions::GetEntityWithUnsavableId(*world.contexts.game, text.unsavableId().Value),
              &text);

    // Both tags moved: the old holders keep everything else.
    EXPECT_EQ(::ContextsExtensions::GetEntityWithTag(*world.contexts.game, "greeting"), &text);
    EXPECT_FALSE(inscription.hasTag());
    EXPECT_EQ(inscription.text().Value, "old words");
    EXPECT_FALSE(marked.hasActionProcessingTag());
    EXPECT_TRUE(marked.hasUnsavableId());
    const std::string id = std::to_string(text.unsavableId().Value);
    const Names lines = InfoLines();
    // Taking a tag over is reported as information with both ids, the old holder's 55 first. It is
    // not an error, as the last check of the test confirms.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Tag \"greeting\" moves from entity 55 to entity " + id),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "ActionProcessingTag \"defaultProcessingTag\" moves from entity 56 to entity " + id),
              lines.end());
    EXPECT_EQ(world.Errors(), Names{});
}

// Empty strings on the node must leave the components out altogether. An entity with an empty tag
// component would still count as tagged.
TEST_F(HudActionsTest, AHudTextWithoutTagsOrBatchGetsNoneOfThoseComponents)
{
    LogicConfigEntity& command = Command();
    Node<ShowHudTextActionNode>("hud-show-plain").InitializeAction(command);
    world.Frame();

    const std::vector<GameEntity*> texts = HudTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->text().Value, "null");  // what the localization gives an empty key
    EXPECT_FALSE(texts.front()->hasTag());
    EXPECT_FALSE(texts.front()->hasActionProcessingTag());
    EXPECT_FALSE(texts.front()->hasGraffitiBatchInfo());
    EXPECT_FALSE(texts.front()->isInteractable());
}

// The same node is used twice, once with an entity tagged "door" and once after that tag is gone.
TEST_F(HudActionsTest, ChangeTextLocalizesIntoItsTargetAndSkipsAMissingTargetSilently)
{
    // The door starts without a text, so the first run also shows that the action adds the
    // component when it is not there.
    GameEntity& door = world.contexts.game->CreateEntity();
    door.AddTag("door");
    Settings::SetLanguage(Language::English);
    Node<ChangeTextActionNode>("hud-set-text").InitializeAction(Command());
    world.Frame();
    // Under English the key "door_sign" gives "door"; the Russian "dver" would mean the language
    // was not read when the command ran.
    EXPECT_EQ(door.text().Value, "door");

    // Without its tag the entity can no longer be found as the target. The text "kept" is a marker
    // that would be overwritten if the action still reached it.
    door.RemoveTag();
    door.ReplaceText("kept");
    Node<ChangeTextActionNode>("hud-set-text").InitializeAction(Command());
    world.Frame();
    EXPECT_EQ(door.text().Value, "kept");
    EXPECT_EQ(world.Errors(), Names{});
}

// Follows a queue through its whole course: the command starts the animation and sets the block,
// and the animator's completion lifts the block and raises an event.
TEST_F(HudActionsTest, TheQueueLocalizesTheNodesOwnPartsBlocksTheGameAndTheAnimatorsCompletionUnblocksIt)
{
    const auto& parts = Node<ShowHudQueueTextActionNode>("hud-queue").AnimationParts;
    Node<ShowHudQueueTextActionNode>("hud-queue").InitializeAction(Command());
    world.Frame();

    ASSERT_EQ(animator->animations.size(), 1u);
    // The animator receives the node's own list, not a copy, which is why the localized text can
    // be read back through the node below.
    EXPECT_EQ(animator->animations[0].parts, parts);
    EXPECT_EQ(animator->animations[0].texts, (Names{"raz", "dva"}));
    EXPECT_EQ((*parts)[1]->LocalizedText, "dva");
    EXPECT_TRUE(Blocked());

    // The recording animator finishes only when told to, so the blocked state can be checked
    // first.
    animator->Complete();
    EXPECT_FALSE(Blocked());
    // The completion event names an entity by its id; this is the tagged entity it has to name.
    GameEntity* handler =
        ::ContextsExtensions::GetEntityWithTag(*world.contexts.game, RecordingUITextHudAnimator::CompletionTag);
    ASSERT_NE(handler, nullptr);
    bool raised = false;
    for (GameEntity* event : world.contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) {
        // The type and the entity must match on one and the same event; two events that each match
        // by half do not count.
        raised |= event->gameLogicEvent().EventType == GameLogicEvent::HudAnimationActionComplete &&
                  event->gameLogicEvent().TriggeredEntityId == handler->unsavableId().Value;
        event->Destroy();  // this story has no reaction to it
    }
    EXPECT_TRUE(raised);

    // The same node again after a change of language: the shared parts are refreshed.
    Settings::SetLanguage(Language::English);
    // The parts still hold "raz" and "dva" from the first run. Had the system filled in only
    // missing texts, the second animation would show Russian.
    Node<ShowHudQueueTextActionNode>("hud-queue").InitializeAction(Command());
    world.Frame();
    ASSERT_EQ(animator->animations.size(), 2u);
    EXPECT_EQ(animator->animations[1].texts, (Names{"one", "two"}));
    EXPECT_EQ(world.Errors(), Names{});
}

// A queue without parts never reaches the animator, so the game is not blocked.
TEST_F(HudActionsTest, AQueueCommandWithoutPartsIsSkippedWithAnErrorAndBlocksNothing)
{
    // An empty list and a null list must take the same way out. The commands are built by hand,
    // since a story with such a node does not load. Both run in one frame, so the first being
    // skipped must not stop the second.
    Command(7).AddShowHudQueueTextAction(std::make_shared<ShowHudQueueTextActionNode::Parts>());
    Command(8).AddShowHudQueueTextAction(nullptr);
    world.Frame();

    EXPECT_TRUE(animator->animations.empty());
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(world.Errors(), (Names{"ShowHudQueueTextAction without parts is skipped: command of triggered object 7",
                                     "ShowHudQueueTextAction without parts is skipped: command of triggered object 8"}));
}

// The flag is a plain on/off value and not a count of blockers. Here the block action and then the
// queue both set it, and a single unblock clears it.
TEST_F(HudActionsTest, SetGameBlockedSetsAndClearsTheFlagEvenWhileASequenceRuns)
{
    Node<SetGameBlockedActionNode>("hud-block").InitializeAction(Command());
    world.Frame();
    EXPECT_TRUE(Blocked());

    Node<ShowHudQueueTextActionNode>("hud-queue").InitializeAction(Command());
    world.Frame();
    Node<SetGameBlockedActionNode>("hud-unblock").InitializeAction(Command());
    world.Frame();
    EXPECT_FALSE(Blocked());  // the sequence still runs
    ASSERT_EQ(animator->animations.size(), 1u);
    // The late completion clears a flag that is already clear and must not turn it back on.
    animator->Complete();
    EXPECT_FALSE(Blocked());
}

// The texts are made and cleared by direct calls without a frame in between, so the state right
// after the clear is visible.
TEST_F(HudActionsTest, ClearingHudTextsDestructsOnlyThemAndFreesTheirTagsAtOnce)
{
    GameEntity& hud = ShowHudTextActionSystem::CreateHudText(world.contexts, "hello", false, "greeting", "", "mark");
    GameEntity& other = world.contexts.game->CreateEntity();
    other.AddTag("lamp");
    other.AddActionProcessingTag("lamp-mark");

    // Clearing flags the entity and takes its tags but does not remove it: its text can still be
    // read afterwards.
    ClearHudAnimationActionSystem::ExecuteAction(world.contexts);
    EXPECT_TRUE(hud.isDestructed());
    EXPECT_FALSE(hud.hasTag());
    EXPECT_FALSE(hud.hasActionProcessingTag());
    EXPECT_EQ(hud.text().Value, "privet");
    // This entity has tags but no UIText, so the clear must pass it by.
    EXPECT_FALSE(other.isDestructed());
    EXPECT_EQ(other.tag().Value, "lamp");
    EXPECT_EQ(other.actionProcessingTag().Value, "lamp-mark");

    // The freed tag goes to a new text without being taken from anyone.
    const std::size_t linesBefore = InfoLines().size();
    GameEntity& next = ShowHudTextActionSystem::CreateHudText(world.contexts, "hello", false, "greeting", "", "mark");
    EXPECT_EQ(::ContextsExtensions::GetEntityWithTag(*world.contexts.game, "greeting"), &next);
    EXPECT_EQ(InfoLines().size(), linesBefore);
}

// Checks the clear against texts that are already flagged, with or without tags left on them, and
// also fixes the order in which the rest are flagged.
TEST_F(HudActionsTest, EveryClearOfAFrameTakesWhatTheEarlierOnesLeftAndFlagsInTheHudsOrder)
{
    GameContext& game = *world.contexts.game;
    // Makes a HUD text with both a tag and a processing tag, such as "a" and "a-mark", so that
    // each case can take away either one.
    const auto text = [&](const std::string& tag) -> GameEntity& {
        return ShowHudTextActionSystem::CreateHudText(world.contexts, "hello", false, tag, "", tag + "-mark");
    };
    // Turns the group of flagged entities into positions in the given list, in the group's order.
    // Flagged entities outside the list are left out.
    const auto flaggedOrder = [&](const std::vector<GameEntity*>& texts) {
        std::vector<std::size_t> order;
        for (GameEntity* flagged : game.GetGroup(GameMatcher::Destructed()).GetEntities())
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (texts[i] == flagged) order.push_back(i);
        return order;
    };
    struct Case {
        const char* what;
        // Before the clear: the texts made (by tag), and of them the ones flagged
        // already, each keeping its Tag and/or ActionProcessingTag or neither.
        std::vector<std::string> made;
        // Each entry is the position of a text, then whether it keeps its Tag and whether it keeps
        // its ActionProcessingTag. So {1, {false, true}} is the second text, flagged, with only
        // its processing tag left.
        std::vector<std::pair<std::size_t, std::pair<bool, bool>>> flagged;
    };
    const std::vector<Case> cases = {
        {"none live", {"a"}, {{0, {false, false}}}},
        {"one live after a cleared one", {"a", "b"}, {{0, {false, false}}}},
        {"several live, the first one cleared", {"a", "b", "c"}, {{0, {false, false}}}},
        {"a flagged one keeping its tag", {"a", "b"}, {{0, {true, false}}}},
        {"a flagged one keeping its processing tag", {"a", "b", "c"}, {{1, {false, true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one world. Texts of the previous case would otherwise still be in the
        // groups and hold the same tags.
        for (GameEntity* old : game.GetGroup(GameMatcher::UIText()).GetEntities()) old->Destroy();
        std::vector<GameEntity*> texts;
        for (const std::string& tag : c.made) texts.push_back(&text(tag));
        for (const auto& [at, kept] : c.flagged) {
            texts[at]->isDestructed(true);
            if (!kept.first) texts[at]->RemoveTag();
            if (!kept.second) texts[at]->RemoveActionProcessingTag();
        }
        ClearHudAnimationActionSystem::ExecuteAction(world.contexts);
        // Holds for every text, including those flagged beforehand: a tag left on a flagged text
        // must be taken as well.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(texts[i]->isDestructed()) << c.made[i];
            EXPECT_FALSE(texts[i]->hasTag()) << c.made[i];
            EXPECT_FALSE(texts[i]->hasActionProcessingTag()) << c.made[i];
        }
        // Texts flagged before the clear keep their place at the front, and the others follow in
        // the order they were made. With a, b and c made and b flagged already, the expected order
        // is 1, 0, 2.
        std::vector<std::size_t> expected;
        for (const auto& [at, kept] : c.flagged) expected.push_back(at);
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (std::find(expected.begin(), expected.end(), i) == expected.end()) expected.push_back(i);
        EXPECT_EQ(flaggedOrder(texts), expected) << "flagged in the order the texts were shown";
        // A later clear of the frame finds nothing left to do and changes nothing.
        ClearHudAnimationActionSystem::ExecuteAction(world.contexts);
        EXPECT_EQ(flaggedOrder(texts), expected);
    }
}

// Unlike the direct calls above, this goes through a command and a frame, which shows that the
// system picks the command up.
TEST_F(HudActionsTest, AClearHudAnimationCommandClearsTheHudTextsInItsPass)
{
    // The id is kept instead of a reference, so that the lookup after the frame can tell whether
    // the entity is still there.
    const std::uint64_t id =
        ShowHudTextActionSystem::CreateHudText(world.contexts, "hello", false, "", "", "").unsavableId().Value;
    Command().isClearHudAnimationAction(true);
    world.Frame();
    GameEntity* hud = ::ContextsExtensions::GetEntityWithUnsavableId(*world.contexts.game, id);
    ASSERT_NE(hud, nullptr);  // the end-of-frame cleanup is not part of the logic passes
    EXPECT_TRUE(hud->isDestructed());
}

} // namespace
