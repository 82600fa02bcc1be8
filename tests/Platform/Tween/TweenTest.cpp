/*
 * Drives a TweenManager by hand with fixed time steps and checks the values written, the order of
 * callbacks and the bookkeeping after them. The fixture owns the manager and a log; tweens read
 * and write local variables through captured references, and callbacks append to the log, so one
 * comparison checks both what ran and in which order. Tweens do nothing until Update is called, or
 * Complete or Kill ends them early. A reference to an ended tween is read only before the
 * following Update, which drops the tween. Most step lengths are binary fractions such as 0.25, so
 * elapsed times add up without rounding.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Tween::Ease;
using Vorek::Platform::Tween::Evaluate;
using Vorek::Platform::Tween::Sequence;
using Vorek::Platform::Tween::Tween;
using Vorek::Platform::Tween::TweenManager;

namespace {

// Written out by hand, so an ease added to the enum is covered by the loops over this array only
// once it is listed here.
constexpr Ease kAllEases[] = {Ease::Linear,  Ease::InSine,    Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                              Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic,
                              Ease::InBack,  Ease::OutBack,   Ease::InOutBack};

// A float the tweens read and write, with a log of what happened when.
class TweenTest : public ::testing::Test {
protected:
    // Both lambdas hold a reference to the caller's variable, which must therefore outlive the
    // last Update that can reach the tween.
    Tween& FloatTo(float& value, float end, float duration)
    {
        return manager.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    // The text is moved into the callback, so it may be a temporary; the log is reached through
    // the fixture, so entries appear in the order the callbacks run.
    std::function<void()> Note(std::string what)
    {
        return [this, what = std::move(what)] { log.push_back(what); };
    }

    TweenManager manager;
    std::vector<std::string> log;
};

using TweenValue = TweenTest;
using TweenSequence = TweenTest;
using TweenKill = TweenTest;
using TweenCallbacks = TweenTest;

} // namespace

// Runs one second in four steps of 0.25, a length float adds exactly, so the fourth step lands on
// the duration itself. EXPECT_EQ on the end value is deliberate: a tolerance would hide an end
// computed from start plus change.
TEST_F(TweenValue, ReachesTheEndValueExactlyOnTheLastStepAndNotBefore)
{
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // -0.2 + (0.9 - -0.2) is not 0.9 in single precision: the end must be written as is.
        float value = -0.2f;
        int completed = 0;
        Tween& tween = FloatTo(value, 0.9f, 1.0f).SetEase(ease).OnComplete([&] { ++completed; });
        for (int step = 1; step <= 3; ++step) {
            manager.Update(0.25f);
            // The back eases leave the range between start and end on their way, so the check is
            // for inequality, not for being below the end.
            EXPECT_NE(value, 0.9f) << "step " << step;
            EXPECT_TRUE(tween.IsActive());
        }
        EXPECT_EQ(completed, 0);
        manager.Update(0.25f);
        EXPECT_EQ(value, 0.9f);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(tween.IsComplete());

        // A value the tween would not produce, so that a write after completion would show up.
        value = 5.0f;
        manager.Update(0.25f);
        EXPECT_EQ(value, 5.0f) << "a completed tween writes no more";
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(manager.activeCount(), 0);
    }
}

// The components differ in start and direction, so a swapped or skipped one fails. Halfway, y is 2
// + 0.5 * -4 = 0 and z is -4 + 0.5 * 8 = 0.
TEST_F(TweenValue, VectorsAndColoursMoveEveryComponent)
{
    Vector3 position{0.0f, 2.0f, -4.0f};
    Color colour{0.0f, 0.0f, 0.0f, 0.0f};
    manager.To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{4.0f, -2.0f, 4.0f}, 1.0f)
        .SetEase(Ease::Linear);
    manager.To([&] { return colour; }, [&](Color c) { colour = c; }, Color{1.0f, 0.5f, 0.25f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear);

    manager.Update(0.5f);
    EXPECT_EQ(position, (Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(colour, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    manager.Update(0.5f);
    EXPECT_EQ(position, (Vector3{4.0f, -2.0f, 4.0f}));
    EXPECT_EQ(colour, (Color{1.0f, 0.5f, 0.25f, 1.0f}));
}

// The start value is read once, when the delay runs out, not when the tween is made. With 2 read
// at 0.5 s and an end of 10, the value at 1.0 s is 2 + 8 * 0.5 = 6; a start read at creation would
// give 5.
TEST_F(TweenValue, WaitsOutItsDelayAndReadsItsStartValueWhenItEnds)
{
    float value = 0.0f;
    int reads = 0;
    int writes = 0;
    // The getter and setter count their calls, which shows that a waiting tween does not touch its
    // target at all, even to write back the same value.
    manager
        .To([&] { ++reads; return value; }, [&](float v) { ++writes; value = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);

    manager.Update(0.25f);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(writes, 0);
    value = 2.0f; // moved by someone else while the tween waits

    const float expected[] = {2.0f, 6.0f, 10.0f}; // at 0.5 s (start), 1.0 s and 1.5 s
    const float steps[] = {0.25f, 0.5f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        manager.Update(steps[i]);
        EXPECT_FLOAT_EQ(value, expected[i]) << "update " << i;
    }
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(manager.activeCount(), 0);
}

// Checks each curve alone and then through a tween, so a failure tells the formula apart from its
// use. InOutBack has no set point in the table; only its ends are checked, in the second loop.
TEST(TweenEase, CurvesAtSetPoints)
{
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-6f);

        // A tween applies the same curve to its change: from 2 to 12 over 2 s.
        TweenManager manager;
        // The change is 10, so errors in the curve grow tenfold and the tolerance goes from 1e-6
        // to 1e-5. InBack at 0.5 gives 2 + 10 * -0.0876975 = 1.123, below the start: the overshoot
        // must not be clamped.
        float value = 2.0f;
        manager.To([&] { return value; }, [&](float v) { value = v; }, 12.0f, 2.0f).SetEase(c.ease);
        // Turns the fraction into seconds of a 2 s tween: 0.25 becomes an update of 0.5 s.
        manager.Update(2.0f * c.at);
        EXPECT_NEAR(value, 2.0f + 10.0f * c.expected, 1e-5f);
    }
    // The ends must be exact for every ease, and times outside 0 to 1 are held to the nearer end.
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    }
}

// At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
TEST_F(TweenValue, EasesOutQuadUnlessToldOtherwise)
{
    float value = 0.0f;
    EXPECT_EQ(FloatTo(value, 1.0f, 1.0f).ease(), Ease::OutQuad);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// The timeline is: first from 0 to 1 s with joined beside it from 0 to 0.5, a pause to 1.5, the
// callback at 1.5, then last from 1.5 to 2.
TEST_F(TweenSequence, PlaysAppendsJoinsIntervalsAndCallbacksInTimelineOrder)
{
    float x = 0.0f;
    float y = 0.0f;
    double now = 0.0;
    std::vector<std::pair<double, std::string>> seen;
    // The label is copied because it is a parameter that ends with the call; the clock and the
    // list are captured by reference, so a callback records the time at which it runs.
    auto at = [&](std::string what) { return [&, what] { seen.emplace_back(now, what); }; };

    Tween& first = FloatTo(x, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(at("first"));
    Tween& joined = FloatTo(y, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(at("joined"));
    Tween& last = FloatTo(x, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete(at("last")).SetId(&x);
    Sequence& sequence = manager.CreateSequence();
    // The id was set on the last tween before it was appended, so the IsTweening check below shows
    // that nesting hides it.
    sequence.Append(first).Join(joined).AppendInterval(0.5f).AppendCallback(at("callback")).Append(last);
    sequence.OnComplete(at("sequence"));
    EXPECT_EQ(sequence.duration(), 2.0f);
    EXPECT_EQ(manager.activeCount(), 1) << "only the sequence runs on its own";
    EXPECT_FALSE(manager.IsTweening(&x)) << "a tween in a sequence is not reached by id";

    // The joined tween plays alongside the first; the last one starts from where the
    // first left x, after the pause.
    const float xs[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 2.0f, 3.0f};
    // The joined tween lasts half as long, so it reaches 1 at 0.5 s and stays there while the
    // sequence goes on.
    const float ys[] = {0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 8; ++i) {
        // The clock moves before the update, so callbacks are stamped with the time the step ends
        // at.
        now += 0.25;
        manager.Update(0.25f);
        EXPECT_FLOAT_EQ(x, xs[i]) << "at " << now;
        EXPECT_FLOAT_EQ(y, ys[i]) << "at " << now;
    }
    // At 2.0 s two callbacks fall in one update: the nested tween's comes before that of the
    // sequence holding it.
    const std::vector<std::pair<double, std::string>> expected = {
        {0.5, "joined"}, {1.0, "first"}, {1.5, "callback"}, {2.0, "last"}, {2.0, "sequence"}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(sequence.IsActive());
}

// Join takes the start of the item appended last, whatever its kind. The first tween starts with
// the interval at 0, the second with the callback at 1 s, and that second one stretches the
// sequence from 1 s to 2 s.
TEST_F(TweenSequence, JoinStartsWithAnIntervalOrCallbackAppendedLast)
{
    float x = 0.0f;
    float y = 0.0f;
    Sequence& sequence = manager.CreateSequence();
    sequence.AppendInterval(1.0f).Join(FloatTo(x, 1.0f, 0.5f).SetEase(Ease::Linear));
    sequence.AppendCallback(Note("callback")).Join(FloatTo(y, 1.0f, 1.0f).SetEase(Ease::Linear));
    EXPECT_EQ(sequence.duration(), 2.0f);

    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f) << "joined with the interval at the start";
    // This single step goes from 0.25 to 1.5 s, past the end of the first tween and the callback,
    // and half a second into the second tween.
    manager.Update(1.25f);
    EXPECT_FLOAT_EQ(y, 0.5f) << "joined with the callback at 1 s";
    EXPECT_EQ(log, std::vector<std::string>{"callback"});
}

// Completing at 0.25 s plays out the rest of the timeline in order, so x ends at the last tween's
// 4, and the sequence's own callbacks follow those of its contents.
TEST_F(TweenSequence, CompleteRunsEverythingLeftInOrder)
{
    float x = 0.0f;
    Sequence& sequence = manager.CreateSequence();
    sequence.Append(FloatTo(x, 1.0f, 1.0f).OnComplete(Note("first")))
        .AppendCallback(Note("callback"))
        .Append(FloatTo(x, 4.0f, 1.0f).OnComplete(Note("last")));
    sequence.OnComplete(Note("sequence")).OnKill(Note("sequence killed"));
    manager.Update(0.25f);

    sequence.Complete();
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "callback", "last", "sequence", "sequence killed"}));
    // Both calls reach an ended sequence through a reference that still holds, as no Update has
    // come between.
    sequence.Complete();
    sequence.Kill(true);
    EXPECT_EQ(log.size(), 5u) << "an ended sequence calls back no more";
}

// Every refusal is a std::logic_error thrown from the call itself. The tweens and sequences are
// set up so that each case breaks a rule of ownership, order or timing.
TEST_F(TweenSequence, RefusesChangesOnceStartedAndTweensItCannotHold)
{
    float x = 0.0f;
    Sequence& sequence = manager.CreateSequence();
    Tween& nested = FloatTo(x, 1.0f, 1.0f);
    sequence.Append(nested);
    Tween& running = FloatTo(x, 1.0f, 1.0f);
    Sequence& started = manager.CreateSequence();
    started.AppendInterval(1.0f);
    // Starts the sequences and the lone tween but ends none of them, since they last a second.
    manager.Update(0.1f);
    TweenManager other;
    // Made after the update and never played, so belonging to another manager is the only thing
    // against it.
    Tween& foreign = other.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);

    const std::pair<const char*, std::function<void()>> refused[] = {
        {"the same tween twice", [&] { manager.CreateSequence().Append(nested); }},
        {"a running tween", [&] { manager.CreateSequence().Append(running); }},
        {"into a started sequence", [&] { started.Append(FloatTo(x, 1.0f, 1.0f)); }},
        {"an interval into a started sequence", [&] { started.AppendInterval(1.0f); }},
        {"itself", [&] {
             Sequence& self = manager.CreateSequence();
             self.Append(self);
         }},
        {"another manager's tween", [&] { manager.CreateSequence().Append(foreign); }},
        {"a delay for a nested tween", [&] { nested.SetDelay(1.0f); }},
        {"a delay for a running tween", [&] { running.SetDelay(1.0f); }},
    };
    for (const auto& [what, change] : refused) {
        SCOPED_TRACE(what);
        EXPECT_THROW(change(), std::logic_error);
    }
}

// A kill without completing calls OnKill but not OnComplete, and the value stays at the 5 reached
// halfway.
TEST_F(TweenKill, ByIdWithoutCompletingLeavesTheValueWhereItWas)
{
    int key = 0;
    int other = 0;
    float value = 0.0f;
    float untouched = 0.0f;
    FloatTo(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetId(&key).OnComplete(Note("complete")).OnKill(Note("kill"));
    FloatTo(untouched, 10.0f, 1.0f).SetEase(Ease::Linear).SetId(&other);
    FloatTo(untouched, 10.0f, 1.0f).SetEase(Ease::Linear); // no id
    manager.Update(0.5f);

    EXPECT_TRUE(manager.IsTweening(&key));
    // One running tween has no id, so a null that matched would end it and return 1.
    EXPECT_EQ(manager.Kill(nullptr), 0) << "a null id is no id";
    EXPECT_EQ(manager.Kill(&key), 1);
    EXPECT_FALSE(manager.IsTweening(&key));
    EXPECT_TRUE(manager.IsTweening(&other));
    EXPECT_EQ(manager.activeCount(), 2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});

    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(manager.Kill(&key), 0);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
}

// The second tween still has 4.5 s of delay left, yet completing writes its end value. Callbacks
// are run tween by tween in the order made, not all completions first.
TEST_F(TweenKill, WithCompleteJumpsToTheEndEvenDuringTheDelay)
{
    int key = 0;
    float playing = 0.0f;
    float waiting = 3.0f;
    FloatTo(playing, 10.0f, 1.0f).SetId(&key).OnComplete(Note("playing complete")).OnKill(Note("playing kill"));
    FloatTo(waiting, 20.0f, 1.0f).SetId(&key).SetDelay(5.0f).OnComplete(Note("waiting complete"));
    manager.Update(0.5f);

    EXPECT_EQ(manager.Kill(&key, true), 2);
    EXPECT_EQ(playing, 10.0f);
    EXPECT_EQ(waiting, 20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"playing complete", "playing kill", "waiting complete"}));
    EXPECT_EQ(manager.activeCount(), 0);
}

// Tweens run in the order they were made, so the first one completes and kills the second before
// its turn in that update.
TEST_F(TweenCallbacks, AKillFromOnCompleteStopsATweenDueInTheSameUpdate)
{
    int key = 0;
    float a = 0.0f;
    float b = 0.0f;
    FloatTo(a, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        log.push_back("killed " + std::to_string(manager.Kill(&key)));
    });
    FloatTo(b, 1.0f, 0.5f).SetEase(Ease::Linear).SetId(&key).OnComplete(Note("b complete")).OnKill(Note("b kill"));
    manager.Update(0.25f);
    manager.Update(0.25f);

    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f) << "killed before its last step";
    // The kill comes first in the log because the argument of push_back, which calls Kill, is
    // evaluated before the entry is added.
    EXPECT_EQ(log, (std::vector<std::string>{"b kill", "killed 1"}));
}

// A tween made while an update runs must not take part in it, or it would be given time that
// passed before it existed.
TEST_F(TweenCallbacks, TweensMadeInACallbackStartWithTheNextUpdate)
{
    float a = 0.0f;
    float c = 0.0f;
    // Filled in after the callback is set, as the lambda is written before the reference to its
    // own tween exists; it must be set before the first Update.
    Tween* self = nullptr;
    Tween& tween = FloatTo(a, 1.0f, 0.5f).OnComplete([&] {
        self->Kill(true); // already ended: nothing more happens
        FloatTo(c, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("c complete"));
        log.push_back("a complete");
    });
    tween.OnKill(Note("a kill"));
    self = &tween;

    manager.Update(0.5f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(manager.activeCount(), 1);
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    manager.Update(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "a kill", "c complete"}));
}

// The first tween has already ended when its OnKill runs, so the inner call finds only the other
// two and returns 2. The outer call then has nothing left to end and counts just its own one.
TEST_F(TweenCallbacks, KillByIdFromInsideAKillByIdCallsEachBackOnce)
{
    int key = 0;
    float value = 0.0f;
    FloatTo(value, 1.0f, 1.0f).SetId(&key).OnKill([&] {
        log.push_back("first, then " + std::to_string(manager.Kill(&key)));
    });
    FloatTo(value, 1.0f, 1.0f).SetId(&key).OnKill(Note("second"));
    FloatTo(value, 1.0f, 1.0f).SetId(&key).OnKill(Note("third"));

    EXPECT_EQ(manager.Kill(&key), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "third", "first, then 2"}));
    EXPECT_FALSE(manager.IsTweening(&key));
}

// One update of 2 s would cross the whole timeline, but the callback at 0.5 s ends the sequence.
// The joined tween has not started, so x is unwritten, yet its OnKill is still called, before the
// sequence's.
TEST_F(TweenCallbacks, ASequenceKilledByItsOwnCallbackRunsNothingAfter)
{
    float x = 0.0f;
    Sequence& sequence = manager.CreateSequence();
    sequence.AppendInterval(0.5f)
        .AppendCallback([&] { sequence.Kill(); })
        .Join(FloatTo(x, 1.0f, 0.5f).OnKill(Note("tween kill")).OnComplete(Note("tween complete")))
        .AppendCallback(Note("later callback"));
    sequence.OnComplete(Note("sequence complete")).OnKill(Note("sequence kill"));

    manager.Update(2.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"tween kill", "sequence kill"}));
    EXPECT_EQ(manager.activeCount(), 0);
}

// The exception is caught inside the callback, so the outer update carries on and the value it
// wrote stands.
TEST_F(TweenCallbacks, UpdateFromACallbackIsRefused)
{
    float x = 0.0f;
    bool refused = false;
    FloatTo(x, 1.0f, 0.5f).OnComplete([&] {
        try {
            manager.Update(0.1f);
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    manager.Update(1.0f);
    EXPECT_TRUE(refused);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenValue, ALinkedTweenStopsWhenItsObjectIsDestroyed)
{
    auto object = std::make_unique<SceneObject>("Fading");
    float value = 0.0f;
    Tween& tween = FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLink(object->transform());
    tween.OnComplete(Note("complete")).OnKill(Note("kill"));
    manager.Update(0.5f);
    object.reset();

    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
}

// Uses no fixture, because the fixture's own manager would already be current. Managers nest like
// scopes: destroying the inner one makes the outer current again.
TEST(TweenManagerInstall, IsCurrentWhileItLivesAndGivesWayToALaterOne)
{
    EXPECT_FALSE(TweenManager::HasCurrent());
    EXPECT_THROW(TweenManager::Current(), std::logic_error);
    {
        TweenManager outer;
        EXPECT_EQ(&TweenManager::Current(), &outer);
        {
            TweenManager inner;
            EXPECT_EQ(&TweenManager::Current(), &inner);
        }
        EXPECT_EQ(&TweenManager::Current(), &outer);
    }
    EXPECT_FALSE(TweenManager::HasCurrent());
}
