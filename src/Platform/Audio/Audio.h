#pragma once

// The event-based audio middleware as the game sees it: sound banks loaded by
// name, event instances made from event paths ("event:/Screen/Empty_Space_Tap"),
// started, stopped and released, with float parameters set by name and callbacks
// that the middleware raises on its own thread. One middleware is installed for
// the process; a headless one (Headless.h) is used while none is.

#include "Platform/Audio/EventInstance.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Audio {

enum class Result : int {
    Ok = 0,
    // No event has the path.
    EventNotFound = 1,
    // The handle names no live instance.
    InvalidHandle = 2,
    // A bank could not be loaded.
    BankNotFound = 3,
};

std::string_view ResultName(Result result);

enum class StopMode : int { AllowFadeOut = 0, Immediate = 1 };

// The moments of an instance's life that a callback can be registered for; a
// registration names a mask of them.
enum class CallbackType : std::uint32_t {
    Created = 1u << 0,
    Destroyed = 1u << 1,
    Starting = 1u << 2,
    Started = 1u << 3,
    Stopped = 1u << 4,
};
using CallbackMask = std::uint32_t;
constexpr CallbackMask MaskOf(CallbackType type) { return static_cast<CallbackMask>(type); }
constexpr CallbackMask AllCallbackTypes = 0x1f;

// Called with the moment, the instance and a pointer to data of that moment (none
// for the destroyed callback). Runs on the middleware's thread.
using EventCallback = std::function<Result(CallbackType type, InstanceHandle instance, void* parameters)>;

// "Created", "Destroyed", "Starting", "Started" or "Stopped".
std::string_view CallbackTypeName(CallbackType type);

// A sound bank by its path ("bank:/Master") and the paths of the events it holds.
struct BankInfo {
    std::string path;
    std::vector<std::string> eventPaths;
    friend bool operator==(const BankInfo&, const BankInfo&) = default;
};

// The banks a middleware loads by itself as it starts.
inline constexpr std::array<std::string_view, 2> MasterBanks{"bank:/Master", "bank:/Master.strings"};

class IAudioMiddleware {
public:
    virtual ~IAudioMiddleware() = default;

    // Starts loading a bank; it loads in the background.
    virtual Result LoadBank(const std::string& name) = 0;
    // Whether every bank asked for has loaded.
    virtual bool HaveAllBanksLoaded() const = 0;
    // The banks held or loading, in the order they were asked for (the master banks first).
    virtual std::vector<BankInfo> Banks() const = 0;
    virtual bool IsBankLoaded(std::string_view path) const = 0;
    // Whether every one of MasterBanks has loaded.
    bool HaveMasterBanksLoaded() const;

    // A new instance of the event at `path`, not playing yet.
    virtual Result CreateInstance(std::string_view path, InstanceHandle& instance) = 0;
    virtual Result Start(InstanceHandle instance) = 0;
    virtual Result Stop(InstanceHandle instance, StopMode mode) = 0;
    // The middleware destroys a released instance once it has stopped.
    virtual Result Release(InstanceHandle instance) = 0;
    // With ignoreSeekSpeed false the parameter moves to the value at the speed the
    // event gives it; with true it jumps there.
    virtual Result SetParameterByName(InstanceHandle instance, std::string_view name, float value,
                                      bool ignoreSeekSpeed = false) = 0;
    // One callback per instance; a later registration replaces the earlier one.
    virtual Result SetCallback(InstanceHandle instance, EventCallback callback, CallbackMask mask) = 0;

    // The installed middleware; a headless one that steps itself on a thread of its
    // own while none is installed.
    static std::shared_ptr<IAudioMiddleware> Current();
    // Installs `middleware` for the process; null installs a new default one.
    static void Install(std::shared_ptr<IAudioMiddleware> middleware);
};

} // namespace Vorek::Platform::Audio
