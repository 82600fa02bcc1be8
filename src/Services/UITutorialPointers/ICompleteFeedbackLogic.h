#pragma once

// What a touch-feedback view hands the logic passes when its clip has ended: the
// completion system calls Execute once and removes the component that carried it.
class ICompleteFeedbackLogic {
public:
    virtual ~ICompleteFeedbackLogic() = default;

    virtual void Execute() = 0;
};
