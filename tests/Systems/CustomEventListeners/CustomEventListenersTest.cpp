/*
 * Runs one set of checks against four event systems, which report a changed boolean flag of an
 * entity to the listeners held in a component of that entity. What differs between the flags is
 * packed into FlagCase functions that take the base entity type, so each parameterised test is
 * written once. A test adds recorders, changes flags, executes the system through Step and
 * compares the shared log, where the order of entries across listeners matters as much as their
 * content. The last test runs the combined feature instead, to check which systems it contains and
 * in what order they run.
 */
#include "Contexts/Contexts.h"
#include "Systems/CustomEventListeners/CustomEventListeners.h"
#include "Systems/CustomEventListeners/GameBlockedEventSystem.h"
#include "Systems/CustomEventListeners/HiddenGraffitiEventSystem.h"
#include "Systems/CustomEventListeners/InteractableEventSystem.h"
#include "Systems/CustomEventListeners/TextPulsatorEventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ecs = Vorek::Platform::Ecs;
using Vorek::Systems::CustomEventListeners::TextPulsator::ITextPulsatorListener;

namespace {

// One call a listener received: the entity and the flag as the listener read it.
struct Call {
    std::string listener;
    const Ecs::Entity* entity;
    bool flag;
    // Compares the entity by address, so two entities in the same state still count as different.
    // Comparing whole logs in the tests relies on this operator.
    bool operator==(const Call&) const = default;
};

using Log = std::vector<Call>;

// Listens to all four flags and writes each call into a log shared with other
// listeners; `during` runs inside the call, after it was logged.
class Recorder final : public IGameBlockedListener,
                       public IInteractableListener,
                       public IHiddenGraffitiListener,
                       public ITextPulsatorListener {
public:
    // The log is kept by reference and has to outlive the recorder.
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    std::function<void(Ecs::Entity&)> during;

    // The flag is read back from the entity inside the call, so the log shows the state a listener
    // would find at that moment, not the state when the change was made.
    void OnGameBlocked(UIEntity& entity) override { Record(entity, entity.isGameBlocked()); }
    void OnInteractable(GameEntity& entity) override { Record(entity, entity.isInteractable()); }
    void OnHiddenGraffiti(GameEntity& entity) override { Record(entity, entity.isHiddenGraffiti()); }
    void OnTextPulsator(GameEntity& entity) override { Record(entity, entity.isTextPulsator()); }

private:
    void Record(Ecs::Entity& entity, bool flag)
    {
        log_.push_back({name_, &entity, flag});
        if (during) during(entity);
    }

    std::string name_;
    Log& log_;
};

// What a test needs of one flag: its event system, an entity of its context, and the
// flag's and the listener list's entity operations.
struct FlagCase {
    // Becomes the suffix of the test names, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    std::string name;
    std::function<std::unique_ptr<Ecs::IExecuteSystem>(Contexts&)> makeSystem;
    std::function<Ecs::Entity&(Contexts&)> createEntity;
    std::function<void(Ecs::Entity&, bool)> setFlag;
    std::function<void(Ecs::Entity&, Recorder&)> addListener;
    // With true the list component goes together with its last listener; with false it stays on
    // the entity with an empty list.
    std::function<void(Ecs::Entity&, Recorder&, bool)> removeListener;
    std::function<bool(Ecs::Entity&)> hasListenerComponent;
};

// The return type is already the interface, so an instance for any of the systems fits the
// makeSystem slot without a lambda.
template <class TSystem>
std::unique_ptr<Ecs::IExecuteSystem> Make(Contexts& contexts)
{
    return std::make_unique<TSystem>(contexts);
}

// An unchecked downcast: it holds only for entities made in the game context, which the
// createEntity function of the same case ensures.
GameEntity& AsGame(Ecs::Entity& entity) { return static_cast<GameEntity&>(entity); }
UIEntity& AsUI(Ecs::Entity& entity) { return static_cast<UIEntity&>(entity); }

std::vector<FlagCase> Cases()
{
    // The explicit return type is needed, because plain deduction would drop the reference and
    // return an entity by value.
    auto game = [](Contexts& contexts) -> Ecs::Entity& { return contexts.game->CreateEntity(); };
    return {
        {"GameBlocked", Make<GameBlockedEventSystem>,
         [](Contexts& contexts) -> Ecs::Entity& { return contexts.uI->CreateEntity(); },
         [](Ecs::Entity& e, bool v) { AsUI(e).isGameBlocked(v); },
         [](Ecs::Entity& e, Recorder& r) { AsUI(e).AddGameBlockedListener(&r); },
         [](Ecs::Entity& e, Recorder& r, bool remove) { AsUI(e).RemoveGameBlockedListener(&r, remove); },
         [](Ecs::Entity& e) { return AsUI(e).hasGameBlockedListener(); }},
        {"Interactable", Make<InteractableEventSystem>, game,
         [](Ecs::Entity& e, bool v) { AsGame(e).isInteractable(v); },
         [](Ecs::Entity& e, Recorder& r) { AsGame(e).AddInteractableListener(&r); },
         [](Ecs::Entity& e, Recorder& r, bool remove) { AsGame(e).RemoveInteractableListener(&r, remove); },
         [](Ecs::Entity& e) { return AsGame(e).hasInteractableListener(); }},
        {"HiddenGraffiti", Make<HiddenGraffitiEventSystem>, game,
         [](Ecs::Entity& e, bool v) { AsGame(e).isHiddenGraffiti(v); },
         [](Ecs::Entity& e, Recorder& r) { AsGame(e).AddHiddenGraffitiListener(&r); },
         [](Ecs::Entity& e, Recorder& r, bool remove) { AsGame(e).RemoveHiddenGraffitiListener(&r, remove); },
         [](Ecs::Entity& e) { return AsGame(e).hasHiddenGraffitiListener(); }},
        {"TextPulsator", Make<TextPulsatorEventSystem>, game,
         [](Ecs::Entity& e, bool v) { AsGame(e).isTextPulsator(v); },
         [](Ecs::Entity& e, Recorder& r) { AsGame(e).AddTextPulsatorListener(&r); },
         [](Ecs::Entity& e, Recorder& r, bool remove) { AsGame(e).RemoveTextPulsatorListener(&r, remove); },
         [](Ecs::Entity& e) { return AsGame(e).hasTextPulsatorListener(); }},
    };
}

class CustomEventSystemTest : public testing::TestWithParam<FlagCase> {
protected:
    const FlagCase& flag() const { return GetParam(); }
    void Step() { system_->Execute(); }

