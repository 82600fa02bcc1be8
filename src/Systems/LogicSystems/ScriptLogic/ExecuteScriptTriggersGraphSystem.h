#pragma once

// Walks the trigger graph of every taken trigger command, from the trigger whose
// reaction made it up through its groups, and stamps the command with the script's
// move (ExecuteScriptGraphFromNode) and the key to clear (ClearTriggersGroupData)
// when a node lets the graph through.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Contexts;
class LogicConfigContext;
class LogicConfigEntity;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}
namespace Vorek::ReactionConditionsEditor {
class ITriggersGraphNode;
class ITriggersGraphStartNode;
struct NextGraphStepInfo;
}

namespace Vorek::Systems::LogicSystems {

class ExecuteScriptTriggersGraphSystem final : public Platform::Ecs::IExecuteSystem,
                                               public Platform::Ecs::IIdleWhileEmpty {
public:
    ExecuteScriptTriggersGraphSystem(LogicConfigContext& logicConfigContext, Contexts& contexts,
                                     std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);
    ~ExecuteScriptTriggersGraphSystem() override;
    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    void ExecuteGraphLogic(LogicConfigEntity& command);
    // Follows `step` until it moves the script or ends; a step naming a node already
    // walked ends it with an error, so a malformed graph cannot loop.
    // `steps_[0]` holds the first step, made by `start`.
    // From the start's step: `processData` is the command's process data id, read once.
    void TryMove(LogicConfigEntity& command, const ReactionConditionsEditor::ITriggersGraphStartNode& start,
                 std::uint64_t processData);
    // The story's nodes of one kind by UID, found once each: the story's nodes do not
    // change while the game runs. The entry found last is tried first, as the
    // commands of a pass mostly name the same few nodes one after another.
    template <class T>
    struct KnownNodes {
        std::unordered_map<std::string, const T*> byUid;
        const typename std::unordered_map<std::string, const T*>::value_type* last = nullptr;
    };
    template <class T>
    const T* Known(KnownNodes<T>& known, const std::string& uid);

    Contexts& contexts_;
    std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
    // The groups of the walk under way (a tree is shallow), kept for reuse.
    std::vector<const ReactionConditionsEditor::ITriggersGraphNode*> walked_;
    // The walk's steps, in turn the arriving one and the next: their texts keep
    // their storage from walk to walk.
    std::unique_ptr<ReactionConditionsEditor::NextGraphStepInfo[]> steps_;
    KnownNodes<ReactionConditionsEditor::ITriggersGraphStartNode> starts_;
    KnownNodes<ReactionConditionsEditor::ITriggersGraphNode> nodes_;
};

} // namespace Vorek::Systems::LogicSystems
