/*
 * Loads the head and hand sequence configuration from JSON and answers the lookups and random
 * draws made on it. Read drives a SequencesReader, which builds rooms, view maps and animation
 * sets and throws at the first refused value. The order matters: both view maps must be filled
 * before the sets, because a set may only list sequences that have a view. After loading, an
 * animation set picks a sequence, and the configuration maps that sequence to its view while the
 * room's record gives the placement.
 */
#include "Configs/Animation/VorekSequencesConfig.h"

#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Components/EnumNames.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"

#include <string_view>

// The file's layout (every field may be left out; view templates by registered name):
//
//     {
//       "headViewsPath": "...", "handViewsPath": "...",
//       "positionConfigsPath": "...", "vorekAnimationSetsPath": "...",
//       "roomSequencesPositionConfigs": {
//         "Room1_1": {
//           "RoomName": "Room1_1",                      (the key when left out)
//           "HandsConfig": {
//             "Idle0": {
//               "HandTransform": {"Position": [x, y, z], "Scale": [x, y, z], "Rotation": [x, y, z]},
//               "HeadTransform": {...}
//             }
//           }
//         }
//       },
//       "headSequenceViews": {"Evil": "HeadEvil"},
//       "handSequenceViews": {"Idle0": "HandIdle0"},
//       "animationSets": {
//         "Calm": {"handSequences": ["Idle0"], "handChangeChance": 1,
//                  "headSequences": ["Evil"], "headChangeChance": 1}
//       }
//     }

namespace Vorek::Configs {

namespace {

using Json = nlohmann::ordered_json;
using Animations::Sequences::HandSequenceView;
using Animations::Sequences::HeadSequenceView;
using Platform::Engine::Vector3;

template <class Sequence>
Sequence RandomOf(const std::vector<Sequence>& sequences)
{
    // Nothing to draw from: the loader refuses such a set, so this is code building one.
    if (sequences.empty()) return Sequence::None;
    // The count is an int so that both bounds are, which makes the draw a whole number. With 3
    // entries the index is 0, 1 or 2; an entry listed twice is twice as likely.
    const int count = static_cast<int>(sequences.size());
    return sequences[static_cast<std::size_t>(Platform::Engine::Engine::Current().random().Range(0, count))];
}

// Decides between keeping the current sequence and drawing a new one. With a chance of 0.25, r =
// 0.2 draws from the list and r = 0.6 keeps the current sequence. A chance of 1 draws every time,
// and an empty list then yields None.
template <class Sequence>
Sequence NextOf(const std::vector<Sequence>& sequences, float chance, Sequence current)
{
    // Drawn even when the chance is 1, so a call uses one random number to decide and a second
    // only when it picks from a non-empty list.
    const float r = Platform::Engine::Engine::Current().random().Range(0.0f, 1.0f);
    return r <= chance ? RandomOf(sequences) : current;
}

// Adds the record types of this asset to the common reader. Its own Enum and Template hide the
// base versions: Enum takes a plain string because names also come from object keys, and Template
// supplies the stored templates. The base keeps a reference to the file path, so the path must
// outlive the reader.
class SequencesReader : public AssetFieldReader<Json> {
public:
    using AssetFieldReader::Field;
    SequencesReader(const std::filesystem::path& file, const ViewTemplates* templates)
        : AssetFieldReader(file), templates_(templates)
    {
    }

    // The path is that of the enclosing object; the key is joined to it only for a failure. A null
    // value counts as left out and gives the fallback, while an empty string is kept as given.
    std::string Text(const Json& object, std::string_view key, const std::string& path, std::string fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_string())
            Fail(Join(path, key), "must be a string, found " + std::string(value->type_name()));
        return value->get<std::string>();
    }

    // Whole numbers are accepted too, so a chance written as 1 is read as 1.0. Null gives the
    // fallback, but a number in quotes is refused.
    float Number(const Json& object, std::string_view key, const std::string& path, float fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_number())
            Fail(Join(path, key), "must be a number, found " + std::string(value->type_name()));
        return value->get<float>();
    }

