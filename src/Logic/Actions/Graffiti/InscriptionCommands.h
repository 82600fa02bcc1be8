#pragma once

// The small commands that decorate a freshly spawned inscription or HUD text. Each
// finds its target as the game entity that holds its tag; without one it does
// nothing and logs nothing. Each keeps only the values it was made with, so one
// object serves every command it is appended to.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <memory>
#include <string>
#include <vector>

class GameEntity;

namespace Vorek::Logic::Actions::Graffiti {

// Gives the entity EventStringData (the output by which an inscription batch goes on
// when its list is exhausted). An entity that has it already keeps the first, with an
// error line.
class SetEventDataToEntity final : public ILogicCommand {
public:
    SetEventDataToEntity(std::string tagId, std::string eventData)
        : tagId(std::move(tagId)), eventData(std::move(eventData))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string tagId;
    const std::string eventData;
};

// Adds or replaces Text25Frame: the original key and the 25th-frame key, the time of
// the original drawn in [1, 5] and of the 25th frame in [1, 2], not in its 25th frame.
class SetKey25ToEntityAction final : public ILogicCommand {
public:
    SetKey25ToEntityAction(std::string tag, std::string key25, std::string keyOriginal)
        : tag(std::move(tag)), key25(std::move(key25)), keyOriginal(std::move(keyOriginal))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string tag;
    const std::string key25;
    const std::string keyOriginal;
};

// Sets or clears Interactable.
class SetEntityInteractableCommand final : public ILogicCommand {
public:
    SetEntityInteractableCommand(bool isActive, std::string tagId) : isActive(isActive), tagId(std::move(tagId)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const bool isActive;
    const std::string tagId;
};

// Adds or replaces TutorialGraffitiPointer with the hint kind.
class SetHudTutorPointer : public ILogicCommand {
public:
    SetHudTutorPointer(std::string tagId, ::TutorialGraffitiPointerType type) : tagId(std::move(tagId)), type(type) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string tagId;
    const ::TutorialGraffitiPointerType type;
};

// The same for a scene inscription, for authored command lists.
class SetSceneTutorPointer final : public SetHudTutorPointer {
public:
    using SetHudTutorPointer::SetHudTutorPointer;
};

// Gives the entity GraffitiInitializeActions with (a pooled copy of) the commands, which its
// initialize phase runs when it completes. An entity that has some already gets
// these appended, with an error line.
class AddInscriptionInitializeActions final : public ILogicCommand {
public:
    using Commands = std::vector<std::shared_ptr<ILogicCommand>>;

    AddInscriptionInitializeActions(std::shared_ptr<Commands> commands, std::string targetTag)
        : commands(std::move(commands)), targetTag(std::move(targetTag))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::shared_ptr<Commands> commands;
    const std::string targetTag;
};

} // namespace Vorek::Logic::Actions::Graffiti
