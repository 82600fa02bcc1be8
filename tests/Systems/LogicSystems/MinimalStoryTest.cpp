// The smallest whole story, end to end: the start of the game, answered in the root
// script's pool, starts the main script; its walk stops at a trigger group; a tap on
// the lamp moves it on through an actions group to its end, which raises ScriptEnd.
// Every step is checked in the pass the logic passes give it.

#include "support/TestWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "Components/EnumNames.h"
#include "Systems/PostInitializeSystems/InitializeStartGameEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using Vorek::Testing::TestWorld;
using Names = std::vector<std::string>;

namespace {

const std::filesystem::path MinimalStory =
    std::filesystem::path(__FILE__).parent_path() / "../../support/stories/execution-minimal";

// In the place of ActionsFeature, after the script feature: per pass, the script
// work the taken commands carried, the game logic events of the pass and where the
// main container stands.
class StoryProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    explicit StoryProbe(TestWorld& world) : world_(world) {}

    void Execute() override
    {
        GameContext& game = *world_.contexts.game;
        Names items;
        for (LogicConfigEntity* command :
             world_.contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()).GetEntities()) {
            if (command->hasStartScriptAction()) items.push_back("start " + command->startScriptAction().ScriptId);
            if (command->hasExecuteScriptTriggersGraph())
                items.push_back("trigger " + command->executeScriptTriggersGraph().StartNodeId);
            if (command->hasExecuteScriptGraphFromNode())
                items.push_back("walk " + command->executeScriptGraphFromNode().NodeId);
        }
        for (GameEntity* event : game.GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) {
            std::string item = "event " + std::string(Vorek::Platform::Core::EnumName(event->gameLogicEvent().EventType));
            GameEntity* target = ContextsExtensions::GetEntityWithUnsavableId(game, event->gameLogicEvent().TriggeredEntityId);
            if (target != nullptr && target->hasScriptEndTag()) item += " of " + target->scriptEndTag().Tag;
            if (target != nullptr && target->hasEndMessageData()) item += ": " + target->endMessageData().Message;
            items.push_back(item);
        }
        std::sort(items.begin(), items.end());
        std::string pass;
        for (const std::string& item : items) pass += (pass.empty() ? "" : ", ") + item;
        GameEntity* main = game.logicMainScriptContainerEntity();
        pass += " | main at " + (main != nullptr && main->hasLogicScriptMode() ? main->logicScriptMode().ScriptNodeId : "-");
        frames.resize(static_cast<std::size_t>(world_.frame()));
        frames.back().push_back(pass);
    }

    std::vector<Names> frames;

private:
    TestWorld& world_;
};

TEST(MinimalStoryTest, TheStartStartsTheMainScriptATapOnTheLampMovesItOnAndItsEndRaisesScriptEnd)
{
    TestWorld world(MinimalStory);
    auto& probe = world.ReplaceMember<StoryProbe>("ActionsFeature", world);
    world.Start();
    // As the main list's post-initialize systems do at every start of the game.
    Vorek::Systems::InitializeStartGameEvent(world.contexts).Initialize();

    world.random.Ints({0});
    world.Frame();
    // The event is raised in the second pass and its reaction, chosen there in the
    // root script's pool, starts the main script in the third; the walk of the fourth
    // stops at the trigger group; the event's entity is let go in the fifth.
    EXPECT_EQ(probe.frames.at(0), (Names{" | main at -", "event InitializeGameEvent | main at -",
                                         "start Main | main at main-start", "walk main-start | main at main-wait",
                                         " | main at main-wait"}));
    GameEntity& main = *world.contexts.game->logicMainScriptContainerEntity();
    EXPECT_EQ(main.logicScriptMode().ScriptId, "Main");

    GameEntity& lamp = world.contexts.game->CreateEntity();
    lamp.AddUnsavableId(501);
    lamp.AddTag("lamp");
    lamp.AddTapped(0.1f);
    world.random.Ints({0});
    world.Frame();
    // The tap is chosen in the first pass; in the second its trigger moves the script
    // to the actions group and on to the end; the third raises ScriptEnd for the
    // script's end entity (beside the group's own command), and the fourth lets that
    // entity go.
    EXPECT_EQ(probe.frames.at(1), (Names{" | main at main-wait", "trigger lamp-trigger, walk main-lamp | main at -",
                                         "event ScriptEnd of Main: LampLit | main at -", " | main at -"}));
    EXPECT_FALSE(main.hasGraphUserPriority());
    EXPECT_TRUE(world.random.exhausted());
    EXPECT_EQ(world.Errors(), Names{});
}

TEST(MinimalStoryTest, AStartOfALoadedGameLeavesTheRestoredMainScriptWhereItStands)
{
    TestWorld world(MinimalStory);
    world.Start();
    // The main script as a save restored it, waiting for the lamp.
    world.contexts.game->logicMainScriptContainerEntity()->AddLogicScriptMode("Main", "main-wait", 0);
    Vorek::Systems::InitializeStartGameEvent(world.contexts).Initialize();
    world.random.Ints({0});
    world.Frame();

    EXPECT_EQ(world.contexts.game->logicMainScriptContainerEntity()->logicScriptMode().ScriptNodeId, "main-wait");
    EXPECT_EQ(world.Errors(), Names{"Main script container still runs script: Main; script: Main is not started"});
}

} // namespace
