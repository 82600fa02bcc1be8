/*
 * Keeps notification channels and notifications in memory, decides by the clock which
 * notifications have been delivered, and stores both as a JSON document. The constructor loads the
 * file; later changes set dirty_, and Flush or the destructor writes the document back if anything
 * changed. No timer runs here: Deliver marks what has come due, and the methods that cancel, open
 * or list call it first so that they judge by the present time. Update does the same once per call
 * and passes the newly delivered notifications to the registered handlers.
 */
#include "Platform/Notifications/LocalNotifications.h"

#include "Platform/Core/Json.h"
#include "Platform/Engine/DataDocument.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Storage.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Vorek::Platform::Notifications {

namespace {

// Written in the order of its fields; read as a plain map, which finds each key without
// a walk through the others.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

// The keys and the numeric form of the enums are what ChannelFromJson reads back, so a change here
// needs the same change there. A key that differs would be taken as missing and quietly give the
// default.
Json ChannelToJson(const NotificationChannel& channel)
{
    return Json{{"id", channel.Id},
                {"name", channel.Name},
                {"description", channel.Description},
                {"importance", static_cast<int>(channel.Importance)},
                {"enableLights", channel.EnableLights},
                {"enableVibration", channel.EnableVibration},
                {"vibrationPattern", channel.VibrationPattern},
                {"canShowBadge", channel.CanShowBadge},
                {"canBypassDnd", channel.CanBypassDnd},
                {"lockScreenVisibility", static_cast<int>(channel.LockScreenVisibility)}};
}

// Reads one field of an entry; a field that is there with another type throws
// std::invalid_argument naming it, a missing one keeps the default.
template <class T>
void ReadField(const ReadJson& object, const char* name, T& value)
{
    // On a value that is not an object, find gives end(), which would look like a missing field.
    // That is why the callers test is_object() first.
    const auto found = object.find(name);
    if (found == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) throw std::invalid_argument(std::string("'") + name + "' is not a boolean");
        value = found->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) throw std::invalid_argument(std::string("'") + name + "' is not a text");
        value = found->template get<std::string>();
    } else {
        if (!found->is_number_integer()) throw std::invalid_argument(std::string("'") + name + "' is not a whole number");
        const auto number = found->template get<std::int64_t>();
        // Compared while still 64 bits wide; the cast below would otherwise cut the value
        // silently. For a 32-bit int, 3000000000 is refused here.
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            throw std::invalid_argument(std::string("'") + name + "' is out of range");
        value = static_cast<T>(number);
    }
}

NotificationChannel ChannelFromJson(const ReadJson& object)
{
    if (!object.is_object()) throw std::invalid_argument("it is not an object");
    NotificationChannel channel;
    ReadField(object, "id", channel.Id);
    if (channel.Id.empty()) throw std::invalid_argument("it has no 'id'");
    ReadField(object, "name", channel.Name);
    ReadField(object, "description", channel.Description);
    // Read through an int that starts at the channel's default, so a missing field changes
    // nothing. The range is tested before the cast, which would accept a number that names no
    // importance. The visibility below is read the same way.
    int importance = static_cast<int>(channel.Importance);
    ReadField(object, "importance", importance);
    if (importance < 0 || importance > 4) throw std::invalid_argument("'importance' is out of range");
    channel.Importance = static_cast<ChannelImportance>(importance);
    ReadField(object, "enableLights", channel.EnableLights);
    ReadField(object, "enableVibration", channel.EnableVibration);
    if (const auto pattern = object.find("vibrationPattern"); pattern != object.end()) {
        if (!pattern->is_array()) throw std::invalid_argument("'vibrationPattern' is not a list");
        for (const ReadJson& step : *pattern) {
            if (!step.is_number_integer()) throw std::invalid_argument("'vibrationPattern' holds a value that is not a whole number");
            channel.VibrationPattern.push_back(step.get<std::int64_t>());
        }
    }
    ReadField(object, "canShowBadge", channel.CanShowBadge);
    ReadField(object, "canBypassDnd", channel.CanBypassDnd);
    int visibility = static_cast<int>(channel.LockScreenVisibility);
    ReadField(object, "lockScreenVisibility", visibility);
    if (visibility < -1 || visibility > 1) throw std::invalid_argument("'lockScreenVisibility' is out of range");
    channel.LockScreenVisibility = static_cast<ChannelLockScreenVisibility>(visibility);
    return channel;
}

} // namespace

// Loading does not look at the clock. A notification that came due while the program was not
// running stays scheduled until the first call that runs Deliver.
LocalNotifications::LocalNotifications(std::filesystem::path file, Now now, Engine::Log* log)
    : file_(std::move(file)), now_(std::move(now)), log_(log)
{
    Load();
}

