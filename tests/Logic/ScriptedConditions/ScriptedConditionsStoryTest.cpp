// Predefined conditions in a running story: the root script waits at a trigger group
// whose pool holds three reactions, two on Vorek's gestures (pooled under VorekState)
// and one on a script-controlled answer (pooled under GameLogicEvents). The reactions
// are read from the story's files, compiled at start and evaluated in the pass.

#include "support/TestWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"
#include "Configs/Logic/ReactionConfig.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/StoryMetricEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Vorek::Testing::TestWorld;

namespace {

const std::filesystem::path CombosStory =
    std::filesystem::path(__FILE__).parent_path() / "../../support/stories/scripted-combos";

// In the place of a member after reaction selection: the reactions chosen in each
// pass, with the combo mark their request carries.
class ChosenProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    struct Chosen {
        std::string reaction;
        bool marked;
        GestureType gesture;
        ReactionSpeedType speed;
    };

    explicit ChosenProbe(TestWorld& world) : world_(world) {}

    void Execute() override
    {
        LogicConfigContext& logicConfig = *world_.contexts.logicConfig;
        for (LogicConfigEntity* request : logicConfig.GetGroup(LogicConfigMatcher::ExecutedReaction()).GetEntities()) {
            LogicConfigEntity* reaction =
                ContextsExtensions::GetEntityWithCommonId(logicConfig, request->checkReactionConditionRequest().ReactionId);
            const auto& factory = static_cast<ConfigurableReacitonActionsCommandFactory&>(*reaction->requestFactory().Value);
            Chosen chosen{factory.reactionConfig().Name, request->hasVorekComboEvent(), GestureType::None,
                          ReactionSpeedType::None};
            if (chosen.marked) {
                chosen.gesture = request->vorekComboEvent().Type;
                chosen.speed = request->vorekComboEvent().Speed;
            }
            chosens.push_back(chosen);
        }
    }

    std::vector<Chosen> chosens;

private:
    TestWorld& world_;
};

struct CombosWorld {
    CombosWorld() : world(CombosStory)
    {
        probe = &world.ReplaceMember<ChosenProbe>("MoodsFeature", world);
        world.Start();
        world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
    }

    std::vector<std::string> Reports()
    {
        std::vector<std::string> gestures;
        if (!world.contexts.calculations->hasMetricEvents()) return gestures;
        for (const auto& event : *world.contexts.calculations->metricEvents().Events)
            if (const auto* reaction = dynamic_cast<const Vorek::Metrics::Events::VorekReactionEvent*>(event.get()))
                gestures.push_back(reaction->Gesture());
        return gestures;
    }

    TestWorld world;
    ChosenProbe* probe = nullptr;
};

// A slow rub with a single swipe on Vorek: both combo conditions of "RubCombos" hold
// and mark its one request, which is chosen over the additional "AnyTouch"; the
// losing reaction's condition is reported all the same.
TEST(ScriptedConditionsStoryTest, TwoCombosOnOneRequestAreChosenAndTheLoserIsReportedToo)
{
    CombosWorld story;
    GameEntity& vorek = story.world.contexts.game->CreateEntity();
    vorek.AddUnsavableId(801);
    vorek.isVorekState(true);
    vorek.AddRubEvent(3);
    vorek.AddSwipeEvent(SwipeDirection::Up);
    vorek.AddMultiswipeCount(1);
    vorek.AddReactionEventSpeed(ReactionSpeedType::Slow);
    story.world.random.Ints({0});
    story.world.Frame();

    ASSERT_EQ(story.probe->chosens.size(), 1u);
    const ChosenProbe::Chosen& chosen = story.probe->chosens.front();
    EXPECT_EQ(chosen.reaction, "RubCombos");
    EXPECT_TRUE(chosen.marked);
    EXPECT_EQ(chosen.speed, ReactionSpeedType::Slow);
    EXPECT_TRUE(chosen.gesture == GestureType::Rub || chosen.gesture == GestureType::Swipe);
    std::vector<std::string> reports = story.Reports();
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (std::vector<std::string>{"Rub_Slow", "Rub_Slow", "Swipe_Slow"}));
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

// A gesture on anything but Vorek is not offered Vorek's reactions at all.
TEST(ScriptedConditionsStoryTest, AGestureOnAnotherObjectChoosesNothing)
{
    CombosWorld story;
    GameEntity& lamp = story.world.contexts.game->CreateEntity();
    lamp.AddUnsavableId(802);
    lamp.AddRubEvent(3);
    lamp.AddReactionEventSpeed(ReactionSpeedType::Slow);
    story.world.Frame();

    EXPECT_TRUE(story.probe->chosens.empty());
    EXPECT_TRUE(story.Reports().empty());
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

// The answer "door" raised for a throw-away entity reaches the reaction waiting for it.
TEST(ScriptedConditionsStoryTest, AScriptControlledAnswerChoosesTheReactionWaitingForIt)
{
    for (const std::string answer : {"door", "window"}) {
        SCOPED_TRACE(answer);
        CombosWorld story;
        GameEntity& event = Vorek::Logic::ReactionsLogicExtentions::FireDestructableEventEntity(
            story.world.contexts, GameLogicEvent::LogicScriptControledEvent, 77);
        event.AddTag(answer);
        if (answer == "door") story.world.random.Ints({0});
        story.world.Frame();

        std::vector<std::string> chosen;
        for (const auto& c : story.probe->chosens) chosen.push_back(c.reaction);
        EXPECT_EQ(chosen, answer == "door" ? std::vector<std::string>{"DoorAnswer"} : std::vector<std::string>{});
        EXPECT_TRUE(story.world.random.exhausted());
        EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
    }
}

} // namespace
