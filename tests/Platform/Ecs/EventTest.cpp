/*
 * Pins down, through logs of handler calls, what happens when handlers add, remove, clear, raise
 * again or throw while their event is being raised. The handlers write to a log local to the test,
 * and the tests compare the whole sequence, so a missing, extra or misplaced call fails. Handlers
 * are either function objects or plain functions that get a void* target. The last two tests put
 * one table of cases through both event(n) and Raise<&F>(n), which holds the two ways of raising
 * to the same results.
 */
#include "Platform/Ecs/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs {
namespace {

using Log = std::vector<std::string>;

TEST(EventTest, RaisesHandlersInOrderOfAddingWithTheArguments)
{
    Event<int, const std::string&> event;
    Log log;
    event.Add([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    event.Add([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    event.Add([&](int n, const std::string& s) { log.push_back("c" + std::to_string(n) + s); });

    event(1, "x");
    event(2, "y");

    EXPECT_EQ(log, (Log{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
}

TEST(EventTest, RemovedHandlerIsNotCalledAgainAndEmptyFollowsTheHandlers)
{
    Event<> event;
    Log log;
    EXPECT_TRUE(event.empty());
    const auto a = event.Add([&] { log.push_back("a"); });
    const auto b = event.Add([&] { log.push_back("b"); });
    EXPECT_FALSE(event.empty());

    event.Remove(a);
    event();
    // With b gone too, the raise that follows finds no handlers and must simply return, so the log
    // keeps its single "b".
    event.Remove(b);
    event();

    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, HandlerRemovedDuringARaiseIsNotCalledAfterwards)
{
    // Each case removes, from inside the first handler, the handlers named.
    struct Case {
        const char* label;
        std::vector<int> removeFromFirst; // positions 0..2 of the handlers
        Log firstRaise;
        Log secondRaise;
    };
    // Take "itself and the next": h0 logs, then removes positions 0 and 1. The raise passes over
    // h1 but must still reach h2, giving h0, h2; the second raise finds h2 alone. A list that
    // closed its gaps under the running loop could skip h2.
    const std::vector<Case> cases{
        {"a later handler", {2}, {"h0", "h1"}, {"h0", "h1"}},
        {"itself", {0}, {"h0", "h1", "h2"}, {"h1", "h2"}},
        {"itself and the next", {0, 1}, {"h0", "h2"}, {"h2"}},
        {"every handler", {0, 1, 2}, {"h0"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Event<> event;
        Log log;
        std::vector<Event<>::Token> tokens;
        // Lets h0 remove handlers once only. In the "a later handler" case h0 survives, and the
        // second raise would otherwise pass an already removed token to Remove.
        bool removing = true;
        tokens.push_back(event.Add([&] {
            log.push_back("h0");
            if (!removing) return;
            removing = false;
            // The tokens are read at call time, since the vector is still being filled when h0 is
            // added. Where position 0 is listed, h0 goes on using its own captures after removing
            // itself, so its function object has to live until the call returns.
            for (int at : c.removeFromFirst) event.Remove(tokens[static_cast<std::size_t>(at)]);
        }));
        tokens.push_back(event.Add([&] { log.push_back("h1"); }));
        tokens.push_back(event.Add([&] { log.push_back("h2"); }));

        event();
        EXPECT_EQ(log, c.firstRaise);
        log.clear();
        event();
        EXPECT_EQ(log, c.secondRaise);
    }
}

TEST(EventTest, HandlerAddedDuringARaiseFirstRunsOnTheNextRaise)
{
    Event<int> event;
    Log log;
    // Keeps the second raise from adding another late handler.
    bool added = false;
    event.Add([&](int n) {
        log.push_back("first" + std::to_string(n));
        if (added) return;
        added = true;
        event.Add([&](int m) { log.push_back("late" + std::to_string(m)); });
    });
    event.Add([&](int n) { log.push_back("second" + std::to_string(n)); });

    event(1);
    event(2);

    // Added handlers go after those present before them.
    EXPECT_EQ(log, (Log{"first1", "second1", "first2", "second2", "late2"}));
}

TEST(EventTest, HandlerAddedAndRemovedInTheSameRaiseNeverRuns)
{
    Event<> event;
    Log log;
    event.Add([&] {
        log.push_back("adder");
        // The token must work for Remove at once, although its handler is not yet due to run. The
        // second raise shows that "ghost" was dropped and not merely put off.
        const auto token = event.Add([&] { log.push_back("ghost"); });
        event.Remove(token);
    });

    event();
    event();

    EXPECT_EQ(log, (Log{"adder", "adder"}));
}

TEST(EventTest, ClearDuringARaiseStopsTheRemainingHandlers)
{
    Event<> event;
    Log log;
    event.Add([&] {
        log.push_back("a");
        event.Clear();
    });
    event.Add([&] { log.push_back("b"); });

    event();
    // Shows that Clear also took out the handler that called it: "a" is logged once, not twice.
    event();

    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, NestedRaiseReachesTheHandlersPresentAtItsStart)
{
    Event<int> event;
    Log log;
    event.Add([&](int depth) {
        log.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            // Although this handler is added before event(1) starts, the nested raise does not
            // reach it either: additions wait until the outermost raise has ended. Hence outer0,
            // outer1, inner1, inner0, and "added2" only with the later event(2).
            event.Add([&](int d) { log.push_back("added" + std::to_string(d)); });
            event(1);
        }
    });
    event.Add([&](int depth) { log.push_back("inner" + std::to_string(depth)); });

    event(0);
    EXPECT_EQ(log, (Log{"outer0", "outer1", "inner1", "inner0"}));
    log.clear();
    event(2);
    EXPECT_EQ(log, (Log{"outer2", "inner2", "added2"}));
}

TEST(EventTest, KeepsWorkingAfterAHandlerThrew)
{
    Event<> event;
    Log log;
    bool fail = true;
    const auto thrower = event.Add([&] {
        log.push_back("thrower");
        if (fail) throw std::runtime_error("handler failed");
    });

    EXPECT_THROW(event(), std::runtime_error);
    // If the thrower were still called after its removal, it would now show up in the log instead
    // of ending the test with an exception.
    fail = false;

    // After the failed raise, adding and removing must take effect as usual.
    event.Add([&] { log.push_back("added after"); });
    event.Remove(thrower);
    log.clear();
    event();

    EXPECT_EQ(log, (Log{"added after"}));
}


TEST(EventTest, EveryHandlerRunsPastAThrowAndTheFirstExceptionFollows)
{
    Event<int> event;
    Log log;
    event.Add([&](int) {
        log.push_back("first");
        throw std::runtime_error("first failed");
    });
    event.Add([&](int value) { log.push_back("second " + std::to_string(value)); });
    event.Add([&](int) {
        log.push_back("third");
        throw std::logic_error("third failed");
    });
    event.Add([&](int) { log.push_back("fourth"); });

    try {
        event(7);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first failed");
    }
    EXPECT_EQ(log, (Log{"first", "second 7", "third", "fourth"}));
}

// A plain handler: logs its name and the argument, and throws once when asked.
struct Noted {
    Log* log;
    std::string name;
    bool fail = false;
};
// The target must point to a Noted that outlives its registration, since the cast cannot check it.
// Logging comes before the throw, so a failing call still appears in the log.
void Note(void* target, int n)
{
    auto& noted = *static_cast<Noted*>(target);
    noted.log->push_back(noted.name + std::to_string(n));
    if (!noted.fail) return;
    noted.fail = false;
    throw std::runtime_error(noted.name + " failed");
}
// The same, through another function: a raise naming Note calls it by its pointer.
void NoteToo(void* target, int n) { Note(target, n); }

TEST(EventTest, ARaiseCallingItsKnownHandlerInlineKeepsEveryRuleOfARaise)
{
    // Handlers k0 (Note), l1 (a function object that acts as the case says on its
    // first call), o2 (NoteToo) and k3 (Note); every case is raised twice plainly and
    // twice naming Note, with the same calls in the same order.
    enum class Act { Nothing, RemoveLast, AddKnown, FirstThrows };
    struct Case {
        const char* label;
        Act act;
        Log first;
        Log second;
    };
    // Entries are the handler's name followed by the argument: "k31" is k3 in raise(1), "k42" is
    // k4 in raise(2).
    const std::vector<Case> cases{
        {"nothing changes", Act::Nothing, {"k01", "l11", "o21", "k31"}, {"k02", "l12", "o22", "k32"}},
        {"a known handler is removed", Act::RemoveLast, {"k01", "l11", "o21"}, {"k02", "l12", "o22"}},
        {"a known handler is added", Act::AddKnown, {"k01", "l11", "o21", "k31"},
         {"k02", "l12", "o22", "k32", "k42"}},
        {"the first known handler throws", Act::FirstThrows, {"k01", "l11", "o21", "k31"},
         {"k02", "l12", "o22", "k32"}},
    };
    for (const bool namesNote : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (namesNote ? ", Note inline" : ", plain"));
            Event<int> event;
            Log log;
            Noted k0{&log, "k0"}, o2{&log, "o2"}, k3{&log, "k3"}, k4{&log, "k4"};
            k0.fail = c.act == Act::FirstThrows;
            bool acted = false;
            Event<int>::Token last = 0;
            event.Add(&Note, &k0);
            event.Add([&](int n) {
                log.push_back("l1" + std::to_string(n));
                if (acted) return;
                acted = true;
                // k3 stands behind this handler and has not been reached yet, so its removal
                // already keeps "k31" out of the first raise.
                if (c.act == Act::RemoveLast) event.Remove(last);
                if (c.act == Act::AddKnown) event.Add(&Note, &k4);
            });
            event.Add(&NoteToo, &o2);
            last = event.Add(&Note, &k3);
            // The handler named in Raise is a template argument, fixed at compile time, so the
            // choice needs a branch. Naming Note must not change how l1 and o2, which are other
            // functions, get called.
            const auto raise = [&](int n) {
                if (namesNote)
                    event.Raise<&Note>(n);
                else
                    event(n);
            };

            if (c.act == Act::FirstThrows)
                EXPECT_THROW(raise(1), std::runtime_error);
            else
                raise(1);
            EXPECT_EQ(log, c.first);
            log.clear();
            raise(2);
            EXPECT_EQ(log, c.second);
        }
    }
}

// The one handler of an event, a plain call, acting on its event as the case says.
struct Sole {
    enum class Act { Nothing, AddAnother, RemoveItself, Throws, RaisesAgain };
    Event<int>* event;
    Log* log;
    Act act;
    bool namesSole;
    Event<int>::Token token = 0;
    // Its log stays null until the test sets it, which has to happen before Note can run on it.
    Noted added{nullptr, "added"};
};
void SoleHandler(void* target, int n)
{
    auto& sole = *static_cast<Sole*>(target);
    sole.log->push_back("sole" + std::to_string(n));
    // Acting on 1 alone ends the recursion: raise(1) logs "sole1" and raises with 10, which logs
    // "sole10" and returns here. It also leaves raise(2) free of side effects.
    if (n != 1) return;
    switch (sole.act) {
    case Sole::Act::Nothing:
        break;
    case Sole::Act::AddAnother:
        sole.event->Add(&Note, &sole.added);
        break;
    case Sole::Act::RemoveItself:
        sole.event->Remove(sole.token);
        break;
    case Sole::Act::Throws:
        throw std::runtime_error("sole failed");
    case Sole::Act::RaisesAgain:
        if (sole.namesSole)
            sole.event->Raise<&SoleHandler>(10);
        else
            (*sole.event)(10);
        break;
    }
}

TEST(EventTest, ARaiseOfASolePlainHandlerKeepsEveryRuleOfARaise)
{
    // The event's one handler acts on its first call; the event is raised twice,
    // plainly and naming the handler, and again after the case's second raise.
    struct Case {
        const char* label;
        Sole::Act act;
        Log first;
        Log second;
    };
    const std::vector<Case> cases{
        {"nothing changes", Sole::Act::Nothing, {"sole1"}, {"sole2"}},
        {"a handler is added", Sole::Act::AddAnother, {"sole1"}, {"sole2", "added2"}},
        {"it removes itself", Sole::Act::RemoveItself, {"sole1"}, {}},
        {"it throws", Sole::Act::Throws, {"sole1"}, {"sole2"}},
        {"it raises the event again", Sole::Act::RaisesAgain, {"sole1", "sole10"}, {"sole2"}},
    };
    for (const bool namesSole : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (namesSole ? ", named" : ", plain"));
            Event<int> event;
            Log log;
            Sole sole{&event, &log, c.act, namesSole};
            sole.added.log = &log;
            // The handler's target is the address of sole, so sole must exist first; the token can
            // only be stored afterwards, yet before the raise in which the handler removes itself.
            sole.token = event.Add(&SoleHandler, &sole);
            const auto raise = [&](int n) {
                if (namesSole)
                    event.Raise<&SoleHandler>(n);
                else
                    event(n);
            };

            if (c.act == Sole::Act::Throws)
                EXPECT_THROW(raise(1), std::runtime_error);
            else
                raise(1);
            EXPECT_EQ(log, c.first);
            log.clear();
            raise(2);
            EXPECT_EQ(log, c.second);
            // Throwing or raising again must not cost the handler its place; only removing itself
            // leaves the event empty.
            EXPECT_EQ(event.empty(), c.act == Sole::Act::RemoveItself);
        }
    }
}

} // namespace
} // namespace Vorek::Platform::Ecs
