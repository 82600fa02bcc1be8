/*
 * Drives the timer, fade and text flicker systems by hand and checks the exact frame in which each
 * effect shows. TimerWorld joins the first two: its Frame moves the clock, runs the timer and then
 * the fade, so the alpha read after a frame matches the time left in that same frame. The flicker
 * tests build their own system on the same world and script its random waits, so that each switch
 * can be worked out beforehand.
 */
#include "Systems/RoomGraffitiSystems/TimerGraffitiSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace Vorek::Systems::RoomGraffitiSystems;

struct TimerWorld : Vorek::Testing::TestWorld {
    TimerGraffitiLogicSystem timer{contexts};
    TimerScaleProgressSystem fade{contexts};

    GameEntity& Timed(float seconds)
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddTimerGraffitiLogic(seconds, seconds);
        entity.AddScaleProgress({1.0f, 1.0f, 1.0f});
        entity.AddScale({1.0f, 1.0f, 1.0f});
        entity.AddColor({0.2f, 0.3f, 0.4f, 1.0f});
        return entity;
    }
    void Frame(float seconds)
    {
        Advance(seconds);
        timer.Execute();
        fade.Execute();
    }
    // Nothing in this world clears the events, so the count grows from frame to frame. The
    // inscription must already have its UnsavableId, which is why the tests assert it first.
    std::size_t StepEvents(const GameEntity& entity)
    {
        std::size_t count = 0;
        for (GameEntity* event : contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
            count += event->gameLogicEvent().EventType == GameLogicEvent::GraffitiLogicNextStep &&
                     event->gameLogicEvent().TriggeredEntityId == entity.unsavableId().Value;
        return count;
    }
};

TEST(TimerGraffitiSystemsTest, ATimedInscriptionFadesWithItsTimerThenAsksForTheNextStepEveryFrame)
{
    TimerWorld world;
    GameEntity& inscription = world.Timed(2.0f);
    world.fade.Execute();
    EXPECT_FLOAT_EQ(inscription.color().Value.a, 1.0f);
    world.Frame(0.5f);
    world.Frame(0.5f);
    EXPECT_FLOAT_EQ(inscription.timerGraffitiLogic().CurrentTime, 1.0f);
    // 1.0 of 2.0 seconds is left, so alpha is 0.5, while the green of 0.3 stays as it was.
    EXPECT_FLOAT_EQ(inscription.color().Value.a, 0.5f);
    EXPECT_FLOAT_EQ(inscription.color().Value.g, 0.3f);
    world.Frame(1.0f);
    EXPECT_FLOAT_EQ(inscription.color().Value.a, 0.0f);
    // The frame that brings the timer to zero raises no event yet, so no id has been given. The
    // next two frames find it at zero and raise one each.
    EXPECT_FALSE(inscription.hasUnsavableId());
    world.Frame(0.1f);
    world.Frame(0.1f);
    ASSERT_TRUE(inscription.hasUnsavableId());
    EXPECT_EQ(world.StepEvents(inscription), 2u);
    EXPECT_FLOAT_EQ(inscription.timerGraffitiLogic().CurrentTime, 0.0f);
}

// With a full time of zero there is no share of time left to work out, yet alpha must still come
// out as 0. The timer is already at zero when the frame starts, so the event comes in that same
// frame.
TEST(TimerGraffitiSystemsTest, AZeroTimerEndsInTheFirstFrameAtAlphaZero)
{
    TimerWorld world;
    GameEntity& inscription = world.Timed(0.0f);
    inscription.RemoveColor();
    world.Frame(0.02f);
    ASSERT_TRUE(inscription.hasUnsavableId());
    EXPECT_EQ(world.StepEvents(inscription), 1u);
    // Without a Color the inscription becomes white at that alpha.
    EXPECT_EQ(inscription.color().Value, (Vorek::Platform::Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));
}

class Texts final : public ILocalization {
public:
    const std::string& Get(const std::string& key, Vorek::Language) const override
    {
        const auto found = texts_.find(key);
        // An unknown key comes back as a reference to the caller's own string, so the result lives
        // only as long as that argument.
        return found == texts_.end() ? key : found->second;
    }

private:
    std::map<std::string, std::string> texts_{{"calm", "All is well"}, {"flash", "RUN"}};
};

TEST(TimerGraffitiSystemsTest, The25thFrameTextAlternatesWithTheNormalTextOnDrawnWaits)
{
    TimerWorld world;
    world.contexts.services->ReplaceLocalization(std::make_shared<Texts>());
    TimerGraffitiText25FrameSystem flicker(world.contexts);
    GameEntity& hud = world.contexts.game->CreateEntity();
    hud.AddText("All is well");
    // The normal text has 0.3 s left and draws its waits from 1 to 5; the 25th-frame text draws
    // its own from 1 to 2.
    hud.AddText25Frame("calm", "flash", 0.3f, {1.0f, 5.0f}, 0.0f, {1.0f, 2.0f}, false);
    world.random.Floats({1.5f, 4.0f});

    const auto frame = [&] {
        world.Advance(0.2f);
        flicker.Execute();
    };
    frame();  // 0.3 -> 0.1
    frame();  // 0.1 -> -0.1
    EXPECT_EQ(hud.text().Value, "All is well");
    frame();  // switches, and draws 1.5 s of the 25th-frame text
    EXPECT_EQ(hud.text().Value, "RUN");
    EXPECT_TRUE(hud.text25Frame().Is25Frame);
    EXPECT_FLOAT_EQ(hud.text25Frame().time25, 1.5f);
    for (int i = 0; i < 8; ++i) frame();  // 1.5 -> -0.1
    EXPECT_EQ(hud.text().Value, "RUN");
    frame();
    EXPECT_EQ(hud.text().Value, "All is well");
    EXPECT_FALSE(hud.text25Frame().Is25Frame);
    EXPECT_FLOAT_EQ(hud.text25Frame().time, 4.0f);
    EXPECT_TRUE(world.random.exhausted());
}

TEST(TimerGraffitiSystemsTest, AMissing25thFrameKeyShowsWhatTheLocalizationGivesForIt)
{
    TimerWorld world;
    world.contexts.services->ReplaceLocalization(std::make_shared<Texts>());
    TimerGraffitiText25FrameSystem flicker(world.contexts);
    GameEntity& hud = world.contexts.game->CreateEntity();
    hud.AddText("All is well");
    // A wait of 0 is already due, so a single frame is enough to switch.
    hud.AddText25Frame("calm", "no_such_key", 0.0f, {1.0f, 5.0f}, 0.0f, {1.0f, 2.0f}, false);
    world.random.Floats({1.0f});
    world.Advance(0.1f);
    flicker.Execute();
    EXPECT_EQ(hud.text().Value, "no_such_key");
}

} // namespace
