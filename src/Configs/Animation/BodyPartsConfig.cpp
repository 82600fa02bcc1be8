/*
 * Turns a JSON asset into the body part model and answers lookups on it. Read lets a local reader
 * check the fields and fill the recorded lists, and Initialize then builds from those lists the
 * maps that the getters search. The list setters change the recorded form alone, so their effect
 * reaches the map getters after the next Initialize. partTypeConfigs and ChildPartTypesCached have
 * no separate recorded list and are searched as they were filled. A lookup that misses gives null,
 * an empty list or a fixed number, while a duplicate in a list throws.
 */
#include "Configs/Animation/BodyPartsConfig.h"

#include "Animations/BodyParts/BodyPartView.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Views/VorekStateInputEventObjectView.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Vorek::Configs {

namespace {

using Json = nlohmann::ordered_json;
using Platform::Core::OrderedMap;
using Platform::Engine::Vector3;

// GetParts and GetChildPartTypes return references, so a miss needs an empty vector that outlives
// the call; these two constants serve for that.
const std::vector<int> kNoIds;
const std::vector<std::string> kNoTypes;
// Lies above the table's layers 0 to 4. Types that the child table names but the layer table
// lacks, such as Mouth or LeftArm, end up here.
constexpr int kUnsortedLayer = 1000;

// Reads one asset field by field. A missing field yields a default, but a present field of the
// wrong kind is refused with its path. The code after a Fail call uses the value without another
// check, so it relies on Fail not returning.
class BodyPartsReader : public AssetFieldReader<Json> {
public:
    using AssetFieldReader::Field;
    BodyPartsReader(const std::filesystem::path& file, const ViewTemplates* templates)
        : AssetFieldReader(file), templates_(templates)
    {
    }

    // The index counts from zero: the third entry of animationsList is reported as
    // animationsList[2].
    static std::string Item(const std::string& path, std::size_t index)
    {
        return path + "[" + std::to_string(index) + "]";
    }

    std::string Text(const Json& object, std::string_view key, const std::string& path, std::string fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_string()) Fail(Join(path, key), "must be a string, found " + value->dump());
        return value->get<std::string>();
    }

