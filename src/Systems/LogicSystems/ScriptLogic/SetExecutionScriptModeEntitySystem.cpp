/*
 * Keeps a two-level map, graph user to script id to container id, and uses it to bind script
 * commands to containers. Container changes pile up in the collector, and Settle turns them into
 * Enter and Leave calls that edit the map and entered_ together. Both FindContainer and the size
 * questions in the header settle first, so no answer comes from a stale map. Emptied nodes and
 * maps go to spare lists, from which Enter takes them again.
 */
#include "Systems/LogicSystems/ScriptLogic/SetExecutionScriptModeEntitySystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"
#include "Tools/SpareNodes.h"

#include <string>
#include <utility>

namespace Vorek::Systems::LogicSystems {

using Platform::Ecs::Entity;
using Platform::Ecs::GroupEvent;
using Platform::Engine::Debug;

namespace {

// Gives the first key of Graphs. A container with id 9 and a MainGraphId of 5 is filed under 5;
// without LogicSubScriptMode it is filed under 9. That second case reads the container's own id,
// so callers pass entities that hold UnsavableId.
std::uint64_t GraphUserOf(const GameEntity& container)
{
    return container.hasLogicSubScriptMode() ? container.logicSubScriptMode().MainGraphId : container.unsavableId().Value;
}

} // namespace

SetExecutionScriptModeEntitySystem::SetExecutionScriptModeEntitySystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(
          LogicConfigMatcher::AllOf(
              {&LogicConfigMatcher::ExecuteScriptGraphFromNode(), &LogicConfigMatcher::ExecuteReactionActions()})
              .NoneOf({&LogicConfigMatcher::LogicScriptModeEntityId()}))),
      containers_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::LogicScriptMode(), &GameMatcher::UnsavableId()}))),
      changes_({&containers_, &contexts.game->GetGroup(GameMatcher::UnsavableId().NoneOf({&GameMatcher::LogicScriptMode()})),
                &contexts.game->GetGroup(GameMatcher::LogicScriptMode().NoneOf({&GameMatcher::UnsavableId()})),
                &contexts.game->GetGroup(GameMatcher::LogicSubScriptMode())},
               {GroupEvent::Added, GroupEvent::Added, GroupEvent::Added, GroupEvent::AddedOrRemoved})
{
    // Containers that were members before the collector existed raise no event for it, so they are
    // entered directly. A later event for one of them changes nothing while its script, user and
    // id stay the same.
    for (GameEntity* container : containers_.GetEntities()) Enter(*container);
}

SetExecutionScriptModeEntitySystem::~SetExecutionScriptModeEntitySystem() = default;

void SetExecutionScriptModeEntitySystem::Settle()
{
    // In the order the changes first came; each entity is settled as it is now,
    // once however often it changed.
    if (changes_.count() == 0) return;
    changes_.HandOver([this](Entity& entity) {
        OnChanged(static_cast<GameEntity&>(entity));
        return false;
    });
}

std::optional<std::uint64_t> SetExecutionScriptModeEntitySystem::FindContainer(std::uint64_t graphUserId,
                                                                               const std::string& scriptId)
{
    Settle();
    const auto user = Graphs.find(graphUserId);
    if (user == Graphs.end()) return std::nullopt;
    const auto script = user->second->find(scriptId);
    if (script == user->second->end()) return std::nullopt;
    return script->second.containerId;
}

// Decides by what the entity holds now, not by which event brought it here. A LogicSubScriptMode
// that comes or goes on a member therefore leads to Enter, which files the container again under
// its new graph user.
void SetExecutionScriptModeEntitySystem::OnChanged(GameEntity& entity)
{
    if (entity.hasLogicScriptMode() && entity.hasUnsavableId())
        Enter(entity);
    else
        Leave(entity);
}

