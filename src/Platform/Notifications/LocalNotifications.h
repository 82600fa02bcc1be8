#pragma once

// The device's local notifications, headless: channels, notifications sent for a
// fire time, cancelling them, the notification that opened the app and the one that
// arrives while it runs.
//
// What is scheduled is kept in one file of the data folder (a JSON document written
// as safely as the preferences: a temporary file, fsync, rename), so it survives a
// restart and a user can read what the game would show. A notification whose fire
// time has passed by the clock counts as delivered (shown). Changes are written on
// Flush (and when the object goes), not on every call, so scheduling many at once
// costs one write.
//
// Outside input is never trusted: a file that is not a notifications document is
// logged, kept aside as <file>.corrupt and the layer starts empty; one that is there
// but cannot be read now is logged, the layer starts empty and does not write over
// it; a stored entry whose fire time does not parse is logged and left out.

#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Engine {
class Log;
}

namespace Vorek::Platform::Notifications {

enum class ChannelImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

enum class ChannelLockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    ChannelImportance Importance = ChannelImportance::Default;
    bool EnableLights = false;
    bool EnableVibration = false;
    // Alternating vibration and pause, in milliseconds.
    std::vector<std::int64_t> VibrationPattern;
    bool CanShowBadge = true;
    bool CanBypassDnd = false;
    ChannelLockScreenVisibility LockScreenVisibility = ChannelLockScreenVisibility::Public;

    bool operator==(const NotificationChannel&) const = default;
};

// One notification as the device shows it.
struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    // Local wall-clock time at which it is shown.
    Core::DateTime FireTime;
    // The badge number; -1 for none.
    int Number = -1;
    bool ShouldAutoCancel = false;
    // Handed back to the app when the notification opens it.
    std::string IntentData;

    bool operator==(const Notification&) const = default;
};

// A notification with the id and channel it was sent under.
struct NotificationIntentData {
    int Id = 0;
    std::string Channel;
    Notification Record;

    bool operator==(const NotificationIntentData&) const = default;
};

class LocalNotifications {
public:
    using Now = std::function<Core::DateTime()>;
    using ReceivedHandler = std::function<void(const NotificationIntentData&)>;
    using HandlerId = int;

    // The file is read at once. `now` gives the wall clock (the installed engine's
    // clock when empty); failures go to `log` (the installed engine's log when null
    // and an engine is installed), which must outlive every call but the destructor.
    explicit LocalNotifications(std::filesystem::path file, Now now = {}, Engine::Log* log = nullptr);
    // Writes what is not written yet, and logs nothing: an owner that must know
    // whether the last write worked calls Flush before letting go.
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // Adds the channel, or replaces the one with its id.
    void RegisterNotificationChannel(const NotificationChannel& channel);
    std::optional<NotificationChannel> GetNotificationChannel(const std::string& id) const;
    // In the order they were first registered.
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    // Schedules the notification on the channel under a new id and returns it.
    // Throws std::invalid_argument when no channel of that id was registered.
    int SendNotification(const Notification& notification, const std::string& channelId);
    // Schedules it under `id`, in place of any notification (scheduled or shown) of
    // that id. Throws std::invalid_argument as above.
    void SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId, int id);

    void CancelScheduledNotification(int id);
    void CancelDisplayedNotification(int id);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();

    // The notification that opened the app, or none.
    std::optional<NotificationIntentData> GetLastNotificationIntent() const { return launch_; }
    // Opens the app from the shown notification of that id (a tap): it becomes the
    // last notification intent and, when it cancels itself, leaves the shown ones.
    // False (and nothing changes) when no such notification is shown.
    bool OpenFromNotification(int id);
    // The app was opened some other way.
    void ClearLaunchNotification() { launch_.reset(); }

    HandlerId AddNotificationReceived(ReceivedHandler handler);
    void RemoveNotificationReceived(HandlerId handler);

    // Moves the notifications whose fire time has passed to the shown ones and tells
    // the received handlers of each, in fire-time order. The queries below do the
    // moving too, without telling.
    void Update();

    // Scheduled and not yet due, by fire time (then id).
    std::vector<NotificationIntentData> ScheduledNotifications();
    // Shown (delivered and not cancelled), by fire time (then id).
    std::vector<NotificationIntentData> DisplayedNotifications();

    // Writes the file when something changed since the last write. False (the old
    // file kept) when the write fails or the file could not be read at start.
    bool Flush();
    const std::filesystem::path& file() const { return file_; }
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

private:
    struct Entry {
        NotificationIntentData data;
        bool delivered = false;
    };
    Core::DateTime CurrentTime() const;
    // Flush without the report: false with the reason in `error` (empty when the
    // file is held back because it could not be read at start).
    bool Write(std::string& error);
    void Report(const std::string& text) const;
    const NotificationChannel& RequireChannel(const std::string& channelId) const;
    void Put(const Notification& notification, const std::string& channelId, int id);
    // The entries moved to the shown ones by this call, in fire-time order.
    std::vector<NotificationIntentData> Deliver();
    std::vector<NotificationIntentData> Listed(bool delivered) const;
    void Load();

    std::filesystem::path file_;
    Now now_;
    Engine::Log* log_ = nullptr;
    std::vector<NotificationChannel> channels_;
    std::map<int, Entry> entries_;
    int nextId_ = 1;
    std::optional<NotificationIntentData> launch_;
    std::vector<std::pair<HandlerId, ReceivedHandler>> handlers_;
    HandlerId nextHandler_ = 1;
    bool dirty_ = false;
    // Set when the file is there but could not be read: it is not written over.
    bool holdWrites_ = false;
};

} // namespace Vorek::Platform::Notifications