    // Whole numbers pass too, so 4 is read as 4.0f; a quoted "4" is refused.
    float Number(const Json& object, std::string_view key, const std::string& path, float fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_number()) Fail(Join(path, key), "must be a number, found " + value->dump());
        return value->get<float>();
    }

    // Takes the value itself rather than an object and a key, so that KeyedList can use it for a
    // key it has already found. A number written as 4.0 is stored as floating point and is
    // refused.
    int IntegerValue(const Json& value, const std::string& path) const
    {
        if (!value.is_number_integer()) Fail(path, "must be a whole number, found " + value.dump());
        // Read into 64 bits first so that the range test sees the real number: 3000000000 is above
        // the int maximum of 2147483647 and is refused, where a direct read as int would have
        // changed it.
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            Fail(path, "is out of range: " + value.dump());
        return static_cast<int>(number);
    }

    int Integer(const Json& object, std::string_view key, const std::string& path, int fallback) const
    {
        const Json* value = Field(object, key);
        return value == nullptr ? fallback : IntegerValue(*value, Join(path, key));
    }

    // Takes no fallback because a missing flag means false. The numbers 0 and 1 are not accepted
    // in place of false and true.
    bool Flag(const Json& object, std::string_view key, const std::string& path) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return false;
        if (!value->is_boolean()) Fail(Join(path, key), "must be true or false, found " + value->dump());
        return value->get<bool>();
    }

    // The three components come together or not at all: [1, 2] is refused, not filled up from the
    // fallback.
    Vector3 Vector(const Json& object, std::string_view key, const std::string& path, Vector3 fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        const std::string at = Join(path, key);
        // The array test has to come first, because an object with three members also has size 3
        // and the indexed reads below need an array.
        bool numbers = value->is_array() && value->size() == 3;
        if (numbers)
            for (const Json& number : *value) numbers = numbers && number.is_number();
        if (!numbers) Fail(at, "must be 3 numbers [x, y, z], found " + value->dump());
        return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
    }

    // Several callers drop the result and call this just for the check, before they loop over the
    // value by index.
    const Json& List(const Json& value, const std::string& path) const
    {
        if (!value.is_array()) Fail(path, "must be a list, found " + std::string(value.type_name()));
        return value;
    }

    // Hides the base class's function of the same name and hands it the stored templates, so the
    // call inside must be qualified to reach the base.
    template <class View>
    std::shared_ptr<View> Template(const Json& value, const std::string& path, std::string_view className) const
    {
        return AssetFieldReader::Template<View>(value, path, className, templates_);
    }

    // Passes the fields of a fresh BodyPartData as fallbacks, so the defaults are kept in the
    // struct alone. A record of {} gives zero position and rotation and a scale of 1, 1, 1.
    BodyPartData Data(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record,
                      {"DefaultPosition", "DefaultRotation", "DefaultScale", "SpriteFlipSpriteX", "SpriteFlipSpriteY",
                       "SpriteOrderInLayer"},
                      path);
        BodyPartData data;
        data.DefaultPosition = Vector(record, "DefaultPosition", path, data.DefaultPosition);
        data.DefaultRotation = Vector(record, "DefaultRotation", path, data.DefaultRotation);
        data.DefaultScale = Vector(record, "DefaultScale", path, data.DefaultScale);
        data.SpriteFlipSpriteX = Flag(record, "SpriteFlipSpriteX", path);
        data.SpriteFlipSpriteY = Flag(record, "SpriteFlipSpriteY", path);
        data.SpriteOrderInLayer = Integer(record, "SpriteOrderInLayer", path, data.SpriteOrderInLayer);
        return data;
    }

    // A recorded (Key, Value) list; a key given twice is refused at the second one.
    template <class Entry, class ReadValue>
    std::vector<Entry> KeyedList(const Json& object, std::string_view key, const std::string& path,
                                 ReadValue&& readValue) const
    {
        // Entries keep the order of the asset, which matters for bodyPartConfigsList because
        // RootId is its first key. Entry can be any type with an int Key and a Value that
        // readValue's result can be assigned to.
        std::vector<Entry> entries;
        const Json* list = Field(object, key);
        if (list == nullptr) return entries;
        const std::string at = Join(path, key);
        List(*list, at);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string itemPath = Item(at, i);
            const Json& pair = Object((*list)[i], itemPath);
            RefuseUnknown(pair, {"Key", "Value"}, itemPath);
            const Json* keyValue = Field(pair, "Key");
            // Key is the one field here without a default; a defaulted 0 could not be told from a
            // recorded key 0.
            if (keyValue == nullptr) Fail(Join(itemPath, "Key"), "is missing");
            Entry entry;
            entry.Key = IntegerValue(*keyValue, Join(itemPath, "Key"));
            // Compares with the entries already accepted, so for the keys 1, 2, 1 the fault is
            // reported at index 2. Checking here, before Initialize would throw, is what gives the
            // message a field path.
            for (const Entry& earlier : entries)
                if (earlier.Key == entry.Key)
                    Fail(Join(itemPath, "Key"), "the key " + std::to_string(entry.Key) + " is listed twice");
            // A pair without a Value passes null to readValue, and the callback decides what that
            // means: an empty slot list for a child, a default config for a body part.
            entry.Value = readValue(Field(pair, "Value"), Join(itemPath, "Value"));
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    // Returns a config even when value is null, so a body part read from an asset has a non-null
    // Value.
    std::shared_ptr<BodyPartConfig> Part(const Json* value, const std::string& path) const
    {
        auto config = std::make_shared<BodyPartConfig>();
        if (value == nullptr) return config;
        const Json& record = Object(*value, path);
        RefuseUnknown(record,
                      {"childConfigsList", "Data", "View", "CrossSpritesCount", "PartType", "IsChildsContainer"}, path);
        // KeyedList is nested here: Read uses it for the parts, and each part uses it again for
        // its children. A child key without a Value gets an empty slot list, yet it still counts
        // as a child key in GetCompatibleParts.
        config->childConfigsList = KeyedList<BodyPartConfig::ChildSlots>(
            record, "childConfigsList", path, [this](const Json* slots, const std::string& at) {
                std::vector<BodyPartData> list;
                if (slots == nullptr) return list;
                List(*slots, at);
                for (std::size_t i = 0; i < slots->size(); ++i) list.push_back(Data((*slots)[i], Item(at, i)));
                return list;
            });
        if (const Json* data = Field(record, "Data")) config->Data = Data(*data, Join(path, "Data"));
        // Without the field View stays null, which FindBodyPart allows for.
        if (const Json* view = Field(record, "View"))
            config->View = Template<Animations::BodyParts::BodyPartView>(*view, Join(path, "View"), "BodyPartView");
        config->CrossSpritesCount = Integer(record, "CrossSpritesCount", path, 0);
        if (config->CrossSpritesCount < 0)
            Fail(Join(path, "CrossSpritesCount"), "must not be negative, found " +
                                                      std::to_string(config->CrossSpritesCount));
        // The text is not compared with the known part types. An unknown or empty type is accepted
        // and sorts at 1000.
        config->PartType = Text(record, "PartType", path, "");
        config->IsChildsContainer = Flag(record, "IsChildsContainer", path);
        return config;
    }

    // A missing id becomes 0, so two looks without an id under the same part type clash as a
    // repeated id 0.
    AnimationPartObjectConfig Look(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"id", "minimumTime", "maximumTime", "minimumAngle", "maximumAngle"}, path);
        AnimationPartObjectConfig look;
        look.id = Integer(record, "id", path, 0);
        look.minimumTime = Number(record, "minimumTime", path, 0.0f);
        look.maximumTime = Number(record, "maximumTime", path, 0.0f);
        look.minimumAngle = Number(record, "minimumAngle", path, 0.0f);
        look.maximumAngle = Number(record, "maximumAngle", path, 0.0f);
        return look;
    }

    // The name argument comes from the enclosing list pair and is used when the record is missing
    // or brings no Name. A Name inside the record may differ; GetAnimationConfig still finds the
    // animation by the pair's name, and the inner one appears in the messages of
    // AnimationConfig::Initialize.
    std::shared_ptr<AnimationConfig> Animation(const std::string& name, const Json* value,
                                               const std::string& path) const
    {
        auto config = std::make_shared<AnimationConfig>();
        config->Name = name;
        if (value == nullptr) return config;
        const Json& record = Object(*value, path);
        RefuseUnknown(record, {"Name", "animationPartsList"}, path);
        config->Name = Text(record, "Name", path, name);
        const Json* parts = Field(record, "animationPartsList");
        if (parts == nullptr) return config;
        const std::string at = Join(path, "animationPartsList");
        List(*parts, at);
        for (std::size_t i = 0; i < parts->size(); ++i) {
            const std::string itemPath = Item(at, i);
            const Json& pair = Object((*parts)[i], itemPath);
            RefuseUnknown(pair, {"BodyPart", "PartConfigs"}, itemPath);
            AnimationConfig::PartConfigsOfType entry;
            // A missing BodyPart is read as an empty type name, so a second pair without one is
            // refused as a duplicate.
            entry.BodyPart = Text(pair, "BodyPart", itemPath, "");
            for (const auto& earlier : config->animationPartsList)
                if (earlier.BodyPart == entry.BodyPart)
                    Fail(Join(itemPath, "BodyPart"), "the part type '" + entry.BodyPart + "' is listed twice");
            if (const Json* looks = Field(pair, "PartConfigs")) {
                const std::string looksPath = Join(itemPath, "PartConfigs");
                List(*looks, looksPath);
                for (std::size_t j = 0; j < looks->size(); ++j) {
                    const std::string lookPath = Item(looksPath, j);
                    AnimationPartObjectConfig look = Look((*looks)[j], lookPath);
                    // Ids must be unique within one part type, not within the animation: id 3 may
                    // stand under both Head and Body, but not twice under Head.
                    for (const auto& earlier : entry.PartConfigs)
                        if (earlier.id == look.id)
                            Fail(Join(lookPath, "id"), "the id " + std::to_string(look.id) + " is listed twice");
                    entry.PartConfigs.push_back(look);
                }
            }
            config->animationPartsList.push_back(std::move(entry));
        }
        return config;
    }

    // Reads two nested objects, animation name and then part type. The animation names are not
    // matched against animationsList, so a record may exist for an animation that has no config.
    // An empty record such as {"Idle": {"EyeBall": {}}} gives a maximum of 1 and both times 0.
    void PartTypes(const Json& asset, BodyPartsConfig& config) const
    {
        const Json* animations = Field(asset, "partTypeConfigs");
        if (animations == nullptr) return;
        Object(*animations, "partTypeConfigs");
        for (const auto& [animation, types] : animations->items()) {
            const std::string at = Join("partTypeConfigs", animation);
            Object(types, at);
            BodyPartsConfig::PartTypeConfigs records;
            for (const auto& [type, value] : types.items()) {
                const std::string path = Join(at, type);
                const Json& record = Object(value, path);
                RefuseUnknown(record, {"MaximumObjectsAtTime", "MinimumCrossSpriteTime", "MaximumCrossSpriteTime"},
                              path);
                AnimationPartTypeConfig typeConfig;
                typeConfig.MaximumObjectsAtTime =
                    Integer(record, "MaximumObjectsAtTime", path, typeConfig.MaximumObjectsAtTime);
                typeConfig.MinimumCrossSpriteTime = Number(record, "MinimumCrossSpriteTime", path, 0.0f);
                typeConfig.MaximumCrossSpriteTime = Number(record, "MaximumCrossSpriteTime", path, 0.0f);
                records.insert_or_assign(type, typeConfig);
            }
            config.partTypeConfigs.insert_or_assign(animation, std::move(records));
        }
    }

    // Refuses a repeated name here, with its path, before the pair's Config is read. As Animation
    // does not return null, a pair without a Config still adds an animation with no parts.
    void AnimationList(const Json& asset, BodyPartsConfig& config) const
    {
        const Json* list = Field(asset, "animationsList");
        if (list == nullptr) return;
        List(*list, "animationsList");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string itemPath = Item("animationsList", i);
            const Json& pair = Object((*list)[i], itemPath);
            RefuseUnknown(pair, {"Name", "Config"}, itemPath);
            const std::string name = Text(pair, "Name", itemPath, "");
            for (const auto& earlier : config.animationsList)
                if (earlier.Name == name) Fail(Join(itemPath, "Name"), "the animation '" + name + "' is listed twice");
            config.animationsList.push_back({name, Animation(name, Field(pair, "Config"), Join(itemPath, "Config"))});
        }
    }

    // JSON object keys are text, so the view ids have to be parsed back into numbers here.
    void ChildTypes(const Json& asset, BodyPartsConfig& config) const
    {
        const Json* cache = Field(asset, "ChildPartTypesCached");
        if (cache == nullptr) return;
        Object(*cache, "ChildPartTypesCached");
        for (const auto& [key, value] : cache->items()) {
            const std::string path = Join("ChildPartTypesCached", key);
            // Receives the number of characters that stoi consumed. For "12a" that is 2 of 3,
            // which exposes the trailing text that stoi itself accepts.
            std::size_t used = 0;
            int id = 0;
            try {
                id = std::stoi(key, &used);
            } catch (const std::exception&) {
                // Text without digits and numbers too large for int both throw, and leaving zero
                // here sends both to the one refusal below.
                used = 0;
            }
            // The zero test is needed for an empty key: its size is 0 too, so comparing the sizes
            // alone would let it through as id 0.
            if (used == 0 || used != key.size()) Fail(path, "the key must be a view id, a whole number");
            List(value, path);
            std::vector<std::string> types;
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!value[i].is_string()) Fail(Item(path, i), "must be a part type, found " + value[i].dump());
                types.push_back(value[i].get<std::string>());
            }
            config.ChildPartTypesCached.insert_or_assign(id, std::move(types));
        }
    }

