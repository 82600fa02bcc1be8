#pragma once

// Field values of the save file, encoded straight from the classes' field
// reflection (VisitFields) and read back the same way. One codec per field type:
//
//   bool, integers, enums (by number)      CBOR integers and simple values
//   float                                  float32, bit for bit; double float64
//   std::string                            text (a byte string when not UTF-8)
//   DateTime                               integer milliseconds since 01/01/0001 00:00:00
//   engine value types, Range<T>           maps of their fields (x, y, ...; Min, Max)
//   structs and records                    maps of their fields, by name
//   shared lists, sets, queues             arrays; null when there is no collection
//   shared maps                            maps, keys through the key type's codec
//   polymorphic objects                    [class name, map of fields]; null when empty
//
// Polymorphic objects are written and read only through SerializableClasses; an
// object of a class it does not know is written as null, with an error.
//
// Reading never trusts the data: a value of the wrong kind is skipped and the field
// keeps its starting value; a field or class it does not know is skipped; every
// problem is reported.

#include "Platform/Core/DateTime.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/SaveLoadService/Cbor.h"
#include "Tools/Math/Range.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vorek::Services::SaveLoadService {

// Problems met while writing or reading a save, kept to be written to the log on
// the main thread. The same text is kept once, with a count.
class CodecReport {
public:
    void Error(std::string text);
    bool empty() const { return entries_.empty(); }
    // Each distinct text once, in first-seen order, with " (N times)" when repeated.
    std::vector<std::string> Texts() const;

private:
    std::vector<std::pair<std::string, std::size_t>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

// Where the codec is: the class and the fields it went through, for messages.
class FieldPath {
public:
    void Push(std::string_view name)
    {
        if (size_ < names_.size()) names_[size_] = name;
        ++size_;
    }
    void Pop() { --size_; }
    std::string Describe() const;

    class Scope {
    public:
        Scope(FieldPath& path, std::string_view name) : path_(path) { path_.Push(name); }
        ~Scope() { path_.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldPath& path_;
    };

private:
    std::array<std::string_view, 24> names_{};
    std::size_t size_ = 0;
};

struct EncodeContext {
    CodecReport& report;
    FieldPath path;
};

struct DecodeContext {
    CodecReport& report;
    FieldPath path;
};

namespace Codec {

template <class T>
inline constexpr bool alwaysFalse = false;

template <class T>
struct IsSequenceOf : std::false_type {};
template <class T, class A>
struct IsSequenceOf<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequenceOf<std::deque<T, A>> : std::true_type {};
template <class T, class H>
struct IsSequenceOf<Platform::Core::OrderedSet<T, H>> : std::true_type {};

template <class T>
struct IsMapOf : std::false_type {};
template <class K, class V, class H>
struct IsMapOf<Platform::Core::OrderedMap<K, V, H>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsMapOf<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsRangeOf : std::false_type {};
template <class T>
struct IsRangeOf<Tools::Math::Range<T>> : std::true_type {};

template <class T>
struct IsSharedOf : std::false_type {};
template <class T>
struct IsSharedOf<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept EngineValue =
    std::is_same_v<T, Platform::Engine::Vector2> || std::is_same_v<T, Platform::Engine::Vector3> ||
    std::is_same_v<T, Platform::Engine::Vector4> || std::is_same_v<T, Platform::Engine::Vector2Int> ||
    std::is_same_v<T, Platform::Engine::Color> || std::is_same_v<T, Platform::Engine::Rect>;

struct IgnoreField {
    template <class F>
    void operator()(std::string_view, F&) const
    {
    }
};

// A class that lists its fields through VisitFields.
template <class T>
concept HasVisitFields = requires(T& value) { value.VisitFields(IgnoreField{}); };

// A struct or record of the generated field types: named, listing its fields, not
// polymorphic. The test of the name comes first, so a declared-only class is none.
template <class T>
concept FieldRecord = requires { T::className; } && HasVisitFields<T> && !std::is_polymorphic_v<T>;

// Written as a map of its fields.
template <class T>
concept FieldsLike = EngineValue<T> || IsRangeOf<T>::value || FieldRecord<T> || HasVisitFields<T>;

// A component written as one entry of its own: its data container's state.
template <class T>
concept CustomSerialized = requires(T& component) {
    T::customSerialization;
    T::serializationDataEntry;
    component.DataContainerValue;
};

// The fields of an engine value type, by their names.
template <class T, class F>
void VisitEngineValue(T& value, F&& visit)
{
    using V = std::remove_const_t<T>;
    if constexpr (std::is_same_v<V, Platform::Engine::Rect>) {
        visit("x", value.x);
        visit("y", value.y);
        visit("width", value.width);
        visit("height", value.height);
    } else if constexpr (std::is_same_v<V, Platform::Engine::Color>) {
        visit("r", value.r);
        visit("g", value.g);
        visit("b", value.b);
        visit("a", value.a);
    } else {
        visit("x", value.x);
        visit("y", value.y);
        if constexpr (requires { value.z; }) visit("z", value.z);
        if constexpr (requires { value.w; }) visit("w", value.w);
    }
}

template <class T, class F>
void ForEachField(T& value, F&& visit)
{
    using V = std::remove_const_t<T>;
    if constexpr (EngineValue<V>)
        VisitEngineValue(value, visit);
    else if constexpr (IsRangeOf<V>::value) {
        visit("Min", value.Min);
        visit("Max", value.Max);
    } else
        value.VisitFields(visit);
}

template <class T>
std::size_t FieldCount(const T& value)
{
    if constexpr (requires { T::fieldNames.size(); })
        return T::fieldNames.size();
    else {
        std::size_t count = 0;
        ForEachField(value, [&count](std::string_view, const auto&) { ++count; });
        return count;
    }
}

// A stable key for a class, known even where the class is only declared.
template <class T>
struct TypeKeyOf {
    static constexpr char key = 0;
};
template <class T>
const void* TypeKey()
{
    return &TypeKeyOf<T>::key;
}

} // namespace Codec

// The polymorphic classes the save file may hold, by class name. A class registers
// its name, how to make one and its fields (its VisitFields), and the bases through
// which fields hold it:
//
//   SerializableClasses::Register<GameIdentifierSerializationData,
//       ComponentSerializationData, ISerializationDataContainer>("GameIdentifierSerializationData");
//
// A class registers once, before the first save or load (at start or from a
// static initializer in its own source file).
class SerializableClasses {
public:
    struct Class {
        std::string name;
        std::type_index type;
        void (*encodeFields)(Cbor::Writer&, const void* object, EncodeContext&);
        void (*decodeFields)(Cbor::Reader&, void* object, DecodeContext&);
        // A new object; the pointer is to the object itself.
        std::shared_ptr<void> (*make)();
        struct Base {
            // From a pointer to the base part to the object, null when it is another class.
            const void* (*fromBase)(const void* base);
            // A pointer to the base part, sharing ownership with the object.
            std::shared_ptr<void> (*toBase)(const std::shared_ptr<void>& object);
        };
        std::unordered_map<const void*, Base> bases; // by Codec::TypeKey of the base
    };

