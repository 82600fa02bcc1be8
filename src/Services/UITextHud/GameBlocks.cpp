/*
 * Each change first writes a holder's own state on the root, then lets Refresh derive GameBlocked
 * from both kinds of holder.
 */
#include "Services/UITextHud/GameBlocks.h"

#include "UI/UIEntity.h"

namespace Vorek::Services::UITextHud::GameBlocks {

namespace {

int Holds(const ::UIEntity& root) { return root.hasGameBlockHolds() ? root.gameBlockHolds().Count : 0; }

} // namespace

void SetStoryBlock(::UIEntity& root, bool blocked)
{
    root.isStoryGameBlocked(blocked);
    Refresh(root);
}

void Acquire(::UIEntity& root)
{
    root.ReplaceGameBlockHolds(Holds(root) + 1);
    Refresh(root);
}

void Release(::UIEntity& root)
{
    // A count of 2 becomes 1, and a count of 1 removes the component. With no holds, left is -1
    // and neither branch acts.
    const int left = Holds(root) - 1;
    if (left > 0)
        root.ReplaceGameBlockHolds(left);
    else if (root.hasGameBlockHolds())
        root.RemoveGameBlockHolds();
    Refresh(root);
}

bool Held(const ::UIEntity& root) { return root.isStoryGameBlocked() || Holds(root) > 0; }

void Refresh(::UIEntity& root)
{
    const bool held = Held(root);
    if (root.isGameBlocked() != held) root.isGameBlocked(held);
}

} // namespace Vorek::Services::UITextHud::GameBlocks
