#pragma once

// One step of a vertical command list (ExecuteCommandsAction): the steps of one
// command entity run in list order within the command's pass.
class ILogicCommand {
public:
    virtual ~ILogicCommand() = default;
};
