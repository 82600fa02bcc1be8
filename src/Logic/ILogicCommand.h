#pragma once

// An executable command object: one step of a vertical command list
// (ExecuteCommandsAction). The steps of one command entity run in list order within
// the command's pass. One object serves every command of its node, so everything that
// belongs to one execution is read from the command entity and the contexts.

class Contexts;
class LogicConfigEntity;

class ILogicCommand {
public:
    virtual ~ILogicCommand() = default;
    virtual void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) = 0;
};
