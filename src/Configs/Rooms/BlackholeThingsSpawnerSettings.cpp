/*
 * Reads the spawn settings from a story constant, generates spawners from a few timing inputs, and
 * makes the starting state of a spawner. Read checks the value and stores Spawners as written; it
 * does not run GenerateSpawners, which replaces that map when called. The helpers pass a growing
 * path such as "Spawners.Eye1.SpawnTime[0]" down to the number being read, so an error message
 * points at the exact spot.
 */
#include "Configs/Rooms/BlackholeThingsSpawnerSettings.h"

#include "Components/EnumNames.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"

#include <cmath>
#include <string>

namespace Vorek::Configs {

namespace {

using Json = nlohmann::json;
using Platform::Graph::NodeFields;

float Seconds(NodeFields& fields, const Json& value, const std::string& path)
{
    if (!value.is_number()) fields.Fail("value", path + " must be a number of seconds");
    const double number = value.get<double>();
    // Written as a negated range test so that a value that is not a number fails too. The cap also
    // keeps the number well inside what a float can hold.
    if (!(number >= 0.0 && number <= 1e9)) fields.Fail("value", path + " must be 0 seconds or more");
    return static_cast<float>(number);
}

Tools::Math::Range<float> SecondsRange(NodeFields& fields, const Json& value, const std::string& path)
{
    // The size is checked before the two elements are read by index. Equal ends are allowed, so
    // [4, 4] gives a fixed time.
    if (!value.is_array() || value.size() != 2) fields.Fail("value", path + " must be [min, max] seconds");
    const float min = Seconds(fields, value[0], path + "[0]");
    const float max = Seconds(fields, value[1], path + "[1]");
    if (min > max) fields.Fail("value", path + " has its min above its max");
    return {min, max};
}

::BlackholeThingType Kind(NodeFields& fields, const std::string& name, const std::string& path)
{
    const auto kind = Platform::Core::ParseEnum<::BlackholeThingType>(name);
    // None parses as an enumerator but is refused like an unknown name. The dereference below
    // relies on Fail not returning.
    if (!kind || *kind == ::BlackholeThingType::None)
        fields.Fail("value", path + " is not a kind of thing (Eye1, Eye2, Ipsum, Sigil, Chorea, Splinter)");
    return *kind;
}

// Fills one of the two spawner maps from the object at key. An absent or null map leaves the
// target as it was.
void ReadSpawners(NodeFields& fields, const Json& object, const std::string& key,
                  BlackholeThingsSpawnerSettings::SpawnerMap& into)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_object()) fields.Fail("value", key + " must map kinds of things to spawn settings");
    for (const auto& [name, record] : found->items()) {
        const std::string path = key + "." + name;
        const ::BlackholeThingType kind = Kind(fields, name, path);
        if (!record.is_object()) fields.Fail("value", path + " must be {\"SpawnTime\": [min, max], \"ExistingTime\": [min, max]}");
        // Made anew for each kind, so a field left out keeps its default and does not inherit the
        // range of the kind before.
        ThingLayerSpawnerSettings settings;
        for (const auto& [field, value] : record.items()) {
            if (field == "SpawnTime") settings.SpawnTime = SecondsRange(fields, value, path + ".SpawnTime");
            else if (field == "ExistingTime") settings.ExistingTime = SecondsRange(fields, value, path + ".ExistingTime");
            else fields.Fail("value", path + "." + field + " is not a field of spawn settings");
        }
        into.insert_or_assign(kind, settings);
    }
}

} // namespace

::ThingLayerSpawnInfo ThingLayerSpawnerSettings::GetInfo() const
{
    ::ThingLayerSpawnInfo info;
    info.SpawnTime = SpawnTime;
    info.ExistingTime = ExistingTime;
    // Drawn again on every call, so two states made from the same settings can start with
    // different timers.
    info.NextSpawnTimer = Platform::Engine::Engine::Current().random().Range(SpawnTime.Min, SpawnTime.Max);
    return info;
}

void BlackholeThingsSpawnerSettings::GenerateSpawners()
{
    // Clearing first discards settings that were read or generated earlier; the constant ones then
    // go in before the types, which is what gives them precedence.
    Spawners.clear();
    for (const auto& [kind, settings] : ConstantSpawners) Spawners.insert_or_assign(kind, settings);
    int step = 0;
    for (const auto& [kind, lifetime] : types) {
        if (Spawners.contains(kind)) continue;
        // The step advances after the skip above, so a kind with constant settings leaves no gap.
        // With time 10, range 2 and types Eye1, Eye2, Sigil, where Eye1 is constant, Eye2 gets [9,
        // 11] and Sigil [19, 21].
        const float t = time * static_cast<float>(++step);
        Spawners.insert_or_assign(kind, ThingLayerSpawnerSettings{{t - range / 2.0f, t + range / 2.0f}, lifetime});
    }
}

std::shared_ptr<BlackholeThingsSpawnerSettings> BlackholeThingsSpawnerSettings::Read(NodeFields& fields)
{
    auto settings = std::make_shared<BlackholeThingsSpawnerSettings>();
    const Json* value = fields.Raw("value");
    // A constant without a value is accepted and yields the default settings.
    if (value == nullptr) return settings;
    if (!value->is_object()) fields.Fail("value", "must be an object of spawn settings");
    // Unknown keys are refused before anything is read, so a misspelt name is reported and not
    // ignored.
    for (const auto& [key, field] : value->items())
        if (key != "Spawners" && key != "ConstantSpawners" && key != "types" && key != "time" && key != "range")
            fields.Fail("value", key + " is not a field of BlackholeThingsSpawnerSettings");
    ReadSpawners(fields, *value, "Spawners", settings->Spawners);
    ReadSpawners(fields, *value, "ConstantSpawners", settings->ConstantSpawners);
    if (const auto types = value->find("types"); types != value->end() && !types->is_null()) {
        if (!types->is_object()) fields.Fail("value", "types must map kinds of things to [min, max] seconds");
        for (const auto& [name, lifetime] : types->items())
            settings->types.insert_or_assign(Kind(fields, name, "types." + name),
                                             SecondsRange(fields, lifetime, "types." + name));
    }
    if (const auto time = value->find("time"); time != value->end()) settings->time = Seconds(fields, *time, "time");
    if (const auto range = value->find("range"); range != value->end()) settings->range = Seconds(fields, *range, "range");
    return settings;
}

} // namespace Vorek::Configs
