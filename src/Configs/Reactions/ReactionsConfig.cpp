/*
 * Loads the gesture settings from JSON and sorts measured speeds into speed classes. Read
 * validates the asset and fills a new config, using a reader that reports a wrong kind of value
 * under its field path. The three range maps it fills are what the three speed getters later pass
 * to one shared search. That search stops at the first match, so the order in which the ranges
 * were inserted is part of their meaning.
 */
#include "Configs/Reactions/ReactionsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;
using Vorek::Configs::ContentError;

::ReactionSpeedType Classify(const ReactionsConfig::SpeedRanges& ranges, float speed)
{
    // Where two ranges touch, the shared edge goes to the one stored first: with Fast from 0 to
    // 0.25 ahead of Slow from 0.25 to 1, a speed of 0.25 is Fast. Reordering the map would change
    // that answer.
    for (const auto& [type, range] : ranges) {
        if (range.minimum <= speed && speed <= range.maximum) return type;
        // An open end widens the range beyond its closed part. Fast with lessThanMinimum, minimum
        // 0 and maximum 0.25 also takes -1, while 0.3 moves on to the next range.
        if (range.lessThanMinimum && speed <= range.minimum) return type;
        if (range.largerThanMaximum && speed >= range.maximum) return type;
    }
    return ::ReactionSpeedType::None;
}

class ReactionsReader : public Vorek::Configs::AssetFieldReader<Json> {
public:
    using AssetFieldReader::AssetFieldReader;

    // The number at `key`, or `fallback` when the field is left out.
    float Number(const Json& object, std::string_view key, const std::string& path, float fallback) const
    {
        // A null counts as left out, and the caller chooses what that means by its fallback.
        // Another kind of value, such as the string "0.35", is refused and not converted.
        const auto found = object.find(std::string(key));
        if (found == object.end() || found->is_null()) return fallback;
        if (!found->is_number())
            Fail(Join(path, key), "must be a number, found " + std::string(found->type_name()));
        return found->get<float>();
    }

    bool Flag(const Json& object, std::string_view key, const std::string& path) const
    {
        const auto found = object.find(std::string(key));
        if (found == object.end() || found->is_null()) return false;
        // The test is strict: 0 and 1 are numbers in JSON and are refused here.
        if (!found->is_boolean())
            Fail(Join(path, key), "must be true or false, found " + std::string(found->type_name()));
        return found->get<bool>();
    }

    ReactionsConfig::SpeedRanges Ranges(const Json& asset, std::string_view key) const
    {
        ReactionsConfig::SpeedRanges ranges;
        const auto found = asset.find(std::string(key));
        // Without the map the ranges stay empty, and the matching getter answers None for every
        // speed.
        if (found == asset.end() || found->is_null()) return ranges;
        const std::string at(key);
        Object(*found, at);
        for (const auto& [name, value] : found->items()) {
            const std::string path = Join(at, name);
            const auto type = Vorek::Platform::Core::ParseEnum<::ReactionSpeedType>(name);
            // The value is dereferenced below without another test, so this relies on Fail not
            // returning.
            if (!type) Fail(path, "is not a speed class (None, Slow, Fast or Any)");
            const Json& record = Object(value, path);
            RefuseUnknown(record, {"lessThanMinimum", "minimum", "largerThanMaximum", "maximum"}, path);
            ReactionSpeedRange range;
            range.lessThanMinimum = Flag(record, "lessThanMinimum", path);
            range.minimum = Number(record, "minimum", path, 0.0f);
            range.largerThanMaximum = Flag(record, "largerThanMaximum", path);
            range.maximum = Number(record, "maximum", path, 0.0f);
            // Entries go in as the loop meets them, which carries the file's order over to the
            // search in Classify.
            ranges.insert_or_assign(*type, range);
        }
        return ranges;
    }

};

} // namespace

::ReactionSpeedType ReactionsConfig::GetMultitapSpeedType(float speed) const
{
    return Classify(multitapSpeedRanges, speed);
}

::ReactionSpeedType ReactionsConfig::GetRubSpeedType(float speed) const { return Classify(rubSpeedRanges, speed); }

::ReactionSpeedType ReactionsConfig::GetSwipeSpeedType(float speed) const
{
    return Classify(swipeSpeedRanges, speed);
}

std::shared_ptr<ReactionsConfig> ReactionsConfig::Read(const nlohmann::ordered_json& asset,
                                                       const std::filesystem::path& file)
{
    const ReactionsReader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset,
                         {"MultitapMinimumTime", "MultitapMaximumTime", "MultiswipeMaximumTime", "SwipeStartThreshold",
                          "multitapSpeedRanges", "rubSpeedRanges", "swipeSpeedRanges", "rubPartDistance",
                          "rubFastSpeedEdge"},
                         "");
    auto config = std::make_shared<ReactionsConfig>();
    // The member's own initial value serves as the fallback, so defaults are kept in one place,
    // the class definition.
    config->MultitapMinimumTime = reader.Number(asset, "MultitapMinimumTime", "", config->MultitapMinimumTime);
    // Without a wait for the next tap no multitap could ever complete.
    const auto maximum = asset.find("MultitapMaximumTime");
    // Tested before Number is called, since Number would quietly turn an absent or null field into
    // its fallback.
    if (maximum == asset.end() || maximum->is_null())
        reader.Fail("MultitapMaximumTime", "is missing: multitaps need a wait above 0 seconds");
    config->MultitapMaximumTime = reader.Number(asset, "MultitapMaximumTime", "", 0.0f);
    // Zero is refused as well as negative values; the negated comparison would also catch a value
    // that is not a number.
    if (!(config->MultitapMaximumTime > 0.0f))
        reader.Fail("MultitapMaximumTime",
                    "must be above 0 seconds, found " + maximum->dump());
    config->MultiswipeMaximumTime = reader.Number(asset, "MultiswipeMaximumTime", "", config->MultiswipeMaximumTime);
    config->SwipeStartThreshold = reader.Number(asset, "SwipeStartThreshold", "", config->SwipeStartThreshold);
    config->multitapSpeedRanges = reader.Ranges(asset, "multitapSpeedRanges");
    config->rubSpeedRanges = reader.Ranges(asset, "rubSpeedRanges");
    config->swipeSpeedRanges = reader.Ranges(asset, "swipeSpeedRanges");
    config->rubPartDistance = reader.Number(asset, "rubPartDistance", "", config->rubPartDistance);
    config->rubFastSpeedEdge = reader.Number(asset, "rubFastSpeedEdge", "", config->rubFastSpeedEdge);
    return config;
}