    Vector3 Vector(const Json& object, std::string_view key, const std::string& path, Vector3 fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        const std::string at = Join(path, key);
        if (!value->is_array() || value->size() != 3)
            Fail(at, "must be 3 numbers [x, y, z], found " + value->dump());
        // Each element is checked before the conversion below, so a wrong type is reported as a
        // ContentError with the field path instead of the JSON library's own exception.
        for (const Json& number : *value)
            if (!number.is_number()) Fail(at, "must be 3 numbers [x, y, z], found " + value->dump());
        return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
    }

    template <class E>
    E Enum(const std::string& name, const std::string& path, std::string_view what) const
    {
        const auto value = Platform::Core::ParseEnum<E>(name);
        // Fail throws and does not return, so the value is dereferenced only when the name was
        // parsed.
        if (!value) Fail(path, "'" + name + "' is not " + std::string(what));
        return *value;
    }

    // For names stored as JSON values, such as list items; the type check must come first because
    // Enum needs a string.
    template <class E>
    E EnumValue(const Json& value, const std::string& path, std::string_view what) const
    {
        if (!value.is_string()) Fail(path, "must be the name of " + std::string(what) + ", found " + value.dump());
        return Enum<E>(value.get<std::string>(), path, what);
    }

    // The defaults of SequenceTransformData serve as the fallbacks, so each part can be left out
    // by itself. A record with only "Scale": [2, 2, 2] keeps zero position and zero rotation, and
    // a missing record gives unit scale as well.
    SequenceTransformData Transform(const Json& object, std::string_view key, const std::string& path) const
    {
        SequenceTransformData data;
        const Json* value = Field(object, key);
        if (value == nullptr) return data;
        const std::string at = Join(path, key);
        const Json& record = Object(*value, at);
        RefuseUnknown(record, {"Position", "Scale", "Rotation"}, at);
        data.Position = Vector(record, "Position", at, data.Position);
        data.Scale = Vector(record, "Scale", at, data.Scale);
        data.Rotation = Vector(record, "Rotation", at, data.Rotation);
        return data;
    }

