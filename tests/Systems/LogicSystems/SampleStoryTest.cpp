// The bundled sample story, as `vorek` plays it: the start of the game moves the root
// script on and starts the main story, which greets the player (a HUD text, a sound, a
// game-event timer) and answers itself, then waits for a tap on Vorek. The tap moves it
// on to its end, which raises ScriptEnd with the story's end message; the root script,
// waiting for that, ends too.

#include "support/TestWorld.h"

#include "Services/UITextHud/UITextHudFakes.h"

#include "Components/EnumNames.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Core/EnumNames.h"
#include "Systems/PostInitializeSystems/InitializeStartGameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Testing::TestWorld;
using Names = std::vector<std::string>;

namespace {

// In the place of a member before the actions: the game logic events every pass saw, with the
// ended script and its message when the event's entity carries them.
class EventProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    explicit EventProbe(TestWorld& world) : world_(world) {}

    void Execute() override
    {
        GameContext& game = *world_.contexts.game;
        for (GameEntity* event : game.GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) {
            std::string item = std::string(Vorek::Platform::Core::EnumName(event->gameLogicEvent().EventType));
            GameEntity* target = ContextsExtensions::GetEntityWithUnsavableId(game, event->gameLogicEvent().TriggeredEntityId);
            if (target != nullptr && target->hasScriptEndTag()) item += " of " + target->scriptEndTag().Tag;
            if (target != nullptr && target->hasEndMessageData()) item += ": " + target->endMessageData().Message;
            if (seen.empty() || seen.back() != item) seen.push_back(item);
        }
    }

    Names seen;

private:
    TestWorld& world_;
};

TEST(SampleStoryTest, TheStartStartsTheMainStoryAndATapOnVorekTakesItToItsEnd)
{
    TestWorld world(VOREK_TEST_SAMPLE_CONTENT_DIR);
    auto& events = world.ReplaceMember<EventProbe>("VorekFeedbackFeature", world);
    auto localization = std::make_shared<Vorek::Testing::TableLocalization>();
    localization->Text("sample_greeting", "Ты пришёл.", "You came.");
    world.contexts.services->ReplaceLocalization(localization);
    world.Start();
    Vorek::Systems::InitializeStartGameEvent(world.contexts).Initialize();
    // The start, then the answer to the greeting.
    world.random.Ints({0, 0});
    world.Frame();

    // The root script moved on from its start, so a later start of the game (a
    // loaded one) does not start the main story again.
    EXPECT_EQ(world.contexts.game->logicRootGraphContainerEntity()->logicScriptMode().ScriptNodeId, "root-wait");
    GameEntity& main = *world.contexts.game->logicMainScriptContainerEntity();
    ASSERT_TRUE(main.hasLogicScriptMode());
    EXPECT_EQ(main.logicScriptMode().ScriptId, "MainStory");
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "main-wait");
    // The greeting: its HUD text under its tag, its sound and its timer.
    GameEntity* greeting = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_TRUE(greeting->isUIText());
    EXPECT_NE(ContextsExtensions::GetEntityWithTag(*world.contexts.game, "greeting-timer"), nullptr);
    bool sounded = false;
    for (GameEntity* sound : world.contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
        sounded = sounded || sound->audioSound().Path == "event:/Vorek/Greeting";
    EXPECT_TRUE(sounded);

    // A tap on something else leaves the story waiting.
    GameEntity& chair = world.contexts.game->CreateEntity();
    chair.AddUnsavableId(600);
    chair.AddTapped(0.1f);
    world.Frame();
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "main-wait");
    chair.RemoveTapped();

    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddUnsavableId(601);
    vorek.AddTapped(0.1f);
    // The tap, then the main story's end.
    world.random.Ints({0, 0});
    world.Frame();

    EXPECT_FALSE(main.hasLogicScriptMode());
    EXPECT_FALSE(world.contexts.game->logicRootGraphContainerEntity()->hasLogicScriptMode());
    EXPECT_EQ(events.seen, (Names{"InitializeGameEvent", "LogicScriptControledEvent",
                                  "ScriptEnd of MainStory: MainStoryEnd", "ScriptEnd of MainRoot: RootEnd"}));
    EXPECT_TRUE(world.random.exhausted());
    EXPECT_EQ(world.Errors(), Names{});
}

} // namespace