LocalNotifications::~LocalNotifications()
{
    // The log may have gone before this object (it is not ours): what is left is
    // written, and a failure is for the owner's last Flush to report.
    try {
        // Write can throw, for one when dump meets text that is not valid UTF-8, and an exception
        // leaving a destructor would end the program. Write is used instead of Flush because Flush
        // reports to the log.
        std::string error;
        Write(error);
    } catch (...) {
    }
}

// The clock given to the constructor wins; without one, an engine has to be current whenever the
// time is asked for.
Core::DateTime LocalNotifications::CurrentTime() const
{
    if (now_) return now_();
    return Engine::Engine::Current().clock().Now();
}

// Prefers the log given to the constructor, then the current engine's. With neither, the text is
// dropped, so reporting works before an engine exists.
void LocalNotifications::Report(const std::string& text) const
{
    if (log_ != nullptr) {
        log_->Error(text);
    } else if (Engine::Engine::HasCurrent()) {
        Engine::Engine::Current().log().Error(text);
    }
}

void LocalNotifications::Load()
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    switch (Engine::Storage::ReadWhole(file_, bytes, error, kMaxFileBytes)) {
    case Engine::Storage::ReadResult::Read:
        break;
    case Engine::Storage::ReadResult::Missing:
        return;
    case Engine::Storage::ReadResult::Unavailable:
    case Engine::Storage::ReadResult::TooLarge:
        // The file may hold good data that could not be read this time. Write refuses from here
        // on, so the empty state in memory does not replace it.
        holdWrites_ = true;
        Report("Notifications: " + error + "; starting with none scheduled, the file is left as it is.");
        return;
    }

    std::optional<ReadJson> parsed = Engine::DataDocument::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (parsed) {
        // The const reference matters: operator[] on a const JSON value does not insert a missing
        // key but requires it to exist, so each lookup below comes after contains().
        const ReadJson& read = *parsed;
        if (!read.is_object()) error = "it is not a JSON object";
        else if (read.contains("notifications") && !read["notifications"].is_array())
            error = "field 'notifications' is not a list";
        else if (read.contains("channels") && !read["channels"].is_array())
            error = "field 'channels' is not a list";
        else if (read.contains("nextId") && !read["nextId"].is_number_integer())
            error = "field 'nextId' is not a whole number";
    }
    // Covers both text that does not parse and a document of the wrong shape. The use of *parsed
    // further down relies on a failed Parse having left a text in error. holdWrites_ stays unset,
    // so later changes go to file_ as a new document.
    if (!error.empty()) {
        const std::filesystem::path aside = Engine::Storage::WithSuffix(file_, ".corrupt");
        std::error_code ignored;
        std::filesystem::rename(file_, aside, ignored);
        Report("Notifications: " + Engine::Storage::Quoted(file_) + " is not a notifications document (" + error +
               "); starting with none scheduled, it is kept as " + Engine::Storage::Quoted(aside) + ".");
        return;
    }
    const ReadJson& document = *parsed;

    if (document.contains("channels")) {
        for (const ReadJson& item : document["channels"]) {
            // Caught per item, so one bad channel does not cost the others. dirty_ is set in the
            // handler so that the next write leaves the bad item out of the file too.
            try {
                NotificationChannel channel = ChannelFromJson(item);
                const auto same = std::find_if(channels_.begin(), channels_.end(),
                                               [&](const NotificationChannel& c) { return c.Id == channel.Id; });
                if (same != channels_.end()) *same = std::move(channel);
                else channels_.push_back(std::move(channel));
            } catch (const std::invalid_argument& e) {
                Report("Notifications: a stored channel in " + Engine::Storage::Quoted(file_) + " is left out: " +
                       e.what() + ".");
                dirty_ = true;
            }
        }
    }

    // Read before the notifications, because they may push nextId_ up: with a stored 3 and an
    // entry of id 7 it ends at 8. In the other order the stored 3 would undo that. A stored value
    // outside 1 to the largest int is ignored.
    if (document.contains("nextId")) {
        const auto stored = document["nextId"].get<std::int64_t>();
        if (stored >= 1 && stored <= std::numeric_limits<int>::max()) nextId_ = static_cast<int>(stored);
    }

    if (document.contains("notifications")) {
        for (const ReadJson& item : document["notifications"]) {
            try {
                if (!item.is_object()) throw std::invalid_argument("it is not an object");
                Entry entry;
                // Tested apart from ReadField, which would accept a missing id and leave the
                // default in place.
                if (!item.contains("id")) throw std::invalid_argument("it has no 'id'");
                ReadField(item, "id", entry.data.Id);
                ReadField(item, "channel", entry.data.Channel);
                ReadField(item, "delivered", entry.delivered);
                Notification& record = entry.data.Record;
                ReadField(item, "title", record.Title);
                ReadField(item, "text", record.Text);
                ReadField(item, "smallIcon", record.SmallIcon);
                ReadField(item, "largeIcon", record.LargeIcon);
                std::string fireTime;
                ReadField(item, "fireTime", fireTime);
                const auto parsed = Core::DateTime::ParseInvariant(fireTime);
                if (!parsed) throw std::invalid_argument("its 'fireTime' \"" + fireTime + "\" is not a date");
                record.FireTime = *parsed;
                ReadField(item, "number", record.Number);
                ReadField(item, "autoCancel", record.ShouldAutoCancel);
                ReadField(item, "intentData", record.IntentData);
                // Of two notifications with one id the first stays and the second is reported,
                // whereas a repeated channel id replaces the earlier channel.
                if (entries_.count(entry.data.Id) != 0)
                    throw std::invalid_argument("its id " + std::to_string(entry.data.Id) + " is taken");
                // An entry holding the largest int does not move nextId_, since adding 1 to it
                // would overflow.
                if (entry.data.Id >= nextId_ && entry.data.Id < std::numeric_limits<int>::max())
                    nextId_ = entry.data.Id + 1;
                entries_.emplace(entry.data.Id, std::move(entry));
            } catch (const std::invalid_argument& e) {
                Report("Notifications: a stored notification in " + Engine::Storage::Quoted(file_) +
                       " is left out: " + e.what() + ".");
                dirty_ = true;
            }
        }
    }
}

