/*
 * Checks the life of an instance in the headless audio middleware: created, started, perhaps
 * released or stopped, then destroyed when a step finds it both finished and released. Time moves
 * only through Step, until RunOnOwnThread hands the stepping to a background thread. Most tests
 * play through one helper and then compare the middleware's own records of instances, destroyed
 * handles and banks. A shared recorder notes which callbacks ran and on which thread.
 */
#include "Platform/Audio/Headless.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using namespace Vorek::Platform::Audio;

namespace {

using State = HeadlessAudio::InstanceState;

// Collects callbacks that may arrive on another thread, hence the lock in both methods. The
// callback captures a pointer to this object, so the object has to stay alive and in place for as
// long as the callback can run.
struct Calls {
    std::mutex mutex;
    std::vector<std::pair<CallbackType, InstanceHandle>> calls;
    std::vector<std::thread::id> threads;

    EventCallback Callback()
    {
        return [this](CallbackType type, InstanceHandle instance, void*) {
            std::lock_guard lock(mutex);
            calls.emplace_back(type, instance);
            threads.push_back(std::this_thread::get_id());
            return Result::Ok;
        };
    }
    std::size_t count()
    {
        std::lock_guard lock(mutex);
        return calls.size();
    }
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the test goes on with whatever handle it got, so one caller also asserts that its handle is not
// 0.
InstanceHandle Play(HeadlessAudio& audio, const char* path)
{
    InstanceHandle handle = 0;
    EXPECT_EQ(audio.CreateInstance(path, handle), Result::Ok);
    EXPECT_EQ(audio.Start(handle), Result::Ok);
    return handle;
}

TEST(HeadlessAudioTest, OnlyAReleasedInstanceThatHasStoppedIsDestroyedAndOnlyTheDestroyedCallbackRuns)
{
    HeadlessAudio audio;
    audio.DefineEvent("event:/OneShot", 1.0f);
    Calls calls;

    const InstanceHandle oneShot = Play(audio, "event:/OneShot");
    const InstanceHandle loop = Play(audio, "event:/Loop");
    const InstanceHandle kept = Play(audio, "event:/OneShot");
    ASSERT_NE(oneShot, 0u);
    EXPECT_NE(oneShot, loop);
    // Release does not end a playing instance, and a released handle still accepts a callback. It
    // only allows the destruction that follows once the sound has stopped.
    audio.Release(oneShot);
    audio.Release(loop);
    audio.SetCallback(oneShot, calls.Callback(), MaskOf(CallbackType::Destroyed));
    audio.SetCallback(loop, calls.Callback(), MaskOf(CallbackType::Destroyed));
    audio.SetCallback(kept, calls.Callback(), MaskOf(CallbackType::Stopped));

    // Half of the one-shots' 1.0 s has passed, so all three instances still play, the two released
    // ones included.
    audio.Step(0.5f);
    EXPECT_EQ(audio.Playing().size(), 3u);

    audio.Step(0.5f); // both one-shots are over; only the released one goes
    EXPECT_EQ(audio.Destroyed(), std::vector<InstanceHandle>{oneShot});
    EXPECT_EQ(audio.Instance(kept)->state, State::Stopped);
    EXPECT_EQ(audio.Instance(loop)->state, State::Playing);
    // A destroyed handle is refused from here on; it does not reach another instance.
    EXPECT_EQ(audio.SetParameterByName(oneShot, "Theme", 1.0f), Result::InvalidHandle);

    // Kept, never released: stays, however long.
    audio.Step(10.0f);
    EXPECT_TRUE(audio.Instance(kept).has_value());
    // The instance that was kept did stop, and its mask asks for Stopped, yet the count is 1:
    // stopping raises no callback here, destruction does.
    EXPECT_EQ(calls.count(), 1u);
    EXPECT_EQ(calls.calls[0], std::make_pair(CallbackType::Destroyed, oneShot));
}

TEST(HeadlessAudioTest, ARecordOfTheLatestDestroyedHandlesIsKept)
{
    HeadlessAudio audio;
    audio.DefineEvent("event:/OneShot", 0.1f);
    std::vector<InstanceHandle> played;
    // Five more than the record holds, so the first five handles must drop out of it. Each
    // instance is released while it plays, and the single 1.0 s step outlasts the 0.1 s event, so
    // all of them are destroyed in that step.
    for (std::size_t index = 0; index < HeadlessAudio::KeptDestroyedHandles + 5; ++index) {
        played.push_back(Play(audio, "event:/OneShot"));
        audio.Release(played.back());
    }
    audio.Step(1.0f);

    const std::vector<InstanceHandle> destroyed = audio.Destroyed();
    // Oldest first, in the order the instances were created.
    EXPECT_EQ(destroyed, std::vector<InstanceHandle>(played.begin() + 5, played.end()));
    EXPECT_TRUE(audio.Instances().empty());
}

TEST(HeadlessAudioTest, AFadeOutEndsAfterItsTimeAndAnImmediateStopAtTheNextStep)
{
    HeadlessAudio audio;
    audio.SetFadeOutSeconds(0.5f);
    const InstanceHandle fading = Play(audio, "event:/A");
    const InstanceHandle cut = Play(audio, "event:/B");
    audio.Release(fading);
    audio.Release(cut);

    audio.Stop(fading, StopMode::AllowFadeOut);
    audio.Stop(cut, StopMode::Immediate);
    audio.Step(0.25f);
    // An immediate stop still waits for a step before the instance is destroyed, while the other
    // is halfway through its 0.5 s fade.
    EXPECT_EQ(audio.Destroyed(), std::vector<InstanceHandle>{cut});
    // Asking again does not restart the fade.
    audio.Stop(fading, StopMode::AllowFadeOut);
    EXPECT_EQ(audio.Instance(fading)->state, State::Stopping);
    // Completes 0.5 s since the first stop. Had the second request restarted the fade, 0.25 s
    // would remain and the handle would not be in the list yet.
    audio.Step(0.25f);
    EXPECT_EQ(audio.Destroyed(), (std::vector<InstanceHandle>{cut, fading}));
}

TEST(HeadlessAudioTest, EventsBanksParametersAndHandles)
{
    HeadlessAudio audio;
    // Starts at a value other than 0 to show that a failed creation overwrites the handle with 0.
    InstanceHandle handle = 5;
    EXPECT_EQ(audio.CreateInstance("music", handle), Result::EventNotFound);
    EXPECT_EQ(handle, 0u);
    audio.DefineEvent("event:/Defined");
    // Without this restriction, paths that were never defined can be played, as other tests here
    // do.
    audio.RestrictToDefinedEvents(true);
    EXPECT_EQ(audio.CreateInstance("event:/Other", handle), Result::EventNotFound);
    EXPECT_EQ(audio.CreateInstance("event:/Defined", handle), Result::Ok);

    audio.SetParameterByName(handle, "Layer Cycle", 2.0f);
    // Setting the same name again replaces the entry instead of adding one; the record keeps the
    // latest value along with the flag passed last.
    audio.SetParameterByName(handle, "Layer Cycle", 3.0f, true);
    const auto record = audio.Instance(handle);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->parameters.size(), 1u);
    EXPECT_EQ(record->parameters.at("Layer Cycle"), (HeadlessAudio::Parameter{3.0f, true}));

