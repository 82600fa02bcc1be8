#pragma once

// One start message: whether it is due, and showing it.

class Contexts;

class IStarmMessageLogic {
public:
    virtual ~IStarmMessageLogic() = default;

    // The message is due.
    virtual bool CanBeExecuted(Contexts& contexts) = 0;
    // Creates the message's entity and records the message as shown.
    virtual void Execute(Contexts& contexts) = 0;
};
