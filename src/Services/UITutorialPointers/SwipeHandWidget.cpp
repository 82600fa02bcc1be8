/*
 * Picks the swipe clip in two steps when the hint starts: direction to selector, then stored speed
 * to clip. The speed also sets the wait before a replay: with the default delays, Left and Fast
 * take the fast clip of speedSelectorLeft and repeat it 0.5 seconds after it stops.
 */
#include "Services/UITutorialPointers/SwipeHandWidget.h"

#include "Game/GameEntity.h"
#include "Services/UITutorialPointers/SpeedSelector.h"

namespace Vorek::Services::UITutorialPointers {

void SwipeHandWidget::Active()
{
    if (::GameEntity* const bound = entity(); bound != nullptr && bound->hasSwipePointerDirection()) {
        switch (bound->swipePointerDirection().Direction) {
        case ::SwipeDirection::Left:
            speedSelector = speedSelectorLeft;
            break;
        case ::SwipeDirection::Right:
            speedSelector = speedSelectorRight;
            break;
        case ::SwipeDirection::Up:
            speedSelector = speedSelectorUp;
            break;
        case ::SwipeDirection::Down:
            speedSelector = speedSelectorDown;
            break;
        default:
            break;
        }
    }
    // Looked up at each start, because SetSpeed only stores the speed; a null selector or an
    // unmapped speed leaves no current clip.
    swfClipController = speedSelector != nullptr ? speedSelector->GetController(speedType) : nullptr;
    StartCurrentClip();
}

std::optional<float> SwipeHandWidget::ReplayDelay() const
{
    if (speedType == ::ReactionSpeedType::Slow) return DelayTimeSlow;
    if (speedType == ::ReactionSpeedType::Fast) return DelayTimeFast;
    return std::nullopt;
}

} // namespace Vorek::Services::UITutorialPointers
