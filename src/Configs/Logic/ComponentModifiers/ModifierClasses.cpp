/*
 * Turns JSON content into modifier and params objects, and maps class names to types in both
 * directions. Two static tables, expanded from class-list macros, hold for each class its name,
 * its type, a maker and a reader. Reading a modifier or params object finds the entry named by
 * "class", makes a default object and hands it to ReadFields, which matches JSON keys to the
 * object's visited fields and passes each value to ReadValue. ReadValue picks a reader by the
 * field's C++ type and recurses for lists, maps, params and nested modifiers. Bad content is
 * thrown as a ModifierFormatError carrying the path to the field.
 */
#include "Configs/Logic/ComponentModifiers/ModifierClasses.h"

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Json.h"
#include "Tools/Math/Range.h"

#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>

namespace Vorek::Configs::ComponentModifiers {

namespace {

using Json = nlohmann::json;

// These traits match the exact wrapper type, so that ReadValue can choose a branch at compile time
// by the field's declared type.
template <class T>
struct IsSharedVector : std::false_type {};
template <class T>
struct IsSharedVector<std::shared_ptr<std::vector<T>>> : std::true_type {};
template <class T>
struct IsSharedOrderedMap : std::false_type {};
template <class K, class V, class H>
struct IsSharedOrderedMap<std::shared_ptr<Platform::Core::OrderedMap<K, V, H>>> : std::true_type {};
template <class T>
struct IsRange : std::false_type {};
template <class T>
struct IsRange<Tools::Math::Range<T>> : std::true_type {};

// At the root the name stands alone, without a leading dot: "" and "Min" give "Min", while
// "Items[2]" and "Key" give "Items[2].Key".
std::string Join(const std::string& path, std::string_view name)
{
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Declared ahead because ReadValue and ReadFields call each other.
template <class T>
void ReadFields(const Json& json, T& object, const std::string& path);

// The field's type decides which JSON is accepted. The order of the branches matters: bool is also
// an integral type, so it is tested first and does not accept 0 or 1. The last branches look at
// T::element_type and so take shared pointers only.
template <class T>
void ReadValue(const Json& json, T& value, const std::string& path)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw ModifierFormatError(path, "must be true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // Stays empty both for a value that is not a string and for a name that does not parse, so
        // the two end in the same error.
        std::optional<T> parsed;
        if (json.is_string()) parsed = Platform::Core::ParseEnum<T>(json.get<std::string>());
        if (!parsed) throw ModifierFormatError(path, "must name a value of its enumeration");
        value = *parsed;
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) throw ModifierFormatError(path, "must be a whole number");
        const auto number = json.get<std::int64_t>();
        // Checked before the cast, which would otherwise wrap: 300 for an 8-bit unsigned field is
        // refused instead of becoming 44.
        if (!std::in_range<T>(number)) throw ModifierFormatError(path, "is out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers pass too, so 1 reads as 1.0.
        if (!json.is_number()) throw ModifierFormatError(path, "must be a number");
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw ModifierFormatError(path, "must be a text");
        value = json.get<std::string>();
    } else if constexpr (IsRange<T>::value) {
        if (!json.is_object()) throw ModifierFormatError(path, "must be {\"Min\": ..., \"Max\": ...}");
        // A bound that is not given keeps the value it had: {"Max": 5} changes Max alone. Each
        // bound goes back through ReadValue and so gets the checks of its own type.
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() == "Min") ReadValue(*it, value.Min, Join(path, "Min"));
            else if (it.key() == "Max") ReadValue(*it, value.Max, Join(path, "Max"));
            else throw ModifierFormatError(Join(path, it.key()), "is not a field of a range");
        }
    } else if constexpr (IsSharedOrderedMap<T>::value) {
        // A list of {"Key": ..., "Value": ...}, in the map's order: a JSON object would
        // lose the order the weighted choices walk.
        if (json.is_null()) {
            // Null leaves the field without a map, whereas an empty list gives it a map with no
            // entries.
            value.reset();
            return;
        }
        if (!json.is_array()) throw ModifierFormatError(path, "must be a list of {\"Key\": ..., \"Value\": ...}");
        // Filled apart and assigned only after the last item, so an error midway leaves the
        // field's earlier map in place.
        auto map = std::make_shared<typename T::element_type>();
        std::size_t at = 0;
        for (const Json& item : json) {
            const std::string itemPath = path + "[" + std::to_string(at++) + "]";
            // With both keys present, a size of 2 rules out any further key. The test must come
            // before the lookups below, as operator[] on a const JSON object requires the key to
            // exist.
            if (!item.is_object() || !item.contains("Key") || !item.contains("Value") || item.size() != 2)
                throw ModifierFormatError(itemPath, "must be {\"Key\": ..., \"Value\": ...}");
            typename T::element_type::key_type key{};
            ReadValue(item["Key"], key, Join(itemPath, "Key"));
            // insert_or_assign would silently replace the earlier entry, so a repeated key is
            // caught first. If the second item of "Weights" repeats the first one's key, the error
            // names "Weights[1].Key".
            if (map->contains(key)) throw ModifierFormatError(Join(itemPath, "Key"), "is given twice");
            typename T::element_type::mapped_type mapped{};
            ReadValue(item["Value"], mapped, Join(itemPath, "Value"));
            map->insert_or_assign(key, std::move(mapped));
        }
        value = std::move(map);
    } else if constexpr (IsSharedVector<T>::value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!json.is_array()) throw ModifierFormatError(path, "must be a list");
        // As with the map, the list replaces the field's value only once every item has been read.
        auto items = std::make_shared<typename T::element_type>();
        std::size_t at = 0;
        for (const Json& item : json) {
            typename T::element_type::value_type read{};
            ReadValue(item, read, path + "[" + std::to_string(at++) + "]");
            items->push_back(std::move(read));
        }
        value = std::move(items);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<EntityComponentsModifier>>) {
        // ReadModifier starts again from an empty path, so its errors are relative to the nested
        // modifier. Each level puts its own path in front: "Range.Min" failing inside the field
        // "Inner" is reported as "Inner.Range.Min". A null gives a null pointer here.
        try {
            value = ReadModifier(json);
        } catch (const ModifierFormatError& error) {
            throw ModifierFormatError(Join(path, error.field()), error.what());
        }
    } else if constexpr (std::is_base_of_v<EntityLogicModifierParams, typename T::element_type>) {
        using Params = typename T::element_type;
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!json.is_object()) throw ModifierFormatError(path, "must be an object of the params' fields");
        auto params = std::make_shared<Params>();
        // The field's declared type already fixes the class, so "class" is optional here. When
        // given it can only confirm that type; it never selects a derived one.
        if (const auto named = json.find("class"); named != json.end()) {
            const std::string_view expected = ClassNameOf(*params);
            if (!named->is_string() || named->get<std::string>() != expected)
                throw ModifierFormatError(Join(path, "class"), "must be " + std::string(expected));
        }
        ReadFields(json, *params, path);
        value = std::move(params);
    } else {
        static_assert(sizeof(T) == 0, "no content reader for this field type");
    }
}