// False with an empty error means writes are on hold. Load has already reported the reason, so it
// is not repeated at each flush.
bool LocalNotifications::Flush()
{
    std::string error;
    if (Write(error)) return true;
    if (!error.empty()) Report("Notifications: " + error + "; the scheduled notifications were not written.");
    return false;
}

// Returns true when the file is up to date, which includes having nothing to write. On a hold it
// returns false and leaves error untouched; Flush tells the two failures apart by that. dirty_ is
// cleared only after the replacement succeeded, so a failed write is tried again next time.
bool LocalNotifications::Write(std::string& error)
{
    if (holdWrites_) return false;
    if (!dirty_) return true;
    Json channels = Json::array();
    for (const NotificationChannel& channel : channels_) channels.push_back(ChannelToJson(channel));
    Json notifications = Json::array();
    for (const auto& [id, entry] : entries_) {
        const Notification& record = entry.data.Record;
        notifications.push_back(Json{{"id", id},
                                     {"channel", entry.data.Channel},
                                     {"delivered", entry.delivered},
                                     {"title", record.Title},
                                     {"text", record.Text},
                                     {"smallIcon", record.SmallIcon},
                                     {"largeIcon", record.LargeIcon},
                                     {"fireTime", record.FireTime.ToInvariantString()},
                                     {"number", record.Number},
                                     {"autoCancel", record.ShouldAutoCancel},
                                     {"intentData", record.IntentData}});
    }
    const Json document{{"nextId", nextId_}, {"channels", std::move(channels)}, {"notifications", std::move(notifications)}};
    const std::string text = document.dump(2) + "\n";
    const auto* begin = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!Engine::Storage::ReplaceAtomically(file_, std::span<const std::uint8_t>(begin, text.size()), error))
        return false;
    dirty_ = false;
    return true;
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel)
{
    if (channel.Id.empty()) throw std::invalid_argument("A notification channel needs an id.");
    const auto same =
        std::find_if(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    if (same != channels_.end()) {
        // Registering an identical channel changes nothing and sets no dirty_, so a program that
        // registers its channels at each start causes no write by it.
        if (*same == channel) return;
        *same = channel;
    } else {
        channels_.push_back(channel);
    }
    dirty_ = true;
}

std::optional<NotificationChannel> LocalNotifications::GetNotificationChannel(const std::string& id) const
{
    for (const NotificationChannel& channel : channels_)
        if (channel.Id == id) return channel;
    return std::nullopt;
}

// The reference points into channels_ and lasts until a channel is registered. The send methods
// call this just for the exception.
const NotificationChannel& LocalNotifications::RequireChannel(const std::string& channelId) const
{
    for (const NotificationChannel& channel : channels_)
        if (channel.Id == channelId) return channel;
    throw std::invalid_argument("No notification channel with the id '" + channelId + "' is registered.");
}

// Replaces the whole entry under an id already in use, so the old one's delivered flag goes with
// it and the new notification starts afresh.
void LocalNotifications::Put(const Notification& notification, const std::string& channelId, int id)
{
    Entry entry;
    entry.data = NotificationIntentData{id, channelId, notification};
    entries_.insert_or_assign(id, std::move(entry));
    dirty_ = true;
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId)
{
    // Comes first, so an unknown channel throws before an id is used up or an entry changed.
    RequireChannel(channelId);
    while (entries_.count(nextId_) != 0) ++nextId_;
    // The loop above has stepped over ids in use, including those chosen by
    // SendNotificationWithExplicitID, which does not move nextId_. With nextId_ at 5 and ids 5 and
    // 6 taken, this sends 7 and leaves 8.
    const int id = nextId_;
    nextId_ = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    Put(notification, channelId, id);
    return id;
}

void LocalNotifications::SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId,
                                                        int id)
{
    RequireChannel(channelId);
    Put(notification, channelId, id);
}