private:
    // Borrowed, not owned: the templates must outlive the reader, which Read keeps as a local
    // object.
    const ViewTemplates* templates_;
};

} // namespace

// --- BodyPartConfig ---------------------------------------------------------------

void BodyPartConfig::Initialize()
{
    // Filled aside and moved in after the last possible throw. The slots are copied, so a later
    // change to childConfigsList does not show in childConfigs until Initialize runs again.
    OrderedMap<int, std::vector<BodyPartData>> built;
    for (const ChildSlots& entry : childConfigsList)
        if (!built.try_emplace(entry.Key, entry.Value).second)
            throw std::invalid_argument("The child key " + std::to_string(entry.Key) + " is listed twice.");
    childConfigs = std::move(built);
}

void BodyPartConfig::ResetSerializableChildsConfig()
{
    // Goes the opposite way to Initialize and replaces the whole list. An entry added to the list
    // since the last Initialize is lost, because the map does not hold it yet.
    childConfigsList.clear();
    for (const auto& [key, slots] : childConfigs) childConfigsList.push_back({key, slots});
}

// --- AnimationConfig --------------------------------------------------------------

void AnimationConfig::Initialize()
{
    // The three maps are views of one list: full looks by type, ids by type, and looks by type and
    // id. Head with the looks 3 and 7 gives ids [3, 7] and an index in which 7 leads to the second
    // look.
    OrderedMap<std::string, std::vector<AnimationPartObjectConfig>> parts;
    OrderedMap<std::string, std::vector<int>> ids;
    OrderedMap<std::string, OrderedMap<int, AnimationPartObjectConfig>> indexed;
    for (const PartConfigsOfType& entry : animationPartsList) {
        if (!parts.try_emplace(entry.BodyPart, entry.PartConfigs).second)
            throw std::invalid_argument("The part type '" + entry.BodyPart + "' is listed twice in the animation '" +
                                        Name + "'.");
        // The index operator creates the entry even if the type has no looks, so the three maps
        // end up with the same types. Both references stay usable in the inner loop because
        // nothing is added to the outer maps there.
        std::vector<int>& typeIds = ids[entry.BodyPart];
        auto& byId = indexed[entry.BodyPart];
        for (const AnimationPartObjectConfig& look : entry.PartConfigs) {
            if (!byId.try_emplace(look.id, look).second)
                throw std::invalid_argument("The id " + std::to_string(look.id) + " of '" + entry.BodyPart +
                                            "' is listed twice in the animation '" + Name + "'.");
            typeIds.push_back(look.id);
        }
    }
    // Moved in together once nothing can be refused any more, so the ids from GetParts can be
    // found by GetPartObjectConfig.
    animationParts = std::move(parts);
    cachedAnimationParts = std::move(ids);
    indexedAnimationPartConfigs = std::move(indexed);
}

