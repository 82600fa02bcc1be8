#pragma once

// The headless audio middleware: nothing is heard, everything is recorded. It
// knows events by path, makes instances with 64-bit handles, keeps their state and
// the parameters set on them, and loads banks when it is stepped.
//
// Time moves only in Step(seconds), the middleware's update, which may run on any
// thread: pending banks finish loading, an instance that plays for a fixed length
// ends once that has passed, a fade-out ends once the fade time has passed, and
// every released instance that has stopped is destroyed, its destroyed callback
// raised on the thread that steps. RunOnOwnThread makes a worker thread step it by
// the wall clock, as a real middleware does.
//
// Banks: LoadBank asks for one by path, and it loads at the next step; DefineBank
// gives a bank its events (defining them), and one loaded at start is there at once,
// as a middleware's master banks are.
//
// Events: by default any path that begins with "event:/" is an event that plays
// until it is stopped; DefineEvent gives one a length, and RestrictToDefinedEvents
// makes every other path unknown.

#include "Platform/Audio/Audio.h"
#include "Platform/Core/RingBuffer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vorek::Platform::Audio {

class HeadlessAudio final : public IAudioMiddleware {
public:
    enum class InstanceState { Created, Playing, Stopping, Stopped };

    struct Parameter {
        float value = 0.0f;
        bool ignoreSeekSpeed = false;
        friend bool operator==(const Parameter&, const Parameter&) = default;
    };

    struct InstanceRecord {
        InstanceHandle handle = 0;
        std::string path;
        InstanceState state = InstanceState::Created;
        bool released = false;
        // The mode of the first stop; how many stops were asked for.
        std::optional<StopMode> stopMode;
        int stopRequests = 0;
        std::map<std::string, Parameter, std::less<>> parameters;
        CallbackMask callbackMask = 0;
    };

    HeadlessAudio();
    ~HeadlessAudio() override;
    HeadlessAudio(const HeadlessAudio&) = delete;
    HeadlessAudio& operator=(const HeadlessAudio&) = delete;

    Result LoadBank(const std::string& name) override;
    bool HaveAllBanksLoaded() const override;
    std::vector<BankInfo> Banks() const override;
    bool IsBankLoaded(std::string_view path) const override;
    Result CreateInstance(std::string_view path, InstanceHandle& instance) override;
    Result Start(InstanceHandle instance) override;
    Result Stop(InstanceHandle instance, StopMode mode) override;
    Result Release(InstanceHandle instance) override;
    Result SetParameterByName(InstanceHandle instance, std::string_view name, float value,
                              bool ignoreSeekSpeed = false) override;
    Result SetCallback(InstanceHandle instance, EventCallback callback, CallbackMask mask) override;

    // The catalogue. A length of 0 plays until stopped.
    void DefineEvent(const std::string& path, float lengthSeconds = 0.0f);
    void RestrictToDefinedEvents(bool restrict);
    // A bank's events (each defined as DefineEvent does, unless it is already); with
    // loadedAtStart the bank counts as loaded from now on.
    void DefineBank(const std::string& path, const std::vector<std::string>& eventPaths, bool loadedAtStart = false);
    // How long a fade-out takes (0 by default: it ends at the next step).
    void SetFadeOutSeconds(float seconds);
    // The handle the next instance gets; later ones count up from it.
    void SetNextHandle(InstanceHandle handle);

    // The middleware's update, on the calling thread.
    void Step(float seconds);
    // A playing instance ends now, as a one-shot does when it is over.
    bool EndInstance(InstanceHandle instance);
    // Steps on a worker thread every `interval` by the wall clock until destroyed.
    void RunOnOwnThread(std::chrono::milliseconds interval);

    // What there is to see: the live instances in the order they were made, one of
    // them, the latest handles destroyed (oldest first), the banks asked for and loaded.
    static constexpr std::size_t KeptDestroyedHandles = 10000;
    std::vector<InstanceRecord> Instances() const;
    std::optional<InstanceRecord> Instance(InstanceHandle instance) const;
    std::vector<InstanceRecord> Playing() const;
    std::vector<InstanceHandle> Destroyed() const;
    std::vector<std::string> LoadedBanks() const;
    int createdCount() const;

private:
    struct Live {
        InstanceRecord record;
        float elapsed = 0.0f;
        float fadeLeft = 0.0f;
        EventCallback callback;
    };

    bool Knows(std::string_view path, float& length) const;
    Live* Find(InstanceHandle instance);
    const Live* Find(InstanceHandle instance) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, float> events_;
    bool restricted_ = false;
    float fadeOutSeconds_ = 0.0f;
    InstanceHandle nextHandle_ = 0x0000'0001'0000'0001ull;
    std::vector<InstanceHandle> order_;
    std::unordered_map<InstanceHandle, Live> live_;
    Core::RingBuffer<InstanceHandle> destroyed_{KeptDestroyedHandles};
    std::vector<std::string> pendingBanks_;
    std::vector<std::string> loadedBanks_;
    std::unordered_map<std::string, std::vector<std::string>> bankEvents_;
    int created_ = 0;

    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace Vorek::Platform::Audio