// Deliver runs first, so what has come due counts as displayed even if no Update has run since. A
// notification for 12:00 cancelled at 12:01 stays; CancelDisplayedNotification is the call that
// removes it. An unknown id does nothing.
void LocalNotifications::CancelScheduledNotification(int id)
{
    Deliver();
    const auto found = entries_.find(id);
    if (found == entries_.end() || found->second.delivered) return;
    entries_.erase(found);
    dirty_ = true;
}

void LocalNotifications::CancelDisplayedNotification(int id)
{
    Deliver();
    const auto found = entries_.find(id);
    if (found == entries_.end() || !found->second.delivered) return;
    entries_.erase(found);
    dirty_ = true;
}

void LocalNotifications::CancelAllScheduledNotifications()
{
    Deliver();
    const auto removed = std::erase_if(entries_, [](const auto& item) { return !item.second.delivered; });
    if (removed != 0) dirty_ = true;
}

void LocalNotifications::CancelAllDisplayedNotifications()
{
    Deliver();
    const auto removed = std::erase_if(entries_, [](const auto& item) { return item.second.delivered; });
    if (removed != 0) dirty_ = true;
}

// Returns false for an id that is unknown or not yet due, and launch_ then keeps its earlier
// value. The data is copied before the erase, which would destroy it. Without auto-cancel the
// entry stays displayed and can be opened again.
bool LocalNotifications::OpenFromNotification(int id)
{
    Deliver();
    const auto found = entries_.find(id);
    if (found == entries_.end() || !found->second.delivered) return false;
    launch_ = found->second.data;
    if (found->second.data.Record.ShouldAutoCancel) {
        entries_.erase(found);
        dirty_ = true;
    }
    return true;
}

LocalNotifications::HandlerId LocalNotifications::AddNotificationReceived(ReceivedHandler handler)
{
    const HandlerId id = nextHandler_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void LocalNotifications::RemoveNotificationReceived(HandlerId handler)
{
    std::erase_if(handlers_, [handler](const auto& item) { return item.first == handler; });
}

// Marks what is due and returns copies of it, earliest first. The clock is read once, so all
// entries are measured against the same moment, and a FireTime equal to it is due. The flag makes
// a second call at the same time return nothing. Entries with equal times keep the order they have
// in entries_.
std::vector<NotificationIntentData> LocalNotifications::Deliver()
{
    std::vector<NotificationIntentData> delivered;
    const Core::DateTime now = CurrentTime();
    for (auto& [id, entry] : entries_) {
        if (entry.delivered || entry.data.Record.FireTime > now) continue;
        entry.delivered = true;
        delivered.push_back(entry.data);
    }
    if (delivered.empty()) return delivered;
    dirty_ = true;
    std::stable_sort(delivered.begin(), delivered.end(), [](const auto& a, const auto& b) {
        return a.Record.FireTime < b.Record.FireTime;
    });
    return delivered;
}

// The flags are set and the data copied before the first handler runs, so a handler may cancel or
// send notifications without disturbing this walk. One removed during the walk is still called for
// the rest of it, and one added waits for a later Update.
void LocalNotifications::Update()
{
    const std::vector<NotificationIntentData> delivered = Deliver();
    if (delivered.empty() || handlers_.empty()) return;
    // A handler may add or remove handlers: walk a copy.
    const auto handlers = handlers_;
    for (const NotificationIntentData& data : delivered)
        for (const auto& [id, handler] : handlers) handler(data);
}

// Reads the flags as they stand and does not look at the clock. The two callers below therefore
// run Deliver first; otherwise a notification already due would still be listed as scheduled.
std::vector<NotificationIntentData> LocalNotifications::Listed(bool delivered) const
{
    std::vector<NotificationIntentData> listed;
    for (const auto& [id, entry] : entries_)
        if (entry.delivered == delivered) listed.push_back(entry.data);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.Record.FireTime < b.Record.FireTime; });
    return listed;
}

std::vector<NotificationIntentData> LocalNotifications::ScheduledNotifications()
{
    Deliver();
    return Listed(false);
}

std::vector<NotificationIntentData> LocalNotifications::DisplayedNotifications()
{
    Deliver();
    return Listed(true);
}

} // namespace Vorek::Platform::Notifications
