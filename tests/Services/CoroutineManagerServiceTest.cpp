/*
 * Checks that CoroutineManagerService runs routines on scaled frame time. StartCoroutine runs a
 * routine up to its first wait, and each Update resumes those whose wait is over. A frame is
 * simulated by advancing the engine's time and then updating the service.
 */
#include "Services/CoroutineManagerService.h"

#include "Platform/Engine/SceneObject.h"
#include "Tools/SeededEngine.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Platform::Engine::NextFrame;
using Vorek::Platform::Engine::Routine;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::WaitForSeconds;
using Vorek::Services::CoroutineManagerService;

namespace {

// Logs 1 at the start, 2 after the wait and 3 a frame later. The log is held by reference and must
// outlive the routine.
Routine Record(std::vector<int>& log, float seconds)
{
    log.push_back(1);
    co_await WaitForSeconds{seconds};
    log.push_back(2);
    co_await NextFrame{};
    log.push_back(3);
}

// One engine frame of `seconds` as the service sees it.
void Frame(Vorek::Platform::Engine::Engine& engine, CoroutineManagerService& service, float seconds)
{
    // Time moves first, so that Update sees the length of the new frame.
    engine.time().Advance(seconds);
    service.Update();
}

} // namespace

TEST(CoroutineManagerService, RunsItsRoutinesByTheScaledFrameTime)
{
    const auto engine = Vorek::Testing::InstallSeededEngine(1);
    SceneObject object("CoroutineManagerService");
    auto& service = object.AddPart<CoroutineManagerService>();
    std::vector<int> log;

    service.StartCoroutine(Record(log, 1.0f));
    EXPECT_EQ(log, std::vector<int>{1}); // up to its first wait at once
    EXPECT_EQ(service.running(), 1u);

    Frame(*engine, service, 0.6f);
    EXPECT_EQ(log, std::vector<int>{1});
    engine->time().timeScale(0.5f); // the next 0.6 s count as 0.3 s
    Frame(*engine, service, 0.6f);
    EXPECT_EQ(log, std::vector<int>{1});
    engine->time().timeScale(1.0f);
    // 0.6 + 0.3 + 0.2 = 1.1 s passes the wait of 1 s. Unscaled time would have passed it a frame
    // earlier, at 1.2 s.
    Frame(*engine, service, 0.2f);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    // A frame without length is enough, as NextFrame waits for an update and not for time.
    Frame(*engine, service, 0.0f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(service.running(), 0u);
}

TEST(CoroutineManagerService, StopsItsRoutinesWhenDestroyed)
{
    const auto engine = Vorek::Testing::InstallSeededEngine(1);
    SceneObject object("CoroutineManagerService");
    auto& service = object.AddPart<CoroutineManagerService>();
    std::vector<int> log;
    service.StartCoroutine(Record(log, 0.5f));
    service.StartCoroutine(Record(log, 0.5f));
    EXPECT_EQ(service.running(), 2u);

    service.OnDestroy();
    EXPECT_EQ(service.running(), 0u);
    // Twice the wait of 0.5 s, so a surviving routine would log its 2 here.
    Frame(*engine, service, 1.0f);
    EXPECT_EQ(log, (std::vector<int>{1, 1}));
}