    std::shared_ptr<RoomSequencesPositionConfig> Room(const std::string& key, const Json& value,
                                                      const std::string& path) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"RoomName", "HandsConfig"}, path);
        auto room = std::make_shared<RoomSequencesPositionConfig>();
        room->RoomName = Text(record, "RoomName", path, key);
        // Rooms are looked up by their key, so a differing name inside the record would make
        // GetRoomConfig return a room that calls itself something else.
        if (room->RoomName != key)
            Fail(Join(path, "RoomName"), "names the room '" + room->RoomName + "', the entry is keyed '" + key + "'");
        const Json* hands = Field(record, "HandsConfig");
        // The map then stays null, which GetConfig answers with default placements. An empty
        // "HandsConfig" object ends the same way, since only SetConfig creates the map.
        if (hands == nullptr) return room;
        const std::string at = Join(path, "HandsConfig");
        Object(*hands, at);
        for (const auto& [name, entry] : hands->items()) {
            const std::string entryPath = Join(at, name);
            const auto sequence = Enum<::HandsSequence>(name, entryPath, "a hand sequence");
            const Json& fields = Object(entry, entryPath);
            RefuseUnknown(fields, {"HandTransform", "HeadTransform"}, entryPath);
            HandSequenceConfig config;
            config.HandTransform = Transform(fields, "HandTransform", entryPath);
            config.HeadTransform = Transform(fields, "HeadTransform", entryPath);
            room->SetConfig(sequence, config);
        }
        return room;
    }

    // A null template registry fails only once a name has to be resolved, so an asset that names
    // no views can still be read without one.
    template <class View>
    std::shared_ptr<View> Template(const Json& value, const std::string& path, std::string_view className) const
    {
        return AssetFieldReader::Template<View>(value, path, className, templates_);
    }

    template <class Sequence, class View>
    void Views(const Json& asset, std::string_view key, std::string_view what, std::string_view className,
               Platform::Core::OrderedMap<Sequence, std::shared_ptr<View>>& views) const
    {
        const Json* map = Field(asset, key);
        if (map == nullptr) return;
        const std::string at(key);
        Object(*map, at);
        // This walks the entries directly and not through Field, so a null entry is not skipped as
        // left out: Template refuses it because it is not a string.
        for (const auto& [name, value] : map->items()) {
            const std::string path = Join(at, name);
            const Sequence sequence = Enum<Sequence>(name, path, what);
            views.insert_or_assign(sequence, Template<View>(value, path, className));
        }
    }

    // Reads the list of one animation set, which must be present and not empty so that RandomOf
    // has something to draw. Order and repeated names are kept; repeating a name gives it more
    // weight in the draw.
    template <class Sequence, class View>
    std::vector<Sequence> Sequences(const Json& object, std::string_view key, const std::string& path,
                                    std::string_view what, std::string_view viewsField,
                                    const Platform::Core::OrderedMap<Sequence, std::shared_ptr<View>>& views) const
    {
        const std::string at = Join(path, key);
        const Json* list = Field(object, key);
        // Missing, null and [] share this message. Any other value that is not a list, {}
        // included, falls through to the type check below.
        if (list == nullptr || (list->is_array() && list->empty()))
            Fail(at, "lists no " + std::string(what) + ": every set needs at least one");
        if (!list->is_array()) Fail(at, "must be a list of " + std::string(what) + "s, found " + list->dump());
        std::vector<Sequence> sequences;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string itemPath = at + "[" + std::to_string(i) + "]";
            const Sequence sequence = EnumValue<Sequence>((*list)[i], itemPath, "a " + std::string(what));
            // Ensures that whatever a loaded set draws can be found by GetHeadView or GetHandView,
            // as long as the view maps are not changed afterwards.
            if (!views.contains(sequence))
                Fail(itemPath, "'" + std::string(Platform::Core::EnumName(sequence)) + "' has no view in " +
                                   std::string(viewsField));
            sequences.push_back(sequence);
        }
        return sequences;
    }

    // The configuration passed in is still being built; only its two view maps are used here, and
    // they must already be complete.
    std::shared_ptr<VorekAnimationsSet> Set(const std::string& name, const Json& value, const std::string& path,
                                            const VorekSequencesConfig& config) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"handSequences", "handChangeChance", "headSequences", "headChangeChance"}, path);
        auto set = std::make_shared<VorekAnimationsSet>();
        set->name = name;
        set->handSequences = Sequences(record, "handSequences", path, "hand sequence", "handSequenceViews",
                                       config.handSequenceViews);
        // The set's own initial value is the fallback, so a missing chance stays at 1 and each
        // step draws anew.
        set->handChangeChance = Number(record, "handChangeChance", path, set->handChangeChance);
        set->headSequences = Sequences(record, "headSequences", path, "head sequence", "headSequenceViews",
                                       config.headSequenceViews);
        set->headChangeChance = Number(record, "headChangeChance", path, set->headChangeChance);
        return set;
    }

private:
    // Not owned: the registry must outlive the reader. It may be null.
    const ViewTemplates* templates_;
};

} // namespace

HandSequenceConfig RoomSequencesPositionConfig::GetConfig(::HandsSequence sequence) const
{
    if (!HandsConfig) return {};
    // Uses find so that asking for an unknown sequence adds no entry. The result is a copy;
    // changing it does not alter the room.
    const auto found = HandsConfig->find(sequence);
    return found == HandsConfig->end() ? HandSequenceConfig{} : found->second;
}

void RoomSequencesPositionConfig::SetConfig(::HandsSequence sequence, const HandSequenceConfig& config)
{
    // Copies of a room made after this point share the map through the pointer, so storing a
    // record in one shows in the others.
    if (!HandsConfig) HandsConfig = std::make_shared<Platform::Core::OrderedMap<::HandsSequence, HandSequenceConfig>>();
    HandsConfig->insert_or_assign(sequence, config);
}

::HandsSequence VorekAnimationsSet::GetRandomHand() const { return RandomOf(handSequences); }

