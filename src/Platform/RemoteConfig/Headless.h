#pragma once

// The headless remote configuration service. Nothing leaves the machine: the
// server's values are the ones a test sets, else the object in "remote-config.json"
// in the engine's data folder, read when a fetch ends, e.g.
//   {"activeBannerData": "{\"AdsAvailable\":true,\"ProviderType\":1}", "hasBanner": true}
// Strings are taken as they are, any other JSON value as its JSON text ("true" for
// true above). Without such a file the server is unreachable and every fetch fails;
// a broken file (not JSON, over kMaxFileBytes, nested too deep, a key twice) is
// logged with its path and the field and the fetch fails too.
//
// Asynchronous calls stay open until CompleteNext ends the oldest one (ByCaller),
// or end together at the next drain (AtNextDrain, the game's way). An ended call's
// continuation waits in a queue until the main thread drains it.

#include "Platform/RemoteConfig/RemoteConfig.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace Vorek::Platform::RemoteConfig {

class HeadlessRemoteConfig final : public IRemoteConfig {
public:
    enum class Stepping { ByCaller, AtNextDrain };
    enum class Step { SetDefaults, Fetch, Activate };
    using Values = std::map<std::string, std::string>;
    // The wall clock that stamps fetches; the installed engine's clock when empty.
    using Now = std::function<Core::DateTime()>;

    static constexpr const char* FileName = "remote-config.json";
    // Larger files are not read, as for the other files of the data folder.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    explicit HeadlessRemoteConfig(Stepping stepping = Stepping::ByCaller, Now now = {});

    void SetDefaultsAsync(const Defaults& defaults, Continuation continuation) override;
    void FetchAsync(double minimumAgeSeconds, Continuation continuation) override;
    ConfigInfo Info() const override;
    void ActivateAsync(Continuation continuation) override;
    std::string GetString(const std::string& key) const override;
    bool GetBoolean(const std::string& key) const override;
    ListenerId AddUpdateListener(UpdateListener listener) override;
    void RemoveUpdateListener(ListenerId id) override;
    void RunMainThreadContinuations() override;

    // From now on the server holds `values` (nullopt: it is unreachable), in place
    // of the data folder's file.
    void SetServerValues(std::optional<Values> values);
    // Ends the oldest open call and queues its continuation; `completed` false breaks
    // it off (a fetch then leaves the values and the fetch information as they were).
    // False when no call is open.
    bool CompleteNext(bool completed = true);
    std::vector<Step> openSteps() const;
    std::size_t queuedContinuations() const;
    std::size_t listenerCount() const;

    // The server pushes changed values, from any thread: they become fetched values
    // (active after the next activation), the last fetch is a success now, and every
    // listener hears the keys in this order, on the calling thread.
    void PushUpdate(const std::vector<std::pair<std::string, std::string>>& changed);
    // Listening broke: every listener hears `error` with no keys, on the calling thread.
    void PushError(ConfigError error);

    // The data folder's file; none while no engine with a data folder is installed.
    static std::optional<std::filesystem::path> FilePath();
    // The server values of that file; nullopt, with the reason in `error`, when
    // there is no file (`error` empty) or it is not an object of values.
    static std::optional<Values> ReadFile(const std::filesystem::path& path, std::string& error);

private:
    struct OpenCall {
        Step step;
        Defaults defaults;
        Continuation continuation;
    };

    // Called with mutex_ held.
    void Open(OpenCall call, std::unique_lock<std::mutex>& lock);
    void End(OpenCall call, bool completed, std::unique_lock<std::mutex>& lock);
    std::optional<Values> ServerValues(std::unique_lock<std::mutex>& lock);
    Core::DateTime NowTime() const;
    void Notify(const ConfigUpdate& update);

    const Stepping stepping_;
    const Now now_;
    mutable std::mutex mutex_;
    std::deque<OpenCall> open_;
    std::deque<Continuation> queued_;
    std::map<std::string, std::string> defaults_;
    Values fetched_;
    Values active_;
    ConfigInfo info_;
    std::optional<std::optional<Values>> serverValues_;
    std::vector<std::pair<ListenerId, std::shared_ptr<UpdateListener>>> listeners_;
    ListenerId nextListener_ = 1;
};

} // namespace Vorek::Platform::RemoteConfig
