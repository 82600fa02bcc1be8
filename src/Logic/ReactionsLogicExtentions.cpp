/*
 * Builds the entities through which gameplay code raises events and queues commands. Most paths
 * run through CreateHorizontalLogicCommand, which makes sure the trigger has an id, creates the
 * command and queues it; the other builders then attach an action to what it returns. Entities
 * refer to each other by UnsavableId, not by pointer, so an id must exist before a command or
 * event can mention its target. Script starts are built but not queued here. Command lists and id
 * sets come from two shared pools that live as long as the program.
 */
#include "Logic/ReactionsLogicExtentions.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <memory>
#include <stdexcept>

namespace Vorek::Logic {

namespace {

using LogicCommandIterator::GameLogicCommandsExecutor;

GameLogicCommandsExecutor& Executor(ServicesContext& servicesContext)
{
    const auto& executor = servicesContext.gameLogicCommandsExecutor().Value;
    // The component can exist while its pointer is empty, so this case gets a clear error instead
    // of a null dereference.
    if (!executor) throw std::logic_error("The GameLogicCommandsExecutor component holds no executor.");
    return *executor;
}

} // namespace

Services::Pool::SharedCollectionPool<ReactionsLogicExtentions::VerticalCommandList>&
ReactionsLogicExtentions::VerticalCommandListPool()
{
    // Built on the first call and shared by all later ones, so a list taken in one place can be
    // handed back in another.
    static Services::Pool::SharedCollectionPool<VerticalCommandList> pool;
    return pool;
}

Services::Pool::SharedCollectionPool<ReactionsLogicExtentions::EntityIdSet>& ReactionsLogicExtentions::EntityIdSetPool()
{
    static Services::Pool::SharedCollectionPool<EntityIdSet> pool;
    return pool;
}

std::uint64_t ReactionsLogicExtentions::EnsureUnsavableId(GameEntity& entity, ServicesContext& servicesContext)
{
    // An id that is already there is kept, so repeated calls return the same value and commands
    // queued earlier still point at this entity.
    if (!entity.hasUnsavableId()) entity.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(servicesContext));
    return entity.unsavableId().Value;
}

LogicConfigEntity& ReactionsLogicExtentions::CreateScriptStart(Contexts& contexts, const std::string& startNodeId,
                                                               const std::string& scriptId,
                                                               std::uint64_t triggeredObjectId, std::uint64_t graphUserId,
                                                               std::optional<std::uint64_t> graphEntityId)
{
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    LogicConfigEntity& start = logicConfig.CreateEntity();
    start.AddExecuteScriptGraphFromNode(startNodeId, scriptId);
    start.isLogicCommand(true);

    // The process data is an entity of its own, and the start command reaches it only through the
    // id stored below. It therefore needs its UnsavableId before the command can be completed.
    LogicConfigEntity& processData = logicConfig.CreateEntity();
    processData.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(*contexts.services));
    processData.isActionsExecutionProcessData(true);
    processData.AddTriggeredObjectId(triggeredObjectId);
    // The test is for presence, not value: an id of 0 would still be added, and only an absent one
    // leaves the component off.
    if (graphEntityId) processData.AddGraphEntityId(*graphEntityId);
    processData.AddActionsGraphUserId(graphUserId);

    start.AddActionsExecutionProcessDataId(processData.unsavableId().Value);
    start.AddTriggeredObjectId(triggeredObjectId);
    return start;
}

LogicConfigEntity& ReactionsLogicExtentions::CreateHorizontalLogicCommand(Contexts& contexts,
                                                                          GameEntity& triggerEntity,
                                                                          int commandOrderHash)
{
    ServicesContext& services = *contexts.services;
    const std::uint64_t triggeredObjectId = EnsureUnsavableId(triggerEntity, services);

    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    command.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    command.isLogicCommand(true);
    command.AddTriggeredObjectId(triggeredObjectId);

    GameLogicCommandsExecutor& executor = Executor(services);
    // The executor learns of the triggered object before a command is queued under its id.
    executor.RegisterTriggeredObject(triggeredObjectId);
    // The command is queued before it carries an action, so the caller has to add one to the
    // returned entity before the executor gets to it.
    executor.PushCommand(command, triggeredObjectId, commandOrderHash);
    return command;
}

LogicConfigEntity& ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(Contexts& contexts,
                                                                          GameEntity& triggerEntity, int hashOrder,
                                                                          std::span<const std::uint64_t> ids)
{
    LogicConfigEntity& command = CreateHorizontalLogicCommand(contexts, triggerEntity, hashOrder);
    std::shared_ptr<EntityIdSet> set = EntityIdSetPool().Spawn();
    // The set drops repeats: ids 7, 7 and 9 are stored as 7 and 9. An empty span still queues a
    // command, with an empty set.
    for (const std::uint64_t id : ids) set->insert(id);
    command.AddDestroyEntitiesWithIdAction(set);
    return command;
}