// Walks the JSON's keys rather than the object's fields: a field that is not mentioned keeps the
// value it was constructed with, and a key that matches no field is an error.
template <class T>
void ReadFields(const Json& json, T& object, const std::string& path)
{
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == "class") continue;
        bool found = false;
        // The visitor is generic because each field arrives with its own type. It cannot stop the
        // visit, so the found flag makes later calls return at once.
        object.VisitFields([&](std::string_view name, auto& field) {
            if (found || name != it.key()) return;
            found = true;
            ReadValue(*it, field, Join(path, name));
        });
        if (!found) throw ModifierFormatError(Join(path, it.key()), "is not a field of its class");
    }
    // Chosen at compile time, for classes that have a MissingContent. It runs after all keys are
    // read, so even an empty object is checked; an empty result means that nothing is missing.
    if constexpr (requires { object.MissingContent(); }) {
        if (const std::string missing = object.MissingContent(); !missing.empty())
            throw ModifierFormatError(Join(path, missing), "must be given, with at least one entry");
    }
}

// One row of the modifier table. The reader casts to the row's own class without a check, so it
// must only be given an object of that class, such as one from the same row's make.
struct ModifierClass {
    std::string_view name;
    std::type_index type;
    std::function<std::shared_ptr<EntityComponentsModifier>()> make;
    std::function<void(const Json&, EntityComponentsModifier&)> read;
};

struct ParamsClass {
    std::string_view name;
    std::type_index type;
    std::function<std::shared_ptr<EntityLogicModifierParams>()> make;
    std::function<void(const Json&, EntityLogicModifierParams&)> read;
};

// The empty path makes error paths start at the params object itself.
template <class T>
ParamsClass ParamsEntry(std::string_view name)
{
    return {name, std::type_index(typeid(T)), [] { return std::make_shared<T>(); },
            [](const Json& json, EntityLogicModifierParams& params) { ReadFields(json, static_cast<T&>(params), {}); }};
}

template <class T>
ModifierClass ModifierEntry(std::string_view name)
{
    return {name, std::type_index(typeid(T)), [] { return std::make_shared<T>(); },
            [](const Json& json, EntityComponentsModifier& modifier) {
                ReadFields(json, static_cast<T&>(modifier), {});
            }};
}

