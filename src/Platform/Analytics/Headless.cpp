/*
 * Records what the game sends to its analytics services, in memory and as JSON lines in a file.
 * ReportEvent and LogEvent take mutex_, push the record into their ring buffer and pass one line
 * to Append, which opens or rotates the file as needed before writing. The same mutex guards the
 * settings and the open dependency check. The check's callback runs outside it, on a worker thread
 * or in CompleteDependencyCheck.
 */
#include "Platform/Analytics/Headless.h"

#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Vorek::Platform::Analytics {

namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps the output on one line, and line breaks inside strings are escaped, so one
// record stays one line. Invalid UTF-8 is replaced, where the default handler would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ParameterValue(const Metrics::Events::BeaconParam& parameter)
{
    // The JSON type follows the alternative the variant holds, so a number is written as a number
    // and not as text.
    return std::visit([](const auto& value) { return Json(value); }, parameter.value);
}

} // namespace

std::string_view DependencyStatusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "UnavailableOther";
}

HeadlessAnalytics::HeadlessAnalytics(DependencyCheck check) : check_(check) {}

HeadlessAnalytics::~HeadlessAnalytics()
{
    // Destroying a std::thread that is still joinable ends the program, so the destructor waits
    // for callbacks still running.
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
}

AnalyticsPlatform HeadlessAnalytics::Platform(std::shared_ptr<HeadlessAnalytics> analytics)
{
    return {analytics, analytics, analytics, analytics};
}

std::optional<std::filesystem::path> HeadlessAnalytics::FilePath()
{
    if (!Engine::Engine::HasCurrent()) return std::nullopt;
    const auto& folder = Engine::Engine::Current().persistentDataPath();
    if (folder.empty()) return std::nullopt;
    return folder / FileName;
}

bool HeadlessAnalytics::OpenFile(const std::filesystem::path& path)
{
    file_.close();
    // close does not reset the error flags of an earlier failed write; without this the stream
    // would still count as failed. filePath_ is set again only once the open has succeeded.
    file_.clear();
    filePath_.clear();
    // The data folder may not exist yet: the first save makes it later in the frame.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Only a regular file is written (or made): opening a FIFO would hold the game
    // until something reads it, and a folder or device is left as it is.
    const auto type = std::filesystem::status(path, ignored).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) return false;
    file_.open(path, std::ios::app | std::ios::binary);
    if (!file_) return false;
    filePath_ = path;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The file is opened for appending, so the count starts from the bytes already there; from 0,
    // the limit would cover only what this run writes.
    fileSize_ = error ? 0 : size;
    return true;
}

void HeadlessAnalytics::Rotate()
{
    // A file that cannot be moved aside is written on: the records stay in it.
    std::error_code error;
    std::filesystem::rename(filePath_, filePath_.parent_path() / RotatedFileName, error);
    // OpenFile takes its path by reference and clears filePath_ first, so it is given a copy;
    // filePath_ itself would be empty by the time it is opened.
    if (!error) OpenFile(std::filesystem::path(filePath_));
}

void HeadlessAnalytics::Append(const std::string& line)
{
    // Called with mutex_ held. A file that cannot be written loses only its copy of
    // the record; the record in memory stays.
    const auto path = FilePath();
    if (!path) return;
    // Opened again for another data folder, or when the file was taken away.
    std::error_code error;
    if (!file_.is_open() || *path != filePath_ || !std::filesystem::exists(*path, error))
        if (!OpenFile(*path)) return;
    const std::uintmax_t bytes = line.size() + 1;
    // bytes includes the line break. With a limit of 100 and 90 bytes in the file, a line of 10
    // characters makes 101 and rotates first. An empty file is not rotated, so a line longer than
    // the whole limit is still written.
    if (fileSize_ > 0 && fileSize_ + bytes > fileLimit_) {
        Rotate();
        if (!file_.is_open()) return;
    }
    file_.write(line.data(), static_cast<std::streamsize>(line.size()));
    file_.put('\n');
    // Pushes the buffered line out now, so a failed write shows in the stream state tested next.
    file_.flush();
    if (!file_) {
        // Tried afresh with the next record.
        file_.close();
        filePath_.clear();
        return;
    }
    fileSize_ += bytes;
}

