// The mirror of game logic events onto their targets: a target carries an entry for
// an event type exactly while one of its event entities of that type lives.

#include "Systems/InitializeGameLogicEventsSetter.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using Vorek::Systems::InitializeGameLogicEventsSetter;

namespace {

struct Mirror {
    Mirror() : game(*contexts.game), setter(std::make_unique<InitializeGameLogicEventsSetter>(contexts)) {}

    GameEntity& Target(std::uint64_t id)
    {
        GameEntity& target = game.CreateEntity();
        target.AddUnsavableId(id);
        return target;
    }
    GameEntity& Event(GameLogicEvent type, std::uint64_t targetId)
    {
        GameEntity& event = game.CreateEntity();
        event.AddGameLogicEvent(type, targetId);
        return event;
    }
    std::vector<std::pair<GameLogicEvent, std::uint64_t>> Entries(const GameEntity& target) const
    {
        std::vector<std::pair<GameLogicEvent, std::uint64_t>> entries;
        if (!target.hasGameLogicEvents()) return entries;
        for (const auto& entry : *target.gameLogicEvents().Events) entries.emplace_back(entry.first, entry.second);
        return entries;
    }

    Contexts contexts;
    GameContext& game;
    std::unique_ptr<InitializeGameLogicEventsSetter> setter;
};

using Entries = std::vector<std::pair<GameLogicEvent, std::uint64_t>>;

TEST(InitializeGameLogicEventsSetterTest, AnEntryLastsWhileAnyEventOfItsTypeLivesAndHoldsTheTargetsId)
{
    Mirror m;
    GameEntity& target = m.Target(7001);
    GameEntity& firstVideo = m.Event(GameLogicEvent::VideoComplete, 7001);
    GameEntity& secondVideo = m.Event(GameLogicEvent::VideoComplete, 7001);
    GameEntity& timer = m.Event(GameLogicEvent::TimerComplete, 7001);
    EXPECT_EQ(m.Entries(target), (Entries{{GameLogicEvent::VideoComplete, 7001}, {GameLogicEvent::TimerComplete, 7001}}));
    EXPECT_EQ(m.setter->LiveEvents(7001, GameLogicEvent::VideoComplete), 2);

    // One of the two events of a type goes: its entry stays.
    firstVideo.Destroy();
    EXPECT_EQ(m.Entries(target), (Entries{{GameLogicEvent::VideoComplete, 7001}, {GameLogicEvent::TimerComplete, 7001}}));
    EXPECT_EQ(m.setter->LiveEvents(7001, GameLogicEvent::VideoComplete), 1);

    // The last of a type goes: only its entry goes.
    secondVideo.Destroy();
    EXPECT_EQ(m.Entries(target), (Entries{{GameLogicEvent::TimerComplete, 7001}}));

    // The last event of all: the component goes and its map is pooled for the next target.
    const auto* map = target.gameLogicEvents().Events.get();
    timer.RemoveGameLogicEvent();
    EXPECT_FALSE(target.hasGameLogicEvents());
    EXPECT_EQ(m.setter->pooledMaps(), 1u);
    GameEntity& other = m.Target(7002);
    m.Event(GameLogicEvent::ScriptEnd, 7002);
    EXPECT_EQ(other.gameLogicEvents().Events.get(), map);
    EXPECT_EQ(m.Entries(other), (Entries{{GameLogicEvent::ScriptEnd, 7002}}));
    EXPECT_TRUE(target.isEnabled());
}

TEST(InitializeGameLogicEventsSetterTest, AnEventWhoseTargetIsMissingIsDestroyedAtOnceAndNeverReusedUnderLaterHandlers)
{
    Mirror m;
    // Handlers of the event group added after the mirror's still see the added event
    // of the entity the mirror destroys inside it.
    auto collector = m.game.CreateCollector(GameMatcher::GameLogicEvent());
    GameEntity& target = m.Target(7101);
    m.Event(GameLogicEvent::VideoComplete, 7101);

    GameEntity& orphan = m.Event(GameLogicEvent::VideoComplete, 7999);
    EXPECT_FALSE(orphan.isEnabled()) << "destroyed inside its own added handler";
    EXPECT_EQ(m.game.GetGroup(GameMatcher::GameLogicEvent()).count(), 1);
    EXPECT_EQ(m.setter->LiveEvents(7999, GameLogicEvent::VideoComplete), 0);
    EXPECT_EQ(m.Entries(target), (Entries{{GameLogicEvent::VideoComplete, 7101}})) << "other targets untouched";

    // The next entity made is not the orphan's object while the collector may hold it.
    GameEntity& next = m.game.CreateEntity();
    EXPECT_NE(&next, &orphan);
    EXPECT_NO_THROW(collector->ClearCollectedEntities());
    m.setter->Cleanup();
    EXPECT_NO_THROW(m.game.CreateEntity());
}

TEST(InitializeGameLogicEventsSetterTest, TheMirrorForgetsATargetThatIsGoneAndKeepsCountingForOthers)
{
    Mirror m;
    GameEntity& target = m.Target(7201);
    GameEntity& event = m.Event(GameLogicEvent::RoomStateChanged, 7201);
    target.Destroy();
    EXPECT_NO_THROW(event.Destroy());
    EXPECT_EQ(m.setter->LiveEvents(7201, GameLogicEvent::RoomStateChanged), 0);

    // Replacing an event's type moves its count.
    GameEntity& survivor = m.Target(7202);
    GameEntity& changing = m.Event(GameLogicEvent::TimerComplete, 7202);
    changing.ReplaceGameLogicEvent(GameLogicEvent::ScriptEnd, 7202);
    EXPECT_EQ(m.Entries(survivor), (Entries{{GameLogicEvent::ScriptEnd, 7202}}));
    EXPECT_EQ(m.setter->LiveEvents(7202, GameLogicEvent::TimerComplete), 0);
    EXPECT_EQ(m.setter->LiveEvents(7202, GameLogicEvent::ScriptEnd), 1);
}

} // namespace
