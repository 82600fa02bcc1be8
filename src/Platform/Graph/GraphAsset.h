#pragma once

// The assets a story file may name instead of writing a value: constants and
// configurations, each written "@name" and known by its name.

#include <memory>
#include <string_view>

namespace Vorek::Platform::Graph {

// An asset that graph nodes may refer to by name.
class GraphAsset {
public:
    virtual ~GraphAsset() = default;

protected:
    GraphAsset() = default;
    GraphAsset(const GraphAsset&) = default;
    GraphAsset& operator=(const GraphAsset&) = default;
};

// The named assets available to the nodes of a story while it is read.
class GraphAssetTable {
public:
    virtual ~GraphAssetTable() = default;
    // Null for a name no asset has.
    virtual std::shared_ptr<const GraphAsset> FindAsset(std::string_view name) const = 0;
};

} // namespace Vorek::Platform::Graph
