#pragma once

#include <cstdint>
#include <string>

class GameEntity;
class LogicConfigContext;
class LogicConfigEntity;

namespace Vorek::Systems::LogicSystems {

// Pool requests: an event data container asks the pool of a graph user's current
// script node to answer it.
class SelectReactionsFromPoolExtentions {
public:
    // The graph user's LogicScriptMode.Prioriy; INT_MIN, with an error in the log,
    // when it runs no script.
    static int GetGraphPriority(GameEntity& graphUser);

    // Flags the container SelectReactionsFromPoolsParent and makes a pool request for
    // it: SelectReactionsFromPool (poolId, priority, the container's id) and
    // GraphEntityId. Null, with an error in the log, when the container has no
    // UnsavableId.
    static LogicConfigEntity* AddSelectReactionsFromPool(LogicConfigEntity& eventDataContainer,
                                                         LogicConfigContext& logicConfig, const std::string& poolId,
                                                         int priority, std::uint64_t graphEntityId);

    // Kept for the developer tools' call sites; does nothing.
    static void RemoveSelectReactionsFromPool(LogicConfigEntity& entity, const std::string& text);

    // The developer console's copy to the system clipboard. The game has no clipboard
    // of its own, so outside the developer tools it does nothing.
    static void CopyToClipboard(const std::string& text);
};

} // namespace Vorek::Systems::LogicSystems
