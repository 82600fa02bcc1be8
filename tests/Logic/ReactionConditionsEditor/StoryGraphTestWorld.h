#pragma once

// Story graphs built in code and compiled into logicConfig entities: an installed
// engine (for the log), fresh Contexts and a counting identifier service.

#include "Contexts/Contexts.h"
#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Logic/ReactionConditionsEditor/ConditionNodes.h"
#include "Logic/ReactionConditionsEditor/NodeLevelFinder.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/Graph.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::ReactionConditionsEditor::Testing {

class StoryGraphTestWorld {
public:
    StoryGraphTestWorld() { contexts.services->ReplaceIdentifier(identifiers, nullptr); }

    // Adds a node of type T, set up by `setup` before its ports are built.
    template <class T, class Setup>
    T& Add(const std::string& uid, Setup&& setup)
    {
        auto node = std::make_unique<T>();
        setup(*node);
        return static_cast<T&>(graph.AddNode(std::move(node), uid, "test"));
    }
    template <class T>
    T& Add(const std::string& uid)
    {
        return Add<T>(uid, [](T&) {});
    }
    void Connect(Platform::Graph::Node& source, const std::string& output, Platform::Graph::Node& target,
                 const std::string& input)
    {
        graph.Connect(source, output, target, input);
    }

    // Compiles the reaction rooted at `root` the way the start-up build does: nodes by
    // descending level, each given its HierarchyLevel. Returns the entities by UID.
    std::map<std::string, LogicConfigEntity*> CompileReaction(const CanExecuteActions& root)
    {
        LogicConfigEntity& reaction = contexts.logicConfig->CreateEntity();
        reaction.isLogicReaction(true);
        reaction.AddCommonId(identifiers->Next(Services::Idenifier::Identity::Common));
        reactionEntity = &reaction;

        levels.clear();
        levels.emplace_back(root.UID(), 0);
        if (const Platform::Graph::Node* input = root.GetInputRootNode())
            for (const auto& [uid, level] : NodeLevelFinder::FindLevels(*input, 1)) levels.emplace_back(uid, level);
        std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

        std::map<std::string, LogicConfigEntity*> entities;
        NodeConnectionsMap map;
        for (const auto& [uid, level] : levels) {
            const auto* node = dynamic_cast<const IConditionLogicNode*>(graph.FindNode(uid));
            LogicConfigEntity& entity =
                node->InitializeLogic()->Initialize(*contexts.logicConfig, *contexts.services, reaction, map);
            entity.AddHierarchyLevel(level);
            compileOrder.push_back(uid);
            entities[uid] = &entity;
        }
        return entities;
    }

    Platform::Engine::Log& log() { return engine.log(); }

    // Nothing here saves; the folder is never made.
    Platform::Engine::Engine engine{
        Platform::Engine::EngineSettings{.persistentDataPath = "/nonexistent/vorek-story-graph-tests"}};
    Contexts contexts;
    std::shared_ptr<EcsExtentionsTesting::FakeIdentifierService> identifiers =
        std::make_shared<EcsExtentionsTesting::FakeIdentifierService>(100);
    Platform::Graph::Graph graph{"reaction"};
    LogicConfigEntity* reactionEntity = nullptr;
    std::vector<std::pair<std::string, int>> levels;
    std::vector<std::string> compileOrder;
};

} // namespace Vorek::ReactionConditionsEditor::Testing
