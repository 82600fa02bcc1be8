/*
 * Checks when a blackout counts its time, when it ends and what its end causes: destruction if it
 * has two phases, a request to close the application if it has one. Frame moves the clock, runs
 * the control system and then the event system, so a listener hears the time set in that same
 * frame. Destructed entities are not removed here, which lets the tests read them after their end.
 */
#include "Systems/RoomSystems/BlackoutControlSystem.h"

#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Systems::RoomSystems::BlackoutControlSystem;

namespace {

class BlackoutControlSystemTest : public ::testing::Test {
protected:
    // CurrentTime starts at 0. The Color is needed, since a blackout without one is not counted.
    GameEntity& Blackout(float time, bool twoPhase)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddBlackout(time, 0.0f, twoPhase);
        entity.AddColor({0.0f, 0.0f, 0.0f, 1.0f});
        return entity;
    }
    // Runs one frame that lasted `seconds`.
    void Frame(float seconds)
    {
        world.Advance(seconds);
        system.Execute();
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(events).Execute();
    }
    // Nothing here removes the requests, so the count covers the whole test and a repeated request
    // in a later frame would show as 2.
    int CloseRequests()
    {
        return static_cast<int>(
            world.contexts.logicConfig->GetGroup(LogicConfigMatcher::CloseApplication()).count());
    }

    // Members are built in the order of declaration, so world has to stand before the two systems
    // that take its contexts.
    Vorek::Testing::FrameTestWorld world;
    BlackoutControlSystem system{world.contexts};
    // Tells the views of each new Blackout.
    BlackoutEventSystem events{world.contexts};
};

TEST_F(BlackoutControlSystemTest, ATwoPhaseBlackoutIsDestroyedInTheFrameAfterItsTimeIsReached)
{
    GameEntity& blackout = Blackout(2.0f, true);
    int heard = 0;
    struct Listener : IBlackoutListener {
        int* heard;
        std::vector<float>* times;
        void OnBlackout(GameEntity&, float, float current, bool) override
        {
            ++*heard;
            times->push_back(current);
        }
    };
    std::vector<float> times;
    Listener listener;
    listener.heard = &heard;
    listener.times = &times;
    // The entity is handed only the address, so listener has to live through the last Frame of the
    // test.
    blackout.AddBlackoutListener(&listener);

    for (int frame = 0; frame < 4; ++frame) Frame(0.5f);
    // Half seconds add up exactly in binary floating point, so four of them can be compared with
    // 2.0 for equality.
    EXPECT_EQ(blackout.blackout().CurrentTime, 2.0f);
    EXPECT_FALSE(blackout.isDestructed()) << "the frame that reaches the time does not end it";
    EXPECT_EQ(times, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f})) << "the view hears every new time";

    // This frame finds 2.0 reached, marks the end and adds no time, so the listener hears nothing
    // from it.
    Frame(0.5f);
    EXPECT_TRUE(blackout.isDestructed());
    EXPECT_TRUE(blackout.isIsCompleteBlackout());
    EXPECT_EQ(blackout.blackout().CurrentTime, 2.0f);
    EXPECT_EQ(CloseRequests(), 0) << "a two-phase blackout does not leave the game";

    Frame(0.5f);
    EXPECT_EQ(heard, 4) << "a completed blackout is no longer counted";
}

TEST_F(BlackoutControlSystemTest, ASinglePhaseBlackoutAsksOnceToLeaveAndStays)
{
    GameEntity& blackout = Blackout(1.5f, false);
    for (int frame = 0; frame < 3; ++frame) Frame(0.5f);
    EXPECT_EQ(blackout.blackout().CurrentTime, 1.5f);
    EXPECT_EQ(CloseRequests(), 0);

    // Three frames brought the time to exactly 1.5; the fourth finds it reached and makes the
    // request.
    Frame(0.5f);
    EXPECT_EQ(CloseRequests(), 1);
    EXPECT_TRUE(blackout.isIsCompleteBlackout());
    EXPECT_FALSE(blackout.isDestructed()) << "it stays until a pause change clears it";

    for (int frame = 0; frame < 3; ++frame) Frame(0.5f);
    EXPECT_EQ(CloseRequests(), 1);
    EXPECT_EQ(blackout.blackout().CurrentTime, 1.5f);
    EXPECT_TRUE(blackout.isEnabled());
}

TEST_F(BlackoutControlSystemTest, BlackoutsThatCannotRunAreLeftAlone)
{
    struct Case {
        const char* what;
        float time;
        bool withColor;
        bool destructed;
    };
    const std::vector<Case> cases = {
        {"a time of 0 never ends", 0.0f, true, false},
        {"a negative time never ends", -1.0f, true, false},
        {"without Color it is not counted", 1.0f, false, false},
        {"a destructed one is not counted", 1.0f, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GameEntity& entity = world.contexts.game->CreateEntity();
        // A single-phase blackout is used so that an unexpected end would also show as a close
        // request. The ten frames make 5 s, well past the longest time of 1 s.
        entity.AddBlackout(test.time, 0.0f, false);
        if (test.withColor) entity.AddColor({0.0f, 0.0f, 0.0f, 1.0f});
        entity.isDestructed(test.destructed);
        for (int frame = 0; frame < 10; ++frame) Frame(0.5f);
        EXPECT_EQ(entity.blackout().CurrentTime, 0.0f);
        EXPECT_FALSE(entity.isIsCompleteBlackout());
        EXPECT_EQ(CloseRequests(), 0);
        // Removed so that the next case runs without this blackout.
        entity.Destroy();
    }
}

} // namespace
