/*
 * Reads the catalogue of inscription images from JSON into a GraffitiImages, one GraffitiImage per
 * key of "Images". Each record is checked from the outside in, and its view name is resolved
 * through the given templates while reading.
 */
#include "Configs/Rooms/Graffiti/GraffitiImages.h"

#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"
#include "Views/RoomGraffitiImageView.h"

namespace Vorek::Configs::Rooms::Graffiti {
namespace {

class ImagesReader : public AssetFieldReader<nlohmann::ordered_json> {
public:
    using AssetFieldReader::AssetFieldReader;
};

} // namespace

std::shared_ptr<GraffitiImages> GraffitiImages::Read(const nlohmann::ordered_json& asset,
                                                     const std::filesystem::path& file,
                                                     const ::Vorek::Configs::ViewTemplates* templates)
{
    const ImagesReader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"GraffitiImageEditorPath", "Images"}, "");
    auto config = std::make_shared<GraffitiImages>();
    reader.Optional(asset, "GraffitiImageEditorPath", "", config->GraffitiImageEditorPath);
    const auto* images = ImagesReader::Field(asset, "Images");
    // Without "Images" the catalogue stays empty, but the editor path read above is kept.
    if (images == nullptr) return config;
    reader.Object(*images, "Images");
    for (const auto& [id, value] : images->items()) {
        const std::string path = ImagesReader::Join("Images", id);
        reader.Object(value, path);
        reader.RefuseUnknown(value, {"Info", "View"}, path);
        GraffitiImage image;
        // The id is stored twice, as the map key and in the record, so that an image passed around
        // alone still knows its name; the two must stay equal.
        image.Id = id;
        const std::string infoPath = ImagesReader::Join(path, "Info");
        // Info is checked as an object before its fields are read, and each nested path is built
        // from its parent's, so a fault in Width is reported under the right image.
        const auto& info = reader.Object(reader.Required(value, "Info", path), infoPath);
        reader.RefuseUnknown(info, {"Width", "Height"}, infoPath);
        image.Info.Width = reader.Float(reader.Required(info, "Width", infoPath), ImagesReader::Join(infoPath, "Width"));
        image.Info.Height =
            reader.Float(reader.Required(info, "Height", infoPath), ImagesReader::Join(infoPath, "Height"));
        image.View = reader.Template<::Vorek::Views::RoomGraffitiImageView>(
            reader.Required(value, "View", path), ImagesReader::Join(path, "View"), "RoomGraffitiImageView", templates);
        // The image is moved in only after every field was read, so the map holds no half-filled
        // record.
        config->Images.insert_or_assign(id, std::move(image));
    }
    return config;
}

} // namespace Vorek::Configs::Rooms::Graffiti
