/*
 * Builds the batch configuration from a JSON asset in two passes: first the named shared times,
 * then the batches whose notifications refer to them by name. Batch and Item both read their lists
 * through Queue, and Item calls Queue again for a nested sub-queue, so the recursion follows the
 * nesting of the document. The path handed down grows with each level, so that an error can name
 * the exact field. The time map lives only during Read; afterwards the notifications themselves
 * keep the times they use alive.
 */
#include "Configs/Notifications/NotificationsConfig.h"

#include "Configs/Notifications/CycledNotificationsQueueSettings.h"
#include "Configs/Notifications/NotificationSettings.h"
#include "Configs/Notifications/NotificationsAssetReader.h"
#include "Platform/Core/Json.h"

namespace Vorek::Configs {

namespace {

using namespace Notifications;
using Json = nlohmann::ordered_json;
using TimeAssets = Platform::Core::OrderedMap<std::string, std::shared_ptr<NotificationTime>>;

// Holds the time map by reference, so the map must outlive the reader, and entries added after
// construction are visible to it.
class NotificationsReader : public NotificationsAssetReader {
public:
    NotificationsReader(const std::filesystem::path& file, const TimeAssets& times)
        : NotificationsAssetReader(file), times_(times)
    {
    }

    // Each unit is read on its own and kept as written: 90 minutes stays Minutes 90 and is not
    // turned into hours. An absent span returns a default EditorTimeSpan, while an empty object
    // sets all four units to 0.
    EditorTimeSpan Span(const Json& object, std::string_view key, const std::string& path) const
    {
        EditorTimeSpan span;
        const Json* value = Field(object, key);
        if (value == nullptr) return span;
        const std::string at = Join(path, key);
        Object(*value, at);
        RefuseUnknown(*value, {"Seconds", "Minutes", "Hours", "Days"}, at);
        span.Seconds = Int(*value, "Seconds", at, 0);
        span.Minutes = Int(*value, "Minutes", at, 0);
        span.Hours = Int(*value, "Hours", at, 0);
        span.Days = Int(*value, "Days", at, 0);
        return span;
    }

    std::shared_ptr<NotificationTime> Time(const Json& value, const std::string& path) const
    {
        Object(value, path);
        RefuseUnknown(value, {"FireTime", "ResponseTime"}, path);
        auto time = std::make_shared<NotificationTime>();
        time->FireTime = Span(value, "FireTime", path);
        time->ResponseTime = Span(value, "ResponseTime", path);
        return time;
    }

    // A missing list gives null and an empty one gives an empty list; NotificationBatch handles
    // the two alike, since neither yields a notification.
    std::shared_ptr<NotificationQueueList> Queue(const Json& object, const std::string& path) const
    {
        const Json* value = Field(object, "Notifications");
        if (value == nullptr) return nullptr;
        const std::string at = Join(path, "Notifications");
        Array(*value, at);
        auto list = std::make_shared<NotificationQueueList>();
        list->reserve(value->size());
        // List order is kept because it decides the order of the chained fire times.
        for (std::size_t index = 0; index < value->size(); ++index)
            list->push_back(Item((*value)[index], Element(at, index)));
        return list;
    }

