// Reads and checks RoomsConfig.json. The layout (every object keeps its key order):
//
//     {
//       "inscriptionLogicTypes": {"SimpleTap": "TapInscription"},
//       "componentDependedInscriptions": {"LoveComponent": ["love_1", "love_2"], "SharkComponent": ["shark_1"]},
//       "hiddenGraffitiEffect": "<view template>",
//       "HiddenGraffitiEffectTimeRange": [1, 3],
//       "animations": {"Canvas": "<view template>", "MeshFilter": "<view template>"},
//       "SomethingHereEventView": "<view template>",
//       "SomethingAboveEventView": "<view template>",
//       "BlackoutView": "<BlackoutView template>",
//       "RoomConfigs": {
//         "Room1_3": {
//           "RoomLimit": {"x": -10, "y": -5, "width": 20, "height": 10},
//           "NullPointDirectionVector": [0, 0, 0],
//           "roomImageObjectSettingses": [
//             {"imageObjectViewPoolObj": "<RoomImageObjectViewPoolObj template>", "DefaultLayer": 0,
//              "layerLocalPosition": [0, 0, 0], "LayerRotation": [0, 0, 0], "LayerScale": [1, 1, 1],
//              "Color": [1, 1, 1, 1], "GroupOrder": 0, "IsInteractable": false, "UniqGameTag": ""}],
//           "RoomPoints": [
//             {"Name": "Bed", "RoomId": "Room1_3", "Position": [0, 0, 0], "Scale": [1, 1, 1],
//              "Rotation": [0, 0, 0], "GroupOrder": 0}],
//           "GraffitiMeshes": [
//             {"View": "<RoomGraffitiMeshView template>", "LayerOrder": 0, "GroupOrder": 0,
//              "Position": [0, 0, 0], "Scale": [1, 1, 1], "Rotation": [0, 0, 0]}],
//           "GraffitiTextPlaces": {
//             "p4": {"Info": {"Words": 2, "MaxCharactersInWord": 6, "LineBreaks": 0, "Characters": 12},
//                    "View": "<RoomGraffitiTextPlaceView template>", "PlaceGroup": "", "LocalPosition": [0, 0, 0],
//                    "LocalScale": [1, 1, 1], "LocalRotation": [0, 0, 0], "BindToMesh": false,
//                    "DefaultSortingOrder": 0, "SortingLayerGroup": 0, "IsBannerCollision": false}},
//           "GraffitiImagePlaces": {
//             "i1": {"Info": {"Width": 2, "Height": 1}, "PlaceGroup": "wall", "LocalPosition": [0, 0, 0],
//                    "LocalScale": [1, 1, 1], "LocalRotation": [0, 0, 0], "BindToMesh": false}},
//           "PlaceGroupCollisitions": {"wall": ["window"]},
//           "OutscreenPlaces": {"first": {"Shark": "p4", "Love": "p4", "Trust": "p4"}}
//         }
//       },
//       "RoomsOrder": {"Black": ["Room1_3"]}
//     }
//
// Required: "RoomConfigs" with a room "Room1_3" (the fresh game's room), "RoomsOrder",
// each room's "RoomLimit" (all four numbers, width and height above 0), each image's
// "imageObjectViewPoolObj", each root point's "Name", each mesh's "View", each text
// place's "Info" (all four counts) and "View", each image place's "Info" (both sizes).
// Everything else may be left out (or null) and keeps the record's default;
// "NullPointDirectionVector" defaults to minus the centre of "RoomLimit", z 0. A
// place's "PlaceId" and "RoomId" are its key and its room: when given they must say
// the same. A root point's "RoomId" defaults to the room it is listed in.
//
// Refused, each as a ContentError naming the file and the field path: unknown
// fields, wrong types, unknown enumeration names, view templates that are not
// registered or not of the class the field needs, inscription logics the story does
// not have, component classes that are not components of the game, an empty key
// list of "componentDependedInscriptions", an animation sample type other than
// "Canvas" and "MeshFilter", a place id used twice over all rooms (text and image
// places together), a root point name used twice over all rooms or named
// "DefaultRoomPoint" (the game adds that point itself), a group key of
// "PlaceGroupCollisitions" given by two rooms, an out-of-screen place that is not a
// text place of its room, and a ring that is empty or names a room without a
// configuration.

