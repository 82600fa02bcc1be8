#pragma once

// The run-time logic of one kind of script node. One object per kind serves every
// walk of every script container; compiled node entities carry only data.

#include <cstdint>
#include <string>

class Contexts;
class GameEntity;
class LogicConfigEntity;
enum class ScriptLogicNodeType : int;

namespace Vorek::Logic {

class ScriptLogicNode {
public:
    virtual ~ScriptLogicNode() = default;

    // The kind of node this logic serves.
    virtual ScriptLogicNodeType NodeType() const = 0;

    // One step of a walk on the container (the game entity whose LogicScriptMode the
    // script runs in) at the compiled node, for the walking command's triggered object
    // and process data. The base step records the node in the container's
    // LogicScriptMode ("Can't find script mode component at: " when it has none);
    // every kind runs it first.
    virtual void Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                         std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId);

    // A reset that no kind needs.
    virtual void Clear() {}

    // Whether the walk goes on after this kind's step.
    virtual bool MoveToNextNodeAfterExecute(Contexts& contexts) const = 0;

    // The count of changes to the compiled nodes' kinds, ids and links that the walk
    // keeps (null: none is kept). A kind may keep what it found at a node for as long
    // as the count stands.
    void WatchNodeChanges(const std::uint64_t* changes) { nodeChanges_ = changes; }

protected:
    // The base step: records the node in the container's LogicScriptMode, or logs why
    // it cannot, answering with the texts it recorded: the node's script and id,
    // where the node keeps them; both null when it recorded nothing.
    struct RecordedTexts {
        const std::string* scriptId = nullptr;
        const std::string* nodeId = nullptr;
    };
    // Made inside each step that records (Logic/ScriptNodes/RecordNodeTexts.h holds
    // it); its failures are logged out of the step's way.
    static RecordedTexts RecordNodeTexts(GameEntity& scriptModeContainerEntity, LogicConfigEntity& node);
    static void LogNoScriptMode(const GameEntity& scriptModeContainerEntity);
    static void LogNoScriptTexts(const LogicConfigEntity& node);

    const std::uint64_t* nodeChanges_ = nullptr;
};

} // namespace Vorek::Logic
