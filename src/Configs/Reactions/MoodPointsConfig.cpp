/*
 * Turns the parsed asset into a map of named point sets and hands out copies of them. Read checks
 * the top-level object, then has the reader build each set amount by amount; GetPointsSet later
 * looks a name up in the finished map. The map pointer stays null when the asset gives no sets, so
 * a lookup tests it first.
 */
#include "Configs/Reactions/MoodPointsConfig.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace Vorek::Configs {

namespace {

using Json = nlohmann::ordered_json;

class MoodPointsReader : public AssetFieldReader<Json> {
public:
    using AssetFieldReader::AssetFieldReader;

    // A single-precision amount; an absent or null field stays 0.
    void Amount(const Json& object, std::string_view key, const std::string& path, float& amount) const
    {
        const auto found = object.find(std::string(key));
        if (found == object.end() || found->is_null()) return;
        const std::string at = Join(path, key);
        if (!found->is_number()) Fail(at, "must be a number, found " + std::string(found->type_name()));
        const double value = found->get<double>();
        // Checked as a double before narrowing: 1e39 is a valid JSON number but lies beyond the
        // float range, and converting it would be undefined. The sign is dropped for the test, so
        // -0.5 passes just as 0.5 does.
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            Fail(at, "must be a finite single-precision number");
        amount = static_cast<float>(value);
    }

    ::MoodPointsSet Set(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        ::MoodPointsSet set;
        RefuseUnknown(record,
                      {set.fieldNames[0], set.fieldNames[1], set.fieldNames[2], set.fieldNames[3], set.fieldNames[4],
                       set.fieldNames[5], set.fieldNames[6], set.fieldNames[7], set.fieldNames[8], set.fieldNames[9]},
                      path);
        set.VisitFields([&](std::string_view name, float& amount) { Amount(record, name, path, amount); });
        return set;
    }
};

// Set spells the names out by index, so an eleventh one would be refused there as unknown; this
// stops the build first.
static_assert(::MoodPointsSet::fieldNames.size() == 10, "the reader names every amount of a set");

} // namespace

std::shared_ptr<::MoodPointsSet> MoodPointsConfig::GetPointsSet(const std::string& name) const
{
    // A null map and an unknown name both end in the fallback below, so callers need no null
    // check.
    if (sets) {
        const auto found = sets->find(name);
        // Every field of the record is a plain amount: a copy is the member-wise copy.
        if (found != sets->end()) return std::make_shared<::MoodPointsSet>(found->second);
    }
    return std::make_shared<::MoodPointsSet>();
}

std::shared_ptr<MoodPointsConfig> MoodPointsConfig::Read(const nlohmann::ordered_json& asset,
                                                         const std::filesystem::path& file)
{
    const MoodPointsReader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"sets"}, "");
    auto config = std::make_shared<MoodPointsConfig>();
    const auto sets = asset.find("sets");
    if (sets == asset.end() || sets->is_null()) return config;
    reader.Object(*sets, "sets");
    // Created after the checks above, so an empty "sets" object gives an empty map, not a null
    // pointer.
    config->sets = std::make_shared<Platform::Core::OrderedMap<std::string, ::MoodPointsSet>>();
    for (const auto& [name, value] : sets->items())
        config->sets->insert_or_assign(name, reader.Set(value, AssetFieldReader<Json>::Join("sets", name)));
    return config;
}

} // namespace Vorek::Configs