void HeadlessAnalytics::ReportEvent(const std::string& name, const std::string& json)
{
    std::lock_guard lock(mutex_);
    events_.push_back({name, json});
    Append(Dump(Json{{"service", "events"}, {"name", name}, {"params", json}}));
}

void HeadlessAnalytics::CheckAndFixDependenciesAsync(DependencyCallback callback)
{
    // Calling an empty std::function throws, and an exception leaving the worker thread would end
    // the program.
    if (!callback) return;
    if (check_ == DependencyCheck::AvailableOnWorkerThread) {
        std::lock_guard lock(mutex_);
        // The new thread does not hold mutex_, so the callback may call back into this object; it
        // just waits there until this method lets go.
        workers_.emplace_back([callback = std::move(callback)] { callback(DependencyStatus::Available); });
        return;
    }
    std::lock_guard lock(mutex_);
    // Only one check is kept open: a newer one replaces it, and the earlier callback is dropped.
    pendingCheck_ = std::move(callback);
}

bool HeadlessAnalytics::CompleteDependencyCheck(DependencyStatus status)
{
    DependencyCallback callback;
    {
        std::lock_guard lock(mutex_);
        callback = std::move(pendingCheck_);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly;
        // dependencyCheckOpen relies on that.
        pendingCheck_ = nullptr;
    }
    if (!callback) return false;
    // Run after the lock's scope has ended: a callback that logs an event takes mutex_, which is
    // not recursive.
    callback(status);
    return true;
}

bool HeadlessAnalytics::dependencyCheckOpen() const
{
    std::lock_guard lock(mutex_);
    return static_cast<bool>(pendingCheck_);
}

void HeadlessAnalytics::LogEvent(const std::string& name, const BeaconParams& parameters)
{
    std::lock_guard lock(mutex_);
    beaconEvents_.push_back({name, parameters});
    Json list = Json::array();
    // An array of objects keeps the order of the parameters and any repeated names, which a single
    // object keyed by name would not.
    for (const auto& parameter : parameters) list.push_back(Json{{"name", parameter.name}, {"value", ParameterValue(parameter)}});
    Append(Dump(Json{{"service", "beacon"}, {"name", name}, {"parameters", std::move(list)}}));
}

void HeadlessAnalytics::SetLogLevelErrorsOnly()
{
    std::lock_guard lock(mutex_);
    logLevelErrorsOnly_ = true;
}

void HeadlessAnalytics::SetReportUncaughtExceptionsAsFatal(bool fatal)
{
    std::lock_guard lock(mutex_);
    uncaughtExceptionsFatal_ = fatal;
}

void HeadlessAnalytics::InitializeAsync()
{
    std::lock_guard lock(mutex_);
    // Counted before the throw, so a failed start is included.
    ++onlineServicesStarts_;
    if (onlineServicesFailure_) throw std::runtime_error(*onlineServicesFailure_);
}

void HeadlessAnalytics::FailOnlineServices(std::string message)
{
    std::lock_guard lock(mutex_);
    onlineServicesFailure_ = std::move(message);
}

std::vector<HeadlessAnalytics::EventRecord> HeadlessAnalytics::events() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can go through it while other threads add records.
    return events_.ToVector();
}

std::vector<HeadlessAnalytics::BeaconRecord> HeadlessAnalytics::beaconEvents() const
{
    std::lock_guard lock(mutex_);
    return beaconEvents_.ToVector();
}

void HeadlessAnalytics::SetRecentRecords(std::size_t records)
{
    std::lock_guard lock(mutex_);
    events_.SetCapacity(records);
    beaconEvents_.SetCapacity(records);
}

void HeadlessAnalytics::SetFileLimit(std::uintmax_t bytes)
{
    std::lock_guard lock(mutex_);
    fileLimit_ = bytes;
}

bool HeadlessAnalytics::logLevelErrorsOnly() const
{
    std::lock_guard lock(mutex_);
    return logLevelErrorsOnly_;
}

bool HeadlessAnalytics::uncaughtExceptionsFatal() const
{
    std::lock_guard lock(mutex_);
    return uncaughtExceptionsFatal_;
}

int HeadlessAnalytics::onlineServicesStarts() const
{
    std::lock_guard lock(mutex_);
    return onlineServicesStarts_;
}

} // namespace Vorek::Platform::Analytics
