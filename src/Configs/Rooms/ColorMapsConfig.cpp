/*
 * Turns the JSON asset of room colours into a ColorMapsConfig and answers lookups by rooms type.
 * Read checks the asset's outline, then hands each record to ColorMapsReader, whose Map builds one
 * ColorMap out of five Colour calls. The path of a field is passed down with its value, so that a
 * failed check can name the exact place. Initialize is a later, separate pass over the finished
 * maps and is not run by Read.
 */
#include "Configs/Rooms/ColorMapsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace Vorek::Configs::Rooms::ColorMaps {
namespace {

using Json = nlohmann::ordered_json;
using Color = Platform::Engine::Color;

class ColorMapsReader : public AssetFieldReader<Json> {
public:
    using AssetFieldReader::AssetFieldReader;

    // The colour at `key` of a map record: four numbers r, g, b, a.
    Color Colour(const Json& record, std::string_view key, const std::string& mapPath) const
    {
        const std::string path = Join(mapPath, key);
        const auto found = record.find(std::string(key));
        if (found == record.end()) Fail(path, "is missing: a colour map gives all five colours");
        if (!found->is_array())
            Fail(path, "must be a colour [r, g, b, a], found " + std::string(found->type_name()));
        // The exact count is settled before the loop, because indexing a const JSON array past its
        // end is undefined. Three numbers without an alpha are refused, not padded.
        if (found->size() != 4)
            Fail(path, "must be a colour [r, g, b, a], found " + std::to_string(found->size()) + " numbers");
        std::array<float, 4> channels{};
        for (std::size_t i = 0; i < channels.size(); ++i) {
            const Json& channel = (*found)[i];
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!channel.is_number()) Fail(at, "must be a number, found " + std::string(channel.type_name()));
            const double value = channel.get<double>();
            // The negated comparison also catches a NaN, which compares false with everything. A
            // value such as 1e39 exceeds the largest float, about 3.4e38, and must not reach the
            // cast below; values under 0 or over 1 pass.
            if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
                Fail(at, "is out of the range of a colour channel: " + channel.dump());
            channels[i] = static_cast<float>(value);
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }

    std::shared_ptr<ColorMap> Map(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        // Unknown names are refused here and missing ones in Colour, so an accepted record has
        // exactly these five fields. A new colour must be added to this list as well as to the
        // reads below.
        RefuseUnknown(record, {"Text", "Gestures", "Feedbacks", "Splinters", "Fog"}, path);
        auto map = std::make_shared<ColorMap>();
        map->Text = Colour(record, "Text", path);
        map->Gestures = Colour(record, "Gestures", path);
        map->Feedbacks = Colour(record, "Feedbacks", path);
        map->Splinters = Colour(record, "Splinters", path);
        map->Fog = Colour(record, "Fog", path);
        return map;
    }
};

} // namespace

void ColorMapsConfig::Initialize()
{
    for (auto& [roomsType, map] : roomColorMaps)
        if (map) map->Initialize();
}

const ColorMap* ColorMapsConfig::GetColorMap(::RoomsType roomsType) const
{
    const auto found = roomColorMaps.find(roomsType);
    // The pointer is borrowed: the entry's shared_ptr keeps the ownership.
    return found == roomColorMaps.end() ? nullptr : found->second.get();
}

std::shared_ptr<ColorMapsConfig> ColorMapsConfig::Read(const nlohmann::ordered_json& asset,
                                                       const std::filesystem::path& file)
{
    const ColorMapsReader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"roomColorMaps"}, "");
    auto config = std::make_shared<ColorMapsConfig>();
    const auto maps = asset.find("roomColorMaps");
    // An explicit null counts as left out; the caller gets an empty configuration, not a null
    // pointer.
    if (maps == asset.end() || maps->is_null()) return config;
    const std::string at = "roomColorMaps";
    reader.Object(*maps, at);
    for (const auto& [name, value] : maps->items()) {
        const std::string path = ColorMapsReader::Join(at, name);
        const auto roomsType = Platform::Core::ParseEnum<::RoomsType>(name);
        if (!roomsType) reader.Fail(path, "is not a rooms type (Black, White, Yellow, Red or Empty)");
        config->roomColorMaps.insert_or_assign(*roomsType, reader.Map(value, path));
    }
    return config;
}

} // namespace Vorek::Configs::Rooms::ColorMaps
