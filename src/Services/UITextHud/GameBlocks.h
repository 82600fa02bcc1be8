#pragma once

// The game's block of input. The uI root's GameBlocked is set while anything holds the
// game blocked, and the holders are kept apart on the root, so one that lets go leaves
// the others' block standing:
//   - the story's own block (SetGameBlockedAction): the flag StoryGameBlocked, saved
//     with the game, so it survives a restart;
//   - holders of this run, a running text HUD queue and views that play over the game
//     (portal transitions): their number in GameBlockHolds, not saved, since a start
//     makes its queues and views again.
// GameBlocked is saved as it was last set; the scene's text HUD animator refreshes it
// from the holders a restored root brings at its start.

class UIEntity;

namespace Vorek::Services::UITextHud::GameBlocks {

// Sets or lifts the story's block, then refreshes GameBlocked.
void SetStoryBlock(::UIEntity& root, bool blocked);
// A holder of this run takes a block, or lets go of one (never fewer than none);
// then GameBlocked is refreshed.
void Acquire(::UIEntity& root);
void Release(::UIEntity& root);
// Whether anything holds the root blocked.
bool Held(const ::UIEntity& root);
// GameBlocked := Held; nothing when the flag already says so.
void Refresh(::UIEntity& root);

} // namespace Vorek::Services::UITextHud::GameBlocks