// The reference points into cachedAnimationParts, so a caller should not keep it across another
// Initialize.
const std::vector<int>& AnimationConfig::GetParts(const std::string& bodyPart) const
{
    const auto found = cachedAnimationParts.find(bodyPart);
    return found == cachedAnimationParts.end() ? kNoIds : found->second;
}

// Searches by type first, since an id has a meaning only within its type. The pointer refers to
// the map's own copy of the look, not to the entry in animationPartsList, and must not be kept
// across Initialize.
const AnimationPartObjectConfig* AnimationConfig::GetPartObjectConfig(const std::string& bodyPart, int id) const
{
    const auto type = indexedAnimationPartConfigs.find(bodyPart);
    if (type == indexedAnimationPartConfigs.end()) return nullptr;
    const auto found = type->second.find(id);
    return found == type->second.end() ? nullptr : &found->second;
}

// Reads the built map, so the result is empty before Initialize. A type listed without looks is
// included.
std::vector<std::string> AnimationConfig::GetBodyPartTypes() const
{
    std::vector<std::string> types;
    for (const auto& [type, parts] : animationParts) types.push_back(type);
    return types;
}

// The three lookup maps keep their old content until Initialize is called. Passing animationParts
// itself works, as the list being cleared is a separate member.
void AnimationConfig::SetAnimationParts(const OrderedMap<std::string, std::vector<AnimationPartObjectConfig>>& parts)
{
    animationPartsList.clear();
    for (const auto& [type, looks] : parts) animationPartsList.push_back({type, looks});
}

