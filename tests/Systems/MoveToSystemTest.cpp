#include "Systems/MoveToSystem.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::MoveToSystem;
using Vorek::Testing::FrameTestWorld;

namespace {

class MoveToSystemTest : public ::testing::Test {
protected:
    GameEntity& Mover(Vector3 start, Vector3 end, float speed)
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddPosition(start);
        entity.AddMoveTo(start, end, speed);
        return entity;
    }
    void Frame(float seconds)
    {
        world.Advance(seconds);
        system.Execute();
    }
    std::vector<GameEntity*> Events()
    {
        std::vector<GameEntity*> events;
        for (GameEntity* e : contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) events.push_back(e);
        return events;
    }
    void ExpectOneCompletionFor(GameEntity& entity)
    {
        EXPECT_FALSE(entity.hasMoveTo());
        const auto events = Events();
        ASSERT_EQ(events.size(), 1u);
        ASSERT_TRUE(entity.hasUnsavableId());
        EXPECT_EQ(events[0]->gameLogicEvent().EventType, GameLogicEvent::MoveToActionComplete);
        EXPECT_EQ(events[0]->gameLogicEvent().TriggeredEntityId, entity.unsavableId().Value);
    }

    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    MoveToSystem system{contexts};
};

TEST_F(MoveToSystemTest, AnEntityStepsTowardItsEndPointAtItsSpeed)
{
    GameEntity& entity = Mover({0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, 2.0f);

    Frame(0.5f);
    EXPECT_FLOAT_EQ(entity.position().Value.x, 0.6f);
    EXPECT_FLOAT_EQ(entity.position().Value.y, 0.8f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(entity.position().Value.x, 1.2f);
    EXPECT_FLOAT_EQ(entity.position().Value.y, 1.6f);
    EXPECT_TRUE(entity.hasMoveTo());
    EXPECT_TRUE(Events().empty());
}

TEST_F(MoveToSystemTest, AnOvershootCompletesInTheNextFrameAndLeavesTheEntityPastTheEnd)
{
    GameEntity& entity = Mover({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f);

    Frame(0.5f);
    EXPECT_EQ(entity.position().Value, (Vector3{5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(entity.hasMoveTo());
    EXPECT_TRUE(Events().empty());

    Frame(0.5f);
    ExpectOneCompletionFor(entity);
    EXPECT_EQ(entity.position().Value, (Vector3{5.0f, 0.0f, 0.0f}));

    Frame(0.5f);
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(MoveToSystemTest, AMoveWhoseStartAndEndCoincideCompletesAtOnce)
{
    GameEntity& entity = Mover({2.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, 1.0f);
    entity.ReplacePosition({1.0f, 1.0f, 0.0f});
    entity.AddUnsavableId(55);

    Frame(0.5f);

    ExpectOneCompletionFor(entity);
    EXPECT_EQ(entity.unsavableId().Value, 55u);
    EXPECT_EQ(entity.position().Value, (Vector3{1.0f, 1.0f, 0.0f}));
}

TEST_F(MoveToSystemTest, AnEntityThatLandsExactlyOnTheEndPointCompletesInTheNextFrame)
{
    GameEntity& entity = Mover({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1.0f);

    for (int frame = 0; frame < 4; ++frame) Frame(0.25f);
    EXPECT_EQ(entity.position().Value, (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(entity.hasMoveTo());

    Frame(0.25f);
    ExpectOneCompletionFor(entity);
    EXPECT_EQ(entity.position().Value, (Vector3{1.0f, 0.0f, 0.0f}));
}

} // namespace
