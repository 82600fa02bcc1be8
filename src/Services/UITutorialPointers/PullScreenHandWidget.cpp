/*
 * Chooses between two clips by the bound entity's swipe direction and plays the choice, while
 * order, tint and reset go to the whole allControllers list. The choice stays in
 * swfClipController, so an activation without a usable direction plays the previous one again.
 */
#include "Services/UITutorialPointers/PullScreenHandWidget.h"

#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Services/UITutorialPointers/PointerClips.h"

namespace Vorek::Services::UITutorialPointers {

int PullScreenHandWidget::OrderInLayer() const
{
    return allControllers.empty() ? 0 : PointerClips::SortingOrder(allControllers.front());
}

void PullScreenHandWidget::OrderInLayer(int value)
{
    PointerClips::SetSortingOrder(allControllers, value);
}

void PullScreenHandWidget::Active()
{
    if (::GameEntity* const bound = entity(); bound != nullptr && bound->hasSwipePointerDirection()) {
        switch (bound->swipePointerDirection().Direction) {
        case ::SwipeDirection::Left:
        case ::SwipeDirection::Up:
            swfClipController = Up;
            break;
        case ::SwipeDirection::Right:
        case ::SwipeDirection::Down:
            swfClipController = Down;
            break;
        default:
            break;
        }
    }
    sceneObject().SetActive(true);
    // The reset comes before the play because the template's list holds the chosen clip too: in
    // the other order, the clip just started would be hidden and rewound.
    PointerClips::HideStopAndRewind(allControllers);
    PointerClips::ShowAndPlay(swfClipController);
}

void PullScreenHandWidget::Deactive()
{
    sceneObject().SetActive(false);
    PointerClips::HideStopAndRewind(allControllers);
}

void PullScreenHandWidget::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    PointerClips::SetTint(allControllers, value);
}

} // namespace Vorek::Services::UITutorialPointers
