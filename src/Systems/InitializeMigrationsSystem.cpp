/*
 * Turns the table of old and replacement script nodes into a map of moves, then at start runs the
 * move filed under the main script's present node, if there is one. Initialize makes a single
 * lookup and does not look up the replacement in turn, so each row has to lead straight to its
 * final node.
 */
#include "Systems/InitializeMigrationsSystem.h"

#include "Contexts/Contexts.h"

#include <utility>

namespace Vorek::Systems {

namespace {

// Old node, replacement node. The eighth old identifier is malformed in the saves
// that carry it and is kept exactly as they wrote it.
constexpr std::pair<const char*, const char*> nodeMigrations[] = {
    {"e95c3d64-913b-4369-84c5-1e22443cc5e7", "7289bcc7-3e31-479b-a407-fae336d8534d"},
    {"8d964cd0-fddb-4a0e-b365-3f8037b92870", "7289bcc7-3e31-479b-a407-fae336d8534d"},
    {"d3ae6266-b507-4248-9b14-278a82a5c35b", "7289bcc7-3e31-479b-a407-fae336d8534d"},
    {"c229f0cf-5e19-4f26-8e7a-bbf55ba9d679", "dd5e9483-1d12-4605-adf7-7da3f5545ba8"},
    {"56d683f0-498e-46d1-ad61-fb62613bf9f6", "dd5e9483-1d12-4605-adf7-7da3f5545ba8"},
    {"607c1aa4-1748-4e23-a246-e37675f4575b", "dd5e9483-1d12-4605-adf7-7da3f5545ba8"},
    {"b16f47f0-448f-4c22-98d6-ad2a2fc2246a", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"9a59fa1a9fa6d-4c08-ac03-5669a59fa1a9", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"9eab591b-8a11-436d-a3b0-01fcafccae09", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"aabbc524-cc14-4682-9660-2fb41b85c9d3", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"eeeeddbc-0fa6-4b4b-9484-5e3985d8c290", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"35f3e01e-fa6d-4c08-ac03-5669a59fa1a9", "1916bf4e-cc2e-4742-8e57-282e4db17e7f"},
    {"c293c24a-a5d8-410a-a501-b65372dd083e", "1916bf4e-cc2e-4742-8e57-282e4db17e7f"},
};

// Null stands both for no main script and for one without a LogicScriptMode, so callers need a
// single check before they read the mode.
GameEntity* MainScriptStandingOnNode(Contexts& contexts)
{
    GameEntity* mainScript = contexts.game->logicMainScriptContainerEntity();
    if (mainScript == nullptr || !mainScript->hasLogicScriptMode()) return nullptr;
    return mainScript;
}

} // namespace

InitializeMigrationsSystem::InitializeMigrationsSystem(Contexts& contexts) : contexts_(contexts)
{
    for (const auto& [oldNodeId, newNodeId] : nodeMigrations) {
        // The lambda keeps its own copy of this string, as it runs long after the loop's variables
        // are gone.
        const std::string replacement = newNodeId;
        migrations_.insert_or_assign(oldNodeId,
                                     [replacement](Contexts& contexts) { ReplaceCurrentNodeIdTo(contexts, replacement); });
    }
}

void InitializeMigrationsSystem::Initialize()
{
    GameEntity* mainScript = MainScriptStandingOnNode(contexts_);
    if (mainScript == nullptr) return;
    // A script on d3ae6266-b507-4248-9b14-278a82a5c35b, for example, moves to
    // 7289bcc7-3e31-479b-a407-fae336d8534d; one on an unlisted node stays where it is.
    const auto migration = migrations_.find(mainScript->logicScriptMode().ScriptNodeId);
    if (migration != migrations_.end()) migration->second(contexts_);
}

void InitializeMigrationsSystem::ReplaceCurrentNodeIdTo(Contexts& contexts, const std::string& newNodeId)
{
    GameEntity* mainScript = MainScriptStandingOnNode(contexts);
    if (mainScript == nullptr) return;
    LogicScriptMode& mode = mainScript->logicScriptMode();
    // The mode is a reference, so this edits the component in place; the ReplaceComponent call is
    // still needed, since the assignment alone raises no event.
    mode.ScriptNodeId = newNodeId;
    mainScript->ReplaceComponent(GameComponentsLookup::LogicScriptMode, &mode);
}

} // namespace Vorek::Systems
