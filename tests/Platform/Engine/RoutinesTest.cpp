#include "Platform/Engine/Routines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vorek::Platform::Engine::NextFrame;
using Vorek::Platform::Engine::Routine;
using Vorek::Platform::Engine::RoutineRunner;
using Vorek::Platform::Engine::WaitForSeconds;
namespace Detail = Vorek::Platform::Engine::Detail;

Routine WaitThenCount(int& count)
{
    co_await WaitForSeconds{1.0f};
    ++count;
}

// A routine that has run up to its wait keeps waiting after it was moved, by
// construction and by assignment alike.
TEST(Routine, AMovedRoutineKeepsItsWait)
{
    for (const bool assign : {false, true}) {
        int count = 0;
        Routine started = WaitThenCount(count);
        started.Step(0.0f);
        Routine moved = assign ? WaitThenCount(count) : std::move(started);
        if (assign) moved = std::move(started);
        moved.Step(0.5f);
        EXPECT_EQ(count, 0) << (assign ? "assigned" : "constructed");
        moved.Step(0.5f);
        EXPECT_EQ(count, 1) << (assign ? "assigned" : "constructed");
        EXPECT_TRUE(moved.done());
    }
}

// Fills a local of N bytes with `mark`, waits `frames` frames and reports whether the
// local still holds the mark each frame, and where the local lives.
template <std::size_t N>
Routine Marked(char mark, int frames, std::vector<std::string>& journal, const void*& where)
{
    std::array<char, N> local;
    local.fill(mark);
    where = local.data();
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame{};
        bool whole = true;
        for (const char c : local) whole = whole && c == mark;
        journal.push_back(std::string(1, mark) + (whole ? " whole" : " overwritten"));
    }
}

using MakeMarked = Routine (*)(char, int, std::vector<std::string>&, const void*&);

// Routines of one size share the frames of ended ones; routines alive at once, of any
// size, never share one, however the frames are handed back and out again.
TEST(RoutineFrames, AnEndedRoutinesFrameGoesToTheNextOfItsSizeAndToNoLiveOne)
{
    constexpr std::size_t Kept = Detail::RoutineFrameClass * Detail::RoutineFrameClasses;
    const struct {
        const char* name;
        MakeMarked make;
        bool kept;
    } sizes[] = {
        {"small", &Marked<8>, true},
        {"middling", &Marked<Detail::RoutineFrameClass * 3>, true},
        {"largest kept", &Marked<Kept - 256>, true},
        {"too large to keep", &Marked<Kept * 2>, false},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        std::vector<std::string> journal;
        const void* first = nullptr;
        const void* second = nullptr;
        const void* third = nullptr;
        const void* elsewhere = nullptr;
        // Alive throughout, in a frame of its own.
        Routine other = Marked<8>('o', 3, journal, elsewhere);
        other.Step(0.0f);
        {
            Routine a = size.make('a', 1, journal, first);
            a.Step(0.0f);
            a.Step(0.0f);
            EXPECT_TRUE(a.done());
        }
        Routine b = size.make('b', 2, journal, second);
        Routine c = size.make('c', 2, journal, third);
        b.Step(0.0f);
        c.Step(0.0f);
        if (size.kept) {
            EXPECT_EQ(second, first) << "the frame of the ended routine";
        }
        EXPECT_NE(second, third);
        EXPECT_NE(first, elsewhere);
        for (int frame = 0; frame < 2; ++frame) {
            other.Step(0.0f);
            b.Step(0.0f);
            c.Step(0.0f);
        }
        EXPECT_TRUE(b.done());
        EXPECT_TRUE(c.done());
        EXPECT_EQ(journal, (std::vector<std::string>{"a whole", "o whole", "b whole", "c whole", "o whole",
                                                     "b whole", "c whole"}));
    }
}

Routine Counted(std::shared_ptr<int> held, int frames, std::vector<std::string>& journal, std::string name)
{
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame{};
        journal.push_back(name + " " + std::to_string(*held));
    }
    if (*held < 0) throw std::runtime_error(name + " fails");
}

// The runner steps its routines in the order started, the ended ones going out of it
// with what they hold as they end, whether they ran out, failed or were stopped, and
// routines started in their places taking their turn after the ones before them.
TEST(RoutineRunner, KeepsTheStartOrderAndLetsEndedRoutinesGoAsTheyEnd)
{
    RoutineRunner runner;
    std::vector<std::string> journal;
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    auto c = std::make_shared<int>(3);
    runner.Start(Counted(a, 1, journal, "a"));
    runner.Start(Counted(b, 3, journal, "b"));
    runner.Start(Counted(c, 2, journal, "c"));
    EXPECT_EQ(runner.running(), 3u);

    runner.Step(0.1f);
    EXPECT_EQ(a.use_count(), 1) << "a ended: its frame and what it holds are gone";
    EXPECT_EQ(runner.running(), 2u);
    auto d = std::make_shared<int>(4);
    runner.Start(Counted(d, 2, journal, "d"));
    runner.Step(0.1f);
    EXPECT_EQ(c.use_count(), 1);
    runner.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a 1", "b 2", "c 3", "b 2", "c 3", "d 4", "b 2", "d 4"}));
    EXPECT_EQ(runner.running(), 0u);
    EXPECT_EQ(b.use_count(), 1);
    EXPECT_EQ(d.use_count(), 1);

    // A routine failing at its start goes at once; one failing later goes with the
    // next step, the ones after it waiting for that step.
    auto failing = std::make_shared<int>(-1);
    EXPECT_THROW(runner.Start(Counted(failing, 0, journal, "at once")), std::runtime_error);
    EXPECT_EQ(failing.use_count(), 1);
    journal.clear();
    runner.Start(Counted(failing, 1, journal, "later"));
    runner.Start(Counted(b, 2, journal, "b"));
    EXPECT_THROW(runner.Step(0.1f), std::runtime_error);
    EXPECT_EQ(failing.use_count(), 2) << "held until the next step";
    runner.Step(0.1f);
    EXPECT_EQ(failing.use_count(), 1);
    EXPECT_EQ(runner.running(), 1u);

    // Stopped: everything held goes at once, and routines started afterwards run from
    // their own start.
    runner.Start(Counted(c, 5, journal, "c"));
    runner.StopAll();
    EXPECT_EQ(runner.running(), 0u);
    EXPECT_EQ(b.use_count(), 1);
    EXPECT_EQ(c.use_count(), 1);
    runner.Start(Counted(d, 1, journal, "d"));
    runner.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"later -1", "b 2", "d 4"}));
    EXPECT_EQ(runner.running(), 0u);
}

} // namespace
