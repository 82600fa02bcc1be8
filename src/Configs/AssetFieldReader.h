#pragma once

// The common part of the readers of hand-checked configuration assets: failing with a
// ContentError that names the file and the field path, joining field paths, and
// refusing objects and unknown fields.

#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Services/Pool/IPoolObject.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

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

private:
    const std::filesystem::path& file_;
};

} // namespace Vorek::Configs
