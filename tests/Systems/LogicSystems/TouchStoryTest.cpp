// A recorded tap, through the touch layer and the gesture feature, reaches the story:
// on the smallest story, whose main script waits for "a tap on the lamp", a tap on
// the lamp's view chooses that reaction and a tap beside it chooses nothing.

#include "support/TestWorld.h"
#include "support/TouchWorld.h"

#include "Configs/Logic/ReactionConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

const std::filesystem::path MinimalStory =
    std::filesystem::path(__FILE__).parent_path() / "../../support/stories/minimal";

// The names of the reactions chosen in each pass, in the place of a member after
// reaction selection.
class ChosenReactions final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ChosenReactions(TestWorld& world) : world_(world) {}
    void Execute() override
    {
        LogicConfigContext& logicConfig = *world_.contexts.logicConfig;
        for (LogicConfigEntity* request : logicConfig.GetGroup(LogicConfigMatcher::ExecutedReaction()).GetEntities()) {
            LogicConfigEntity* reaction = ContextsExtensions::GetEntityWithCommonId(
                logicConfig, request->checkReactionConditionRequest().ReactionId);
            const auto& factory =
                static_cast<ConfigurableReacitonActionsCommandFactory&>(*reaction->requestFactory().Value);
            names.push_back(factory.reactionConfig().Name);
        }
    }
    std::vector<std::string> names;

private:
    TestWorld& world_;
};

// The story world with the touch input over its engine: each frame runs the input
// and gesture features, then the story, then the cleanups.
struct TouchStory {
    TouchStory() : story(MinimalStory), touch(story)
    {
        chosen = &story.ReplaceMember<ChosenReactions>("MoodsFeature", story);
        story.Start();
        story.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
        GameEntity* main = story.contexts.game->logicMainScriptContainerEntity();
        main->ReplaceLogicScriptMode("Main", "main-wait", 0);
        main->ReplaceGraphUserPriority(5);
    }

    // A touchable lamp over the world rectangle.
    GameEntity& Lamp(Platform::Engine::Rect world)
    {
        GameEntity& lamp = touch.AddTouchable(world).entity;
        lamp.AddUnsavableId(501);
        lamp.AddTag("lamp");
        return lamp;
    }
    // Replays the loaded stream and a few frames after; the number of frames in which
    // the lamp was tapped.
    int Replay(GameEntity& lamp)
    {
        int taps = 0;
        for (int frame = 0; frame < 600 && (!touch.replayed() || frame < 12); ++frame) {
            touch.BeginFrame();
            taps += lamp.hasTapped() ? 1 : 0;
            story.executor->Update();
            touch.EndFrame();
            story.mirror->Cleanup();
        }
        return taps;
    }

    TestWorld story;
    TouchWorld touch;
    ChosenReactions* chosen = nullptr;
};

TEST(TouchStoryTest, ARecordedTapOnTheLampChoosesItsReactionAndOneBesideItNothing)
{
    struct Case {
        Platform::Engine::Rect lamp;
        std::vector<std::string> chosen;
    };
    // tap.touches taps the screen's centre, the world's origin.
    const Case cases[] = {{{-0.5f, -0.5f, 1.0f, 1.0f}, {"TapOnLamp"}}, {{1.0f, 1.0f, 1.0f, 1.0f}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.empty() ? "beside" : "on");
        TouchStory world;
        GameEntity& lamp = world.Lamp(c.lamp);
        if (!c.chosen.empty()) world.story.random.Ints({0});
        world.touch.Load("tap.touches");
        EXPECT_EQ(world.Replay(lamp), c.chosen.empty() ? 0 : 1);
        EXPECT_EQ(world.chosen->names, c.chosen);
        EXPECT_TRUE(world.story.random.exhausted());
        EXPECT_EQ(world.story.Errors(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace Vorek::Testing
