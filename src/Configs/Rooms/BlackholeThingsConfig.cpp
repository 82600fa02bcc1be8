/*
 * Reads the places, view templates and picture paths of the black-hole things and answers lookups
 * on them. Read fills configsByRoom first, then RebuildLookups derives the maps by id and by kind
 * from it. The three maps share the same place objects, so a change to a place's position shows in
 * each of them. A change to a place's Id or ThingType, or to configsByRoom itself, needs another
 * RebuildLookups, because the derived maps are not updated on their own.
 */
#include "Configs/Rooms/BlackholeThingsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Views/BlackholeThingView.h"

#include <set>

namespace Vorek::Configs {

namespace {

using Json = nlohmann::ordered_json;
using Reader = AssetFieldReader<Json>;

// Builds one place from its JSON record. The required fields are read and checked first; the
// optional ones are read over the defaults of the struct, so a place without "Scale" keeps (1, 1,
// 1).
std::shared_ptr<BlackholeThingConfig> ReadPlace(const Reader& reader, const Json& value, const std::string& path)
{
    reader.Object(value, path);
    reader.RefuseUnknown(value, {"Id", "Position", "Scale", "Rotation", "HoleId", "ThingType"}, path);
    auto place = std::make_shared<BlackholeThingConfig>();
    place->Id = reader.RequiredValue<std::string>(value, "Id", path);
    if (place->Id.empty()) reader.Fail(Reader::Join(path, "Id"), "must not be empty");
    place->HoleId = reader.RequiredValue<std::string>(value, "HoleId", path);
    if (place->HoleId.empty()) reader.Fail(Reader::Join(path, "HoleId"), "must not be empty");
    place->ThingType = reader.RequiredValue<::BlackholeThingType>(value, "ThingType", path);
    // None is a valid enumerator and passes the parse, so it has to be turned away separately.
    if (place->ThingType == ::BlackholeThingType::None)
        reader.Fail(Reader::Join(path, "ThingType"), "must name a kind of thing, not None");
    reader.Optional(value, "Position", path, place->Position);
    reader.Optional(value, "Scale", path, place->Scale);
    reader.Optional(value, "Rotation", path, place->Rotation);
    return place;
}

} // namespace

BlackholeThingConfigList BlackholeThingsConfig::GetConfigsByRoom(const std::string& roomId) const
{
    const auto found = configsByRoom.find(roomId);
    // The returned list is a copy, so adding to it leaves the config alone, but its pointers still
    // lead to the shared places.
    return found == configsByRoom.end() ? BlackholeThingConfigList{} : found->second;
}

BlackholeThingConfigList BlackholeThingsConfig::GetConfigsByType(::BlackholeThingType type) const
{
    const auto found = configsByType.find(type);
    return found == configsByType.end() ? BlackholeThingConfigList{} : found->second;
}

std::shared_ptr<Views::BlackholeThingView> BlackholeThingsConfig::GetView(::BlackholeThingType type) const
{
    const auto found = views.find(type);
    return found == views.end() ? nullptr : found->second;
}

std::string BlackholeThingsConfig::GetRandomImagePath() const
{
    // Must come before the draw: with no images there is no valid index to read.
    if (interactiveImages.empty()) {
        Platform::Engine::Debug::LogError("No interactive images to draw from");
        return {};
    }
    // The size is passed as the upper bound and the result indexes the vector unchecked, so the
    // draw has to leave that bound out: for three images it must give 0, 1 or 2.
    const int index = Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(interactiveImages.size()));
    return interactiveImages[static_cast<std::size_t>(index)];
}

void BlackholeThingsConfig::RebuildLookups()
{
    // Both maps are emptied first; otherwise a second run would append each place to its kind's
    // list again.
    configs.clear();
    configsByType.clear();
    for (const auto& [room, places] : configsByRoom)
        for (const auto& place : places) {
            // With a repeated Id the later place would replace the earlier one here, while the
            // list by kind would keep both. Read refuses such ids beforehand.
            configs.insert_or_assign(place->Id, place);
            auto found = configsByType.find(place->ThingType);
            // The first place of a kind creates its list, so kinds are ordered by first appearance
            // across the rooms.
            if (found == configsByType.end()) found = configsByType.insert_or_assign(place->ThingType, BlackholeThingConfigList{}).first;
            found->second.push_back(place);
        }
}

std::shared_ptr<BlackholeThingsConfig> BlackholeThingsConfig::Read(const Json& asset, const std::filesystem::path& file,
                                                                   const ViewTemplates* templates)
{
    const Reader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"views", "configsByRoom", "imagesPath", "interactiveImages", "interactiveImageView"},
                         "");
    auto config = std::make_shared<BlackholeThingsConfig>();
    if (const Json* views = Reader::Field(asset, "views")) {
        reader.Object(*views, "views");
        for (const auto& [name, templateName] : views->items()) {
            const std::string path = Reader::Join("views", name);
            // The key is wrapped in a JSON value because Enum takes one, which lets keys and
            // ordinary fields share the same parsing.
            const auto kind = reader.Enum<::BlackholeThingType>(Json(name), path);
            config->views.insert_or_assign(
                kind, reader.Template<Views::BlackholeThingView>(templateName, path, "BlackholeThingView", templates));
        }
    }
    if (const Json* rooms = Reader::Field(asset, "configsByRoom")) {
        reader.Object(*rooms, "configsByRoom");
        // Declared outside the room loop so that an Id is unique across the whole asset and not
        // just within its room.
        std::set<std::string> ids;
        for (const auto& [room, places] : rooms->items()) {
            const std::string path = Reader::Join("configsByRoom", room);
            reader.Array(places, path);
            BlackholeThingConfigList list;
            for (std::size_t i = 0; i < places.size(); ++i) {
                const std::string at = path + "[" + std::to_string(i) + "]";
                auto place = ReadPlace(reader, places[i], at);
                if (!ids.insert(place->Id).second) reader.Fail(Reader::Join(at, "Id"), "the place id '" + place->Id + "' is used twice");
                list.push_back(std::move(place));
            }
            config->configsByRoom.insert_or_assign(room, std::move(list));
        }
        // Runs after the last room is stored. Without "configsByRoom" it is skipped, and the
        // derived maps are still empty from construction.
        config->RebuildLookups();
    }
    reader.Optional(asset, "imagesPath", "", config->imagesPath);
    if (const Json* images = Reader::Field(asset, "interactiveImages")) {
        reader.Array(*images, "interactiveImages");
        for (std::size_t i = 0; i < images->size(); ++i) {
            const std::string at = "interactiveImages[" + std::to_string(i) + "]";
            std::string path = reader.String((*images)[i], at);
            if (path.empty()) reader.Fail(at, "must not be empty");
            config->interactiveImages.push_back(std::move(path));
        }
    }
    if (const Json* view = Reader::Field(asset, "interactiveImageView"))
        config->interactiveImageView = reader.Template<::IPoolObject>(*view, "interactiveImageView", "view", templates);
    return config;
}

} // namespace Vorek::Configs
