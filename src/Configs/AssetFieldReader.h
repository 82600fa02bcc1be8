#pragma once

// The common part of the readers of hand-checked configuration assets: failing with a
// ContentError that names the file and the field path, joining field paths, refusing
// objects and unknown fields, and the typed reads of single values (numbers, texts,
// vectors as 2 or 3 numbers, colours as 4, rectangles as {"x", "y", "width",
// "height"}, enumerations by name). The reads of the engine's value types carry a
// "Value" suffix so that readers may still name the types themselves.
//
// Reading costs no text when nothing is wrong: a field path is joined only once a
// value fails its check (Optional, RequiredValue and the reads of vectors, colours
// and rectangles try the value first and, when it is refused, read it again with the
// joined path to fail with it), and field lookups allocate nothing.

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
        const auto found = object.find(key);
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
        const std::string& name = value.template get_ref<const std::string&>();
        if (templates == nullptr) Fail(path, "names the view template '" + name + "', but no templates are registered");
        std::shared_ptr<::IPoolObject> found = templates->Find(name);
        if (!found) Fail(path, "names the view template '" + name + "', which is not registered");
        View* const view = dynamic_cast<View*>(found.get());
        if (view == nullptr)
            Fail(path, "names the view template '" + name + "', which is not a " + std::string(className));
        return std::shared_ptr<View>(std::move(found), view);
    }

    // Template<View> of the value at `key` (which must be given), with the path
    // `path`.`key` joined only when the field is refused.
    template <class View>
    std::shared_ptr<View> RequiredTemplate(const Json& object, std::string_view key, const std::string& path,
                                           std::string_view className, const ViewTemplates* templates) const
    {
        if (const Json* value = Field(object, key); value != nullptr && value->is_string() && templates != nullptr) {
            std::shared_ptr<::IPoolObject> found = templates->Find(value->template get_ref<const std::string&>());
            if (View* const view = dynamic_cast<View*>(found.get())) return std::shared_ptr<View>(std::move(found), view);
        }
        return Template<View>(Required(object, key, path), Join(path, key), className, templates);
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
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            const std::string& key = entry.key();
            bool found = false;
            for (const std::string_view name : known)
                if (name == key) {
                    found = true;
                    break;
                }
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
        Platform::Engine::Rect rect;
        if (TryRead(value, rect)) return rect;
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
        if (const Json* value = Field(object, key))
            if (!TryRead(*value, target)) target = Read<T>(*value, Join(path, key));
    }

    // The value at `key` read as T; fails "is missing" when it is left out.
    template <class T>
    T RequiredValue(const Json& object, std::string_view key, const std::string& path) const
    {
        T target{};
        if (const Json* value = Field(object, key); value != nullptr && TryRead(*value, target)) return target;
        return Read<T>(Required(object, key, path), Join(path, key));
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

    // Reads `value` into `target` when Read<T> would accept it, with the same result,
    // and returns false (leaving `target` as it may be) when Read<T> would fail.
    template <class T>
    static bool TryRead(const Json& value, T& target)
    {
        if constexpr (std::is_same_v<T, int>) {
            if (value.is_number_unsigned()) {
                const auto number = value.template get<unsigned long long>();
                if (number > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
                target = static_cast<int>(number);
                return true;
            }
            if (!value.is_number_integer()) return false;
            const auto number = value.template get<long long>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
            target = static_cast<int>(number);
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            if (!value.is_number()) return false;
            const double number = value.template get<double>();
            if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
            target = static_cast<float>(number);
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) return false;
            target = value.template get<bool>();
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) return false;
            target = value.template get_ref<const std::string&>();
            return true;
        } else if constexpr (std::is_same_v<T, Platform::Engine::Vector2>) {
            std::array<float, 2> n{};
            if (!TryNumbers(value, n)) return false;
            target = {n[0], n[1]};
            return true;
        } else if constexpr (std::is_same_v<T, Platform::Engine::Vector3>) {
            std::array<float, 3> n{};
            if (!TryNumbers(value, n)) return false;
            target = {n[0], n[1], n[2]};
            return true;
        } else if constexpr (std::is_same_v<T, Platform::Engine::Color>) {
            std::array<float, 4> n{};
            if (!TryNumbers(value, n)) return false;
            target = {n[0], n[1], n[2], n[3]};
            return true;
        } else if constexpr (std::is_same_v<T, Platform::Engine::Rect>) {
            if (!value.is_object()) return false;
            Platform::Engine::Rect rect{};
            int given = 0;
            for (auto entry = value.begin(); entry != value.end(); ++entry) {
                const std::string& key = entry.key();
                float* field = key == "x" ? &rect.x
                               : key == "y" ? &rect.y
                               : key == "width" ? &rect.width
                               : key == "height" ? &rect.height
                                                 : nullptr;
                if (field == nullptr) return false;
                // A null field counts as left out, which Read refuses.
                if (!TryRead(*entry, *field)) return false;
                ++given;
            }
            // JSON objects hold a key once, so four known keys are all four fields.
            if (given != 4) return false;
            target = rect;
            return true;
        } else {
            if (!value.is_string()) return false;
            const auto parsed = Platform::Core::ParseEnum<T>(value.template get_ref<const std::string&>());
            if (!parsed) return false;
            target = *parsed;
            return true;
        }
    }

private:
    template <std::size_t N>
    static bool TryNumbers(const Json& value, std::array<float, N>& numbers)
    {
        if (!value.is_array() || value.size() != N) return false;
        for (std::size_t i = 0; i < N; ++i)
            if (!TryRead(value[i], numbers[i])) return false;
        return true;
    }

    static std::string Shown(const Json& value)
    {
        return value.is_structured() ? std::string(value.type_name()) : value.dump();
    }

    template <std::size_t N>
    std::array<float, N> Numbers(const Json& value, const std::string& path, std::string_view shape) const
    {
        std::array<float, N> numbers{};
        if (TryNumbers(value, numbers)) return numbers;
        if (!value.is_array() || value.size() != N) Fail(path, std::string(shape) + ", found " + value.dump());
        for (std::size_t i = 0; i < N; ++i) numbers[i] = Float(value[i], path + "[" + std::to_string(i) + "]");
        return numbers;
    }

    const std::filesystem::path& file_;
};

} // namespace Vorek::Configs
