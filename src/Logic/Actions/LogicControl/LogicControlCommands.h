#pragma once

// The story graphs' own state: tagged entities, pulls of action names, counters,
// plot conditions, completed branches, event iterators and logic groups. The
// commands answer the graphs by raising LogicScriptControledEvent on the answer's
// tag (LogicControlExtentions::AnswerWaitingGraph), or, for the actions counters,
// the counter events on the counter itself.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class GameEntity;

namespace Vorek::Logic::LogicControl {

class LogicControlExtentions {
public:
    // The lane the running vertical command pushes in: the container's
    // ExecuteActionsSystemHashCode, 0 without one.
    static int OrderKey(const LogicConfigEntity& commandContainer);

    // Raises LogicScriptControledEvent on the tag `answer`: for a new, self-destroying
    // trigger entity that carries Tag(answer), or, when a live entity holds that tag,
    // for the holder, which keeps it (ReactionsLogicExtentions::FireEventOnTag). The
    // event fires in the next pass; returns the trigger, null when the holder hears it.
    static GameEntity* AnswerWaitingGraph(Contexts& contexts, const LogicConfigEntity& commandContainer,
                                          const std::string& answer);
};

} // namespace Vorek::Logic::LogicControl

namespace Vorek::ReactionConditionsEditor::Sounds {

// Adds the action name to the pull of the entity tagged `target`, or removes one copy
// of it.
class AddActionToPullAction final : public ILogicCommand {
public:
    AddActionToPullAction(std::string action, std::string target, bool isRemoveAction)
        : action(std::move(action)), target(std::move(target)), isRemoveAction(isRemoveAction)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string action;
    std::string target;
    bool isRemoveAction;
};

// Adds `value` to the named counter of the entity tagged `counterTag` (made when
// missing).
class ChangeCounterSelectorAction final : public ILogicCommand {
public:
    ChangeCounterSelectorAction(std::string counterTag, std::string counterParam, int value)
        : counterTag(std::move(counterTag)), counterParam(std::move(counterParam)), value(value)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string counterTag;
    std::string counterParam;
    int value;
};

// Sets a plot condition true or false in the unique PlotLogicConditions.
class ChangePlotLogicConditionAction final : public ILogicCommand {
public:
    ChangePlotLogicConditionAction(std::string param, bool value) : param(std::move(param)), value(value) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string param;
    bool value;
};

// Makes a savable entity with the tag, or, as an event, answers the tag.
class CreateTaggedEntityAction final : public ILogicCommand {
public:
    CreateTaggedEntityAction(std::string tag, bool isEvent) : tag(std::move(tag)), isEvent(isEvent) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string tag;
    bool isEvent;
};

// Answers whether the action was asked about before on the pull tagged `pullTag`:
// notFiredTag the first time, firedTag afterwards; nothing for a missing or empty
// pull.
class CustomActionsFiredConditionAction final : public ILogicCommand {
public:
    CustomActionsFiredConditionAction(std::string pullTag, std::string actionName, std::string firedTag,
                                      std::string notFiredTag)
        : pullTag(std::move(pullTag)), actionName(std::move(actionName)), firedTag(std::move(firedTag)),
          notFiredTag(std::move(notFiredTag))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string pullTag;
    std::string actionName;
    std::string firedTag;
    std::string notFiredTag;
};

// Answers whether the pull tagged `pullTag` is empty; nothing without the entity.
class CustomActionsPullEmptyConditionAction final : public ILogicCommand {
public:
    CustomActionsPullEmptyConditionAction(std::string pullTag, std::string pullEmptyTag, std::string pullNotEmptyTag)
        : pullTag(std::move(pullTag)), pullEmptyTag(std::move(pullEmptyTag)),
          pullNotEmptyTag(std::move(pullNotEmptyTag))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string pullTag;
    std::string pullEmptyTag;
    std::string pullNotEmptyTag;
};

// Draws one action name from the pull tagged `pullTag`, takes it out and answers it.
class AddFireCustomEventFromPullAction final : public ILogicCommand {
public:
    explicit AddFireCustomEventFromPullAction(std::string pullTag) : pullTag(std::move(pullTag)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string pullTag;
};

// Asks for the maker's web site to be opened (the FullGameLink setting).
class MoveToStoreAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Appends the branch to the completed story branches.
class SetBranchCompleteAction final : public ILogicCommand {
public:
    explicit SetBranchCompleteAction(GameCompleteStateBranch branch) : branch(branch) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr const char* StateEntityTag = "GameCompleteStateEntity_38945978348939304503";

    GameCompleteStateBranch branch;
};

} // namespace Vorek::ReactionConditionsEditor::Sounds

// Counts a change on the actions counter tagged `tag`: ActionsCounterIncomplete while
// it is below its target (and one up), ActionsCounterComplete when it reaches it (and
// the counter is destroyed).
class ChangeActionsCounterAction final : public ILogicCommand {
public:
    explicit ChangeActionsCounterAction(std::string tag) : tag(std::move(tag)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string tag;
};

// Makes an actions counter with the target count and the tag.
class SetActionsCounterAction final : public ILogicCommand {
public:
    SetActionsCounterAction(int actions, std::string tag) : actions(actions), tag(std::move(tag)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    int actions;
    std::string tag;
};

// Answers the event names one after another, from an iterator tagged
// `iteratorTagId`; after the last one the iterator ends and the next run starts over.
class IterateEventsAction final : public ILogicCommand {
public:
    IterateEventsAction(std::string iteratorTagId, std::shared_ptr<const std::vector<std::string>> events,
                        std::string markAs)
        : iteratorTagId(std::move(iteratorTagId)), events(std::move(events)), markAs(std::move(markAs))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string iteratorTagId;
    // The node's own list.
    std::shared_ptr<const std::vector<std::string>> events;
    std::string markAs;
};

// Destroys at once every entity of the logic group.
class RemoveLogicGroupAction final : public ILogicCommand {
public:
    explicit RemoveLogicGroupAction(std::string groupName) : groupName(std::move(groupName)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string groupName;
};
