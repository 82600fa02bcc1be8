/*
 * Keeps the state of the story graphs on entities found by tag, and reports results back to the
 * graphs as events. A typical command finds its entity, creates it where its kind allows that,
 * changes the component and then raises an answer under the order key of its container. Pulls,
 * counters and iterators hold their lists and maps through shared pointers, so several commands
 * edit the held object in place and then hand the same pointer back to Replace. An actions counter
 * must be set up by SetActionsCounterAction before ChangeActionsCounterAction can count on it.
 */
#include "Logic/Actions/LogicControl/LogicControlCommands.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/TagExtentions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <span>

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Logic::LogicControl::LogicControlExtentions;
using Vorek::Platform::Engine::Debug;
using Vorek::Extentions::TagExtentions;

namespace Vorek::Logic::LogicControl {

int LogicControlExtentions::OrderKey(const LogicConfigEntity& commandContainer)
{
    return commandContainer.hasExecuteActionsSystemHashCode() ? commandContainer.executeActionsSystemHashCode().HashCode
                                                              : 0;
}

GameEntity* LogicControlExtentions::AnswerWaitingGraph(Contexts& contexts, const LogicConfigEntity& commandContainer,
                                                       const std::string& answer)
{
    return ReactionsLogicExtentions::FireEventOnTag(contexts, answer, GameLogicEvent::LogicScriptControledEvent,
                                                    OrderKey(commandContainer));
}

} // namespace Vorek::Logic::LogicControl

namespace Vorek::ReactionConditionsEditor::Sounds {

namespace {

GameEntity* Tagged(Contexts& contexts, const std::string& tag)
{
    return ContextsExtensions::GetEntityWithTag(*contexts.game, tag);
}

// A pull with at least one action name; null otherwise.
GameEntity* FilledPull(Contexts& contexts, const std::string& tag)
{
    // A missing entity, a missing component, a null list and an empty list all come back as null.
    // A caller that gets an entity can therefore index its list without further checks.
    GameEntity* entity = Tagged(contexts, tag);
    if (entity == nullptr || !entity->hasCustomActionsPull()) return nullptr;
    const auto& actions = entity->customActionsPull().Actions;
    return actions && !actions->empty() ? entity : nullptr;
}

// Only the first match goes: taking A out of A, B, A leaves B, A. A name that is not in the list
// changes nothing.
void EraseFirst(std::vector<std::string>& actions, const std::string& action)
{
    if (const auto found = std::find(actions.begin(), actions.end(), action); found != actions.end())
        actions.erase(found);
}

} // namespace

void AddActionToPullAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    (void)commandContainer;
    GameEntity* entity = Tagged(contexts, target);
    if (entity == nullptr) return;
    if (isRemoveAction) {
        if (!entity->hasCustomActionsPull()) return;
        // The copied pointer shares the list with the component, so the erase already changes the
        // pull. Replace then runs with the same list, even when the name was not found. A pull
        // emptied this way keeps its component.
        const auto actions = entity->customActionsPull().Actions;
        if (actions) EraseFirst(*actions, action);
        entity->ReplaceCustomActionsPull(actions);
        return;
    }
    // A pull that is missing or has a null list starts as a new one. Names are not checked for
    // duplicates, so a name added twice takes two places in the list and can be drawn twice.
    auto actions = entity->hasCustomActionsPull() ? entity->customActionsPull().Actions : nullptr;
    if (!actions) actions = std::make_shared<std::vector<std::string>>();
    actions->push_back(action);
    entity->ReplaceCustomActionsPull(actions);
}

void ChangeCounterSelectorAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    (void)commandContainer;
    GameEntity* entity = Tagged(contexts, counterTag);
    if (entity == nullptr) {
        entity = &contexts.game->CreateEntity();
        // The tag is what lets the next run find this entity instead of making another.
        TagExtentions::TakeOverTag(*contexts.game, *entity, counterTag);
        entity->isSavableEntity(true);
    }
    // An entity that already held the tag for another purpose gets the counters as well. A
    // parameter seen for the first time is expected to start at 0, and a negative value counts
    // down.
    if (!entity->hasCounterSelectorData() || !entity->counterSelectorData().Counters)
        entity->ReplaceCounterSelectorData(std::make_shared<Platform::Core::OrderedMap<std::string, int>>());
    (*entity->counterSelectorData().Counters)[counterParam] += value;
}

void ChangePlotLogicConditionAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    (void)commandContainer;
    GameContext& game = *contexts.game;
    if (!game.hasPlotLogicConditions())
        game.SetPlotLogicConditions(std::make_shared<ConditionMap>()).isSavableEntity(true);
    game.plotLogicConditions().SetResult(param, value);
}

void CreateTaggedEntityAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    // An event leaves no savable entity behind; the tag serves only as the address of the answer.
    if (isEvent) {
        LogicControlExtentions::AnswerWaitingGraph(contexts, commandContainer, tag);
        return;
    }
    GameEntity& entity = contexts.game->CreateEntity();
    entity.isSavableEntity(true);
    TagExtentions::TakeOverTag(*contexts.game, entity, tag);
}

void CustomActionsFiredConditionAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    // This return comes before the count, so asking while the pull is empty does not use up the
    // first "not fired" answer.
    GameEntity* entity = FilledPull(contexts, pullTag);
    if (entity == nullptr) return;
    std::string answer = notFiredTag;
    auto counter = entity->hasCustomActionsCounter() ? entity->customActionsCounter().Counter : nullptr;
    if (!counter) counter = std::make_shared<Platform::Core::OrderedMap<std::string, int>>();
    // The answer depends on the count before this call: at 0 it is notFiredTag and 1 is stored, at
    // 1 it is firedTag and 2 is stored. The count is kept per action name on the pull's entity,
    // and the name itself need not be in the pull.
    int& count = (*counter)[actionName];
    if (count > 0) answer = firedTag;
    ++count;
    entity->ReplaceCustomActionsCounter(counter);
    LogicControlExtentions::AnswerWaitingGraph(contexts, commandContainer, answer);
}

void CustomActionsPullEmptyConditionAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    // FilledPull returns null for a missing entity too, so without this check a missing entity
    // would be answered as an empty pull. An entity that has no pull component does count as
    // empty.
    if (Tagged(contexts, pullTag) == nullptr) return;
    const std::string answer = FilledPull(contexts, pullTag) != nullptr ? pullNotEmptyTag : pullEmptyTag;
    LogicControlExtentions::AnswerWaitingGraph(contexts, commandContainer, answer);
    Debug::Log("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! " + answer);
}

void AddFireCustomEventFromPullAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    GameEntity* entity = FilledPull(contexts, pullTag);
    if (entity == nullptr) return;
    const auto actions = entity->customActionsPull().Actions;
    // FilledPull ensures a size of at least 1. The result is used directly as an index, which
    // relies on the upper bound being exclusive: three names give 0 to 2.
    const int index = Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(actions->size()));
    // A copy, because the erase below shifts or removes the element while the name is still needed
    // for the answer.
    const std::string action = (*actions)[static_cast<std::size_t>(index)];
    EraseFirst(*actions, action);
    entity->ReplaceCustomActionsPull(actions);
    LogicControlExtentions::AnswerWaitingGraph(contexts, commandContainer, action);
}

void MoveToStoreAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    (void)commandContainer;
    contexts.logicConfig->CreateEntity().AddOpenLink(Constants::Links::FullGameLink());
}

void SetBranchCompleteAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    (void)commandContainer;
    GameEntity* entity = Tagged(contexts, StateEntityTag);
    if (entity == nullptr) {
        entity = &contexts.game->CreateEntity();
        TagExtentions::TakeOverTag(*contexts.game, *entity, StateEntityTag);
        entity->isSavableEntity(true);
    }
    // Covers both a new entity and one whose list is null. The branch is then appended without a
    // duplicate check, so completing it twice lists it twice.
    if (!entity->hasGameCompleteState() || !entity->gameCompleteState().CompleteBranches)
        entity->ReplaceGameCompleteState(std::make_shared<std::vector<GameCompleteStateBranch>>());
    entity->gameCompleteState().CompleteBranches->push_back(branch);
}

} // namespace Vorek::ReactionConditionsEditor::Sounds

void ChangeActionsCounterAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    GameEntity* counter = ::ContextsExtensions::GetEntityWithTag(*contexts.game, tag);
    if (counter == nullptr || !counter->hasLogicActionsCounter()) {
        Debug::LogError("!!!!!!!!!!!!! Null counter with tag: " + tag);
        return;
    }
    const int key = LogicControlExtentions::OrderKey(commandContainer);
    const int current = counter->logicActionsCounter().CurrentActions;
    const int target = counter->logicActionsCounter().TargetActions;
    // The comparison uses the count before this call. With a target of 2, the first two calls
    // store 1 and 2 and raise Incomplete; the third finds 2 == 2, raises Complete and has the
    // counter destroyed.
    if (current == target) {
        ReactionsLogicExtentions::TriggerGameEventCommand(contexts, *counter, GameLogicEvent::ActionsCounterComplete, key);
        // The span below points at this local, so it has to live until the call returns. The id
        // itself comes from EnsureUnsavableId in SetActionsCounterAction.
        const std::uint64_t id = counter->unsavableId().Value;
        ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, *counter, key,
                                                               std::span<const std::uint64_t>(&id, 1));
        return;
    }
    counter->ReplaceLogicActionsCounter(current + 1, target);
    ReactionsLogicExtentions::TriggerGameEventCommand(contexts, *counter, GameLogicEvent::ActionsCounterIncomplete, key);
}

void SetActionsCounterAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    (void)commandContainer;
    GameEntity& counter = contexts.game->CreateEntity();
    counter.AddLogicActionsCounter(0, actions);
    TagExtentions::TakeOverTag(*contexts.game, counter, tag);
    ReactionsLogicExtentions::EnsureUnsavableId(counter, *contexts.services);
    counter.isSavableEntity(true);
}

void IterateEventsAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    GameContext& game = *contexts.game;
    GameEntity* iterator = ::ContextsExtensions::GetEntityWithTag(game, iteratorTagId);
    // An iterator marked as destructed may still be found by its tag. Treating it as missing makes
    // the next run start a new one at index 0.
    if (iterator == nullptr || iterator->isDestructed() || !iterator->hasActionsIterator()) {
        iterator = &game.CreateEntity();
        // The iterator gets its own copy of the names, so its length stays fixed even if the
        // node's list differs later. Null events give an empty list, which ends in the error
        // branch below.
        iterator->AddActionsIterator(std::make_shared<std::vector<std::string>>(
                                         events ? *events : std::vector<std::string>{}),
                                     0);
        TagExtentions::TakeOverTag(game, *iterator, iteratorTagId);
        iterator->isSavableEntity(true);
        // Membership in the group lets RemoveLogicGroupAction destroy the iterator together with
        // the rest of that group.
        if (!markAs.empty()) iterator->AddLogicEntityGroup(markAs);
    }
    const auto list = iterator->actionsIterator().Actions;
    const int index = iterator->actionsIterator().ActionIndex;
    const std::size_t own = list ? list->size() : 0;
    if (!events || index < 0 || static_cast<std::size_t>(index) >= events->size() ||
        static_cast<std::size_t>(index) >= own) {
        // An iterator restored over a list that has since become shorter: it ends
        // here and the next run starts from the first name.
        Debug::LogError("IterateEvents: no event at index " + std::to_string(index) + " onIterator: " +
                        iteratorTagId);
        iterator->isDestructed(true);
        return;
    }
    // The name comes from the node's current list, while the iterator's own length decides when it
    // ends. With three names, the runs at 0 and 1 store 1 and 2, and the run at 2 marks the
    // iterator as destructed and still answers the third name.
    const std::string name = (*events)[static_cast<std::size_t>(index)];
    if (static_cast<std::size_t>(index) + 1 == own) iterator->isDestructed(true);
    iterator->ReplaceActionsIterator(list, index + 1);
    // A trigger comes back only when one was newly made. Its event fires in the next pass, so the
    // flag set here is in place by then.
    if (GameEntity* trigger = LogicControlExtentions::AnswerWaitingGraph(contexts, commandContainer, name)) {
        trigger->isLogicActionIterator(true);
        return;
    }
    // The flag would stay on the holder and pass its later events off as the iterator's.
    Debug::LogError("IterateEvents: the event " + name + " is the tag of a live entity, which hears it as a plain " +
                    "answer; onIterator: " + iteratorTagId);
}

void RemoveLogicGroupAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    (void)commandContainer;
    const auto& members = ::ContextsExtensions::GetEntitiesWithLogicEntityGroup(*contexts.game, groupName);
    // Destroying a member can change the group's set, so the loop walks a copy of the pointers
    // rather than the set itself.
    const std::vector<GameEntity*> snapshot(members.begin(), members.end());
    for (GameEntity* member : snapshot)
        member->Destroy();
}