    template <class T, class... Bases>
    static void Register(std::string_view className);

    static const Class* Find(std::string_view className);
    // The registered class of an object held through the base with that key, and the
    // object itself; nulls when the class or the base is not registered.
    static std::pair<const Class*, const void*> Resolve(const void* baseKey, const void* base);
    static bool Contains(std::string_view className) { return Find(className) != nullptr; }
    // Every registered class, by name.
    static std::vector<const Class*> All();

private:
    using DynamicType = std::type_index (*)(const void* base);
    static void Add(Class entry, std::vector<std::pair<const void*, DynamicType>> bases);
};

namespace Codec {

template <class T>
void Encode(Cbor::Writer& writer, const T& value, EncodeContext& context);
template <class T>
void Decode(Cbor::Reader& reader, T& value, DecodeContext& context);

template <class T>
void EncodeFields(Cbor::Writer& writer, const T& value, EncodeContext& context)
{
    writer.MapHeader(FieldCount(value));
    ForEachField(value, [&](std::string_view name, const auto& field) {
        writer.Name(name);
        FieldPath::Scope scope(context.path, name);
        Encode(writer, field, context);
    });
}

template <class T>
void EncodePolymorphic(Cbor::Writer& writer, const T* object, EncodeContext& context)
{
    const auto [found, self] = SerializableClasses::Resolve(TypeKey<T>(), static_cast<const void*>(object));
    if (found == nullptr) {
        context.report.Error(context.path.Describe() + ": an object of an unregistered class is saved as null.");
        writer.Null();
        return;
    }
    writer.ArrayHeader(2);
    writer.Name(found->name);
    found->encodeFields(writer, self, context);
}

template <class T>
void EncodeShared(Cbor::Writer& writer, const std::shared_ptr<T>& value, EncodeContext& context)
{
    if (!value) {
        writer.Null();
        return;
    }
    if constexpr (IsSequenceOf<T>::value) {
        writer.ArrayHeader(value->size());
        for (const auto& item : *value) Encode(writer, item, context);
    } else if constexpr (IsMapOf<T>::value) {
        writer.MapHeader(value->size());
        for (const auto& [key, item] : *value) {
            Encode(writer, key, context);
            Encode(writer, item, context);
        }
    } else if constexpr (FieldRecord<T>) {
        EncodeFields(writer, *value, context);
    } else {
        EncodePolymorphic<T>(writer, value.get(), context);
    }
}

template <class T>
void Encode(Cbor::Writer& writer, const T& value, EncodeContext& context)
{
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<std::underlying_type_t<T>>(value);
        if constexpr (std::is_signed_v<std::underlying_type_t<T>>)
            writer.Signed(number);
        else
            writer.Unsigned(number);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Signed(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float32(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Float64(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.Text(value);
    } else if constexpr (std::is_same_v<T, Platform::Core::DateTime>) {
        writer.Signed(static_cast<std::int64_t>(std::llround(value.SecondsSince(Platform::Core::DateTime{}) * 1000.0)));
    } else if constexpr (IsSharedOf<T>::value) {
        EncodeShared(writer, value, context);
    } else if constexpr (FieldsLike<T>) {
        EncodeFields(writer, value, context);
    } else {
        static_assert(alwaysFalse<T>, "the save file has no codec for this field type");
    }
}

template <class Target, class Number>
Target Narrow(Number number)
{
    if (!std::in_range<Target>(number))
        throw Cbor::Mismatch("the number " + std::to_string(number) + " is out of the field's range");
    return static_cast<Target>(number);
}

// Reads one value into the field only when all of it reads; otherwise the field
// keeps its value, the item is passed over and the problem reported.
template <class T>
void DecodeKeeping(Cbor::Reader& reader, T& field, DecodeContext& context)
{
    const std::size_t start = reader.position();
    try {
        T value{};
        Decode(reader, value, context);
        field = std::move(value);
    } catch (const Cbor::Mismatch& mismatch) {
        reader.Seek(start);
        reader.Skip();
        context.report.Error(context.path.Describe() + ": " + mismatch.what() + "; it keeps its starting value.");
    }
}

template <class T>
int FindField(T& value, std::string_view name)
{
    int at = 0;
    int found = -1;
    ForEachField(value, [&](std::string_view fieldName, auto&) {
        if (found < 0 && fieldName == name) found = at;
        ++at;
    });
    return found;
}

template <class T>
void DecodeFields(Cbor::Reader& reader, T& value, DecodeContext& context)
{
    const std::uint64_t pairs = reader.ReadMapHeader();
    Cbor::Reader::Nest nest(reader);
    // Fields met, to keep the first of a name met twice (past 64 fields, the last).
    std::uint64_t seen = 0;
    for (std::uint64_t i = 0; i < pairs; ++i) {
        if (reader.PeekMajor() != Cbor::Major::Text && reader.PeekMajor() != Cbor::Major::Bytes) {
            context.report.Error(context.path.Describe() + ": a field without a name is skipped.");
            reader.Skip();
            reader.Skip();
            continue;
        }
        const std::string_view name = reader.ReadText();
        const int at = FindField(value, name);
        const std::uint64_t bit = at >= 0 && at < 64 ? std::uint64_t{1} << at : 0;
        if (at < 0 || (seen & bit) != 0) {
            context.report.Error(context.path.Describe() + (at < 0 ? ": no field '" : ": a second field '") +
                                 std::string(name) + "'; it is skipped.");
            reader.Skip();
            continue;
        }
        seen |= bit;
        int index = 0;
        ForEachField(value, [&](std::string_view fieldName, auto& field) {
            if (index++ != at) return;
            FieldPath::Scope scope(context.path, fieldName);
            DecodeKeeping(reader, field, context);
        });
    }
}

template <class T>
void DecodePolymorphic(Cbor::Reader& reader, std::shared_ptr<T>& value, DecodeContext& context)
{
    if (reader.ReadArrayHeader() != 2) throw Cbor::Mismatch("expected [class name, fields]");
    Cbor::Reader::Nest nest(reader);
    const std::string_view name = reader.ReadText();
    const SerializableClasses::Class* found = SerializableClasses::Find(name);
    const SerializableClasses::Class::Base* base = nullptr;
    if (found != nullptr) {
        const auto at = found->bases.find(TypeKey<T>());
        if (at != found->bases.end()) base = &at->second;
    }
    if (base == nullptr) {
        context.report.Error(context.path.Describe() + ": the class '" + std::string(name) +
                             (found == nullptr ? "' is not registered" : "' does not fit the field") +
                             "; it is read as null.");
        reader.Skip();
        value.reset();
        return;
    }
    std::shared_ptr<void> object = found->make();
    found->decodeFields(reader, object.get(), context);
    value = std::static_pointer_cast<T>(base->toBase(object));
}

template <class T>
void DecodeShared(Cbor::Reader& reader, std::shared_ptr<T>& value, DecodeContext& context)
{
    if (reader.TryNull()) {
        value.reset();
        return;
    }
    if constexpr (IsSequenceOf<T>::value) {
        const std::uint64_t count = reader.ReadArrayHeader();
        Cbor::Reader::Nest nest(reader);
        auto items = std::make_shared<T>();
        if constexpr (requires { items->reserve(std::size_t{}); })
            items->reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, 1024)));
        for (std::uint64_t i = 0; i < count; ++i) {
            typename T::value_type item{};
            Decode(reader, item, context);
            if constexpr (requires { items->push_back(std::move(item)); })
                items->push_back(std::move(item));
            else
                items->insert(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (IsMapOf<T>::value) {
        const std::uint64_t pairs = reader.ReadMapHeader();
        Cbor::Reader::Nest nest(reader);
        auto items = std::make_shared<T>();
        for (std::uint64_t i = 0; i < pairs; ++i) {
            typename T::key_type key{};
            Decode(reader, key, context);
            typename T::mapped_type item{};
            Decode(reader, item, context);
            // A key met twice keeps its first value.
            items->try_emplace(std::move(key), std::move(item));
        }
        value = std::move(items);
    } else if constexpr (FieldRecord<T>) {
        auto record = std::make_shared<T>();
        DecodeFields(reader, *record, context);
        value = std::move(record);
    } else {
        DecodePolymorphic(reader, value, context);
    }
}

template <class T>
void Decode(Cbor::Reader& reader, T& value, DecodeContext& context)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = reader.ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<Underlying>)
            value = static_cast<T>(Narrow<Underlying>(reader.ReadSigned()));
        else
            value = static_cast<T>(Narrow<Underlying>(reader.ReadUnsigned()));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = Narrow<T>(reader.ReadSigned());
    } else if constexpr (std::is_integral_v<T>) {
        value = Narrow<T>(reader.ReadUnsigned());
    } else if constexpr (std::is_same_v<T, float>) {
        value = reader.ReadFloat32();
    } else if constexpr (std::is_same_v<T, double>) {
        value = reader.ReadFloat64();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value.assign(reader.ReadText());
    } else if constexpr (std::is_same_v<T, Platform::Core::DateTime>) {
        const std::int64_t milliseconds = reader.ReadSigned();
        try {
            if (milliseconds < 0) throw std::out_of_range("before the calendar");
            value = Platform::Core::DateTime{}.AddSeconds(static_cast<double>(milliseconds) / 1000.0);
        } catch (const std::out_of_range&) {
            throw Cbor::Mismatch("the time " + std::to_string(milliseconds) + " ms lies outside the calendar");
        }
    } else if constexpr (IsSharedOf<T>::value) {
        DecodeShared(reader, value, context);
    } else if constexpr (FieldsLike<T>) {
        DecodeFields(reader, value, context);
    } else {
        static_assert(alwaysFalse<T>, "the save file has no codec for this field type");
    }
}

} // namespace Codec

template <class T, class... Bases>
void SerializableClasses::Register(std::string_view className)
{
    static_assert(std::is_polymorphic_v<T>, "a serializable class is found by its run-time class");
    static_assert(std::is_default_constructible_v<T>, "a serializable class is made empty, then read");
    static_assert(Codec::HasVisitFields<T>, "a serializable class lists its fields through VisitFields");
    static_assert((std::is_polymorphic_v<Bases> && ...), "a class is held through polymorphic bases only");
    static_assert((std::is_base_of_v<Bases, T> && ...), "each base must be a base of the class");
    Class entry{std::string(className),
                std::type_index(typeid(T)),
                [](Cbor::Writer& writer, const void* object, EncodeContext& context) {
                    Codec::EncodeFields(writer, *static_cast<const T*>(object), context);
                },
                [](Cbor::Reader& reader, void* object, DecodeContext& context) {
                    Codec::DecodeFields(reader, *static_cast<T*>(object), context);
                },
                []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
                {}};
    std::vector<std::pair<const void*, DynamicType>> dynamicTypes;
    auto addBase = [&]<class B>() {
        entry.bases[Codec::TypeKey<B>()] = Class::Base{
            [](const void* base) -> const void* {
                return static_cast<const void*>(dynamic_cast<const T*>(static_cast<const B*>(base)));
            },
            [](const std::shared_ptr<void>& object) -> std::shared_ptr<void> {
                std::shared_ptr<B> base = std::static_pointer_cast<T>(object);
                return base;
            }};
        dynamicTypes.emplace_back(Codec::TypeKey<B>(), [](const void* base) {
            return std::type_index(typeid(*static_cast<const B*>(base)));
        });
    };
    addBase.template operator()<T>();
    (addBase.template operator()<Bases>(), ...);
    Add(std::move(entry), std::move(dynamicTypes));
}

} // namespace Vorek::Services::SaveLoadService