LogicConfigEntity& ReactionsLogicExtentions::TriggerGameEventCommand(Contexts& contexts, GameEntity& triggerEntity,
                                                                     GameLogicEvent eventType, int hashOrder)
{
    LogicConfigEntity& command = CreateHorizontalLogicCommand(contexts, triggerEntity, hashOrder);
    // The id can be read without a check because CreateHorizontalLogicCommand has just made sure
    // the trigger has one.
    command.AddTriggerGameEventAction(eventType, triggerEntity.unsavableId().Value);
    return command;
}

void ReactionsLogicExtentions::FireEventAndDestroy(Contexts& contexts, GameEntity& entity, GameLogicEvent eventType,
                                                   int hashCode)
{
    TriggerGameEventCommand(contexts, entity, eventType, hashCode);
    const std::uint64_t id = entity.unsavableId().Value;
    // Queued after the event under the same hash, so that the entity is still there when its event
    // is raised. The span points at a local variable, which is enough because the ids are copied
    // into the pooled set before the call returns.
    DestroyEntitiesWithIdCommand(contexts, entity, hashCode, std::span<const std::uint64_t>(&id, 1));
}

GameEntity& ReactionsLogicExtentions::FireDestructableEventEntity(Contexts& contexts, GameLogicEvent eventType,
                                                                  int hashCode)
{
    GameEntity& trigger = contexts.game->CreateEntity();
    trigger.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(*contexts.services));
    FireEventAndDestroy(contexts, trigger, eventType, hashCode);
    return trigger;
}

GameEntity* ReactionsLogicExtentions::FireEventOnTag(Contexts& contexts, const std::string& tag,
                                                     GameLogicEvent eventType, int hashCode)
{
    GameContext& game = *contexts.game;
    // An empty tag skips the search and goes straight to a new trigger, which then stays untagged.
    if (!tag.empty()) {
        GameEntity* holder = ContextsExtensions::GetEntityWithTag(game, tag);
        // A holder already flagged Destructed is passed over, since it will not last; the new
        // trigger takes the tag from it below.
        if (holder != nullptr && !holder->isDestructed()) {
            TriggerGameEventCommand(contexts, *holder, eventType, hashCode);
            return nullptr;
        }
    }
    GameEntity& trigger = game.CreateEntity();
    EnsureUnsavableId(trigger, *contexts.services);
    // The tag is moved before the event is queued, so conditions that look for the tag find it on
    // the new trigger.
    if (!tag.empty()) Extentions::TagExtentions::TakeOverTag(game, trigger, tag);
    FireEventAndDestroy(contexts, trigger, eventType, hashCode);
    return &trigger;
}

GameEntity& ReactionsLogicExtentions::TriggerGameLogicEvent(GameEntity& target, GameContext& gameContext,
                                                            ServicesContext& servicesContext,
                                                            GameLogicEvent gameEvent)
{
    // The event stores only the target's id, so the target must have one before the event entity
    // is made.
    const std::uint64_t targetId = EnsureUnsavableId(target, servicesContext);
    GameEntity& event = gameContext.CreateEntity();
    event.AddGameLogicEvent(gameEvent, targetId);
    return event;
}

void ReactionsLogicExtentions::AddVerticalLogicCommand(LogicConfigEntity& commandEntity,
                                                       std::shared_ptr<ILogicCommand> command)
{
    if (!commandEntity.hasExecuteCommandsAction()) commandEntity.AddExecuteCommandsAction(VerticalCommandListPool().Spawn());
    // The list grows in place and the component is replaced with itself: the replace
    // is raised as for a new object, without taking one from the component pool and
    // handing the old one back. A list handed back to the list pool left the
    // component null.
    ::ExecuteCommandsActionComponent& action = commandEntity.executeCommandsAction();
    // Covers a component that is present but has lost its list, which the check above does not
    // catch.
    if (!action.Commands) action.Commands = VerticalCommandListPool().Spawn();
    // Commands pile up in one list: three calls on the same entity leave three commands in call
    // order, with a replace raised after each call.
    action.Commands->push_back(std::move(command));
    commandEntity.ReplaceComponent(LogicConfigComponentsLookup::ExecuteCommandsAction, &action);
}

std::string ReactionsLogicExtentions::GetCurrentMainScriptId(GameContext& gameContext)
{
    GameEntity* container = gameContext.logicMainScriptContainerEntity();
    // No container and a container without a script mode both give an empty string, so callers
    // cannot tell the two apart.
    if (container == nullptr || !container->hasLogicScriptMode()) return {};
    return container->logicScriptMode().ScriptId;
}

} // namespace Vorek::Logic
