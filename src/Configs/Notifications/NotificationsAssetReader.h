/*
 * Turns single JSON fields into checked C++ values on top of the base reader's Field, Join and
 * Fail. The readers share one pattern: look the field up, return the default if it is absent,
 * check its kind, then convert. They rely on Fail not returning, because the conversion after it
 * assumes a valid value. The reader changes no state, so the calls can come in any order.
 */
#pragma once

// Field readers shared by the two notification assets: every value may be left out
// (its default stays), and a value of the wrong kind is a ContentError naming the
// field path.

#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"

#include <limits>
#include <string>
#include <string_view>

namespace Vorek::Configs::Notifications {

class NotificationsAssetReader : public AssetFieldReader<nlohmann::ordered_json> {
public:
    using Json = nlohmann::ordered_json;
    using AssetFieldReader::AssetFieldReader;

    // Accepts whole numbers only: 3 passes, while 3.0 is stored as a floating-point number and is
    // refused.
    int Int(const Json& object, std::string_view key, const std::string& path, int fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        const std::string at = Join(path, key);
        if (!value->is_number_integer()) Fail(at, "must be a whole number, found " + value->dump());
        // The unsigned case is compared as unsigned, because a huge value read as signed could
        // wrap: 18446744073709551615 would become -1 and pass. With this test, 2147483647 is
        // accepted and 2147483648 is refused.
        if (value->is_number_unsigned() ? value->get<std::uint64_t>() > std::numeric_limits<int>::max()
                                        : (value->get<std::int64_t>() > std::numeric_limits<int>::max() ||
                                           value->get<std::int64_t>() < std::numeric_limits<int>::min()))
            Fail(at, "is out of range, found " + value->dump());
        return value->get<int>();
    }

    // Whole numbers are accepted too, so 3 gives 3.0f.
    float Float(const Json& object, std::string_view key, const std::string& path, float fallback) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_number()) Fail(Join(path, key), "must be a number, found " + value->dump());
        const double number = value->get<double>();
        // The range is checked before narrowing, since converting a double beyond float's range is
        // undefined; 1e39 is refused. The negated form also refuses NaN, for which both
        // comparisons are false.
        if (!(number >= -std::numeric_limits<float>::max() && number <= std::numeric_limits<float>::max()))
            Fail(Join(path, key), "is out of range, found " + value->dump());
        return static_cast<float>(number);
    }

    // An absent field and an empty string give the same result, so callers cannot tell them apart.
    std::string Text(const Json& object, std::string_view key, const std::string& path) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return {};
        if (!value->is_string()) Fail(Join(path, key), "must be a string, found " + std::string(value->type_name()));
        return value->get<std::string>();
    }

    bool Flag(const Json& object, std::string_view key, const std::string& path) const
    {
        const Json* value = Field(object, key);
        if (value == nullptr) return false;
        if (!value->is_boolean())
            Fail(Join(path, key), "must be true or false, found " + std::string(value->type_name()));
        return value->get<bool>();
    }

    // Returns the same object it was given, not a copy, so the result lives only as long as the
    // argument.
    const Json& Array(const Json& value, const std::string& path) const
    {
        if (!value.is_array()) Fail(path, "must be a list, found " + std::string(value.type_name()));
        return value;
    }

    // The "$type" of a polymorphic list element.
    std::string TypeName(const Json& record, const std::string& path) const
    {
        // Unlike the other fields this one has no default: without it the element's class cannot
        // be chosen.
        const Json* value = Field(record, "$type");
        if (value == nullptr || !value->is_string()) Fail(Join(path, "$type"), "must name the element's class");
        return value->get<std::string>();
    }

    // Extends a path by a list position counted from zero: "Notifications" and 2 give
    // "Notifications[2]".
    static std::string Element(const std::string& path, std::size_t index)
    {
        return path + "[" + std::to_string(index) + "]";
    }
};

} // namespace Vorek::Configs::Notifications