// --- BodyPartsConfig --------------------------------------------------------------

const OrderedMap<std::string, int>& BodyPartsConfig::bodyPartSortingLayers()
{
    // Built on the first call and kept for the rest of the run, so returning a reference is fine.
    // The two eyes share layer 3 and EyeBall follows at 4.
    static const OrderedMap<std::string, int> layers = [] {
        OrderedMap<std::string, int> table;
        table.insert_or_assign("Root", 0);
        table.insert_or_assign("Body", 1);
        table.insert_or_assign("Head", 2);
        table.insert_or_assign("LeftEye", 3);
        table.insert_or_assign("RightEye", 3);
        table.insert_or_assign("EyeBall", 4);
        return table;
    }();
    return layers;
}

const OrderedMap<std::string, std::vector<std::string>>& BodyPartsConfig::BodyPartChildComponents()
{
    // Types without children, such as Mouth, EyeBall and the limbs, have no entry, so a search for
    // them must allow for a miss. EyeBall stands under both eyes.
    static const OrderedMap<std::string, std::vector<std::string>> children = [] {
        OrderedMap<std::string, std::vector<std::string>> table;
        table.insert_or_assign("Root", std::vector<std::string>{"Body"});
        table.insert_or_assign("Body", std::vector<std::string>{"LeftArm", "RightArm", "LeftLeg", "RightLeg", "Head"});
        table.insert_or_assign("Head", std::vector<std::string>{"LeftEye", "RightEye", "Mouth"});
        table.insert_or_assign("LeftEye", std::vector<std::string>{"EyeBall"});
        table.insert_or_assign("RightEye", std::vector<std::string>{"EyeBall"});
        return table;
    }();
    return children;
}

