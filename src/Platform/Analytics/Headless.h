#pragma once

// The headless analytics platform: every service appends what it would receive,
// one JSON line per event, to "analytics.jsonl" in the engine's data folder
//   {"service":"events","name":"AdButtonEvent","params":"{\"isDisabled\":\"True\"}"}
//   {"service":"beacon","name":"AdButtonEvent","parameters":[{"name":"isDisabled","value":"True"}]}
// and keeps the latest records in memory for tests. Nothing leaves the machine.
//
// The file stays open between events; each line is handed to the system whole as it
// comes (no sync to the disk waits on the caller). A line that would take the file
// past its size limit first moves it to "analytics.1.jsonl", replacing the one before,
// so the two files hold the latest records and no line is split between them.
//
// Beacon's dependency check either stays open until CompleteDependencyCheck (from
// any thread) ends it, or succeeds by itself on a worker thread.

#include "Platform/Analytics/Analytics.h"
#include "Platform/Core/RingBuffer.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace Vorek::Platform::Analytics {

class HeadlessAnalytics final : public IEventsAnalytics,
                                public IBeaconAnalytics,
                                public ICrashReporter,
                                public IOnlineServices {
public:
    enum class DependencyCheck { CompletedByCaller, AvailableOnWorkerThread };

    struct EventRecord {
        std::string name;
        std::string params;
    };
    struct BeaconRecord {
        std::string name;
        BeaconParams parameters;
    };

    static constexpr const char* FileName = "analytics.jsonl";
    // Where a full file goes.
    static constexpr const char* RotatedFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t DefaultFileLimit = 8u << 20;
    // The records of each service kept in memory.
    static constexpr std::size_t DefaultRecentRecords = 1000;

    explicit HeadlessAnalytics(DependencyCheck check = DependencyCheck::CompletedByCaller);
    ~HeadlessAnalytics() override;
    HeadlessAnalytics(const HeadlessAnalytics&) = delete;
    HeadlessAnalytics& operator=(const HeadlessAnalytics&) = delete;

    // A platform whose four services are this one object.
    static AnalyticsPlatform Platform(std::shared_ptr<HeadlessAnalytics> analytics);

    void ReportEvent(const std::string& name, const std::string& json) override;
    void CheckAndFixDependenciesAsync(DependencyCallback callback) override;
    void LogEvent(const std::string& name, const BeaconParams& parameters) override;
    void SetLogLevelErrorsOnly() override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    void InitializeAsync() override;

    // Ends the open dependency check with `status`, running its callback on the
    // calling thread. False when no check is open.
    bool CompleteDependencyCheck(DependencyStatus status);
    bool dependencyCheckOpen() const;

    // Makes InitializeAsync throw `message` (a start-up failure of the online services).
    void FailOnlineServices(std::string message);

    // The latest records of each service, oldest first.
    std::vector<EventRecord> events() const;
    std::vector<BeaconRecord> beaconEvents() const;
    void SetRecentRecords(std::size_t records);
    // The size past which the file is moved aside.
    void SetFileLimit(std::uintmax_t bytes);
    bool logLevelErrorsOnly() const;
    bool uncaughtExceptionsFatal() const;
    int onlineServicesStarts() const;

    // The file the records go to: in the installed engine's data folder; none while
    // no engine with a data folder is installed.
    static std::optional<std::filesystem::path> FilePath();

private:
    void Append(const std::string& line);
    bool OpenFile(const std::filesystem::path& path);
    void Rotate();

    const DependencyCheck check_;
    mutable std::mutex mutex_;
    DependencyCallback pendingCheck_;
    Core::RingBuffer<EventRecord> events_{DefaultRecentRecords};
    Core::RingBuffer<BeaconRecord> beaconEvents_{DefaultRecentRecords};
    std::ofstream file_;
    std::filesystem::path filePath_;
    std::uintmax_t fileSize_ = 0;
    std::uintmax_t fileLimit_ = DefaultFileLimit;
    bool logLevelErrorsOnly_ = false;
    bool uncaughtExceptionsFatal_ = false;
    int onlineServicesStarts_ = 0;
    std::optional<std::string> onlineServicesFailure_;
    std::vector<std::thread> workers_;
};

} // namespace Vorek::Platform::Analytics