    // Declaration order matters here: the system is built from the contexts and is destroyed
    // before them, and the log exists before the recorders that bind to it.
    Contexts contexts_;
    std::unique_ptr<Ecs::IExecuteSystem> system_ = GetParam().makeSystem(contexts_);
    Log log_;
    Recorder a_{"a", log_};
    Recorder b_{"b", log_};
    Recorder c_{"c", log_};
};

// Clearing the flag is reported just as setting it is, so two changes give two rounds of calls,
// with a step in between that gives none.
TEST_P(CustomEventSystemTest, SettingAndClearingTheFlagEachReachTheListenersInListOrder)
{
    Ecs::Entity& entity = flag().createEntity(contexts_);
    flag().addListener(entity, a_);
    flag().addListener(entity, b_);

    flag().setFlag(entity, true);
    Step();
    EXPECT_EQ(log_, (Log{{"a", &entity, true}, {"b", &entity, true}}));

    log_.clear();
    Step();
    EXPECT_TRUE(log_.empty()) << "no change, no call";

    flag().setFlag(entity, false);
    Step();
    EXPECT_EQ(log_, (Log{{"a", &entity, false}, {"b", &entity, false}}));
}

// Two changes before one step merge into one call that reads false. Reporting each change would
// log two calls, and reporting only set flags would log none.
TEST_P(CustomEventSystemTest, SetAndClearedBeforeTheStepCallsOnceWithTheFlagAsItStands)
{
    Ecs::Entity& entity = flag().createEntity(contexts_);
    flag().addListener(entity, a_);

    flag().setFlag(entity, true);
    flag().setFlag(entity, false);
    Step();

    EXPECT_EQ(log_, (Log{{"a", &entity, false}}));
}

// Covers both ways to lack the component: one entity never had it, the other lost it with its only
// listener. The third entity shows that skipping them does not stop the pass.
TEST_P(CustomEventSystemTest, EntityWithoutTheListenerComponentIsSkipped)
{
    Ecs::Entity& never = flag().createEntity(contexts_);
    Ecs::Entity& left = flag().createEntity(contexts_);
    Ecs::Entity& listened = flag().createEntity(contexts_);
    flag().addListener(left, a_);
    flag().addListener(listened, b_);
    flag().removeListener(left, a_, true);
    // Without this precondition the test could pass on an empty list instead of a missing
    // component, which is the case of the next test.
    ASSERT_FALSE(flag().hasListenerComponent(left));

    for (Ecs::Entity* entity : {&never, &left, &listened}) flag().setFlag(*entity, true);
    Step();
    for (Ecs::Entity* entity : {&never, &left, &listened}) flag().setFlag(*entity, false);
    Step();

    EXPECT_EQ(log_, (Log{{"b", &listened, true}, {"b", &listened, false}}));
}

TEST_P(CustomEventSystemTest, AnEmptyListenerComponentKeptOnRemovalStillCollectsButCallsNobody)
{
    Ecs::Entity& entity = flag().createEntity(contexts_);
    flag().addListener(entity, a_);
    flag().removeListener(entity, a_, false);
    ASSERT_TRUE(flag().hasListenerComponent(entity));

    flag().setFlag(entity, true);
    Step();

    EXPECT_TRUE(log_.empty());
}

// The flags change in the reverse of both creation order and listener order, so neither of those
// could produce the expected log.
TEST_P(CustomEventSystemTest, EntitiesAreTakenInTheOrderTheirFlagChanged)
{
    Ecs::Entity& first = flag().createEntity(contexts_);
    Ecs::Entity& second = flag().createEntity(contexts_);
    flag().addListener(first, a_);
    flag().addListener(second, a_);

    flag().setFlag(second, true);
    flag().setFlag(first, true);
    Step();

    EXPECT_EQ(log_, (Log{{"a", &second, true}, {"a", &first, true}}));
}

// Walking the live list by index would fail here: once a leaves slot 0, b moves into it and the
// walk goes on at slot 1 with c, so b would miss its call.
TEST_P(CustomEventSystemTest, AListenerLeavingDuringItsCallDoesNotStopTheOthers)
{
    Ecs::Entity& entity = flag().createEntity(contexts_);
    for (Recorder* recorder : {&a_, &b_, &c_}) flag().addListener(entity, *recorder);
    a_.during = [this](Ecs::Entity& e) { flag().removeListener(e, a_, true); };

    flag().setFlag(entity, true);
    Step();
    EXPECT_EQ(log_, (Log{{"a", &entity, true}, {"b", &entity, true}, {"c", &entity, true}}));

    log_.clear();
    flag().setFlag(entity, false);
    Step();
    EXPECT_EQ(log_, (Log{{"b", &entity, false}, {"c", &entity, false}}));
}

// The second removal deletes the component while its listeners are still being called, so the pass
// must not depend on the component once the calls have begun.
TEST_P(CustomEventSystemTest, TheLastListenerTakingTheComponentAwayLeavesTheCallsOfThisTimeWhole)
{
    Ecs::Entity& entity = flag().createEntity(contexts_);
    flag().addListener(entity, a_);
    flag().addListener(entity, b_);
    // Both leave during their calls; the list component goes with the second.
    a_.during = [this](Ecs::Entity& e) { flag().removeListener(e, a_, true); };
    b_.during = [this](Ecs::Entity& e) { flag().removeListener(e, b_, true); };

    flag().setFlag(entity, true);
    Step();

    EXPECT_EQ(log_, (Log{{"a", &entity, true}, {"b", &entity, true}}));
    EXPECT_FALSE(flag().hasListenerComponent(entity));
}

// The listeners of a pass are settled before the first call: b joins while a is being called and
// stays out of the log until the flag changes again.
TEST_P(CustomEventSystemTest, AListenerAddedDuringTheCallsIsCalledFromTheNextChangeOn)
{
    Ecs::Entity& entity = flag().createEntity(contexts_);
    flag().addListener(entity, a_);
    a_.during = [this](Ecs::Entity& e) {
        flag().addListener(e, b_);
        a_.during = nullptr;
    };

    flag().setFlag(entity, true);
    Step();
    EXPECT_EQ(log_, (Log{{"a", &entity, true}}));

    log_.clear();
    flag().setFlag(entity, false);
    Step();
    EXPECT_EQ(log_, (Log{{"a", &entity, false}, {"b", &entity, false}}));
}

// Both entities have a pending change when the step starts, but the first one's call strips the
// second. The component therefore has to be looked up when an entity's turn comes, not once for
// all at the start.
TEST_P(CustomEventSystemTest, AListenerOfOneEntityTakingAnotherEntitysListAwaySkipsThatEntity)
{
    Ecs::Entity& first = flag().createEntity(contexts_);
    Ecs::Entity& second = flag().createEntity(contexts_);
    flag().addListener(first, a_);
    flag().addListener(second, b_);
    a_.during = [this, &second](Ecs::Entity&) { flag().removeListener(second, b_, true); };

    flag().setFlag(first, true);
    flag().setFlag(second, true);
    Step();

    EXPECT_EQ(log_, (Log{{"a", &first, true}}));
}

// The change is already pending when the entity is destroyed, so the system has to drop it between
// the change and the step.
TEST_P(CustomEventSystemTest, ADestroyedEntityIsNotReported)
{
    Ecs::Entity& entity = flag().createEntity(contexts_);
    flag().addListener(entity, a_);
    flag().setFlag(entity, true);
    entity.Destroy();
    Step();

    EXPECT_TRUE(log_.empty());
}

// Ten tests over four cases give forty runs, each named after its flag.
INSTANTIATE_TEST_SUITE_P(Flags, CustomEventSystemTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FlagCase>& info) { return info.param.name; });

// One game entity carries three of the flags, so the order seen comes from the systems and not
// from the entities. The pulsator flag is set and has a listener as well, so its absence from the
// log means that the feature does not run that system.
TEST(CustomEventListenersFeatureTest, RunsGameBlockedInteractableAndHiddenGraffitiInThatOrderButNotTextPulsator)
{
    Contexts contexts;
    CustomEventListeners feature(contexts);
    Log log;
    Recorder blocked("blocked", log), interactable("interactable", log), hidden("hidden", log), pulsator("pulsator", log);
    UIEntity& ui = contexts.uI->CreateEntity();
    GameEntity& game = contexts.game->CreateEntity();
    ui.AddGameBlockedListener(&blocked);
    game.AddInteractableListener(&interactable);
    game.AddHiddenGraffitiListener(&hidden);
    game.AddTextPulsatorListener(&pulsator);

    // Set in the reverse of the feature's order, so the order seen is the feature's own.
    game.isTextPulsator(true);
    game.isHiddenGraffiti(true);
    game.isInteractable(true);
    ui.isGameBlocked(true);
    feature.Execute();

    EXPECT_EQ(log, (Log{{"blocked", &ui, true}, {"interactable", &game, true}, {"hidden", &game, true}}));
}

} // namespace
