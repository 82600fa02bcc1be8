#pragma once

// Reads the story of a content folder. The manifest, ReactionsLogicConfig.json:
//
//     {
//       "RootGraph": "MainRoot",
//       "Graphs": ["Story/MainRoot.json", "Story/TapOnVorek.json"],
//       "Constants": {"VorekTag": {"type": "TagConstant", "value": "vorek"}},
//       "LogicConfigs": {"ShortPause": {"type": "<a self-controlled config type>", "fields": {}}},
//       "LogicScriptsPath": "Story",
//       "InscriptionLogics": {"TapInscription": {"Type": "SimpleTap", "Script": "TapScript"}}
//     }
//
// "InscriptionLogics" are the inscription logic assets by name: each gives its kind
// (an InscriptionScriptType name) and its script (the name of a script graph of the
// story, both required); their phase modifiers stay null, no modifier kinds exist yet.
// Every field may be left out; an empty manifest is a story without graphs. Graph
// files are named relative to the content folder; a graph's name is its file's name
// without ".json". Nodes name constants, configurations and graphs as "@name".
//
// A constant of type "VideoBehaviourConfig" names the view template of a video view
// ({"type": "VideoBehaviourConfig", "value": "PortalTransition"}), which must be
// registered and be a video view: the play-video action plays it.
//
// One JSON file per graph:
//
//     {
//       "nodes": [{"uid": "tap-root", "type": "CanExecuteActions", "fields": {}}],
//       "links": [{"from": "has-tap", "output": "Result", "to": "tap-root", "input": "Param"}],
//       "reactions": [{"name": "TapOnVorek", "nodes": ["tap-root", "has-tap"], "pools": ["wait-tap"]}]
//     }
//
// Links are listed in connection order: a port's first listed link is its first
// connection. Ports are never listed: each node type declares them from its fields.
// A reaction lists its nodes (all nodes of the graph when left out) and its pools
// (left out: the pool a script-trigger or self-controlled root is bound to, else
// "CommonPool"); "ScriptName" (default: the graph's name) or "LogicReactionType"
// ("Main" or "Additional") make it a script reaction. A graph with a start node is a
// script named like the graph.
//
// The records are prepared while loading (levels by the longest path from the root,
// condition nodes deepest first, component indices, pools, scripts) and the whole
// story is checked; every fault goes into the report.

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryReport.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vorek::Configs {

class ViewTemplates;

// Makes the self-controlled configurations by their type name.
class ScriptableObjectLogicConfigTypes {
public:
    using Factory = std::function<std::shared_ptr<ScriptableObjectLogicConfig>(Platform::Graph::NodeFields& fields)>;

    void Register(std::string typeName, Factory factory);
    const Factory* Find(std::string_view typeName) const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

class StoryLoader {
public:
    static constexpr std::string_view ManifestFile = "ReactionsLogicConfig.json";

    // The registries must outlive the loader.
    explicit StoryLoader(const Platform::Graph::NodeTypeRegistry& nodeTypes,
                         const ScriptableObjectLogicConfigTypes* configTypes = nullptr,
                         const ViewTemplates* viewTemplates = nullptr)
        : nodeTypes_(nodeTypes), configTypes_(configTypes), viewTemplates_(viewTemplates)
    {
    }

    // Reads the story of `folder` and checks it. Every fault goes into `report`; the
    // story is returned only when there is none, with its nodes indexed by UID
    // (Initialize). Never throws for bad content.
    std::shared_ptr<ReactionsLogicConfig> Load(const std::filesystem::path& folder, StoryReport& report) const;

private:
    const Platform::Graph::NodeTypeRegistry& nodeTypes_;
    const ScriptableObjectLogicConfigTypes* configTypes_;
    const ViewTemplates* viewTemplates_;
};

// The node types of the game's story graphs and the self-controlled configuration
// types, filled once.
const Platform::Graph::NodeTypeRegistry& StoryNodeTypes();
const ScriptableObjectLogicConfigTypes& StoryConfigTypes();

// The story of a content folder read with the game's node types; throws ContentError
// naming the manifest and listing every fault when the story is not sound.
// The video constants name templates of `viewTemplates` (none: no template is known).
std::shared_ptr<ReactionsLogicConfig> LoadReactionsLogicConfig(const std::filesystem::path& folder,
                                                               const ViewTemplates* viewTemplates = nullptr);

} // namespace Vorek::Configs
