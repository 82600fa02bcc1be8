// The whole of reaction selection on the smallest story: the main script waits at a
// trigger group whose pool holds one reaction, "a tap on the lamp". A tap on the lamp
// makes the reaction's command, which runs in the next pass for the lamp; a tap on
// anything else makes nothing.

#include "support/TestWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"
#include "Configs/Logic/ReactionConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Testing::TestWorld;

namespace {

const std::filesystem::path MinimalStory = std::filesystem::path(__FILE__).parent_path() / "../../support/stories/minimal";

// In the place of a member after reaction selection: per pass, the names of the
// reactions whose requests were chosen, and what every command taken in the pass
// carried.
class ChoiceProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    struct Taken {
        int frame;
        int pass;
        std::uint64_t triggeredObjectId;
        std::string script;
        bool mainReaction;
    };

    explicit ChoiceProbe(TestWorld& world) : world_(world) {}

    void Execute() override
    {
        LogicConfigContext& logicConfig = *world_.contexts.logicConfig;
        for (LogicConfigEntity* request : logicConfig.GetGroup(LogicConfigMatcher::ExecutedReaction()).GetEntities()) {
            LogicConfigEntity* reaction =
                ContextsExtensions::GetEntityWithCommonId(logicConfig, request->checkReactionConditionRequest().ReactionId);
            const auto& factory = static_cast<ConfigurableReacitonActionsCommandFactory&>(*reaction->requestFactory().Value);
            chosen.push_back(factory.reactionConfig().Name);
        }
        for (LogicConfigEntity* command : logicConfig.GetGroup(LogicConfigMatcher::ExecuteReactionActions()).GetEntities()) {
            if (!command->isLogicCommand()) continue;
            taken.push_back({world_.frame(), world_.passInFrame(), command->triggeredObjectId().Value,
                             command->hasBindToLogicScript() ? command->bindToLogicScript().ScriptName : "",
                             command->hasLogicReactionType() && command->logicReactionType().Value == LogicReactionType::Main});
        }
    }

    std::vector<std::string> chosen;
    std::vector<Taken> taken;

private:
    TestWorld& world_;
};

struct MinimalStoryWorld {
    MinimalStoryWorld() : world(MinimalStory)
    {
        probe = &world.ReplaceMember<ChoiceProbe>("MoodsFeature", world);
        world.Start();
        // Both scripts stand at their trigger groups.
        world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
        GameEntity* main = world.contexts.game->logicMainScriptContainerEntity();
        main->ReplaceLogicScriptMode("Main", "main-wait", 0);
        main->ReplaceGraphUserPriority(5);
    }

    GameEntity& Tapped(std::uint64_t id, const std::string& tag)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddUnsavableId(id);
        entity.AddTag(tag);
        entity.AddTapped(0.1f);
        return entity;
    }

    TestWorld world;
    ChoiceProbe* probe = nullptr;
};

TEST(ReactionChoiceStoryTest, ATapOnTheLampChoosesTheMainScriptsReactionAndItsCommandRunsForTheLamp)
{
    MinimalStoryWorld story;
    story.Tapped(501, "lamp");
    story.world.random.Ints({0});
    story.world.Frame();

    EXPECT_EQ(story.probe->chosen, std::vector<std::string>{"TapOnLamp"});
    ASSERT_EQ(story.probe->taken.size(), 1u);
    const ChoiceProbe::Taken& taken = story.probe->taken.front();
    EXPECT_EQ(taken.pass, 2);
    EXPECT_EQ(taken.triggeredObjectId, 501u);
    EXPECT_EQ(taken.script, "Main");
    EXPECT_TRUE(taken.mainReaction);
    EXPECT_TRUE(story.world.random.exhausted());
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

TEST(ReactionChoiceStoryTest, ATapOnAnythingElseChoosesNothing)
{
    MinimalStoryWorld story;
    story.Tapped(502, "chair");
    story.world.Frame();

    EXPECT_TRUE(story.probe->chosen.empty());
    EXPECT_TRUE(story.probe->taken.empty());
    EXPECT_EQ(story.world.random.draws(), 0);
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

} // namespace
