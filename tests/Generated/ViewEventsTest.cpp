/*
 * Follows a change to a component on a game entity until the listeners on that entity hear of it.
 * A test changes entities, executes GameEventSystems once and compares the calls received with an
 * expected log; changes made since the last run arrive together, with the values held at the run.
 * View turns a call into a line of text and can act once from inside it, which lets the tests
 * alter lists and components in the middle of a dispatch. Listeners are registered by address, so
 * no run may reach an entity whose view has gone out of scope.
 */
#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Ecs = Vorek::Platform::Ecs;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Vector3;

namespace {

using Log = std::vector<std::string>;

// Stream output drops trailing zeros, so 1.0f becomes 1 and 0.25f becomes 0.25, where
// std::to_string would give 1.000000; the expected logs rely on the short form.
std::string Text(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// A view that listens to a handful of watched components and writes every call it
// receives, prefixed with its name, into a log shared with the other views.
class View final : public IBlackoutListener,
                   public IColorListener,
                   public IDestructedListener,
                   public IOrderInLayerListener,
                   public IGamePositionListener,
                   public ITextListener,
                   public IZoomFrameListener,
                   public IGraffitiEffectListener,
                   public IUpdateViewEventListener {
public:
    View(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    // Runs once, inside the next call this view receives, after the call is logged.
    std::function<void(GameEntity&)> onNextCall;

    // Registers on every listener list of the components above.
    void ListenTo(GameEntity& entity)
    {
        entity.AddBlackoutListener(this);
        entity.AddColorListener(this);
        entity.AddDestructedListener(this);
        entity.AddOrderInLayerListener(this);
        entity.AddGamePositionListener(this);
        entity.AddTextListener(this);
        entity.AddZoomFrameListener(this);
        entity.AddGraffitiEffectListener(this);
        entity.AddUpdateViewEventListener(this);
    }

    void OnBlackout(GameEntity& entity, float blackOutTime, float currentTime, bool twoPhase) override
    {
        Record(entity, "Blackout " + Text(blackOutTime) + " " + Text(currentTime) + (twoPhase ? " two-phase" : ""));
    }
    void OnColor(GameEntity& entity, const Color& value) override
    {
        Record(entity, "Color " + Text(value.r) + " " + Text(value.g) + " " + Text(value.b) + " " + Text(value.a));
    }
    void OnDestructed(GameEntity& entity) override { Record(entity, "Destructed"); }
    void OnOrderInLayer(GameEntity& entity, int value, int defaultValue) override
    {
        Record(entity, "OrderInLayer " + std::to_string(value) + " " + std::to_string(defaultValue));
    }
    void OnPosition(GameEntity& entity, const Vector3& value) override
    {
        Record(entity, "Position " + Text(value.x) + " " + Text(value.y) + " " + Text(value.z));
    }
    void OnText(GameEntity& entity, const std::string& value) override { Record(entity, "Text " + value); }
    void OnZoomFrame(GameEntity& entity, bool isActive) override
    {
        Record(entity, std::string("ZoomFrame ") + (isActive ? "active" : "inactive"));
    }
    void OnGraffitiEffect(GameEntity& entity, const std::shared_ptr<::GraffitiEffectParamsBase>&,
                          const std::shared_ptr<::EntityComponentsModifier>&) override
    {
        Record(entity, "GraffitiEffect");
    }
    void OnUpdateViewEvent(GameEntity& entity) override { Record(entity, "UpdateViewEvent"); }

private:
    void Record(GameEntity& entity, const std::string& call)
    {
        log_.push_back(name_ + ": " + call);
        if (onNextCall) {
            // Moves the hook out before calling it, so that it runs once even if it leads to
            // another call on this view, and so that a hook which sets onNextCall doesn't destroy
            // itself while running.
            auto hook = std::move(onNextCall);
            // A moved-from std::function has an unspecified value and might still test true, so it
            // is emptied explicitly.
            onNextCall = nullptr;
            hook(entity);
        }
    }

    std::string name_;
    Log& log_;
};

// GoogleTest builds a new fixture for each test, so no entities or pending changes carry over. The
// order of the members matters: game and events are made from contexts, which therefore comes
// first and is destroyed after them.
class ViewEvents : public ::testing::Test {
protected:
    // What one run of the event systems delivers.
    Log Run()
    {
        // Clears first, so the copy returned holds the calls of this run alone, even if an earlier
        // run was not looked at.
        log.clear();
        events.Execute();
        return log;
    }

    Contexts contexts;
    GameContext& game = *contexts.game;
    GameEventSystems events{contexts};
    Log log;
};

} // namespace

TEST_F(ViewEvents, ChangesBetweenTwoRunsGiveOneCallWithTheValueHeldAtTheRun)
{
    struct Case {
        const char* what;
        std::function<void(GameEntity&)> before; // delivered before the change
        std::function<void(GameEntity&)> change;
        Log expected;
    };
    const Case cases[] = {
        {"Text replaced twice", [](GameEntity& e) { e.AddText("start"); },
         [](GameEntity& e) {
             // The run reads the component when it executes, so the value in between, first, is
             // not delivered at all.
             e.ReplaceText("first");
             e.ReplaceText("second");
         },
         {"view: Text second"}},
        {"Position replaced with the value it holds", [](GameEntity& e) { e.AddPosition({1.0f, 2.0f, 3.0f}); },
         [](GameEntity& e) { e.ReplacePosition({1.0f, 2.0f, 3.0f}); }, {"view: Position 1 2 3"}},
        {"flag set twice", [](GameEntity&) {},
         [](GameEntity& e) {
             e.isDestructed(true);
             e.isDestructed(true);
         },
         {"view: Destructed"}},
        {"flag set again while set", [](GameEntity& e) { e.isDestructed(true); },
         [](GameEntity& e) { e.isDestructed(true); }, {}},
        {"flag removed and set again", [](GameEntity& e) { e.isDestructed(true); },
         [](GameEntity& e) {
             // Setting a flag that is already set counts as no change, as the case before shows;
             // taking it off first makes the second setting a change, though the flag ends as it
             // began.
             e.isDestructed(false);
             e.isDestructed(true);
         },
         {"view: Destructed"}},
        {"Color added and removed", [](GameEntity&) {},
         [](GameEntity& e) {
             // The component was added since the last run, but at the run the entity has no Color
             // left to report, so nobody is called.
             e.AddColor(Color::white());
             e.RemoveColor();
         },
         {}},
        {"watched component removed", [](GameEntity& e) { e.AddText("start"); },
         [](GameEntity& e) { e.RemoveText(); }, {}},
        {"entity destroyed after the change", [](GameEntity& e) { e.AddOrderInLayer(1, 0); },
         [](GameEntity& e) {
             e.ReplaceOrderInLayer(5, 0);
             e.Destroy();
         },
         {}},
        {"flag event", [](GameEntity&) {}, [](GameEntity& e) { e.isUpdateViewEvent(true); },
         {"view: UpdateViewEvent"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        View view("view", log);
        GameEntity& entity = game.CreateEntity();
        view.ListenTo(entity);
        c.before(entity);
        // Delivers what the setup caused, so that the next run shows the effect of the change
        // alone.
        Run();
        c.change(entity);
        EXPECT_EQ(Run(), c.expected);
        EXPECT_EQ(Run(), Log{}); // delivered once
        // One case destroys the entity itself. In the others it goes here, before the view it
        // lists leaves scope at the end of the iteration.
        if (entity.isEnabled()) entity.Destroy();
    }
}

TEST_F(ViewEvents, ListenersAreCalledInListOrderOncePerEntry)
{
    View a("a", log);
    View b("b", log);
    GameEntity& entity = game.CreateEntity();
    // Set while nobody listens and still delivered: the list is looked at during the run, not at
    // the change.
    entity.AddText("start");
    entity.AddTextListener(&a);
    entity.AddTextListener(&b);
    // The list keeps duplicates, so a is called twice for one change, in the places where it was
    // added.
    entity.AddTextListener(&a);
    EXPECT_EQ(Run(), (Log{"a: Text start", "b: Text start", "a: Text start"}));
    entity.ReplaceText("next");
    EXPECT_EQ(Run(), (Log{"a: Text next", "b: Text next", "a: Text next"}));
}

TEST_F(ViewEvents, ChangesToTheListenerListDuringADispatchTakeEffectAtTheNextOne)
{
    // One watched component of each shape, with its list accessors.
    struct Watched {
        const char* what;
        std::function<void(GameEntity&, View*)> listen;
        // The list accessors come in two forms: with a listener they take out that listener,
        // without an argument they take the whole list component off the entity.
        std::function<void(GameEntity&, View*)> unlisten;
        std::function<void(GameEntity&)> removeList;
        std::function<void(GameEntity&)> first;
        std::function<void(GameEntity&)> next;
        std::string firstCall;
        std::string nextCall;
    };
    const Watched watched[] = {
        {"Text", [](GameEntity& e, View* v) { e.AddTextListener(v); },
         [](GameEntity& e, View* v) { e.RemoveTextListener(v); }, [](GameEntity& e) { e.RemoveTextListener(); },
         [](GameEntity& e) { e.AddText("start"); }, [](GameEntity& e) { e.ReplaceText("next"); }, "Text start",
         "Text next"},
        {"Position", [](GameEntity& e, View* v) { e.AddGamePositionListener(v); },
         [](GameEntity& e, View* v) { e.RemoveGamePositionListener(v); },
         [](GameEntity& e) { e.RemoveGamePositionListener(); }, [](GameEntity& e) { e.AddPosition(Vector3::one()); },
         [](GameEntity& e) { e.ReplacePosition(Vector3::zero()); }, "Position 1 1 1", "Position 0 0 0"},
        {"Destructed", [](GameEntity& e, View* v) { e.AddDestructedListener(v); },
         [](GameEntity& e, View* v) { e.RemoveDestructedListener(v); },
         [](GameEntity& e) { e.RemoveDestructedListener(); }, [](GameEntity& e) { e.isDestructed(true); },
         [](GameEntity& e) {
             // Without this the flag would stay set and setting it again would be no change, so
             // the second dispatch would not happen.
             e.isDestructed(false);
             e.isDestructed(true);
         },
         "Destructed", "Destructed"},
    };
    enum class Act { RemoveSelf, RemoveLast, AddNewcomer, RemoveList };
    struct Case {
        const char* what;
        Act act;
        std::vector<std::string> nextDispatch; // who is called at the next change
    };
    const Case cases[] = {
        {"the first listener removes itself", Act::RemoveSelf, {"second", "last"}},
        {"the first listener removes a later one", Act::RemoveLast, {"first", "second"}},
        {"the first listener adds another", Act::AddNewcomer, {"first", "second", "last", "newcomer"}},
        {"the first listener removes the whole list", Act::RemoveList, {}},
    };
    for (const auto& w : watched) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(w.what) + ", " + c.what);
            View first("first", log);
            View second("second", log);
            View last("last", log);
            View newcomer("newcomer", log);
            GameEntity& entity = game.CreateEntity();
            for (View* view : {&first, &second, &last}) w.listen(entity, view);
            // Runs inside the first call of the dispatch, while second and last still wait for
            // theirs, so the list is altered at the moment it is being worked through. It fires
            // once; the second run leaves the list alone.
            first.onNextCall = [&](GameEntity& e) {
                switch (c.act) {
                case Act::RemoveSelf: w.unlisten(e, &first); break;
                case Act::RemoveLast: w.unlisten(e, &last); break;
                case Act::AddNewcomer: w.listen(e, &newcomer); break;
                case Act::RemoveList: w.removeList(e); break;
                }
            };
            w.first(entity);
            // Everyone in the list when the dispatch began is called, the newcomer is not.
            EXPECT_EQ(Run(), (Log{"first: " + w.firstCall, "second: " + w.firstCall, "last: " + w.firstCall}));
            w.next(entity);
            Log expected;
            // For AddNewcomer with Text this gives first, second, last and newcomer, each followed
            // by Text next; for RemoveList it stays empty and the run must be silent.
            for (const auto& name : c.nextDispatch) expected.push_back(name + ": " + w.nextCall);
            EXPECT_EQ(Run(), expected);
            entity.Destroy();
        }
    }
}

TEST_F(ViewEvents, AnEmptyListenerListPassesTheFilterAndCallsNobody)
{
    View view("view", log);
    GameEntity& quiet = game.CreateEntity();   // a listener list left empty
    GameEntity& bare = game.CreateEntity();    // no listener list at all
    GameEntity& watched = game.CreateEntity(); // one listener
    quiet.AddGamePositionListener(&view);
    // The false keeps the list component on the entity although its last listener has gone, which
    // the assertion below confirms; the case needs a list that is there and empty.
    quiet.RemoveGamePositionListener(&view, false);
    ASSERT_TRUE(quiet.hasGamePositionListener());
    watched.AddGamePositionListener(&view);
    for (GameEntity* entity : {&quiet, &bare, &watched}) entity->AddPosition(Vector3::one());

    // While a run dispatches, the system holds every entity its filter kept.
    int quietOwners = 0;
    int bareOwners = 0;
    view.onNextCall = [&](GameEntity&) {
        // The extra hold can be seen only from inside a call, since the run gives it up when it
        // ends. bare serves as the measure, so no literal count of owners is needed: the owners
        // both entities have in common cancel out and leave 1.
        quietOwners = quiet.retainCount();
        bareOwners = bare.retainCount();
    };
    EXPECT_EQ(Run(), Log{"view: Position 1 1 1"});
    EXPECT_EQ(quietOwners, bareOwners + 1);
    EXPECT_EQ(quiet.retainCount(), bare.retainCount());
}

TEST_F(ViewEvents, OneEntityIsDispatchedInTheFixedOrderOfTheGroup)
{
    View view("view", log);
    GameEntity& entity = game.CreateEntity();
    view.ListenTo(entity);
    // Changed in the reverse of the group's order.
    entity.isUpdateViewEvent(true);
    entity.AddGraffitiEffect(nullptr, nullptr);
    entity.AddZoomFrame(true);
    entity.AddText("hello");
    entity.AddPosition({4.0f, 5.0f, 6.0f});
    entity.AddOrderInLayer(3, 1);
    entity.isDestructed(true);
    entity.AddColor(Color::black());
    entity.AddBlackout(0.5f, 0.25f, true);
    // The group's own order, not the order of the names: the last three come after ZoomFrame.
    EXPECT_EQ(Run(), (Log{"view: Blackout 0.5 0.25 two-phase", "view: Color 0 0 0 1", "view: Destructed",
                          "view: OrderInLayer 3 1", "view: Position 4 5 6", "view: Text hello",
                          "view: ZoomFrame active", "view: GraffitiEffect", "view: UpdateViewEvent"}));
}

namespace {

struct RoomsView final : IRoomsConfigPositionListener {
    int calls = 0;
    void OnPosition(RoomsConfigEntity&, const Vector3&) override { ++calls; }
};

} // namespace

TEST_F(ViewEvents, RoomsConfigChangesNeverReachAListener)
{
    RoomsView roomsView;
    View gameView("game", log);
    RoomsConfigEntity& place = contexts.roomsConfig->CreateEntity();
    place.AddRoomsConfigPositionListener(&roomsView);
    GameEntity& entity = game.CreateEntity();
    entity.AddGamePositionListener(&gameView);
    // Three rounds, so that a call put off to a later run would be caught as well. In round 2 the
    // log must read game: Position 2 0 0 and nothing else.
    for (int frame = 1; frame <= 3; ++frame) {
        const Vector3 at{static_cast<float>(frame), 0.0f, 0.0f};
        // Also works in round 1, when neither entity has a Position yet: replacing then adds the
        // component.
        place.ReplacePosition(at);
        entity.ReplacePosition(at);
        EXPECT_EQ(Run(), Log{"game: Position " + Text(at.x) + " 0 0"});
    }
    EXPECT_EQ(roomsView.calls, 0);
}

TEST_F(ViewEvents, ALaterListenerReceivesTheValuesReadBeforeTheDispatch)
{
    // The first listener replaces the watched component, which returns the object the
    // dispatch read to the pool, then gives the component to another entity, which
    // takes that object back and overwrites it.
    struct Case {
        const char* what;
        int index;
        // The number picks the value: 0 is the original, 1 the replacement, 2 what the other
        // entity gets. For OrderInLayer they are (10, 0), (11, 1) and (12, 2).
        std::function<void(GameEntity&, int)> give;
        std::string original;
        std::string replaced;
    };
    const Case cases[] = {
        {"Text", GameComponentsLookup::Text,
         [](GameEntity& e, int n) { e.ReplaceText(std::vector<std::string>{"original", "replaced", "other"}[n]); },
         "Text original", "Text replaced"},
        {"Position", GameComponentsLookup::Position,
         [](GameEntity& e, int n) { e.ReplacePosition({static_cast<float>(n + 1), 0.0f, 0.0f}); }, "Position 1 0 0",
         "Position 2 0 0"},
        {"OrderInLayer", GameComponentsLookup::OrderInLayer,
         [](GameEntity& e, int n) { e.ReplaceOrderInLayer(n + 10, n); }, "OrderInLayer 10 0", "OrderInLayer 11 1"},
        {"Blackout", GameComponentsLookup::Blackout,
         [](GameEntity& e, int n) { e.ReplaceBlackout(static_cast<float>(n + 1), 0.5f, n == 0); },
         "Blackout 1 0.5 two-phase", "Blackout 2 0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        View first("first", log);
        View second("second", log);
        GameEntity& entity = game.CreateEntity();
        GameEntity& other = game.CreateEntity();
        first.ListenTo(entity);
        second.ListenTo(entity);
        c.give(entity, 0);
        bool recycled = false;
        first.onNextCall = [&](GameEntity& e) {
            // Kept only to compare addresses; after the replacement the object belongs to the pool
            // and its content is no longer the entity's.
            const Ecs::IComponent* read = e.GetComponent(c.index);
            c.give(e, 1);
            c.give(other, 2);
            // Shows that the object really was overwritten with value 2 before second is called. A
            // dispatch that passed fields straight from the object would then hand second Text
            // other instead of Text original.
            recycled = other.GetComponent(c.index) == read;
        };
        EXPECT_EQ(Run(), (Log{"first: " + c.original, "second: " + c.original}));
        EXPECT_TRUE(recycled) << "the object the dispatch read was not taken back";
        // The replacement made during the dispatch arrives at the next run.
        EXPECT_EQ(Run(), (Log{"first: " + c.replaced, "second: " + c.replaced}));
        entity.Destroy();
        other.Destroy();
    }
}

namespace {

// Keeps the reference fields it receives.
struct HoldingView final : IPartialGraffitiLogicColliderIndexListener, ISomethingAboveIndicatorListener {
    // Addresses are enough, as the test asks whether the very same object arrives and not an equal
    // copy. They start as null, so a call that doesn't come fails the comparison.
    const void* completedParts = nullptr;
    const void* directions = nullptr;
    void OnPartialGraffitiLogicColliderIndex(GameEntity&, bool, const std::shared_ptr<std::vector<int>>& parts) override
    {
        completedParts = parts.get();
    }
    void OnSomethingAboveIndicator(
        GameEntity&,
        const std::shared_ptr<::Vorek::Platform::Core::OrderedMap<::GameEntity*, ::RoomDirection>>& map) override
    {
        directions = map.get();
    }
};

} // namespace

TEST_F(ViewEvents, ReferenceFieldsArriveAsTheObjectsTheComponentHolds)
{
    HoldingView view;
    GameEntity& entity = game.CreateEntity();
    entity.AddPartialGraffitiLogicColliderIndexListener(&view);
    entity.AddSomethingAboveIndicatorListener(&view);
    auto parts = std::make_shared<std::vector<int>>(std::vector<int>{1, 3});
    auto directions = std::make_shared<::Vorek::Platform::Core::OrderedMap<::GameEntity*, ::RoomDirection>>();
    entity.AddPartialGraffitiLogicColliderIndex(true, parts);
    entity.AddSomethingAboveIndicator(directions);
    Run();
    EXPECT_EQ(view.completedParts, parts.get());
    EXPECT_EQ(view.directions, directions.get());
}

namespace {

// One step of a frame, doing whatever it is told.
struct Step final : Ecs::IExecuteSystem {
    std::function<void()> work;
    void Execute() override
    {
        // A step without work must pass quietly: calling an empty std::function throws
        // std::bad_function_call.
        if (work) work();
    }
};

// A frame with the view events between two other systems.
class Frame final : public Feature {
public:
    explicit Frame(Contexts& contexts)
        : before(Add<Step>()), events(Add<GameEventSystems>(contexts)), after(Add<Step>())
    {
    }

    // Members are initialised in the order they are declared, whatever the initialiser list says,
    // so this order decides the order of the Add calls and thereby the place of the events between
    // the steps.
    Step& before;
    GameEventSystems& events;
    Step& after;
};

} // namespace

TEST(ViewEventTiming, AChangeBeforeTheEventsArrivesInTheSameFrameOneAfterThemInTheNext)
{
    Contexts contexts;
    Frame frame(contexts);
    Log log;
    View view("view", log);
    GameEntity& early = contexts.game->CreateEntity();
    GameEntity& late = contexts.game->CreateEntity();
    early.AddTextListener(&view);
    late.AddTextListener(&view);
    // Both get a Text in advance, so that the frame below delivers the first values and the later
    // frames show replacements only.
    early.AddText("");
    late.AddText("");
    frame.Execute();
    log.clear();

    frame.before.work = [&] { early.ReplaceText("early"); };
    // This runs after the events of the frame, so late waits for the next frame while early,
    // changed before them, arrives at once.
    frame.after.work = [&] { late.ReplaceText("late"); };
    frame.Execute();
    EXPECT_EQ(log, Log{"view: Text early"});

    // Without this, early and late would be replaced again in each frame and the last frame could
    // not be silent.
    frame.before.work = nullptr;
    frame.after.work = nullptr;
    log.clear();
    frame.Execute();
    EXPECT_EQ(log, Log{"view: Text late"});
    log.clear();
    frame.Execute();
    EXPECT_EQ(log, Log{});
}
