/*
 * Reads the interstitial notification asset into named patterns and named pools of localization
 * keys, and looks them up by name. Reading goes top down: the root object, then each section, then
 * each entry, with the path to the current value passed along so that a fault can name its place.
 * The scheduler state is kept apart from this data, on a game entity that is created on first
 * request.
 */
#include "Configs/Notifications/InterstitialNotificationsConfig.h"

#include "Configs/Notifications/NotificationsAssetReader.h"
#include "Configs/Notifications/SimpleCycle.h"
#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Core/Json.h"

namespace Vorek::Configs {

namespace {

using Json = nlohmann::ordered_json;

// Adds the interstitial shapes to the shared asset reader; each method checks a value's shape and
// field names before it builds the result.
class InterstitialReader : public Notifications::NotificationsAssetReader {
public:
    using NotificationsAssetReader::NotificationsAssetReader;

    std::shared_ptr<NotificationPattern> Pattern(const Json& value, const std::string& path) const
    {
        Object(value, path);
        RefuseUnknown(value, {"Cycles", "PatternParts"}, path);
        auto pattern = std::make_shared<NotificationPattern>();
        pattern->Cycles = Int(value, "Cycles", path, 1);
        // Without this field the pattern is still returned, with no parts.
        if (const Json* parts = Field(value, "PatternParts")) {
            const std::string at = Join(path, "PatternParts");
            Array(*parts, at);
            for (std::size_t index = 0; index < parts->size(); ++index)
                pattern->PatternParts.push_back(Part((*parts)[index], Element(at, index)));
        }
        return pattern;
    }

    std::shared_ptr<INotificationPatternPart> Part(const Json& value, const std::string& path) const
    {
        Object(value, path);
        // The type is checked before the other fields, so a part of another kind is reported by
        // its type and not by a field SimpleCycle lacks.
        const std::string type = TypeName(value, path);
        if (type != "SimpleCycle") Fail(Join(path, "$type"), "is '" + type + "', not SimpleCycle");
        RefuseUnknown(value, {"$type", "Cycles", "Minutes"}, path);
        auto part = std::make_shared<SimpleCycle>();
        part->Cycles = Int(value, "Cycles", path, 1);
        part->Minutes = Float(value, "Minutes", path, 0.0f);
        return part;
    }

    std::shared_ptr<InterstitialNotificationsConfig::KeyPool> Pool(const Json& value, const std::string& path) const
    {
        Array(value, path);
        auto pool = std::make_shared<InterstitialNotificationsConfig::KeyPool>();
        for (std::size_t index = 0; index < value.size(); ++index) {
            const std::string at = Element(path, index);
            const Json& pair = Object(value[index], at);
            RefuseUnknown(pair, {"TitleKey", "BodyKey"}, at);
            // Pairs keep the order of the array, and equal pairs are not merged.
            pool->push_back({Text(pair, "TitleKey", at), Text(pair, "BodyKey", at)});
        }
        return pool;
    }
};

} // namespace

// An unknown name gives null, so callers must check. A found pattern is shared with the config,
// not copied: a change made through it shows in later lookups.
std::shared_ptr<NotificationPattern> InterstitialNotificationsConfig::GetPattern(const std::string& patternName) const
{
    const auto found = patterns.find(patternName);
    return found == patterns.end() ? nullptr : found->second;
}

std::shared_ptr<InterstitialNotificationsConfig::KeyPool>
InterstitialNotificationsConfig::GetKeyPool(const std::string& name) const
{
    const auto found = keyPools.find(name);
    return found == keyPools.end() ? nullptr : found->second;
}

// Returns the existing holder untouched; the empty strings and the two flags are set only on a
// newly created entity.
GameEntity& InterstitialNotificationsConfig::GetInterstitialShedulerEntity(Contexts& contexts)
{
    GameContext& game = *contexts.game;
    if (GameEntity* holder = game.interstitialNotificationShedulerEntity()) return *holder;
    GameEntity& holder = game.CreateEntity();
    holder.isSavableEntity(true);
    holder.AddInterstitialNotificationSheduler("", "");
    holder.isApplicationPauseObserver(true);
    return holder;
}

std::shared_ptr<InterstitialNotificationsConfig> InterstitialNotificationsConfig::Read(const nlohmann::ordered_json& asset,
                                                                                       const std::filesystem::path& file)
{
    const InterstitialReader reader(file);
    // The empty path stands for the asset's root.
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"patterns", "keyPools"}, "");
    auto config = std::make_shared<InterstitialNotificationsConfig>();
    // Both sections are optional: a missing one leaves its map empty, and lookups in it give null.
    if (const Json* found = InterstitialReader::Field(asset, "patterns")) {
        reader.Object(*found, "patterns");
        for (const auto& [name, value] : found->items())
            config->patterns.insert_or_assign(name, reader.Pattern(value, InterstitialReader::Join("patterns", name)));
    }
    if (const Json* found = InterstitialReader::Field(asset, "keyPools")) {
        reader.Object(*found, "keyPools");
        for (const auto& [name, value] : found->items())
            config->keyPools.insert_or_assign(name, reader.Pool(value, InterstitialReader::Join("keyPools", name)));
    }
    return config;
}

} // namespace Vorek::Configs