void SetExecutionScriptModeEntitySystem::Enter(const GameEntity& entity)
{
    const std::uint64_t graphUserId = GraphUserOf(entity);
    const std::string& scriptId = entity.logicScriptMode().ScriptId;
    const std::uint64_t containerId = entity.unsavableId().Value;

    auto found = entered_.find(&entity);
    if (found != entered_.end()) {
        const Entry& entry = found->second;
        // The common replace, from node to node of one script: nothing moves.
        if (entry.graphUserId == graphUserId && entry.containerId == containerId && entry.scriptId == scriptId) return;
        // The old registration is taken out before the entry is overwritten, since the entry holds
        // the only record of the old keys. If container 7 goes from script A to B for user 5, A
        // loses a runner under 5 first, then B gains one.
        RemoveFromGraphs(entry, entity);
    } else {
        // Every field is set below; a spare entry's script id keeps its storage.
        found = Tools::InsertWithSpare(entered_, freeEntries_, &entity);
    }
    Entry& entry = found->second;
    entry.graphUserId = graphUserId;
    entry.scriptId = scriptId;
    entry.containerId = containerId;

    auto user = Graphs.find(graphUserId);
    // A spare user's map went to the pool, so the node holds none.
    if (user == Graphs.end()) user = Tools::InsertWithSpare(Graphs, freeUsers_, graphUserId);
    std::unique_ptr<ScriptContainers>& scripts = user->second;
    if (!scripts) {
        // A pooled map is always empty, because RemoveFromGraphs hands a map over only after its
        // last script has been extracted.
        if (pool_.empty()) {
            scripts = std::make_unique<ScriptContainers>();
        } else {
            scripts = std::move(pool_.back());
            pool_.pop_back();
        }
    }
    auto script = scripts->find(scriptId);
    if (script == scripts->end()) {
        script = Tools::InsertWithSpare(*scripts, freeScripts_, scriptId);
        // A reused node still carries the id and count of its former run, so both are reset before
        // the count goes up below.
        script->second = ScriptRun{};
    }
    // The container that entered last is the one found.
    script->second.containerId = containerId;
    ++script->second.runners;
}

void SetExecutionScriptModeEntitySystem::Leave(const GameEntity& entity)
{
    const auto found = entered_.find(&entity);
    if (found == entered_.end()) return;
    // Extracting keeps the entry alive in the node handle, so its keys can still be read for the
    // removal before the node joins the spares.
    auto node = entered_.extract(found);
    RemoveFromGraphs(node.mapped(), entity);
    freeEntries_.push_back(std::move(node));
}

void SetExecutionScriptModeEntitySystem::RemoveFromGraphs(const Entry& entry, const GameEntity& leaving)
{
    const auto user = Graphs.find(entry.graphUserId);
    if (user == Graphs.end()) return;
    ScriptContainers& scripts = *user->second;
    const auto script = scripts.find(entry.scriptId);
    if (script == scripts.end()) return;
    ScriptRun& run = script->second;
    --run.runners;
    // With containers 7 and 9 on one script for one user, 9 having entered last, the run holds id
    // 9 and two runners. If 7 leaves, only the count drops and 9 stays the one found. If 9 leaves,
    // the search below hands the run to 7.
    if (run.containerId != entry.containerId) return;
    // Another container may run the same script for the same user (a sub-script
    // added twice): the first of them met in the entries takes the script over. The
    // entries are walked only when there is one.
    if (run.runners > 0) {
        for (const auto& [other, otherEntry] : entered_) {
            // On a move from Enter the leaving container is still listed with its old keys, so it
            // must be passed over or it would take over its own run.
            if (other != &leaving && otherEntry.graphUserId == entry.graphUserId && otherEntry.scriptId == entry.scriptId) {
                run.containerId = otherEntry.containerId;
                return;
            }
        }
    }
    freeScripts_.push_back(scripts.extract(script));
    // A user with no scripts left is dropped, which keeps the size of Graphs equal to the number
    // of users with a running script.
    if (!scripts.empty()) return;
    pool_.push_back(std::move(user->second));
    freeUsers_.push_back(Graphs.extract(user));
}

void SetExecutionScriptModeEntitySystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) Bind(*command);
}

void SetExecutionScriptModeEntitySystem::Bind(LogicConfigEntity& command)
{
    const ExecuteScriptGraphFromNode& execute = command.executeScriptGraphFromNode();
    LogicConfigEntity* processData =
        command.hasActionsExecutionProcessDataId()
            ? ContextsExtensions::GetEntityWithUnsavableId(*contexts_.logicConfig, command.actionsExecutionProcessDataId().Value)
            : nullptr;
    if (processData == nullptr || !processData->hasActionsGraphUserId()) {
        Debug::LogError("Cant find graph user of script: " + execute.ScriptId + "; node: " + execute.NodeId);
        return;
    }
    const std::uint64_t graphUserId = processData->actionsGraphUserId().Value;
    const std::optional<std::uint64_t> containerId = FindContainer(graphUserId, execute.ScriptId);
    if (!containerId) {
        Debug::LogError("Cant find container of script: " + execute.ScriptId + " for graph user: " +
                        std::to_string(graphUserId) + "; node: " + execute.NodeId);
        return;
    }
    // The new component takes the command out of commands_, so a bound command is not bound again
    // in a later pass.
    command.AddLogicScriptModeEntityId(*containerId);
}

} // namespace Vorek::Systems::LogicSystems
