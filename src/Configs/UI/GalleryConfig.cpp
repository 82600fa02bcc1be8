/*
 * Reads the gallery's pictures grouped by art set and lists them for paging. Read accepts only the
 * set names in SetsInPageOrder and checks each picture before storing it. ItemsInPageOrder later
 * walks that same array, so a file may list its sets in any order without changing the pages.
 */
#include "Configs/UI/GalleryConfig.h"

#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"
#include "Views/Gallery/GalleryView.h"

#include <algorithm>

namespace Vorek::Configs {

using Json = nlohmann::ordered_json;
using Reader = AssetFieldReader<Json>;

std::vector<std::shared_ptr<::GalleryObjectData>> GalleryConfig::ItemsInPageOrder() const
{
    std::vector<std::shared_ptr<::GalleryObjectData>> items;
    // Follows the fixed set order, not the map's: a file that lists Frames/Base before
    // GalleryArt/Base still yields the GalleryArt/Base pictures first. Only pointers are copied,
    // so the list shares its picture records with the config.
    for (const std::string_view set : SetsInPageOrder) {
        const auto found = pathesByDirectory.find(std::string(set));
        if (found == pathesByDirectory.end()) continue;
        items.insert(items.end(), found->second.begin(), found->second.end());
    }
    return items;
}

std::shared_ptr<GalleryConfig> GalleryConfig::Read(const Json& asset, const std::filesystem::path& file,
                                                   const ViewTemplates* templates)
{
    const Reader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"GalleryObject", "pathesByDirectory"}, "");
    auto config = std::make_shared<GalleryConfig>();
    if (const Json* page = Reader::Field(asset, "GalleryObject"))
        config->GalleryObject =
            reader.Template<Views::Gallery::GalleryObject>(*page, "GalleryObject", "GalleryObject", templates);
    const Json* sets = Reader::Field(asset, "pathesByDirectory");
    if (sets == nullptr) return config;
    reader.Object(*sets, "pathesByDirectory");
    for (const auto& [set, pictures] : sets->items()) {
        const std::string at = Reader::Join("pathesByDirectory", set);
        // ItemsInPageOrder looks up no other names, so pictures under an unlisted set would be
        // left out of the pages without a word.
        if (std::find(SetsInPageOrder.begin(), SetsInPageOrder.end(), set) == SetsInPageOrder.end())
            reader.Fail(at, "is not one of the gallery's art sets");
        reader.Array(pictures, at);
        std::vector<std::shared_ptr<::GalleryObjectData>> items;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const std::string item = at + "[" + std::to_string(i) + "]";
            const Json& record = reader.Object(pictures[i], item);
            reader.RefuseUnknown(record, {"Path", "Size"}, item);
            auto data = std::make_shared<::GalleryObjectData>();
            data->Path = reader.String(reader.Required(record, "Path", item), Reader::Join(item, "Path"));
            if (data->Path.empty()) reader.Fail(Reader::Join(item, "Path"), "must name the picture's resource");
            data->Size = reader.Vector2Value(reader.Required(record, "Size", item), Reader::Join(item, "Size"));
            // Both sides must pass, so [1024, 0] is refused. The negated form also refuses a NaN,
            // for which every such comparison is false.
            if (!(data->Size.x > 0.0f && data->Size.y > 0.0f))
                reader.Fail(Reader::Join(item, "Size"), "must be a width and a height above zero");
            items.push_back(std::move(data));
        }
        // An empty array still makes an entry, which adds no pictures to the page order.
        config->pathesByDirectory.insert_or_assign(set, std::move(items));
    }
    return config;
}

} // namespace Vorek::Configs
