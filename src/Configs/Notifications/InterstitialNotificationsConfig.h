#pragma once

#include "Configs/Notifications/InterstitialNotificationPair.h"
#include "Configs/Notifications/NotificationPattern.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Configs {

// The interstitial notifications: named patterns of intervals and named pools of
// title and body keys.
class InterstitialNotificationsConfig : public SerializedAsset {
public:
    using KeyPool = std::vector<InterstitialNotificationPair>;

    // The entry of that name, or null.
    std::shared_ptr<NotificationPattern> GetPattern(const std::string& patternName) const;
    std::shared_ptr<KeyPool> GetKeyPool(const std::string& name) const;

    // The holder of the game context's unique InterstitialNotificationSheduler; when
    // there is none, a new entity with an empty pattern and pool, flagged
    // SavableEntity and ApplicationPauseObserver.
    static GameEntity& GetInterstitialShedulerEntity(Contexts& contexts);

    // Reads the asset object of `file`:
    //     {"patterns": {"<pattern>": {"Cycles": 1, "PatternParts": [
    //                      {"$type": "SimpleCycle", "Cycles": 3, "Minutes": 60}]}},
    //      "keyPools": {"<pool>": [{"TitleKey": "", "BodyKey": ""}]}}
    // Every field may be left out (Cycles 1, no parts, empty keys); an unknown field,
    // a value of the wrong kind or an unknown "$type" is a ContentError naming the
    // field path.
    static std::shared_ptr<InterstitialNotificationsConfig> Read(const nlohmann::ordered_json& asset,
                                                                 const std::filesystem::path& file);

    Platform::Core::OrderedMap<std::string, std::shared_ptr<NotificationPattern>> patterns;
    Platform::Core::OrderedMap<std::string, std::shared_ptr<KeyPool>> keyPools;
};

} // namespace Vorek::Configs
