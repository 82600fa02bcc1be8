#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class Contexts;
class EntityComponentsModifier;
struct ActionTargetInfo;
struct EntityScriptLogicRuntime;

namespace Vorek::Configs {
class EntityLogicScriptConfig;
}

namespace Vorek::Systems::LogicSystems {

// Attaches an object script (a script graph and its entity modifiers) to the target
// of each command's SetEntityLogicScriptAction.
class SetEntityLogicScriptActionSystem final : public Platform::Ecs::IExecuteSystem,
                                               public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit SetEntityLogicScriptActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // Attaches the runtime to the entity the target names: every modifier prepares
    // the entity, the entity gets GraphUserPriority and LogicScriptMode on the
    // script's start node, and the command that walks the script from there is
    // pushed under triggeredObjectId and systemHash with fresh process data (graph
    // user: the entity; triggered object: triggeredObjectId).
    //
    // Everything is checked before anything changes: a missing target ("Target is
    // null: " and its name), runtime, compiled script or start node, or a target that
    // already runs an object script, logs an error and leaves the entity as it was.
    // A target without an UnsavableId is given one. Returns whether it attached.
    static bool ExecuteAction(Contexts& contexts, const ActionTargetInfo& targetInfo,
                              const std::shared_ptr<EntityScriptLogicRuntime>& scriptLogic,
                              std::uint64_t actionsExecutionProcessDataId, int graphUserPriority, int graphPriority,
                              std::uint64_t triggeredObjectId, int systemHash);
    // The same for the asset's script logic, through the runtime the asset keeps for
    // its entities to share (EntityLogicScriptConfig::SharedScriptLogicRuntime); an
    // asset that cannot give its logic counts as a missing runtime.
    static bool ExecuteAction(Contexts& contexts, const ActionTargetInfo& targetInfo,
                              Configs::EntityLogicScriptConfig& scriptLogic, std::uint64_t actionsExecutionProcessDataId,
                              int graphUserPriority, int graphPriority, std::uint64_t triggeredObjectId,
                              int systemHash);

    // The same for a target at hand that holds the tag `tag` (the target's name in the
    // log lines): what a lookup of the tag would find, without the lookup.
    static bool ExecuteAction(Contexts& contexts, GameEntity& target, const std::string& tag,
                              Configs::EntityLogicScriptConfig& scriptLogic, int graphUserPriority, int graphPriority,
                              std::uint64_t triggeredObjectId, int systemHash);

    int hash() const;

private:
    // Both forms after the runtime is made: scriptName null for a missing one.
    static bool Attach(Contexts& contexts, const ActionTargetInfo& targetInfo, const std::string* scriptName,
                       std::span<const std::shared_ptr<EntityComponentsModifier>> modifiers,
                       std::uint64_t actionsExecutionProcessDataId, int graphUserPriority, int graphPriority,
                       std::uint64_t triggeredObjectId, int systemHash);

    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
