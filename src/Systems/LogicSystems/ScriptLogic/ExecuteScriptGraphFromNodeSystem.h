#pragma once

#include "Game/GameEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Logic/ScriptLogicNodesContainer.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Contexts;

namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

// Walks script graphs: for every bound command of the pass (ExecuteScriptGraphFromNode
// with LogicScriptModeEntityId), runs the node logic of the named node on the
// container and goes on along NextScriptNode for as long as each node lets the walk
// continue, all within the one command and pass. Nodes push their commands under
// this system's hash.
//
// A walk that comes back to a node it has already run this time would never meet a
// node that waits or ends: it stops there with an error naming the script and node.
class ExecuteScriptGraphFromNodeSystem final : public Platform::Ecs::IExecuteSystem {
public:
    ExecuteScriptGraphFromNodeSystem(Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);
    ~ExecuteScriptGraphFromNodeSystem() override;
    ExecuteScriptGraphFromNodeSystem(const ExecuteScriptGraphFromNodeSystem&) = delete;
    ExecuteScriptGraphFromNodeSystem& operator=(const ExecuteScriptGraphFromNodeSystem&) = delete;

    void Execute() override;

    // The walk from the first node on the container, for the command's triggered
    // object and process data.
    void ExecuteNode(GameEntity& scriptModeContainer, LogicConfigEntity& firstNode, std::uint64_t triggeredObjectId,
                     std::uint64_t actionsExecutionProcessDataId);

    int hash() const;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
    Logic::ScriptLogicNodesContainer nodes_;
    // What the walk keeps of a node, by the node's slot in its context: the number of
    // the last walk that ran it (a node belongs to the current walk when its mark is
    // `walk_`, so a walk of any length tests each step in constant time and nothing
    // is cleared between walks), and the node its NextScriptNode led to last time.
    // While no node's kind, id or link has changed since `seen` (the count of such
    // changes then), the node's logic and the node its link leads to (`linked`, once a
    // step found it, with the place of its marks) hold as they were found, and a step
    // reads neither again.
    struct NodeMarks {
        std::int64_t creation = -1;
        std::uint64_t walk = 0;
        LogicConfigEntity* next = nullptr;
        std::int64_t nextCreation = 0;
        std::uint64_t seen = 0;
        Logic::ScriptLogicNode* logic = nullptr;
        LogicConfigEntity* linked = nullptr;
        std::size_t linkedAt = 0;
    };
    // Every step asks for two nodes' marks and one node's next: the answers that need
    // no lookup are made in the walk itself, the others out of its way.
    NodeMarks& MarksOf(const LogicConfigEntity& node);
    NodeMarks& FreshMarksOf(const LogicConfigEntity& node);
    LogicConfigEntity* NextOf(NodeMarks& marks, const std::string& nextId);
    LogicConfigEntity* LookUpNext(NodeMarks& marks, const std::string& nextId);

    std::vector<NodeMarks> marks_;
    // The count of changes to the nodes' kinds, ids and links (ScriptNodeType,
    // LogicScriptNode and NextScriptNode come, gone or replaced on any logicConfig
    // entity, a destroy included), heard on those components' groups.
    std::uint64_t nodeChanges_ = 1;
    struct Watch {
        Platform::Ecs::GroupBase* group;
        int added, removed, updated;
    };
    std::vector<Watch> watches_;
    static void OnNodeChanged(void* system, Platform::Ecs::GroupBase&, Platform::Ecs::Entity&, int,
                              Platform::Ecs::IComponent*);
    static void OnNodeReplaced(void* system, Platform::Ecs::GroupBase&, Platform::Ecs::Entity&, int,
                               Platform::Ecs::IComponent*, Platform::Ecs::IComponent*);
    // The node the last command's walk started from, found again by NextOf: the
    // commands of a pass most often start from one node.
    NodeMarks firstNode_;
    std::uint64_t walk_ = 0;
};

} // namespace Vorek::Systems::LogicSystems
