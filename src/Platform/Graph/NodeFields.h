#pragma once

// The authored fields of one node as a story file holds them (a JSON object), read
// by the node type with errors that name the file, the node and the field.

#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/GraphAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Graph {

// A story file that cannot be taken as it stands. what() reads
// "<file>: node <uid>: field <field>: <message>", leaving out the parts not known.
class GraphFormatError : public std::runtime_error {
public:
    GraphFormatError(std::string file, std::string node, std::string field, std::string message);

    const std::string& file() const { return file_; }
    const std::string& node() const { return node_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    std::string node_;
    std::string field_;
    std::string message_;
};

class NodeFields {
public:
    // `fields` (and `assets`, when given) must outlive the reader. Without an asset
    // table every named asset is refused.
    NodeFields(const nlohmann::json& fields, std::string file, std::string uid,
               const GraphAssetTable* assets = nullptr);

    const std::string& file() const { return file_; }
    const std::string& uid() const { return uid_; }
    // The asset table the fields name assets in; null without one.
    const GraphAssetTable* assets() const { return assets_; }
    bool Has(std::string_view name) const;

    // Each returns the fallback when the field is absent (or null) and throws
    // GraphFormatError when it is present with the wrong kind of value.
    int Int(std::string_view name, int fallback = 0);
    float Float(std::string_view name, float fallback = 0.0f);
    bool Bool(std::string_view name, bool fallback = false);
    std::string String(std::string_view name, std::string fallback = {});
    std::vector<std::string> StringList(std::string_view name);
    std::vector<int> IntList(std::string_view name);
    // A named constant or configuration asset, written "@name"; empty when absent.
    std::string AssetReference(std::string_view name);
    // The named asset itself, which must be a T; null when the field is absent or
    // empty. Throws when no asset has the name or it is of another kind.
    template <class T>
    std::shared_ptr<const T> Asset(std::string_view name, std::string_view kindName)
    {
        return AssetNamed<T>(name, AssetReference(name), kindName);
    }
    // The asset written "@name" inside a nested record of field `field` (the "@" is
    // checked here); null for an empty text. Errors name `field`.
    template <class T>
    std::shared_ptr<const T> NestedAsset(std::string_view field, std::string_view reference, std::string_view kindName)
    {
        return AssetNamed<T>(field, ParseAssetReference(field, reference), kindName);
    }
    // The asset of the given name (without "@"), which must be a T; null for an empty
    // name. Errors name `field`.
    template <class T>
    std::shared_ptr<const T> AssetNamed(std::string_view field, const std::string& assetName, std::string_view kindName)
    {
        if (assetName.empty()) return nullptr;
        const std::shared_ptr<const GraphAsset> found = assets_ != nullptr ? assets_->FindAsset(assetName) : nullptr;
        if (!found) Fail(field, "no constant or configuration is named \"" + assetName + "\"");
        auto typed = std::dynamic_pointer_cast<const T>(found);
        if (!typed) Fail(field, "\"" + assetName + "\" is not a " + std::string(kindName));
        return typed;
    }
    // An enumeration value written by its name.
    template <Core::NamedEnum E>
    E Enum(std::string_view name, E fallback)
    {
        const std::optional<std::string> text = OptionalString(name);
        if (!text) return fallback;
        if (auto value = Core::ParseEnum<E>(*text)) return *value;
        Fail(name, "unknown value \"" + *text + "\"");
    }
    // The raw value, for nested records; null when absent.
    const nlohmann::json* Raw(std::string_view name);

    // The names of the node's ports that the links of its graph name, as often as
    // they are named; `names` must outlive the reader. Without them no link names any.
    void SetLinkedPorts(const std::vector<std::string_view>* names)
    {
        linkedPorts_ = [names] { return std::span<const std::string_view>(*names); };
    }
    // The same, asked for only when a count needs them.
    void SetLinkedPorts(std::function<std::span<const std::string_view>()> names) { linkedPorts_ = std::move(names); }
    // The count of a node's numbered ports "<member> 1" .. "<member> N", the fallback
    // when absent. Fails when it is negative or numbers ports beyond the highest that
    // a link names: those ports would be made for nothing.
    int PortCount(std::string_view name, std::string_view member, int fallback);

    // Fields present in the file that no read asked for.
    std::vector<std::string> UnreadFields() const;
    // Throws for the first field that no read asked for.
    void RefuseUnread() const;

    [[noreturn]] void Fail(std::string_view field, std::string message) const;

private:
    const nlohmann::json* Find(std::string_view name);
    // The name of a "@name" text, empty for an empty text; fails `field` otherwise.
    std::string ParseAssetReference(std::string_view field, std::string_view text) const;
    std::optional<std::string> OptionalString(std::string_view name);

    const nlohmann::json& fields_;
    std::string file_;
    std::string uid_;
    const GraphAssetTable* assets_;
    std::function<std::span<const std::string_view>()> linkedPorts_;
    // The keys of the fields asked for, each once: a node type reads a handful.
    std::vector<std::string_view> read_;
};

} // namespace Vorek::Platform::Graph
