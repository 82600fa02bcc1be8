// Listener lists: an entity's list is its own, whether it was made new or reused
// from a recycled component object.

#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::Color;
using Listeners = std::vector<IColorListener*>;

class ColorWatcher final : public IColorListener {
public:
    ColorWatcher(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnColor(GameEntity& entity, const Color&) override
    {
        log_.push_back(name_ + " " + std::to_string(entity.creationIndex()));
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class EcsListenerListsTest : public ::testing::Test {
protected:
    GameEntity& Colored()
    {
        GameEntity& entity = game.CreateEntity();
        entity.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
        return entity;
    }
    static Listeners ListOf(GameEntity& entity)
    {
        if (!entity.hasColorListener() || !entity.colorListener().value) return {};
        return *entity.colorListener().value;
    }
    // Changes the colour of every entity given and runs the colour events: the calls,
    // sorted (entities come in the collector's order, listeners in list order).
    std::vector<std::string> Dispatch(std::initializer_list<GameEntity*> entities)
    {
        log.clear();
        for (GameEntity* entity : entities) entity->ReplaceColor({0.5f, 0.5f, 0.5f, 1.0f});
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(colorEvents).Execute();
        std::sort(log.begin(), log.end());
        return log;
    }

    Contexts contexts;
    GameContext& game = *contexts.game;
    ColorEventSystem colorEvents{contexts};
    std::vector<std::string> log;
    ColorWatcher first{"first", log};
    ColorWatcher second{"second", log};
    ColorWatcher third{"third", log};
};

TEST_F(EcsListenerListsTest, AListLeftByALastListenerServesTheNextEntityEmptied)
{
    GameEntity& a = Colored();
    GameEntity& b = Colored();
    a.AddColorListener(&first);
    a.RemoveColorListener(&first, true);
    EXPECT_FALSE(a.hasColorListener());

    b.AddColorListener(&second);
    a.AddColorListener(&third);
    EXPECT_EQ(ListOf(b), Listeners{&second});
    EXPECT_EQ(ListOf(a), Listeners{&third});
    EXPECT_NE(a.colorListener().value, b.colorListener().value);
    EXPECT_EQ(Dispatch({&a, &b}),
              (std::vector<std::string>{"second " + std::to_string(b.creationIndex()),
                                        "third " + std::to_string(a.creationIndex())}));
}

TEST_F(EcsListenerListsTest, AListStillInUseIsNeverHandedToAnotherEntity)
{
    // Two listeners: the second add replaces the component around the same list, and
    // the replaced object, back in the pool, still points at it.
    GameEntity& a = Colored();
    a.AddColorListener(&first);
    a.AddColorListener(&second);
    GameEntity& b = Colored();
    b.AddColorListener(&third);
    EXPECT_EQ(ListOf(a), (Listeners{&first, &second}));
    EXPECT_EQ(ListOf(b), Listeners{&third});

    // A list held by someone else when its entity lets it go stays theirs.
    GameEntity& c = Colored();
    c.AddColorListener(&first);
    const std::shared_ptr<std::vector<IColorListener*>> held = c.colorListener().value;
    c.RemoveColorListener(&first, true);
    EXPECT_FALSE(c.hasColorListener());
    GameEntity& d = Colored();
    d.AddColorListener(&second);
    EXPECT_NE(d.colorListener().value, held);
    EXPECT_TRUE(held->empty());
    EXPECT_EQ(ListOf(a), (Listeners{&first, &second}));
    EXPECT_EQ(ListOf(b), Listeners{&third});
    EXPECT_EQ(ListOf(d), Listeners{&second});
}

TEST_F(EcsListenerListsTest, ViewsBoundAndUnboundOverAndOverHearOnlyTheirOwnEntity)
{
    // Marks made and ended one after another, as touch feedback does, with a mark
    // that stays throughout.
    GameEntity& stays = Colored();
    stays.AddColorListener(&first);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        GameEntity& mark = Colored();
        mark.AddColorListener(&second);
        mark.AddColorListener(&third);
        EXPECT_EQ(ListOf(mark), (Listeners{&second, &third}));
        EXPECT_EQ(ListOf(stays), Listeners{&first});
        const std::string markIndex = std::to_string(mark.creationIndex());
        EXPECT_EQ(Dispatch({&stays, &mark}),
                  (std::vector<std::string>{"first " + std::to_string(stays.creationIndex()), "second " + markIndex,
                                            "third " + markIndex}));
        mark.RemoveColorListener(&second, true);
        mark.RemoveColorListener(&third, true);
        mark.Destroy();
    }
}

// A listener that runs `onCall` (once) from its first call.
class ChangingWatcher final : public IColorListener {
public:
    ChangingWatcher(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnColor(GameEntity&, const Color&) override
    {
        log_.push_back(name_);
        if (!onCall) return;
        auto call = std::move(onCall);
        onCall = nullptr;
        call();
    }
    std::function<void()> onCall;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST_F(EcsListenerListsTest, ADispatchCallsTheListenersItStartedWithWhateverTheyChange)
{
    // The first listener removes every other one and adds a late one from its call:
    // the dispatch still calls each listener it started with, in list order, and the
    // late one first hears the next. Short lists and lists longer than the copy
    // kept in place alike.
    for (const int count : {1, 3, 8, 9, 12}) {
        SCOPED_TRACE(count);
        GameEntity& entity = Colored();
        std::vector<std::unique_ptr<ChangingWatcher>> watchers;
        std::vector<std::string> started;
        for (int i = 0; i < count; ++i) {
            watchers.push_back(std::make_unique<ChangingWatcher>("w" + std::to_string(i), log));
            entity.AddColorListener(watchers.back().get());
            started.push_back("w" + std::to_string(i));
        }
        ChangingWatcher late{"late", log};
        watchers.front()->onCall = [&] {
            for (std::size_t i = 1; i < watchers.size(); ++i) entity.RemoveColorListener(watchers[i].get(), true);
            entity.AddColorListener(&late);
        };
        const auto dispatch = [&] {
            log.clear();
            entity.ReplaceColor({0.5f, 0.5f, 0.5f, 1.0f});
            static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(colorEvents).Execute();
            return log;
        };

        EXPECT_EQ(dispatch(), started);
        EXPECT_EQ(dispatch(), (std::vector<std::string>{"w0", "late"}));
        EXPECT_EQ(ListOf(entity), (Listeners{watchers.front().get(), &late}));
        entity.Destroy();
    }
}

} // namespace