void BodyPartsConfig::Initialize()
{
    // Everything is built aside first, so a refused list leaves the tables as they were.
    OrderedMap<int, std::shared_ptr<BodyPartConfig>> parts;
    // A null Value is kept under its key, so GetBodyPartConfig gives null for it just as for an
    // unknown id.
    for (const KeyedBodyPart& entry : bodyPartConfigsList) {
        if (parts.contains(entry.Key))
            throw std::invalid_argument("The body part key " + std::to_string(entry.Key) + " is listed twice.");
        parts.insert_or_assign(entry.Key, entry.Value);
    }
    OrderedMap<std::string, std::shared_ptr<AnimationConfig>> animations;
    for (const NamedAnimation& entry : animationsList) {
        if (animations.contains(entry.Name))
            throw std::invalid_argument("The animation '" + entry.Name + "' is listed twice.");
        animations.insert_or_assign(entry.Name, entry.Config);
    }
    // Runs after both lists have passed their duplicate checks. The maps share the config objects
    // with the recorded lists, so the tables built here are also seen through the list entries.
    for (const auto& [key, part] : parts)
        if (part) part->Initialize();
    for (const auto& [name, animation] : animations)
        if (animation) animation->Initialize();
    bodyPartConfigs = std::move(parts);
    animationConfigs = std::move(animations);
}

