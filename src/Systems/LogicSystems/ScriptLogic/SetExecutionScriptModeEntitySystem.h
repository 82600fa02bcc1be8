#pragma once

#include "Game/GameEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Collector.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Binds every script command to the container that runs its script. It keeps
// Graphs, per graph user the containers that run a script for it, for the members of
// the game group AllOf(LogicScriptMode, UnsavableId): a container enters when it
// comes to hold both (also when restored from a save), moves when its script changes
// and leaves when it loses either or is destroyed. A container's graph user is the
// MainGraphId of its LogicSubScriptMode for a sub-script container, else the
// container itself.
//
// The changes are collected, in the order they first came, and settled before the
// map is read (each pass's binding and every question below): a walk replaces its
// container's LogicScriptMode at every node, and a group whose one handler is a
// collector takes such a replace in place, where a handler of its own was called
// with the replace's two events each time. The collector holds what it collected,
// so a destroyed container's object is not reused before it has left the map.
//
// Each pass, a command of the pass with ExecuteScriptGraphFromNode and no
// LogicScriptModeEntityId gets the UnsavableId of the container that runs its
// script for the graph user of its process data. A command that names no process
// data, or a script no container runs for that user, is logged and stays unbound,
// so it is never executed.
class SetExecutionScriptModeEntitySystem final : public Platform::Ecs::IExecuteSystem,
                                                 public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit SetExecutionScriptModeEntitySystem(Contexts& contexts);
    ~SetExecutionScriptModeEntitySystem() override;
    SetExecutionScriptModeEntitySystem(const SetExecutionScriptModeEntitySystem&) = delete;
    SetExecutionScriptModeEntitySystem& operator=(const SetExecutionScriptModeEntitySystem&) = delete;

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // The UnsavableId of the container that runs the script for the graph user; none
    // when no container does.
    std::optional<std::uint64_t> FindContainer(std::uint64_t graphUserId, const std::string& scriptId);
    // The graph users with at least one running script.
    std::size_t graphUsers()
    {
        Settle();
        return Graphs.size();
    }
    // The script maps waiting for reuse.
    std::size_t pooledMaps()
    {
        Settle();
        return pool_.size();
    }

private:
    // The container found for a script, and how many entered containers run that
    // script for the graph user (the found one among them).
    struct ScriptRun {
        std::uint64_t containerId = 0;
        int runners = 0;
    };
    // Script id -> the container that runs it.
    using ScriptContainers = std::unordered_map<std::string, ScriptRun>;
    struct Entry {
        std::uint64_t graphUserId = 0;
        std::string scriptId;
        std::uint64_t containerId = 0;
    };

    // Brings the map up to the changes collected since it was last read.
    void Settle();
    void OnChanged(GameEntity& entity);
    void Enter(const GameEntity& entity);
    void Leave(const GameEntity& entity);
    void RemoveFromGraphs(const Entry& entry, const GameEntity& leaving);
    void Bind(LogicConfigEntity& command);

    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
    Platform::Ecs::Group<GameEntity>& containers_;
    // The containers' changes: entering the group (or a replace on a member, which
    // raises the same event); a mode lost by an entity that keeps its id, an id lost
    // by one that keeps its mode (the two ways out of the group, a destroy included);
    // a LogicSubScriptMode come or gone. The last three groups do not name
    // LogicScriptMode as a component the entity holds, so the walk's replaces never
    // reach them.
    Platform::Ecs::Collector<GameEntity> changes_;

    // Graph user id -> the scripts run for it. Holds ids only: containers are looked
    // up by UnsavableId when a command is bound.
    std::unordered_map<std::uint64_t, std::unique_ptr<ScriptContainers>> Graphs;
    // What each member container was entered under, so that it leaves exactly that
    // entry whatever it has lost by then. Keyed by the member entity, never read
    // through the key: a member that leaves is collected, and held, before its object
    // could be reused.
    std::unordered_map<const GameEntity*, Entry> entered_;
    std::vector<std::unique_ptr<ScriptContainers>> pool_;
    // Nodes of the maps above kept for reuse: a container that enters takes one
    // instead of an allocation (with the string storage of its script id).
    std::vector<decltype(Graphs)::node_type> freeUsers_;
    std::vector<ScriptContainers::node_type> freeScripts_;
    std::vector<decltype(entered_)::node_type> freeEntries_;
};

} // namespace Vorek::Systems::LogicSystems
