#pragma once

// The common part of the readers of hand-checked configuration assets: failing with a
// ContentError that names the file and the field path, joining field paths, refusing
// objects and unknown fields, and the typed reads of single values (numbers, texts,
// vectors as 2 or 3 numbers, colours as 4, rectangles as {"x", "y", "width",
// "height"}, enumerations by name). The reads of the engine's value types carry a
// "Value" suffix so that readers may still name the types themselves.

#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Pool/IPoolObject.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vorek::Configs {

// Json is nlohmann::json, or nlohmann::ordered_json where the stored order matters.
template <class Json>
class AssetFieldReader {
public:
    explicit AssetFieldReader(const std::filesystem::path& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const
    {
        throw ContentError(file_, problem, {0, 0, path});
    }

    // The value at `key`, null when it is left out (absent or null).
    static const Json* Field(const Json& object, std::string_view key)
    {
        const auto found = object.find(std::string(key));
        if (found == object.end() || found->is_null()) return nullptr;
        return &*found;
    }

    // The view template named by `value`, which must be a View (`className` names it
    // in the message); `templates` may be null, and then no name resolves.
    template <class View>
    std::shared_ptr<View> Template(const Json& value, const std::string& path, std::string_view className,
                                   const ViewTemplates* templates) const
    {
        if (!value.is_string()) Fail(path, "must be the name of a view template, found " + value.dump());
        const std::string name = value.template get<std::string>();
        if (templates == nullptr) Fail(path, "names the view template '" + name + "', but no templates are registered");
        const std::shared_ptr<::IPoolObject> found = templates->Find(name);
        if (!found) Fail(path, "names the view template '" + name + "', which is not registered");
        auto view = std::dynamic_pointer_cast<View>(found);
        if (!view) Fail(path, "names the view template '" + name + "', which is not a " + std::string(className));
        return view;
    }

    static std::string Join(const std::string& path, std::string_view key)
    {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    const Json& Object(const Json& value, const std::string& path) const
    {
        if (!value.is_object()) Fail(path, "must be an object, found " + std::string(value.type_name()));
        return value;
    }

    void RefuseUnknown(const Json& object, std::initializer_list<std::string_view> known,
                       const std::string& path) const
    {
        for (const auto& [key, value] : object.items()) {
            bool found = false;
            for (const std::string_view name : known) found = found || name == key;
            if (!found) Fail(Join(path, key), "is not a field of this object");
        }
    }

    // The value at `key`; fails "is missing" when it is left out.
    const Json& Required(const Json& object, std::string_view key, const std::string& path) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) Fail(Join(path, key), "is missing");
        return *value;
    }

    const Json& Array(const Json& value, const std::string& path) const
    {
        if (!value.is_array()) Fail(path, "must be a list, found " + std::string(value.type_name()));
        return value;
    }

    // A whole number within the range of an int.
    int Int(const Json& value, const std::string& path) const
    {
        if (value.is_number_integer()) {
            if (value.is_number_unsigned()) {
                const auto number = value.template get<unsigned long long>();
                if (number <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
                    return static_cast<int>(number);
            } else {
                const auto number = value.template get<long long>();
                if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                    return static_cast<int>(number);
            }
            Fail(path, "is out of the range of a whole number: " + value.dump());
        }
        Fail(path, "must be a whole number, found " + Shown(value));
    }

    // A finite number within the range of a float.
    float Float(const Json& value, const std::string& path) const
    {
        if (!value.is_number()) Fail(path, "must be a number, found " + Shown(value));
        const double number = value.template get<double>();
        if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())))
            Fail(path, "is out of the range of a number: " + value.dump());
        return static_cast<float>(number);
    }

    bool Bool(const Json& value, const std::string& path) const
    {
        if (!value.is_boolean()) Fail(path, "must be true or false, found " + Shown(value));
        return value.template get<bool>();
    }

    std::string String(const Json& value, const std::string& path) const
    {
        if (!value.is_string()) Fail(path, "must be a text, found " + Shown(value));
        return value.template get<std::string>();
    }

    // [x, y]
    Platform::Engine::Vector2 Vector2Value(const Json& value, const std::string& path) const
    {
        const auto n = Numbers<2>(value, path, "must be 2 numbers [x, y]");
        return {n[0], n[1]};
    }

    // [x, y, z]
    Platform::Engine::Vector3 Vector3Value(const Json& value, const std::string& path) const
    {
        const auto n = Numbers<3>(value, path, "must be 3 numbers [x, y, z]");
        return {n[0], n[1], n[2]};
    }

    // [r, g, b, a]
    Platform::Engine::Color ColorValue(const Json& value, const std::string& path) const
    {
        const auto n = Numbers<4>(value, path, "must be a colour [r, g, b, a]");
        return {n[0], n[1], n[2], n[3]};
    }

    // {"x", "y", "width", "height"}, each required.
    Platform::Engine::Rect RectValue(const Json& value, const std::string& path) const
    {
        Object(value, path);
        RefuseUnknown(value, {"x", "y", "width", "height"}, path);
        return {Float(Required(value, "x", path), Join(path, "x")), Float(Required(value, "y", path), Join(path, "y")),
                Float(Required(value, "width", path), Join(path, "width")),
                Float(Required(value, "height", path), Join(path, "height"))};
    }

    // An enumeration value by its name; the message lists the names.
    template <Platform::Core::NamedEnum E>
    E Enum(const Json& value, const std::string& path) const
    {
        if (value.is_string()) {
            const auto parsed = Platform::Core::ParseEnum<E>(value.template get<std::string>());
            if (parsed) return *parsed;
        }
        std::string names;
        for (const auto& entry : Platform::Core::EnumNameTable<E>::entries)
            names += (names.empty() ? "" : ", ") + std::string(entry.first);
        Fail(path, "must be one of " + names + ", found " + value.dump());
    }

    // Reads the value at `key` into `target` when it is given, leaving `target` as
    // it is when the field is left out. T is one of the types of the reads above.
    template <class T>
    void Optional(const Json& object, std::string_view key, const std::string& path, T& target) const
    {
        if (const Json* value = Field(object, key)) target = Read<T>(*value, Join(path, key));
    }

    template <class T>
    T Read(const Json& value, const std::string& path) const
    {
        if constexpr (std::is_same_v<T, int>) return Int(value, path);
        else if constexpr (std::is_same_v<T, float>) return Float(value, path);
        else if constexpr (std::is_same_v<T, bool>) return Bool(value, path);
        else if constexpr (std::is_same_v<T, std::string>) return String(value, path);
        else if constexpr (std::is_same_v<T, Platform::Engine::Vector2>) return Vector2Value(value, path);
        else if constexpr (std::is_same_v<T, Platform::Engine::Vector3>) return Vector3Value(value, path);
        else if constexpr (std::is_same_v<T, Platform::Engine::Color>) return ColorValue(value, path);
        else if constexpr (std::is_same_v<T, Platform::Engine::Rect>) return RectValue(value, path);
        else return Enum<T>(value, path);
    }

private:
    static std::string Shown(const Json& value)
    {
        return value.is_structured() ? std::string(value.type_name()) : value.dump();
    }

    template <std::size_t N>
    std::array<float, N> Numbers(const Json& value, const std::string& path, std::string_view shape) const
    {
        if (!value.is_array() || value.size() != N) Fail(path, std::string(shape) + ", found " + value.dump());
        std::array<float, N> numbers{};
        for (std::size_t i = 0; i < N; ++i) numbers[i] = Float(value[i], path + "[" + std::to_string(i) + "]");
        return numbers;
    }

    const std::filesystem::path& file_;
};

} // namespace Vorek::Configs