    EXPECT_TRUE(audio.HaveAllBanksLoaded());
    audio.LoadBank("Master");
    audio.LoadBank("Master.strings");
    EXPECT_FALSE(audio.HaveAllBanksLoaded());
    // A bank counts as loaded only after a step, and a step of zero length is enough.
    audio.Step(0.0f);
    EXPECT_TRUE(audio.HaveAllBanksLoaded());
    EXPECT_EQ(audio.LoadedBanks(), (std::vector<std::string>{"Master", "Master.strings"}));

    // Handles count up from the one asked for and skip 0.
    audio.SetNextHandle(0);
    InstanceHandle next = 0;
    audio.CreateInstance("event:/Defined", next);
    EXPECT_EQ(next, 1u);
}

TEST(HeadlessAudioTest, OnItsOwnThreadTheMiddlewareDestroysAndCallsBackOnThatThread)
{
    // Declared outside the block so that it outlives the audio object, whose thread writes into
    // it.
    Calls calls;
    {
        HeadlessAudio audio;
        const InstanceHandle handle = Play(audio, "event:/A");
        audio.Release(handle);
        audio.SetCallback(handle, calls.Callback(), MaskOf(CallbackType::Destroyed));
        audio.Stop(handle, StopMode::AllowFadeOut);
        audio.RunOnOwnThread(std::chrono::milliseconds(1));
        // Nothing here calls Step, so the background thread has to finish the fade and destroy the
        // instance. The wait ends at the first callback and gives up after 2000 sleeps of a
        // millisecond, so a missing callback fails the test rather than hanging it.
        for (int i = 0; i < 2000 && calls.count() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(calls.count(), 1u);
    EXPECT_NE(calls.threads[0], std::this_thread::get_id());
}

} // namespace