::HeadSequence VorekAnimationsSet::GetRandomHead() const { return RandomOf(headSequences); }

::HandsSequence VorekAnimationsSet::GetNextHandsSequence(::HandsSequence current) const
{
    return NextOf(handSequences, handChangeChance, current);
}

::HeadSequence VorekAnimationsSet::GetNextHeadSequence(::HeadSequence current) const
{
    return NextOf(headSequences, headChangeChance, current);
}

// The pointer is borrowed from the map: it stays valid only while the configuration, or another
// owner, keeps the room alive.
const RoomSequencesPositionConfig* VorekSequencesConfig::GetRoomConfig(const std::string& roomName) const
{
    const auto found = roomSequencesPositionConfigs.find(roomName);
    return found == roomSequencesPositionConfigs.end() ? nullptr : found->second.get();
}

// The caller receives shared ownership, so the view outlives a later change to the map.
std::shared_ptr<HeadSequenceView> VorekSequencesConfig::GetHeadView(::HeadSequence sequence) const
{
    const auto found = headSequenceViews.find(sequence);
    return found == headSequenceViews.end() ? nullptr : found->second;
}

std::shared_ptr<HandSequenceView> VorekSequencesConfig::GetHandView(::HandsSequence sequence) const
{
    const auto found = handSequenceViews.find(sequence);
    return found == handSequenceViews.end() ? nullptr : found->second;
}

// Borrowed like the room above. Names must match the key in "animationSets" exactly.
const VorekAnimationsSet* VorekSequencesConfig::GetAnimationsSet(const std::string& name) const
{
    const auto found = animationSets.find(name);
    return found == animationSets.end() ? nullptr : found->second.get();
}

std::shared_ptr<VorekSequencesConfig> VorekSequencesConfig::Read(const nlohmann::ordered_json& asset,
                                                                 const std::filesystem::path& file,
                                                                 const ViewTemplates* templates)
{
    const SequencesReader reader(file, templates);
    // Must precede the field reads, which look up keys and so need an object. The empty path makes
    // messages name top-level fields without a prefix.
    reader.Object(asset, "");
    // A misspelled field, such as "animationSet", fails here; otherwise it would pass for one left
    // out. A new top-level field must be added to this list as well.
    reader.RefuseUnknown(asset,
                         {"roomSequencesPositionConfigs", "headViewsPath", "handViewsPath", "positionConfigsPath",
                          "vorekAnimationSetsPath", "headSequenceViews", "handSequenceViews", "animationSets"},
                         "");
    auto config = std::make_shared<VorekSequencesConfig>();
    config->headViewsPath = reader.Text(asset, "headViewsPath", "", "");
    config->handViewsPath = reader.Text(asset, "handViewsPath", "", "");
    config->positionConfigsPath = reader.Text(asset, "positionConfigsPath", "", "");
    config->vorekAnimationSetsPath = reader.Text(asset, "vorekAnimationSetsPath", "", "");

    if (const Json* rooms = SequencesReader::Field(asset, "roomSequencesPositionConfigs")) {
        reader.Object(*rooms, "roomSequencesPositionConfigs");
        for (const auto& [name, value] : rooms->items())
            config->roomSequencesPositionConfigs.insert_or_assign(
                name, reader.Room(name, value, SequencesReader::Join("roomSequencesPositionConfigs", name)));
    }
    // The views first: the sets are checked against them.
    reader.Views(asset, "headSequenceViews", "a head sequence", "HeadSequenceView", config->headSequenceViews);
    // Has to stay above the sets too, or each hand sequence they list would be refused as having
    // no view.
    reader.Views(asset, "handSequenceViews", "a hand sequence", "HandSequenceView", config->handSequenceViews);
    if (const Json* sets = SequencesReader::Field(asset, "animationSets")) {
        reader.Object(*sets, "animationSets");
        for (const auto& [name, value] : sets->items())
            config->animationSets.insert_or_assign(
                name, reader.Set(name, value, SequencesReader::Join("animationSets", name), *config));
    }
    return config;
}

} // namespace Vorek::Configs