    // The type is read first because it decides which fields are allowed. "Cycles", for example,
    // is refused in a NotificationSettings element but accepted in a
    // CycledNotificationsQueueSettings one.
    std::shared_ptr<INotificationQueue> Item(const Json& value, const std::string& path) const
    {
        Object(value, path);
        const std::string type = TypeName(value, path);
        if (type == "NotificationSettings") {
            RefuseUnknown(value,
                          {"$type", "NotificationTime", "CustomTime", "fireTime", "TitleKey", "BodyKey",
                           "ResponseWaitingTime"},
                          path);
            auto item = std::make_shared<NotificationSettings>();
            const std::string timeName = Text(value, "NotificationTime", path);
            // An empty or absent name leaves the pointer null, which gives zero spans unless
            // CustomTime is set. A name that is given must exist even when CustomTime makes the
            // asset unused.
            if (!timeName.empty()) {
                const auto found = times_.find(timeName);
                if (found == times_.end())
                    Fail(Join(path, "NotificationTime"),
                         "names the notification time '" + timeName + "', which NotificationTimes does not hold");
                // Notifications naming the same time share one object, so a change to it reaches
                // all of them.
                item->NotificationTime = found->second;
            }
            item->CustomTime = Flag(value, "CustomTime", path);
            item->fireTime = Span(value, "fireTime", path);
            item->TitleKey = Text(value, "TitleKey", path);
            item->BodyKey = Text(value, "BodyKey", path);
            item->ResponseWaitingTime = Span(value, "ResponseWaitingTime", path);
            return item;
        }
        if (type == "CycledNotificationsQueueSettings") {
            RefuseUnknown(value, {"$type", "Cycles", "Notifications"}, path);
            auto item = std::make_shared<CycledNotificationsQueueSettings>();
            item->Cycles = Int(value, "Cycles", path, 1);
            // Recurses through Queue, so a sub-queue may hold further sub-queues. For an outer
            // batch with Cycles 5, a sub-queue with Cycles 3 and one notification in it, that
            // notification is scheduled 15 times.
            item->Notifications = Queue(value, path);
            return item;
        }
        // This must stay last and must not return, as there is no item to give back for an unknown
        // type.
        Fail(Join(path, "$type"),
             "is '" + type + "', not NotificationSettings or CycledNotificationsQueueSettings");
    }

    // The fallback of 5 matches the default in NotificationBatch and differs from the 1 used for a
    // sub-queue; "$type" is not accepted here, because a batch has only one class.
    std::shared_ptr<NotificationBatch> Batch(const Json& value, const std::string& path) const
    {
        Object(value, path);
        RefuseUnknown(value, {"Cycles", "Notifications"}, path);
        auto batch = std::make_shared<NotificationBatch>();
        batch->Cycles = Int(value, "Cycles", path, 5);
        batch->Notifications = Queue(value, path);
        return batch;
    }

private:
    // Not owned; refers to the local map in Read.
    const TimeAssets& times_;
};

} // namespace

// The result shares ownership with the map, so callers see and can change the same batch.
std::shared_ptr<NotificationsConfig::NotificationBatch> NotificationsConfig::GetBatch(const std::string& name) const
{
    const auto found = NotificationBatches.find(name);
    return found == NotificationBatches.end() ? nullptr : found->second;
}

std::shared_ptr<NotificationsConfig> NotificationsConfig::Read(const nlohmann::ordered_json& asset,
                                                               const std::filesystem::path& file)
{
    TimeAssets times;
    // The reader is made while the map is still empty; this works because it keeps a reference,
    // not a copy.
    const NotificationsReader reader(file, times);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"BatchesPath", "NotificationTimes", "NotificationBatches"}, "");
    auto config = std::make_shared<NotificationsConfig>();
    config->BatchesPath = reader.Text(asset, "BatchesPath", "");

    // The times must be read before the batches, since Item resolves names at once. This holds
    // whatever order the two sections have in the asset.
    if (const Json* found = NotificationsReader::Field(asset, "NotificationTimes")) {
        reader.Object(*found, "NotificationTimes");
        for (const auto& [name, value] : found->items())
            times.insert_or_assign(name, reader.Time(value, NotificationsReader::Join("NotificationTimes", name)));
    }
    // Without this section the configuration is still returned, with no batches, and GetBatch then
    // gives null for every name.
    if (const Json* found = NotificationsReader::Field(asset, "NotificationBatches")) {
        reader.Object(*found, "NotificationBatches");
        for (const auto& [name, value] : found->items())
            config->NotificationBatches.insert_or_assign(
                name, reader.Batch(value, NotificationsReader::Join("NotificationBatches", name)));
    }
    return config;
}

} // namespace Vorek::Configs