// Null means either an unknown name or a name recorded with a null config. The config remains
// owned by the model.
const AnimationConfig* BodyPartsConfig::GetAnimationConfig(const std::string& animation) const
{
    const auto found = animationConfigs.find(animation);
    return found == animationConfigs.end() ? nullptr : found->second.get();
}

std::vector<std::string> BodyPartsConfig::AllAnimations() const
{
    std::vector<std::string> names;
    for (const auto& [name, animation] : animationConfigs) names.push_back(name);
    return names;
}

// Searches partTypeConfigs directly, so it needs no Initialize and does not ask whether the
// animation has a config.
const AnimationPartTypeConfig* BodyPartsConfig::GetAnimationPartTypesConfig(const std::string& animation,
                                                                            const std::string& bodyPart) const
{
    const auto types = partTypeConfigs.find(animation);
    if (types == partTypeConfigs.end()) return nullptr;
    const auto found = types->second.find(bodyPart);
    return found == types->second.end() ? nullptr : &found->second;
}

const BodyPartConfig* BodyPartsConfig::GetBodyPartConfig(int viewId) const
{
    const auto found = bodyPartConfigs.find(viewId);
    return found == bodyPartConfigs.end() ? nullptr : found->second.get();
}

// Goes from the view id to its PartType and then to the fixed table: a config of type Head gives
// 2, while one of type Mouth gives 1000, the same as an unknown id.
int BodyPartsConfig::GetBodyPartSortingLayer(int viewId) const
{
    const BodyPartConfig* config = GetBodyPartConfig(viewId);
    return config == nullptr ? kUnsortedLayer : BodyPartSortingLayerConst(config->PartType);
}

int BodyPartsConfig::BodyPartSortingLayerConst(const std::string& bodyPart)
{
    const auto& layers = bodyPartSortingLayers();
    const auto found = layers.find(bodyPart);
    return found == layers.end() ? kUnsortedLayer : found->second;
}

// IsChildsContainer decides first: when it is false the result is empty even if child slots are
// recorded. With the child keys 2 and 5, the ids [5, 9, 2, 5] give [5, 2, 5], so repeated ids are
// kept.
std::vector<int> BodyPartsConfig::GetCompatibleParts(int viewId, const std::vector<int>& ids) const
{
    std::vector<int> compatible;
    const BodyPartConfig* config = GetBodyPartConfig(viewId);
    if (config == nullptr || !config->IsChildsContainer) return compatible;
    for (const int id : ids)
        if (config->childConfigs.contains(id)) compatible.push_back(id);
    return compatible;
}

// Answers from the cache, not from the child slots. After the configs change, it gives the old
// types until RecalculateCacheValues runs; Initialize does not refresh it.
const std::vector<std::string>& BodyPartsConfig::GetChildPartTypes(int viewId) const
{
    const auto found = ChildPartTypesCached.find(viewId);
    return found == ChildPartTypesCached.end() ? kNoTypes : found->second;
}

std::vector<std::string> BodyPartsConfig::GetAnimationBodyPartTypes(const std::string& animation) const
{
    const AnimationConfig* config = GetAnimationConfig(animation);
    return config == nullptr ? std::vector<std::string>{} : config->GetBodyPartTypes();
}

// Uses the recorded list, so it follows SetConfigsList at once, without Initialize. A result of 0
// can also be a real key.
int BodyPartsConfig::RootId() const { return bodyPartConfigsList.empty() ? 0 : bodyPartConfigsList.front().Key; }

// An unknown id logs nothing, while a known one without a view or scene object logs an empty text.
// That difference tells the two cases apart.
void BodyPartsConfig::FindBodyPart(int viewId) const
{
    for (const KeyedBodyPart& entry : bodyPartConfigsList) {
        if (entry.Key != viewId) continue;
        // The conditional yields a temporary shared pointer, whose life the const reference
        // extends to the end of the loop body.
        const auto& view = entry.Value ? entry.Value->View : nullptr;
        Platform::Engine::Debug::LogError(view && view->hasSceneObject() ? view->sceneObject().name() : "");
        return;
    }
}

