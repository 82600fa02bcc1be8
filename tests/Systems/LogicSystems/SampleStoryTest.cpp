// The bundled sample story, as `vorek` plays it: the start of the game moves the root
// script on and starts the main story, which greets the player (a HUD text, a sound, a
// game-event timer) and answers itself, then waits for a tap on Vorek (and, once the
// greeting's timer is over, brings him into the player's room). The tap makes him
// answer: his Love rises, he takes his Joy set, a sound plays and two HUD texts are
// queued; when the HUD has shown them the story says a last word and waits for another
// tap, which blocks the game for a face flash and then a chorea video, each waited for
// to its VideoComplete, and then moves it on to its end. That raises ScriptEnd with the
// story's end message; the root script, waiting for that, ends too.

#include "support/TestWorld.h"
#include "support/SourcePaths.h"

#include "Services/UITextHud/UITextHudFakes.h"

#include "Components/EnumNames.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "UI/UIEntity.h"
#include "Platform/Core/EnumNames.h"
#include "Systems/PostInitializeSystems/InitializeStartGameEvent.h"
#include "support/ContentLoading.h"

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
    TestWorld world(VorekTest::SampleContentDir());
    auto& events = world.ReplaceMember<EventProbe>("VorekFeedbackFeature", world);
    auto localization = std::make_shared<Vorek::Testing::TableLocalization>();
    localization->Text("sample_greeting", "Ты пришёл.", "You came.");
    world.contexts.services->ReplaceLocalization(localization);
    // The greeting places the window portal of the sample's portals.
    auto portals = std::make_shared<Vorek::Configs::PortalsConfig>();
    portals->SetConfig(Vorek::Configs::PortalConfig("Room1_3/Window"));
    world.configs.PortalsConfig = portals;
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

    auto& hud = Vorek::Testing::RecordingUITextHudAnimator::Install(world.contexts);
    localization->Text("sample_tap_1", "Ты меня нашёл.", "You found me.");
    localization->Text("sample_tap_2", "Не уходи теперь.", "Stay now.");
    localization->Text("sample_after", "Теперь я тебя знаю.", "Now I know you.");
    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddUnsavableId(601);
    // As the game makes his state: no Love or Shark yet.
    vorek.AddLove(0.0f);
    vorek.AddShark(0.0f);
    vorek.AddTapped(0.1f);
    // Vorek's sets come from the sample's sequences configuration.
    const Vorek::Configs::LoadedContent content = Vorek::Testing::LoadContent(VorekTest::SampleContentDir());
    world.contexts.services->ReplaceConfigsService(content.configs);
    // The tap: the reaction's draw, then the Joy set's head and hand, and the flight of
    // Love's floating value (its tilt, side and target).
    world.random.Ints({0, 0, 0, 0});
    world.random.Floats({-30.0f, 0.0f});
    world.Frame();
    EXPECT_FALSE(vorek.hasTapped()) << "a tap lasts one frame";

    // Vorek answers and the story waits for the HUD texts.
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "main-told");
    world.Frame();
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "main-told") << "the texts are still showing";
    ASSERT_TRUE(vorek.hasLove());
    EXPECT_EQ(vorek.love().Value, 1.0f);
    ASSERT_TRUE(vorek.hasCurrentHeadsSet());
    EXPECT_EQ(vorek.currentHeadsSet().ConfigName, "Joy");
    EXPECT_EQ(vorek.headSequence().Sequence, ::HeadSequence::FunPupilied);
    bool answered = false;
    for (GameEntity* sound : world.contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
        answered = answered || sound->audioSound().Path == "event:/Vorek/Tapped";
    EXPECT_TRUE(answered);
    ASSERT_EQ(hud.animations.size(), 1u);
    EXPECT_EQ(hud.animations[0].texts, (Names{"Ты меня нашёл.", "Не уходи теперь."}));

    // The HUD is done: the last word, and the wait for the next tap.
    hud.Complete();
    world.random.Ints({0});
    world.Frame();
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "main-rest");
    GameEntity* after = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "after");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->isUIText());
    EXPECT_EQ(after->text().Value, "Теперь я тебя знаю.") << "in the settings' language";
    // With it a zoom frame and a tap hint.
    EXPECT_EQ(world.contexts.game->GetGroup(GameMatcher::ZoomFrame()).count(), 1u);
    GameEntity* hint = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "tap-hint");
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->hasTutorialPointer());
    EXPECT_EQ(hint->tutorialPointer().Type, ::PointerType::TapGesture);

    // The next tap: the screamers, a face flash (its delay drawn) and then a chorea, each
    // waited for to its VideoComplete while the game is blocked.
    UIEntity& uiRoot = world.contexts.uI->CreateEntity();
    uiRoot.isUIRoot(true);
    vorek.AddTapped(0.1f);
    world.random.Ints({0, 0});
    world.random.Floats({0.3f});
    world.Frame();
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "flash-wait");
    EXPECT_TRUE(uiRoot.isGameBlocked());
    GameEntity* flash = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "face-flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->faceFlash().ExecuteTimer, 0.3f);
    EXPECT_EQ(flash->faceFlashSequence().Layers, 2);
    EXPECT_FLOAT_EQ(flash->faceFlashSequence().LayersChangeTime, 0.25f) << "the sample's Middle interval";
    world.Frame();
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "flash-wait") << "the story waits for the flash";
    // The flash's end, as its system sends it.
    Vorek::Logic::ReactionsLogicExtentions::FireEventAndDestroy(world.contexts, *flash, GameLogicEvent::VideoComplete, 1);
    world.random.Ints({0}); // the reaction's draw
    world.Frame();
    EXPECT_EQ(main.logicScriptMode().ScriptNodeId, "chorea-wait");
    GameEntity* chorea = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "chorea");
    ASSERT_NE(chorea, nullptr);
    EXPECT_FLOAT_EQ(chorea->choreaVideo().PlayTime, 1.0f);
    EXPECT_TRUE(uiRoot.isGameBlocked());
    Vorek::Logic::ReactionsLogicExtentions::FireEventAndDestroy(world.contexts, *chorea, GameLogicEvent::VideoComplete, 1);
    world.random.Ints({0});
    world.Frame();
    EXPECT_FALSE(uiRoot.isGameBlocked()) << "unblocked after the chorea";

    // Then the main story's end.
    EXPECT_FALSE(main.hasLogicScriptMode());
    // The session ends: the hint is cleared and the session-ended marker is up.
    for (GameEntity* pointer : world.contexts.game->GetGroup(GameMatcher::TutorialPointer()).GetEntities())
        EXPECT_TRUE(pointer->isDestructed());
    EXPECT_EQ(world.contexts.game->GetGroup(GameMatcher::SessionEndedMarker()).count(), 1u);
    EXPECT_FALSE(world.contexts.game->logicRootGraphContainerEntity()->hasLogicScriptMode());
    EXPECT_EQ(events.seen, (Names{"InitializeGameEvent", "LogicScriptControledEvent", "HudAnimationActionComplete",
                                  "VideoComplete", "ScriptEnd of MainStory: MainStoryEnd",
                                  "ScriptEnd of MainRoot: RootEnd"}));
    EXPECT_TRUE(world.random.exhausted());
    EXPECT_EQ(world.Errors(), Names{});
}

} // namespace