// Built on the first call, so it can be used even while other statics are being initialized.
// Lookups walk it from the front in the order of the class list.
const std::vector<ModifierClass>& Modifiers()
{
// The macro writes one row per class: a class A becomes ModifierEntry<::A>("A"), so the type is
// looked up from the global namespace while the stored name has no "::".
#define VOREK_MODIFIER_ENTRY(Class) ModifierEntry<::Class>(#Class),
    static const std::vector<ModifierClass> table{VOREK_ENTITY_MODIFIER_CLASSES(VOREK_MODIFIER_ENTRY)};
#undef VOREK_MODIFIER_ENTRY
    return table;
}

const std::vector<ParamsClass>& Params()
{
#define VOREK_PARAMS_ENTRY(Class) ParamsEntry<::Class>(#Class),
    static const std::vector<ParamsClass> table{VOREK_ENTITY_MODIFIER_PARAMS_CLASSES(VOREK_PARAMS_ENTRY)};
#undef VOREK_PARAMS_ENTRY
    return table;
}

// Known to the save file before anything is saved or loaded (the registration and its
// codecs are built apart, in ModifierClassesRegistration.cpp).
[[maybe_unused]] const bool registered = [] {
    // Called for its effect during static initialization; the bool exists only to give the call a
    // place to run.
    RegisterModifierClasses();
    return true;
}();

} // namespace

// The views point at the names in the table, which lives as long as the program, and keep its
// order.
const std::vector<std::string_view>& ModifierClassNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const ModifierClass& entry : Modifiers()) list.push_back(entry.name);
        return list;
    }();
    return names;
}

const std::vector<std::string_view>& ModifierParamsClassNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const ParamsClass& entry : Params()) list.push_back(entry.name);
        return list;
    }();
    return names;
}

// Gives a default-constructed object, or null for an unknown name. No content is read, so the
// MissingContent check is not made.
std::shared_ptr<EntityComponentsModifier> MakeModifier(std::string_view className)
{
    for (const ModifierClass& entry : Modifiers())
        if (entry.name == className) return entry.make();
    return nullptr;
}

std::shared_ptr<EntityLogicModifierParams> MakeModifierParams(std::string_view className)
{
    for (const ParamsClass& entry : Params())
        if (entry.name == className) return entry.make();
    return nullptr;
}

// Compares the exact type: an object of an unlisted class gets an empty name even when its base
// class is listed.
std::string_view ClassNameOf(const EntityComponentsModifier& modifier)
{
    const std::type_index type(typeid(modifier));
    for (const ModifierClass& entry : Modifiers())
        if (entry.type == type) return entry.name;
    return {};
}

std::string_view ClassNameOf(const EntityLogicModifierParams& params)
{
    const std::type_index type(typeid(params));
    for (const ParamsClass& entry : Params())
        if (entry.type == type) return entry.name;
    return {};
}

std::shared_ptr<EntityComponentsModifier> ReadModifier(const nlohmann::json& json)
{
    // Null is accepted as "no modifier", which lets a nested field be null; ReadModifierParams
    // refuses it.
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw ModifierFormatError({}, "a modifier is {\"class\": ..., fields}");
    const auto named = json.find("class");
    if (named == json.end() || !named->is_string())
        throw ModifierFormatError("class", "must name a modifier class");
    const std::string name = named->get<std::string>();
    for (const ModifierClass& entry : Modifiers()) {
        if (entry.name != name) continue;
        std::shared_ptr<EntityComponentsModifier> modifier = entry.make();
        // If this throws, the half-filled modifier is released and the caller gets only the error.
        entry.read(json, *modifier);
        return modifier;
    }
    throw ModifierFormatError("class", "no modifier class is named \"" + name + "\"");
}

// Unlike a params field inside a modifier, nothing here fixes the type beforehand, so "class" is
// required and selects the row.
std::shared_ptr<EntityLogicModifierParams> ReadModifierParams(const nlohmann::json& json)
{
    if (!json.is_object()) throw ModifierFormatError({}, "a params object is {\"class\": ..., fields}");
    const auto named = json.find("class");
    if (named == json.end() || !named->is_string()) throw ModifierFormatError("class", "must name a params class");
    const std::string name = named->get<std::string>();
    for (const ParamsClass& entry : Params()) {
        if (entry.name != name) continue;
        std::shared_ptr<EntityLogicModifierParams> params = entry.make();
        entry.read(json, *params);
        return params;
    }
    throw ModifierFormatError("class", "no params class is named \"" + name + "\"");
}

} // namespace Vorek::Configs::ComponentModifiers
