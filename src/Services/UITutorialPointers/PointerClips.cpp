/*
 * Gives the widgets null-tolerant operations on clip controllers: visibility goes through the
 * controller's scene object, playback through the controller, and order and tint through the clip
 * that ClipOf finds. The list versions apply the single operation to their elements in turn, so an
 * empty list changes nothing.
 */
#include "Services/UITutorialPointers/PointerClips.h"

#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/SceneObject.h"

namespace Vorek::Services::UITutorialPointers::PointerClips {

// The controller's own clip field wins; the search of its object is the fallback, so the result
// can still be null and callers test it.
Platform::Clips::VectorClip* ClipOf(Controller* controller)
{
    if (controller == nullptr) return nullptr;
    if (controller->clip != nullptr) return controller->clip;
    return controller->sceneObject().GetPart<Platform::Clips::VectorClip>();
}

void Show(Controller* controller)
{
    if (controller != nullptr) controller->sceneObject().SetActive(true);
}

void Hide(Controller* controller)
{
    if (controller != nullptr) controller->sceneObject().SetActive(false);
}

void ShowAndPlay(Controller* controller)
{
    // Show copes with null by itself, but the Play call below it dereferences the controller.
    if (controller == nullptr) return;
    Show(controller);
    controller->Play();
}

void HideStopAndRewind(Controller* controller)
{
    if (controller == nullptr) return;
    Hide(controller);
    controller->StopAndRewind();
}

void HideStopAndRewind(const std::vector<Controller*>& controllers)
{
    for (Controller* controller : controllers) HideStopAndRewind(controller);
}

int SortingOrder(Controller* controller)
{
    const Platform::Clips::VectorClip* clip = ClipOf(controller);
    return clip != nullptr ? clip->sortingOrder : 0;
}

void SetSortingOrder(Controller* controller, int value)
{
    if (Platform::Clips::VectorClip* clip = ClipOf(controller)) clip->sortingOrder = value;
}

void SetSortingOrder(const std::vector<Controller*>& controllers, int value)
{
    for (Controller* controller : controllers) SetSortingOrder(controller, value);
}

void SetTint(const std::vector<Controller*>& controllers, const Platform::Engine::Color& tint)
{
    for (Controller* controller : controllers)
        if (Platform::Clips::VectorClip* clip = ClipOf(controller)) clip->tint = tint;
}

} // namespace Vorek::Services::UITutorialPointers::PointerClips
