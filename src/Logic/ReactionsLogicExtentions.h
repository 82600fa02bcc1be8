#pragma once

// The command builders: how gameplay code raises game logic events and queues
// commands for the logic command executor. New ids are the next Unsavable values
// of the identifier service; the executor is the services context's
// GameLogicCommandsExecutor. Both must be registered, or the builders throw.

#include "Platform/Core/OrderedMap.h"
#include "Services/Pool/SharedCollectionPool.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Contexts;
class GameContext;
class GameEntity;
class ILogicCommand;
class LogicConfigEntity;
class ServicesContext;
enum class GameLogicEvent : int;

namespace Vorek::Logic {

class ReactionsLogicExtentions {
public:
    using VerticalCommandList = std::vector<std::shared_ptr<ILogicCommand>>;
    using EntityIdSet = Platform::Core::OrderedSet<std::uint64_t>;

    // The shared pool of ExecuteCommandsAction lists. AddVerticalLogicCommand takes a
    // list from it; ExecuteCommandsActionSystem hands the list back once it has run it.
    static Services::Pool::SharedCollectionPool<VerticalCommandList>& VerticalCommandListPool();
    // The shared pool of DestroyEntitiesWithIdAction id sets. DestroyEntitiesWithIdCommand
    // takes a set from it; the system that carries the action out hands it back.
    static Services::Pool::SharedCollectionPool<EntityIdSet>& EntityIdSetPool();

    // Gives the trigger entity an UnsavableId when it has none, then creates a
    // logicConfig command with an UnsavableId of its own, the flag LogicCommand and
    // TriggeredObjectId = the trigger's id; registers that id with the executor and
    // queues the command under commandOrderHash. The caller adds the action
    // components to the returned command.
    static LogicConfigEntity& CreateHorizontalLogicCommand(Contexts& contexts, GameEntity& triggerEntity,
                                                           int commandOrderHash);

    // A horizontal command that carries DestroyEntitiesWithIdAction with the ids (in a
    // set from EntityIdSetPool): when it runs, the game entities with those
    // UnsavableId values are flagged Destructed.
    static LogicConfigEntity& DestroyEntitiesWithIdCommand(Contexts& contexts, GameEntity& triggerEntity,
                                                           int hashOrder, std::span<const std::uint64_t> ids);

    // A horizontal command that carries TriggerGameEventAction (the event, the
    // trigger's id): when it runs, it raises the event for the trigger entity.
    static LogicConfigEntity& TriggerGameEventCommand(Contexts& contexts, GameEntity& triggerEntity,
                                                      GameLogicEvent eventType, int hashOrder);

    // Queues, for the entity and in this order, the command that raises the event
    // for it and the command that flags it Destructed.
    static void FireEventAndDestroy(Contexts& contexts, GameEntity& entity, GameLogicEvent eventType, int hashCode);

    // Creates a throw-away game entity with a new UnsavableId and fires the event
    // for it, then its destruction (FireEventAndDestroy). Returns the entity. An
    // event that conditions tell apart by a tag goes through FireEventOnTag.
    static GameEntity& FireDestructableEventEntity(Contexts& contexts, GameLogicEvent eventType, int hashCode);

    // Raises the event on a tag, for the graphs that wait for it on an entity with that
    // tag. A live entity that holds the tag hears the event itself and keeps the tag: a
    // throw-away trigger never strips a lasting holder. Only when no live entity holds
    // it (one flagged Destructed goes at the end of the frame) does a new throw-away
    // trigger take the tag, with the event and then its destruction
    // (FireEventAndDestroy). An empty tag makes a trigger without one. Returns the new
    // trigger, or null when the holder hears the event.
    static GameEntity* FireEventOnTag(Contexts& contexts, const std::string& tag, GameLogicEvent eventType,
                                      int hashCode);

    // Gives the target an UnsavableId when it has none and creates a game entity
    // with GameLogicEvent(gameEvent, the target's id), which the executor's next
    // pass examines and destroys at its end. Queues no command.
    static GameEntity& TriggerGameLogicEvent(GameEntity& target, GameContext& gameContext,
                                             ServicesContext& servicesContext, GameLogicEvent gameEvent);

    // Appends the command to the entity's ExecuteCommandsAction list (adding the
    // component with an empty list from VerticalCommandListPool when it has none)
    // and replaces the component, so that its replace listeners fire. The replaced
    // component object lets go of the list, so only the entity's current component
    // reaches it. The command runs in the entity's pass, after the ones appended
    // before it.
    static void AddVerticalLogicCommand(LogicConfigEntity& commandEntity, std::shared_ptr<ILogicCommand> command);

    // The ScriptId of the main script container's LogicScriptMode; empty when there
    // is no main script container or it runs no script.
    static std::string GetCurrentMainScriptId(GameContext& gameContext);

    // The entity's UnsavableId, given it from the identifier service first when it
    // has none.
    static std::uint64_t EnsureUnsavableId(GameEntity& entity, ServicesContext& servicesContext);

    // A script's start command for the graph user `graphUserId` and its process data,
    // both new logicConfig entities: the command flagged LogicCommand with
    // ExecuteScriptGraphFromNode, the process data with the next UnsavableId, the
    // triggered object, the graph entity of a sub-script's container when there is one
    // (`graphEntityId`) and the graph user. The command is given the process data's id
    // and the triggered object; the caller adds the rest and pushes it.
    static LogicConfigEntity& CreateScriptStart(Contexts& contexts, const std::string& startNodeId,
                                                const std::string& scriptId, std::uint64_t triggeredObjectId,
                                                std::uint64_t graphUserId,
                                                std::optional<std::uint64_t> graphEntityId = std::nullopt);
};

} // namespace Vorek::Logic
