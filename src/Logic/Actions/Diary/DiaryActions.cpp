/*
 * Turns two story nodes into commands and carries those out on the unique diary entity. A node
 * reads its fields and makes a new command from them, which later works on the contexts it is
 * given. Adding a note looks the note up in the configuration before it touches the diary, so a
 * failed lookup changes nothing.
 */
#include "Logic/Actions/Diary/DiaryActions.h"

#include "Configs/Configs.h"
#include "Configs/UI/DiaryConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/ServicesContext.h"

#include <vector>

namespace {

std::shared_ptr<Vorek::Configs::DiaryNoteConfig> FindNote(Contexts& contexts, const std::string& noteId)
{
    const auto configs =
        contexts.services->hasConfigsService() ? contexts.services->configsService().Value : nullptr;
    // A missing configuration logs an error here, and the caller then adds its own plain line.
    if (!configs || !configs->DiaryConfig) {
        Vorek::Platform::Engine::Debug::LogError("Cant find note: " + noteId);
        return nullptr;
    }
    return configs->DiaryConfig->GetNote(noteId);
}

} // namespace

void AddDiaryNoteAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* diary = contexts.game->diaryEntity();
    if (diary == nullptr) return;
    const std::shared_ptr<Vorek::Configs::DiaryNoteConfig> note = FindNote(contexts, noteId);
    if (!note) {
        Vorek::Platform::Engine::Debug::Log("Cant find note: " + noteId);
        return;
    }

    auto notes = diary->diary().Notes;
    // A diary without a list gets one here; an existing list is shared, so the push below changes
    // it in place.
    if (!notes) notes = std::make_shared<std::vector<std::shared_ptr<DiaryNoteRDM>>>();
    auto record = std::make_shared<DiaryNoteRDM>();
    record->NoteId = noteId;
    // The time comes from the engine's clock, so an engine must be current.
    record->NoteDate = Vorek::Platform::Engine::Engine::Current().clock().Now();
    record->ViewsCount = 0;
    notes->push_back(std::move(record));
    // Sets the same list again, since the push alone does not go through the component.
    diary->ReplaceDiary(notes);

    // The latest note's texts take the place of those from the note before.
    diary->ReplaceDiaryNotificationSheduler(std::make_shared<DiaryNotificationsConfig>(note->NotificationsConfig));
    diary->isApplicationPauseObserver(true);
}

void ActiveDiaryNotificationsAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (GameEntity* diary = contexts.game->diaryEntity()) diary->isActiveSheduler(isActive);
}

void AddDiaryNoteActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    NoteId = fields.String("NoteId");
}

std::shared_ptr<ILogicCommand> AddDiaryNoteActionNode::GetLogic() const
{
    return std::make_shared<AddDiaryNoteAction>(NoteId);
}

void SetActiveDiaryNotificationsActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    IsInactive = fields.Bool("IsInactive");
}

std::shared_ptr<ILogicCommand> SetActiveDiaryNotificationsActionNode::GetLogic() const
{
    return std::make_shared<ActiveDiaryNotificationsAction>(!IsInactive);
}
