#include "Platform/Audio/Headless.h"

#include <algorithm>

namespace Vorek::Platform::Audio {

namespace {

// Simulates an audio middleware by bookkeeping alone: instances live in a map by handle, a
// separate list keeps their creation order, and most calls only change an instance's recorded
// state. Time passes in Step, which loads pending banks, advances playing and fading instances,
// and destroys those that are both released and stopped. One mutex guards the shared state; the
// public calls take it, while Knows and Find expect it to be held already. Destroyed callbacks run
// after it is dropped.
constexpr std::string_view EventPrefix = "event:/";

// An instance that was never started counts as stopped, so once it is released the next step can
// destroy it.
bool Stopped(HeadlessAudio::InstanceState state)
{
    return state == HeadlessAudio::InstanceState::Created || state == HeadlessAudio::InstanceState::Stopped;
}

} // namespace

HeadlessAudio::HeadlessAudio() = default;

HeadlessAudio::~HeadlessAudio()
{
    {
        // The flag is set under the mutex so the worker cannot miss it between testing it and
        // going to sleep. The join then keeps the members alive until the worker's last step is
        // over.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

Result HeadlessAudio::LoadBank(const std::string& name)
{
    std::lock_guard lock(mutex_);
    if (name.empty()) return Result::BankNotFound;
    // A name already loaded or pending is accepted without being queued again, so asking twice
    // still gives one bank.
    const bool known = std::find(loadedBanks_.begin(), loadedBanks_.end(), name) != loadedBanks_.end() ||
                       std::find(pendingBanks_.begin(), pendingBanks_.end(), name) != pendingBanks_.end();
    if (!known) pendingBanks_.push_back(name);
    return Result::Ok;
}

bool HeadlessAudio::HaveAllBanksLoaded() const
{
    std::lock_guard lock(mutex_);
    return pendingBanks_.empty();
}

std::vector<BankInfo> HeadlessAudio::Banks() const
{
    std::lock_guard lock(mutex_);
    std::vector<BankInfo> banks;
    for (const auto* list : {&loadedBanks_, &pendingBanks_}) {
        for (const std::string& path : *list) {
            const auto events = bankEvents_.find(path);
            banks.push_back(BankInfo{path, events != bankEvents_.end() ? events->second : std::vector<std::string>{}});
        }
    }
    return banks;
}

bool HeadlessAudio::IsBankLoaded(std::string_view path) const
{
    std::lock_guard lock(mutex_);
    return std::find(loadedBanks_.begin(), loadedBanks_.end(), path) != loadedBanks_.end();
}

void HeadlessAudio::DefineBank(const std::string& path, const std::vector<std::string>& eventPaths, bool loadedAtStart)
{
    std::lock_guard lock(mutex_);
    bankEvents_[path] = eventPaths;
    for (const std::string& event : eventPaths) events_.try_emplace(event, 0.0f);
    if (loadedAtStart && std::find(loadedBanks_.begin(), loadedBanks_.end(), path) == loadedBanks_.end()) {
        // Takes the bank out of the queue if it was asked for earlier, so that the next step does
        // not add it to the loaded ones a second time.
        std::erase(pendingBanks_, path);
        loadedBanks_.push_back(path);
    }
}

bool HeadlessAudio::Knows(std::string_view path, float& length) const
{
    const auto defined = events_.find(std::string(path));
    if (defined != events_.end()) {
        length = defined->second;
        return true;
    }
    length = 0.0f;
    // The path must be longer than the prefix: "event:/" alone is unknown, while "event:/a" is
    // accepted with length 0.
    return !restricted_ && path.size() > EventPrefix.size() && path.substr(0, EventPrefix.size()) == EventPrefix;
}

HeadlessAudio::Live* HeadlessAudio::Find(InstanceHandle instance)
{
    const auto found = live_.find(instance);
    return found == live_.end() ? nullptr : &found->second;
}

const HeadlessAudio::Live* HeadlessAudio::Find(InstanceHandle instance) const
{
    const auto found = live_.find(instance);
    return found == live_.end() ? nullptr : &found->second;
}

Result HeadlessAudio::CreateInstance(std::string_view path, InstanceHandle& instance)
{
    std::lock_guard lock(mutex_);
    // Cleared first, so a caller whose path is unknown is left with the handle that names no
    // instance.
    instance = 0;
    float length = 0.0f;
    if (!Knows(path, length)) return Result::EventNotFound;
    // Handles are never 0 and never reused.
    while (nextHandle_ == 0 || live_.contains(nextHandle_)) ++nextHandle_;
    instance = nextHandle_++;
    Live& live = live_[instance];
    live.record.handle = instance;
    live.record.path = std::string(path);
    // The list must hold the same handles as live_: Step and the listing methods look up each one
    // with at, which throws when the entry is missing.
    order_.push_back(instance);
    ++created_;
    return Result::Ok;
}

Result HeadlessAudio::Start(InstanceHandle instance)
{
    std::lock_guard lock(mutex_);
    Live* live = Find(instance);
    if (live == nullptr) return Result::InvalidHandle;
    // Starting again also turns a fading or stopped instance back to playing, with its length
    // counted from zero.
    live->record.state = InstanceState::Playing;
    live->elapsed = 0.0f;
    return Result::Ok;
}

Result HeadlessAudio::Stop(InstanceHandle instance, StopMode mode)
{
    std::lock_guard lock(mutex_);
    Live* live = Find(instance);
    if (live == nullptr) return Result::InvalidHandle;
    InstanceRecord& record = live->record;
    ++record.stopRequests;
    if (!record.stopMode) record.stopMode = mode;
    if (mode == StopMode::Immediate) {
        record.state = InstanceState::Stopped;
    } else if (record.state == InstanceState::Playing) {
        // A fade under way goes on as it was.
        record.state = InstanceState::Stopping;
        live->fadeLeft = fadeOutSeconds_;
    }
    return Result::Ok;
}

Result HeadlessAudio::Release(InstanceHandle instance)
{
    std::lock_guard lock(mutex_);
    Live* live = Find(instance);
    if (live == nullptr) return Result::InvalidHandle;
    // Only marks the instance; removal waits for a step, so the handle stays valid for other calls
    // until then.
    live->record.released = true;
    return Result::Ok;
}

Result HeadlessAudio::SetParameterByName(InstanceHandle instance, std::string_view name, float value,
                                         bool ignoreSeekSpeed)
{
    std::lock_guard lock(mutex_);
    Live* live = Find(instance);
    if (live == nullptr) return Result::InvalidHandle;
    auto& parameters = live->record.parameters;
    const auto found = parameters.find(name);
    if (found != parameters.end())
        found->second = Parameter{value, ignoreSeekSpeed};
    else
        parameters.emplace(std::string(name), Parameter{value, ignoreSeekSpeed});
    return Result::Ok;
}

Result HeadlessAudio::SetCallback(InstanceHandle instance, EventCallback callback, CallbackMask mask)
{
    std::lock_guard lock(mutex_);
    Live* live = Find(instance);
    if (live == nullptr) return Result::InvalidHandle;
    live->callback = std::move(callback);
    live->record.callbackMask = mask;
    return Result::Ok;
}

void HeadlessAudio::DefineEvent(const std::string& path, float lengthSeconds)
{
    std::lock_guard lock(mutex_);
    // A negative length becomes 0. Step looks the length up by path each time, so instances
    // already playing follow a changed one.
    events_[path] = std::max(0.0f, lengthSeconds);
}

void HeadlessAudio::RestrictToDefinedEvents(bool restrict)
{
    std::lock_guard lock(mutex_);
    restricted_ = restrict;
}

void HeadlessAudio::SetFadeOutSeconds(float seconds)
{
    std::lock_guard lock(mutex_);
    fadeOutSeconds_ = std::max(0.0f, seconds);
}

void HeadlessAudio::SetNextHandle(InstanceHandle handle)
{
    std::lock_guard lock(mutex_);
    nextHandle_ = handle;
}

// An event of length 1.0 stepped by 0.4 reaches 0.4, then 0.8, then 1.2, and so stops in the third
// step. An event of length 0 gathers no time.
void HeadlessAudio::Step(float seconds)
{
    struct Due {
        EventCallback callback;
        InstanceHandle handle;
    };
    std::vector<Due> due;
    {
        std::lock_guard lock(mutex_);
        loadedBanks_.insert(loadedBanks_.end(), pendingBanks_.begin(), pendingBanks_.end());
        pendingBanks_.clear();

        std::vector<InstanceHandle> ended;
        for (const InstanceHandle handle : order_) {
            Live& live = live_.at(handle);
            InstanceRecord& record = live.record;
            float length = 0.0f;
            if (record.state == InstanceState::Playing && Knows(record.path, length) && length > 0.0f) {
                live.elapsed += seconds;
                if (live.elapsed >= length) record.state = InstanceState::Stopped;
            } else if (record.state == InstanceState::Stopping) {
                live.fadeLeft -= seconds;
                if (live.fadeLeft <= 0.0f) record.state = InstanceState::Stopped;
            }
            // Tested after the time update, so a released instance that ends in this step is also
            // destroyed in it.
            if (record.released && Stopped(record.state)) ended.push_back(handle);
        }
        for (const InstanceHandle handle : ended) {
            Live& live = live_.at(handle);
            // The callback is moved out before the erase would destroy it. An instance without
            // one, or whose mask lacks the destroyed bit, goes silently.
            if (live.callback && (live.record.callbackMask & MaskOf(CallbackType::Destroyed)) != 0)
                due.push_back(Due{std::move(live.callback), handle});
            live_.erase(handle);
            destroyed_.push_back(handle);
        }
        if (!ended.empty())
            std::erase_if(order_, [this](InstanceHandle handle) { return !live_.contains(handle); });
    }
    // Outside the lock, so that a callback may call the middleware.
    for (Due& call : due) call.callback(CallbackType::Destroyed, call.handle, nullptr);
}

bool HeadlessAudio::EndInstance(InstanceHandle instance)
{
    std::lock_guard lock(mutex_);
    Live* live = Find(instance);
    // A fading instance is refused as well; true means that this call ended it. Destruction still
    // needs Release and a step.
    if (live == nullptr || live->record.state != InstanceState::Playing) return false;
    live->record.state = InstanceState::Stopped;
    return true;
}

void HeadlessAudio::RunOnOwnThread(std::chrono::milliseconds interval)
{
    std::lock_guard lock(mutex_);
    if (worker_.joinable()) return;
    // The new thread first waits for the mutex held here, so worker_ is assigned before its loop
    // begins.
    worker_ = std::thread([this, interval] {
        auto last = std::chrono::steady_clock::now();
        std::unique_lock wait(mutex_);
        while (!stopping_) {
            // Waiting lets go of the mutex. The predicate makes a spurious wake-up sleep on until
            // the interval is over or the destructor asks for the end.
            wake_.wait_for(wait, interval, [this] { return stopping_; });
            if (stopping_) break;
            const auto now = std::chrono::steady_clock::now();
            // The measured time is passed on, not the interval: a wake-up after 20 ms with an
            // interval of 16 ms steps by 0.02.
            const float seconds = std::chrono::duration<float>(now - last).count();
            last = now;
            // Step locks the same mutex, which is not recursive, so calling it with the lock held
            // would deadlock.
            wait.unlock();
            Step(seconds);
            wait.lock();
        }
    });
}

// Returns copies made under the lock, so a later step cannot change or remove them while the
// caller reads.
std::vector<HeadlessAudio::InstanceRecord> HeadlessAudio::Instances() const
{
    std::lock_guard lock(mutex_);
    std::vector<InstanceRecord> records;
    records.reserve(order_.size());
    for (const InstanceHandle handle : order_) records.push_back(live_.at(handle).record);
    return records;
}

std::optional<HeadlessAudio::InstanceRecord> HeadlessAudio::Instance(InstanceHandle instance) const
{
    std::lock_guard lock(mutex_);
    const Live* live = Find(instance);
    if (live == nullptr) return std::nullopt;
    return live->record;
}

std::vector<HeadlessAudio::InstanceRecord> HeadlessAudio::Playing() const
{
    std::lock_guard lock(mutex_);
    std::vector<InstanceRecord> records;
    for (const InstanceHandle handle : order_) {
        const InstanceRecord& record = live_.at(handle).record;
        if (record.state == InstanceState::Playing || record.state == InstanceState::Stopping)
            records.push_back(record);
    }
    return records;
}

std::vector<InstanceHandle> HeadlessAudio::Destroyed() const
{
    std::lock_guard lock(mutex_);
    return destroyed_.ToVector();
}

std::vector<std::string> HeadlessAudio::LoadedBanks() const
{
    std::lock_guard lock(mutex_);
    return loadedBanks_;
}

int HeadlessAudio::createdCount() const
{
    std::lock_guard lock(mutex_);
    // Counts successful creations over the object's life; destroying an instance does not lower
    // it.
    return created_;
}

} // namespace Vorek::Platform::Audio