// The first key of the given map becomes the new RootId. The config objects are shared, not
// copied, and bodyPartConfigs stays as it was until Initialize.
void BodyPartsConfig::SetConfigsList(const OrderedMap<int, std::shared_ptr<BodyPartConfig>>& configs)
{
    bodyPartConfigsList.clear();
    for (const auto& [key, config] : configs) bodyPartConfigsList.push_back({key, config});
}

// The map key becomes the recorded name; the Name inside the config is left untouched, so the two
// can differ.
void BodyPartsConfig::SetAnimationsList(const OrderedMap<std::string, std::shared_ptr<AnimationConfig>>& animations)
{
    animationsList.clear();
    for (const auto& [name, animation] : animations) animationsList.push_back({name, animation});
}

void BodyPartsConfig::SetPartTypeConfigs(const OrderedMap<std::string, PartTypeConfigs>& configs)
{
    // Copied aside so that passing partTypeConfigs itself also works. Unlike the list setters,
    // this one takes effect for lookups at once.
    OrderedMap<std::string, PartTypeConfigs> copy;
    for (const auto& [animation, types] : configs) {
        PartTypeConfigs records;
        for (const auto& [type, record] : types) records.insert_or_assign(type, record);
        copy.insert_or_assign(animation, std::move(records));
    }
    partTypeConfigs = std::move(copy);
}

// Needs Initialize to have run, as it reads the built maps of the model and of its parts.
void BodyPartsConfig::RecalculateCacheValues()
{
    OrderedMap<int, std::vector<std::string>> cache;
    for (const auto& [key, config] : bodyPartConfigs) {
        // Creates the entry before the null check, so a key with a null config still gets an empty
        // type list.
        std::vector<std::string>& types = cache[key];
        if (!config) continue;
        // Types are repeated, not merged: if the children 2 and 3 are both of type Body and 9 has
        // no config, the result is [Body, Body].
        for (const auto& [childKey, slots] : config->childConfigs)
            if (const BodyPartConfig* child = GetBodyPartConfig(childKey)) types.push_back(child->PartType);
    }
    ChildPartTypesCached = std::move(cache);
}

std::shared_ptr<BodyPartsConfig> BodyPartsConfig::Read(const nlohmann::ordered_json& asset,
                                                       const std::filesystem::path& file,
                                                       const ViewTemplates* templates)
{
    const BodyPartsReader reader(file, templates);
    // Checks that the top level is an object before its fields are read; the empty path stands for
    // the asset itself.
    reader.Object(asset, "");
    reader.RefuseUnknown(
        asset, {"vorekEventObjectView", "partTypeConfigs", "animationsList", "bodyPartConfigsList", "ChildPartTypesCached"},
        "");
    auto config = std::make_shared<BodyPartsConfig>();
    if (const Json* view = BodyPartsReader::Field(asset, "vorekEventObjectView"))
        config->vorekEventObjectView = reader.Template<Views::VorekStateInputEventObjectView>(
            *view, "vorekEventObjectView", "VorekStateInputEventObjectView");
    reader.PartTypes(asset, *config);
    reader.AnimationList(asset, *config);
    config->bodyPartConfigsList = reader.KeyedList<KeyedBodyPart>(
        asset, "bodyPartConfigsList", "",
        [&reader](const Json* value, const std::string& path) { return reader.Part(value, path); });
    // The cache is taken as recorded and not computed from the configs just read, so it can differ
    // from what RecalculateCacheValues would build.
    reader.ChildTypes(asset, *config);
    // Every duplicate was refused above with its field path.
    config->Initialize();
    return config;
}

} // namespace Vorek::Configs
