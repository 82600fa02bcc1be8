#pragma once

#include "Configs/ConfigurableScriptableObject.h"
#include "Configs/Notifications/NotificationBatch.h"
#include "Configs/Notifications/NotificationTime.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Vorek::Configs {

// The mood-notification batches by name. The editor's preparation steps (Configure,
// UpdateBatches) do nothing at run time.
class NotificationsConfig : public ConfigurableScriptableObject {
public:
    using NotificationBatch = Notifications::NotificationBatch;

    void Configure() override {}
    void UpdateBatches() {}

    // The batch of that name, or null.
    std::shared_ptr<NotificationBatch> GetBatch(const std::string& name) const;

    // Reads the asset object of `file`:
    //     {"BatchesPath": "",
    //      "NotificationTimes": {"<time>": {"FireTime": {"Seconds": 0, "Minutes": 0, "Hours": 1, "Days": 0},
    //                                       "ResponseTime": {...}}},
    //      "NotificationBatches": {"<batch>": {"Cycles": 5, "Notifications": [
    //          {"$type": "NotificationSettings", "NotificationTime": "<time>", "CustomTime": false,
    //           "fireTime": {...}, "TitleKey": "", "BodyKey": "", "ResponseWaitingTime": {...}},
    //          {"$type": "CycledNotificationsQueueSettings", "Cycles": 1, "Notifications": [...]}]}}}
    // "NotificationTimes" holds the shared NotificationTime assets that the
    // notifications name. Every field may be left out (the defaults: Cycles 5 for a
    // batch, 1 for a sub-queue, zero spans, empty keys, no list); an unknown field, a
    // value of the wrong kind, an unknown "$type" or a time name the file does not
    // hold is a ContentError naming the field path.
    static std::shared_ptr<NotificationsConfig> Read(const nlohmann::ordered_json& asset,
                                                     const std::filesystem::path& file);

    // Not read at run time.
    std::string BatchesPath;
    Platform::Core::OrderedMap<std::string, std::shared_ptr<NotificationBatch>> NotificationBatches;
};

namespace Notifications {
using ::Vorek::Configs::NotificationsConfig;
} // namespace Notifications

} // namespace Vorek::Configs
