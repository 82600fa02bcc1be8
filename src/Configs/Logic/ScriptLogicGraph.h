#pragma once

#include "Platform/Graph/Graph.h"
#include "Platform/Graph/GraphAsset.h"

#include <filesystem>
#include <string>
#include <utility>

namespace Vorek::Configs {

// A story graph: a script graph, a trigger graph or a reaction graph. Its name is
// its file's name without the extension; for a script graph it is the script's name.
class ScriptLogicGraph : public Platform::Graph::Graph, public Platform::Graph::GraphAsset {
public:
    explicit ScriptLogicGraph(std::string name, std::filesystem::path file = {})
        : Graph(std::move(name)), file_(std::move(file))
    {
    }

    // The file the graph was read from, for messages; empty for a graph made in code.
    const std::filesystem::path& file() const { return file_; }

    // Authored; not read while the game runs.
    bool IsActive = true;

private:
    std::filesystem::path file_;
};

} // namespace Vorek::Configs
