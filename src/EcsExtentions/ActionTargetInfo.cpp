/*
 * Turns a configured action target into a live entity, a tag or a readable label. GetEntity and
 * GetTargetName switch on the same TargetType, so a new kind needs a case in both; without one
 * they fall through to null and to an empty label. Two kinds go through the running process's
 * entity, the other two search the game context by tag.
 */
#include "Configs/EditorConstants/SOValue.h"
#include "Contexts/ContextsExtensions.h"

#include <string>

// A set SOTag takes precedence, and Tag is then ignored.
std::string ActionTargetInfo::GetTag() const { return SOTag ? SOTag->value : Tag; }

GameEntity* ActionTargetInfo::GetEntity(LogicConfigContext& logicConfigContext, GameContext& context,
                                        std::uint64_t actionsExecutionProcessDataId) const
{
    // The running actions' process entity is looked up whatever the target kind.
    LogicConfigEntity* process =
        ContextsExtensions::GetEntityWithUnsavableId(logicConfigContext, actionsExecutionProcessDataId);
    switch (TargetType) {
    case ActionTargetType::TriggerObject:
        // With no process, or a process that holds no triggered object, there is no identifier to
        // search for, so the target resolves to null.
        if (process == nullptr || !process->hasTriggeredObjectId()) return nullptr;
        return ContextsExtensions::GetEntityWithUnsavableId(context, process->triggeredObjectId().Value);
    case ActionTargetType::ProcessingTag:
        return ContextsExtensions::GetEntityWithActionProcessingTag(context, ProcessingTag);
    case ActionTargetType::TagId: {
        // GetTag's value without its copy: a long tag would be copied to the heap.
        const std::string& tag = SOTag ? SOTag->value : Tag;
        return ContextsExtensions::GetEntityWithTag(context, tag);
    }
    case ActionTargetType::GraphUserObject:
        if (process == nullptr || !process->hasActionsGraphUserId()) return nullptr;
        return ContextsExtensions::GetEntityWithUnsavableId(context, process->actionsGraphUserId().Value);
    default:
        return nullptr;
    }
}

std::string ActionTargetInfo::GetTargetName() const
{
    switch (TargetType) {
    case ActionTargetType::TriggerObject:
        return "TriggerObject";
    case ActionTargetType::ProcessingTag:
        return "ProcessingTag: " + ProcessingTag;
    case ActionTargetType::TagId:
        return "Tag: " + GetTag();
    case ActionTargetType::GraphUserObject:
        return "GraphUser";
    default:
        return "";
    }
}
