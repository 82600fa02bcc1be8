#pragma once

// What the pointer widgets do with their clip controllers. Showing or hiding a clip
// activates or deactivates the controller's object. Every operation accepts a null
// controller and does nothing with it.

#include "Platform/Engine/ValueTypes.h"

#include <vector>

namespace Vorek::Platform::Clips {
class ClipController;
class VectorClip;
} // namespace Vorek::Platform::Clips

namespace Vorek::Services::UITutorialPointers::PointerClips {

using Controller = Platform::Clips::ClipController;

// The controller's clip, the VectorClip of its own object when it names none.
Platform::Clips::VectorClip* ClipOf(Controller* controller);

void Show(Controller* controller);
void Hide(Controller* controller);
// Shows the clip and plays it from the first frame.
void ShowAndPlay(Controller* controller);
// Hides the clip, then stops and rewinds it.
void HideStopAndRewind(Controller* controller);
void HideStopAndRewind(const std::vector<Controller*>& controllers);

// The sorting order of the clip; 0 without one.
int SortingOrder(Controller* controller);
// Nothing without a clip.
void SetSortingOrder(Controller* controller, int value);
void SetSortingOrder(const std::vector<Controller*>& controllers, int value);
void SetTint(const std::vector<Controller*>& controllers, const Platform::Engine::Color& tint);

} // namespace Vorek::Services::UITutorialPointers::PointerClips