#include "Configs/Rooms/RoomsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "EcsExtentions/ComponentIndicesMap.h"
#include "Platform/Core/Json.h"
#include "Views/Overlays/BlackoutView.h"
#include "Views/RoomGraffitiMeshView.h"
#include "Views/RoomGraffitiTextPlaceView.h"
#include "Views/RoomImageObjectViewPoolObj.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Vorek::Configs {
namespace {

using Json = nlohmann::ordered_json;
using Rooms::Graffiti::GraffitiImagePlace;
using Rooms::Graffiti::GraffitiMeshConfig;
using Rooms::Graffiti::GraffitiTextPlace;

// The root point every game has besides the authored ones.
constexpr std::string_view DefaultRoomPoint = "DefaultRoomPoint";

// Gives an array element its place in the field path that errors report. The index is zero-based,
// so "RoomPoints" with index 2 becomes "RoomPoints[2]", the third entry of the list.
std::string Indexed(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

// Turns one JSON asset into a RoomsConfig. Asset drives the section readers, which fill the config
// or room record they are handed or return a finished record, and each passes its own field path
// down so that a fault can name it. The reader also remembers the place ids, point names and group
// keys met so far, because those must be unique over all rooms. This memory is not cleared, so a
// reader serves one asset: reading the same rooms twice with it would refuse their names as
// duplicates.
class RoomsReader : public AssetFieldReader<Json> {
public:
    // Keeps the two pointers as given and reads nothing yet. A null story is accepted here and
    // matters only once the asset lists an inscription logic.
    RoomsReader(const std::filesystem::path& file, const ViewTemplates* templates, const ReactionsLogicConfig* story)
        : AssetFieldReader(file), templates_(templates), story_(story)
    {
    }

    // Reads the sections in a fixed order and returns the filled config. The first fault leaves
    // through an exception, so a caller gets either a complete config or none. Initialize is not
    // called here; the ring distances still have to be built afterwards.
    std::shared_ptr<RoomsConfig> Asset(const Json& asset)
    {
        // The root has no parent field, hence the empty path; the paths of the sections start
        // directly with their own names.
        Object(asset, "");
        // Unknown names are refused before anything is read. Otherwise a misspelled optional field
        // would look like one left out and its default would be used without notice. A new field
        // must therefore be added to this list as well as to the reading code.
        RefuseUnknown(asset,
                      {"inscriptionLogicTypes", "componentDependedInscriptions", "hiddenGraffitiEffect",
                       "HiddenGraffitiEffectTimeRange", "animations", "SomethingHereEventView",
                       "SomethingAboveEventView", "BlackoutView", "RoomConfigs", "RoomsOrder"},
                      "");
        // The config starts with the defaults of its declaration, and the optional fields
        // overwrite them only when given. The time range, for example, stays at 1 to 3 seconds
        // when the asset leaves it out.
        auto config = std::make_shared<RoomsConfig>();
        if (const Json* logics = Field(asset, "inscriptionLogicTypes")) InscriptionLogics(*logics, *config);
        if (const Json* keys = Field(asset, "componentDependedInscriptions")) MoodKeys(*keys, *config);
        // The type asked for here is the general pool object interface, as for the two direction
        // indicators below, while the blackout is asked for by its concrete class.
        config->hiddenGraffitiEffect = OptionalTemplate<::IPoolObject>(asset, "hiddenGraffitiEffect", "HiddenGraffitiEffectView");
        Optional(asset, "HiddenGraffitiEffectTimeRange", "", config->HiddenGraffitiEffectTimeRange);
        if (const Json* animations = Field(asset, "animations")) Animations(*animations, *config);
        config->SomethingHereEventView = OptionalTemplate<::IPoolObject>(asset, "SomethingHereEventView", "view");
        config->SomethingAboveEventView = OptionalTemplate<::IPoolObject>(asset, "SomethingAboveEventView", "view");
        config->BlackoutView = OptionalTemplate<Views::BlackoutView>(asset, "BlackoutView", "BlackoutView");
        // The rooms must be read before the rings, since ReadRoomsOrder looks up each ring entry
        // in config.RoomConfigs. With the two lines swapped, the first ring entry would be refused
        // as a room without a configuration.
        ReadRooms(Required(asset, "RoomConfigs", ""), *config);
        ReadRoomsOrder(Required(asset, "RoomsOrder", ""), *config);
        return config;
    }

private:
    // Returns null for a field that is left out, so whoever uses the template has to expect a null
    // pointer. The path defaults to the root because the callers in Asset read top-level fields.
    template <class View>
    std::shared_ptr<::IPoolObject> OptionalTemplate(const Json& object, std::string_view key,
                                                    std::string_view className, const std::string& path = {}) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return nullptr;
        return Template<View>(*value, Join(path, key), className, templates_);
    }

    // The counterpart of OptionalTemplate for records inside a room, where a missing template is a
    // fault. It adds the reader's template registry to the call so that the record readers need
    // not pass it.
    template <class View>
    std::shared_ptr<::IPoolObject> RoomTemplate(const Json& object, std::string_view key, std::string_view className,
                                                const std::string& path) const
    {
        return RequiredTemplate<View>(object, key, path, className, templates_);
    }

    // Links kinds of inscription to logic objects of the story. The key of each entry is the
    // enumeration name and its value the name of the logic, so "SimpleTap": "TapInscription"
    // stores the story's TapInscription under the kind SimpleTap.
    void InscriptionLogics(const Json& value, RoomsConfig& config) const
    {
        const std::string at = "inscriptionLogicTypes";
        Object(value, at);
        for (const auto& [typeName, logicName] : value.items()) {
            const std::string path = Join(at, typeName);
            // Enum reads a JSON value, while the loop yields the key as a plain string, so the key
            // is wrapped first. The readers of the out-of-screen places and of the rings do the
            // same.
            const auto type = Enum<::InscriptionScriptType>(Json(typeName), path);
            const std::string name = String(logicName, path);
            // Checked per entry rather than at the start, so an asset without inscription logics
            // can be read with no story. Fail does not return, which keeps the lookup below from
            // going through a null pointer.
            if (story_ == nullptr) Fail(path, "names the inscription logic '" + name + "', but no story is loaded");
            // A name that is present but holds a null pointer counts as lacking, so each logic
            // stored in the config can be called.
            const auto found = story_->InscriptionLogics.find(name);
            if (found == story_->InscriptionLogics.end() || !found->second)
                Fail(path, "names the inscription logic '" + name + "', which the story's InscriptionLogics lack");
            // The config shares ownership of the story's logic object and makes no copy of it.
            config.inscriptionLogicTypes.insert_or_assign(type, found->second);
        }
    }

    // Reads the localization keys a mood inscription is drawn from, grouped by the class name of
    // the mood component.
    void MoodKeys(const Json& value, RoomsConfig& config) const
    {
        const std::string at = "componentDependedInscriptions";
        Object(value, at);
        // Creates the map before the loop, so a section given as an empty object yields a present,
        // empty map, while a section left out leaves the optional without a value.
        auto& keys = config.componentDependedInscriptions.emplace();
        for (const auto& [className, list] : value.items()) {
            const std::string path = Join(at, className);
            // The index itself is not needed: the lookup serves as a test of whether the class
            // exists in the game context. Its exception is turned into a fault with the field
            // path, while exceptions of other types pass through unchanged.
            try {
                EcsExtentions::ComponentIndicesMap::GetComponentIndex("Game", className);
            } catch (const EcsExtentions::ComponentIndexException&) {
                Fail(path, "is not a component class of the game context");
            }
            Array(list, path);
            // GetRngInscriptionByComponent draws a random index with the upper bound excluded, and
            // an empty list would offer no index at all. A component without inscriptions is left
            // out of the section instead.
            if (list.empty()) Fail(path, "lists no keys: a mood inscription is drawn from at least one");
            std::vector<std::string> drawn;
            drawn.reserve(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) drawn.push_back(String(list[i], Indexed(path, i)));
            keys.insert_or_assign(className, std::move(drawn));
        }
    }

    // Stores the templates under the sample type name, the same string
    // GetTextEffectAnimationSample is later asked with. The section may name just one of the
    // types; asking for the other then fails at lookup, not here.
    void Animations(const Json& value, RoomsConfig& config) const
    {
        const std::string at = "animations";
        Object(value, at);
        for (const auto& [sampleType, name] : value.items()) {
            const std::string path = Join(at, sampleType);
            // The comparison is exact, so a spelling such as "canvas" is refused instead of
            // becoming an entry that no lookup finds.
            if (sampleType != "Canvas" && sampleType != "MeshFilter")
                Fail(path, "is not an animation sample type (Canvas or MeshFilter)");
            config.animations.insert_or_assign(sampleType,
                                               Template<::IPoolObject>(name, path, "TextAssembleAnimation", templates_));
        }
    }

    // Reads the rooms in the order of the asset. It is not const, unlike the readers of the other
    // sections, because reading rooms adds to the uniqueness records of the reader.
    void ReadRooms(const Json& value, RoomsConfig& config)
    {
        const std::string at = "RoomConfigs";
        Object(value, at);
        for (const auto& [roomId, record] : value.items()) {
            // Each room is filled as a local record and moved into the map when it is complete, so
            // the map holds no half-read room.
            RoomConfig room;
            Room(record, roomId, Join(at, roomId), room);
            config.RoomConfigs.insert_or_assign(roomId, std::move(room));
        }
        // Tested after the loop, since the start room may stand anywhere among the rooms. The
        // constant is a string view and the map is keyed by std::string, hence the conversion.
        if (!config.RoomConfigs.contains(std::string(RoomsConfig::StartRoom)))
            Fail(Join(at, RoomsConfig::StartRoom), "is missing: the fresh game starts in this room");
    }

    // Fills one room record. Only RoomLimit is required; the remaining sections leave their
    // containers empty when absent. The text places have to be read before OutscreenPlaces, which
    // refers to them by id.
    void Room(const Json& value, const std::string& roomId, const std::string& path, RoomConfig& room)
    {
        Object(value, path);
        RefuseUnknown(value,
                      {"RoomLimit", "NullPointDirectionVector", "roomImageObjectSettingses", "RoomPoints",
                       "GraffitiMeshes", "GraffitiTextPlaces", "GraffitiImagePlaces", "PlaceGroupCollisitions",
                       "OutscreenPlaces"},
                      path);
        room.RoomLimit = RequiredValue<Platform::Engine::Rect>(value, "RoomLimit", path);
        // Written as a negation so that a value that compares false with everything, such as NaN,
        // is refused too. A room without area would give the camera nothing to show and the soft
        // limit no size.
        if (!(room.RoomLimit.width > 0.0f && room.RoomLimit.height > 0.0f))
            Fail(Join(path, "RoomLimit"), "must have a width and a height above 0");
        // The default is set first and a given vector then replaces it. A RoomLimit with x 10, y
        // 2, width 20 and height 10 has its centre at (20, 7), so the default is (-20, -7, 0).
        room.NullPointDirectionVector = {-(room.RoomLimit.x + room.RoomLimit.width * 0.5f),
                                         -(room.RoomLimit.y + room.RoomLimit.height * 0.5f), 0.0f};
        Optional(value, "NullPointDirectionVector", path, room.NullPointDirectionVector);

        if (const Json* images = Field(value, "roomImageObjectSettingses")) {
            const std::string at = Join(path, "roomImageObjectSettingses");
            Array(*images, at);
            room.roomImageObjectSettingses.reserve(images->size());
            for (std::size_t i = 0; i < images->size(); ++i)
                room.roomImageObjectSettingses.push_back(Image((*images)[i], Indexed(at, i)));
        }
        if (const Json* points = Field(value, "RoomPoints")) {
            const std::string at = Join(path, "RoomPoints");
            Array(*points, at);
            room.RoomPoints.reserve(points->size());
            // The room's id goes along as the default owner of each point; images and meshes carry
            // no room id and need none.
            for (std::size_t i = 0; i < points->size(); ++i)
                room.RoomPoints.push_back(Point((*points)[i], roomId, Indexed(at, i)));
        }
        if (const Json* meshes = Field(value, "GraffitiMeshes")) {
            const std::string at = Join(path, "GraffitiMeshes");
            Array(*meshes, at);
            room.GraffitiMeshes.reserve(meshes->size());
            for (std::size_t i = 0; i < meshes->size(); ++i)
                room.GraffitiMeshes.push_back(Mesh((*meshes)[i], Indexed(at, i)));
        }
        if (const Json* places = Field(value, "GraffitiTextPlaces")) {
            const std::string at = Join(path, "GraffitiTextPlaces");
            Object(*places, at);
            // The key of the entry is the place id, and it is passed into the record as well so
            // that a place still knows its id and room once it is taken out of the map.
            for (const auto& [placeId, place] : places->items())
                room.GraffitiTextPlaces.insert_or_assign(placeId, TextPlace(place, placeId, roomId, Join(at, placeId)));
        }
        if (const Json* places = Field(value, "GraffitiImagePlaces")) {
            const std::string at = Join(path, "GraffitiImagePlaces");
            Object(*places, at);
            for (const auto& [placeId, place] : places->items())
                room.GraffitiImagePlaces.insert_or_assign(placeId,
                                                          ImagePlace(place, placeId, roomId, Join(at, placeId)));
        }
        if (const Json* groups = Field(value, "PlaceGroupCollisitions")) {
            const std::string at = Join(path, "PlaceGroupCollisitions");
            Object(*groups, at);
            for (const auto& [group, list] : groups->items()) {
                const std::string groupPath = Join(at, group);
                // try_emplace leaves an existing entry alone and returns it, so owner names the
                // room that used the key first. If Room1_3 has the key "wall" and a later room
                // gives "wall" again, the message names Room1_3. Only the keys are recorded: a
                // group may appear in the lists of several rooms.
                const auto [owner, fresh] = groupRooms_.try_emplace(group, roomId);
                if (!fresh) Fail(groupPath, "is a group key of the room " + owner->second + " already");
                Array(list, groupPath);
                std::vector<std::string> blocked;
                blocked.reserve(list.size());
                for (std::size_t i = 0; i < list.size(); ++i) blocked.push_back(String(list[i], Indexed(groupPath, i)));
                room.PlaceGroupCollisitions.insert_or_assign(group, std::move(blocked));
            }
        }
        if (const Json* batches = Field(value, "OutscreenPlaces")) {
            const std::string at = Join(path, "OutscreenPlaces");
            Object(*batches, at);
            for (const auto& [batch, places] : batches->items()) {
                const std::string batchPath = Join(at, batch);
                Object(places, batchPath);
                // Creates the batch even when its object turns out empty. The reference stays
                // usable in the inner loop because nothing is added to the outer map there.
                auto& byType = room.OutscreenPlaces[batch];
                for (const auto& [typeName, placeId] : places.items()) {
                    const std::string placePath = Join(batchPath, typeName);
                    const auto type = Enum<::OutscreenGraffitiValueType>(Json(typeName), placePath);
                    const std::string id = String(placeId, placePath);
                    // The lookup covers the text places of this room alone. With text place "p4"
                    // and image place "i1" in the room, "Shark": "p4" is accepted and "Shark":
                    // "i1" is refused, as is a text place of another room.
                    if (!room.GraffitiTextPlaces.contains(id))
                        Fail(placePath, "names the place '" + id + "', which is not a text place of the room " + roomId);
                    byType.insert_or_assign(type, id);
                }
            }
        }
    }

    // Reads one wall image. The template is the one required field; the others start from the
    // defaults of the record, such as scale 1 and opaque white. It touches no uniqueness record,
    // so several images may carry the same UniqGameTag, which is how rooms share one persistent
    // image.
    RoomImageObjectSettings Image(const Json& value, const std::string& path) const
    {
        Object(value, path);
        RefuseUnknown(value,
                      {"imageObjectViewPoolObj", "DefaultLayer", "layerLocalPosition", "LayerRotation", "LayerScale",
                       "Color", "GroupOrder", "IsInteractable", "UniqGameTag"},
                      path);
        RoomImageObjectSettings image;
        image.imageObjectViewPoolObj = RoomTemplate<Views::RoomImageObjectViewPoolObj>(
            value, "imageObjectViewPoolObj", "RoomImageObjectViewPoolObj", path);
        Optional(value, "DefaultLayer", path, image.DefaultLayer);
        Optional(value, "layerLocalPosition", path, image.layerLocalPosition);
        Optional(value, "LayerRotation", path, image.LayerRotation);
        Optional(value, "LayerScale", path, image.LayerScale);
        Optional(value, "Color", path, image.Color);
        Optional(value, "GroupOrder", path, image.GroupOrder);
        Optional(value, "IsInteractable", path, image.IsInteractable);
        Optional(value, "UniqGameTag", path, image.UniqGameTag);
        return image;
    }

    // Reads one root point and records its name, which is why it cannot be const.
    RoomPoint Point(const Json& value, const std::string& roomId, const std::string& path)
    {
        Object(value, path);
        RefuseUnknown(value, {"Name", "RoomId", "Position", "Scale", "Rotation", "GroupOrder"}, path);
        RoomPoint point;
        point.Name = RequiredValue<std::string>(value, "Name", path);
        // Tested separately because the built-in point is not in the asset and so never enters
        // pointNames_; the duplicate test below would let its name through.
        if (point.Name == DefaultRoomPoint)
            Fail(Join(path, "Name"), "is the name of the root point the game adds itself");
        // insert reports false when the name is already in the set. The set outlives the single
        // room, so two points named "Bed" clash even when they are listed in different rooms.
        if (!pointNames_.insert(point.Name).second)
            Fail(Join(path, "Name"), "is the name of another root point: '" + point.Name + "'");
        // Set before the optional read, which replaces it when the record names a room of its own.
        // The point is still stored in the list of the room it was read from.
        point.RoomId = roomId;
        Optional(value, "RoomId", path, point.RoomId);
        Optional(value, "Position", path, point.Position);
        Optional(value, "Scale", path, point.Scale);
        Optional(value, "Rotation", path, point.Rotation);
        Optional(value, "GroupOrder", path, point.GroupOrder);
        return point;
    }

    // Reads one surface that inscriptions can be drawn on. Meshes have no name or id, so they are
    // told apart by their position in the list alone.
    GraffitiMeshConfig Mesh(const Json& value, const std::string& path) const
    {
        Object(value, path);
        RefuseUnknown(value, {"LayerOrder", "GroupOrder", "View", "Position", "Scale", "Rotation"}, path);
        GraffitiMeshConfig mesh;
        mesh.View = RoomTemplate<Views::RoomGraffitiMeshView>(value, "View", "RoomGraffitiMeshView", path);
        Optional(value, "LayerOrder", path, mesh.LayerOrder);
        Optional(value, "GroupOrder", path, mesh.GroupOrder);
        Optional(value, "Position", path, mesh.Position);
        Optional(value, "Scale", path, mesh.Scale);
        Optional(value, "Rotation", path, mesh.Rotation);
        return mesh;
    }

    // Place ids are unique over all rooms, text and image places together.
    void ValidateGraffitiPlaceId(const std::string& placeId, const std::string& path)
    {
        // Text and image places go through the same set, so a text place "p4" and an image place
        // "p4" clash, whether in one room or in two. The second one read is reported.
        if (!placeIds_.insert(placeId).second) Fail(path, "Place with id: " + placeId + " already exist.");
    }

    // The place's id and room: its key and its room, which the record may repeat.
    template <class Place>
    void PlaceKeys(const Json& value, const std::string& placeId, const std::string& roomId, const std::string& path,
                   Place& place)
    {
        ValidateGraffitiPlaceId(placeId, path);
        // The id and room are filled in first and then offered to the optional reads. A record
        // that leaves them out passes the comparisons unchanged; one that repeats them must match.
        // Under the key "p4", a PlaceId of "p5" is refused, so the map key and the stored id
        // cannot drift apart.
        place.PlaceId = placeId;
        place.RoomId = roomId;
        Optional(value, "PlaceId", path, place.PlaceId);
        if (place.PlaceId != placeId)
            Fail(Join(path, "PlaceId"), "is '" + place.PlaceId + "', the place is keyed '" + placeId + "'");
        Optional(value, "RoomId", path, place.RoomId);
        if (place.RoomId != roomId)
            Fail(Join(path, "RoomId"), "is '" + place.RoomId + "', the place is listed in the room " + roomId);
    }

    // Reads one of the whole numbers that describe how much text fits a place. There is no
    // default: a missing count is a fault at the path of the Info object.
    int Count(const Json& info, std::string_view key, const std::string& path) const
    {
        return RequiredValue<int>(info, key, path);
    }

    // Reads a place for inscription text. Its id is claimed first, before the remaining fields are
    // looked at, so a duplicate id is reported ahead of faults in Info or View.
    GraffitiTextPlace TextPlace(const Json& value, const std::string& placeId, const std::string& roomId,
                                const std::string& path)
    {
        Object(value, path);
        RefuseUnknown(value,
                      {"PlaceId", "RoomId", "PlaceGroup", "Info", "LocalPosition", "LocalScale", "LocalRotation",
                       "BindToMesh", "View", "DefaultSortingOrder", "SortingLayerGroup", "IsBannerCollision"},
                      path);
        GraffitiTextPlace place;
        PlaceKeys(value, placeId, roomId, path, place);
        Optional(value, "PlaceGroup", path, place.PlaceGroup);
        const std::string infoPath = Join(path, "Info");
        // Info is required as an object and then checked for unknown names on its own, because the
        // check above covers only the fields of the place itself.
        const Json& info = Object(Required(value, "Info", path), infoPath);
        RefuseUnknown(info, {"Words", "MaxCharactersInWord", "LineBreaks", "Characters"}, infoPath);
        place.Info.Words = Count(info, "Words", infoPath);
        place.Info.MaxCharactersInWord = Count(info, "MaxCharactersInWord", infoPath);
        place.Info.LineBreaks = Count(info, "LineBreaks", infoPath);
        place.Info.Characters = Count(info, "Characters", infoPath);
        Optional(value, "LocalPosition", path, place.LocalPosition);
        Optional(value, "LocalScale", path, place.LocalScale);
        Optional(value, "LocalRotation", path, place.LocalRotation);
        Optional(value, "BindToMesh", path, place.BindToMesh);
        place.View =
            RoomTemplate<Views::RoomGraffitiTextPlaceView>(value, "View", "RoomGraffitiTextPlaceView", path);
        Optional(value, "DefaultSortingOrder", path, place.DefaultSortingOrder);
        Optional(value, "SortingLayerGroup", path, place.SortingLayerGroup);
        Optional(value, "IsBannerCollision", path, place.IsBannerCollision);
        return place;
    }

    // Reads a place for an inscription image. It follows TextPlace but has no view template or
    // sorting fields, and naming one here is refused as an unknown field. Its size is given as two
    // float values instead of text counts.
    GraffitiImagePlace ImagePlace(const Json& value, const std::string& placeId, const std::string& roomId,
                                  const std::string& path)
    {
        Object(value, path);
        RefuseUnknown(value,
                      {"PlaceId", "RoomId", "PlaceGroup", "Info", "LocalPosition", "LocalScale", "LocalRotation",
                       "BindToMesh"},
                      path);
        GraffitiImagePlace place;
        PlaceKeys(value, placeId, roomId, path, place);
        Optional(value, "PlaceGroup", path, place.PlaceGroup);
        const std::string infoPath = Join(path, "Info");
        const Json& info = Object(Required(value, "Info", path), infoPath);
        RefuseUnknown(info, {"Width", "Height"}, infoPath);
        place.Info.Width = RequiredValue<float>(info, "Width", infoPath);
        place.Info.Height = RequiredValue<float>(info, "Height", infoPath);
        Optional(value, "LocalPosition", path, place.LocalPosition);
        Optional(value, "LocalScale", path, place.LocalScale);
        Optional(value, "LocalRotation", path, place.LocalRotation);
        Optional(value, "BindToMesh", path, place.BindToMesh);
        return place;
    }

    // Reads the ring of each rooms type, keeping the order of the list, since that order decides
    // what counts as the next and the previous room. It relies on config.RoomConfigs being filled
    // already. A type left out gets no ring, and GetNextRoom fails for it.
    void ReadRoomsOrder(const Json& value, RoomsConfig& config) const
    {
        const std::string at = "RoomsOrder";
        Object(value, at);
        for (const auto& [typeName, ring] : value.items()) {
            const std::string path = Join(at, typeName);
            const auto roomsType = Enum<::RoomsType>(Json(typeName), path);
            Array(ring, path);
            // A ring of one room is enough: its last room is also its first, so the next room is
            // that room again. An empty ring would leave GetNextRoom with nothing to return.
            if (ring.empty()) Fail(path, "lists no rooms: a ring needs at least one");
            std::vector<std::shared_ptr<const EditorConstants::TagConstant>> tags;
            tags.reserve(ring.size());
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const std::string roomPath = Indexed(path, i);
                // Not const, because the id is moved into its tag constant below. The check and
                // its message come first, while the string still holds the id.
                std::string roomId = String(ring[i], roomPath);
                if (!config.RoomConfigs.contains(roomId))
                    Fail(roomPath, "names the room '" + roomId + "', which has no entry in RoomConfigs");
                tags.push_back(std::make_shared<const EditorConstants::TagConstant>(std::move(roomId)));
            }
            config.RoomsOrder.insert_or_assign(roomsType, std::move(tags));
        }
    }

    // Both pointers are borrowed and must stay valid while Asset runs. Nothing in the config
    // refers back to the reader itself.
    const ViewTemplates* templates_;
    const ReactionsLogicConfig* story_;
    // These three records span all rooms of the asset. They exist only to detect duplicates and do
    // not end up in the config.
    std::unordered_set<std::string> placeIds_;
    std::unordered_set<std::string> pointNames_;
    // Maps a group key to the room that gave it first; a plain set could detect the duplicate but
    // not name that room in the message.
    std::unordered_map<std::string, std::string> groupRooms_;
};

} // namespace

std::shared_ptr<RoomsConfig> RoomsConfig::Read(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                                               const ViewTemplates* templates, const ReactionsLogicConfig* story)
{
    // A fresh reader for each call keeps the uniqueness records of separate assets apart. It is
    // gone when the call returns, while the config lives on through its shared pointer.
    return RoomsReader(file, templates, story).Asset(asset);
}

} // namespace Vorek::Configs
