#pragma once

#include "Services/UITutorialPointers/ReplayingHandWidget.h"

namespace Vorek::Services::UITutorialPointers {

class SpeedSelector;

// The swipe hint: the pointer's direction chooses the selector, the speed its clip.
// Slow and Fast replay the clip after their delays; None and Any play it once.
class SwipeHandWidget final : public ReplayingHandWidget {
public:
    float DelayTimeFast = 0.5f;
    float DelayTimeSlow = 0.8f;
    // Set in the template.
    SpeedSelector* speedSelectorLeft = nullptr;
    SpeedSelector* speedSelectorRight = nullptr;
    SpeedSelector* speedSelectorUp = nullptr;
    SpeedSelector* speedSelectorDown = nullptr;
    ::ReactionSpeedType speedType = ::ReactionSpeedType::None;
    // The selector in use: chosen by the direction, kept while the direction is None.
    SpeedSelector* speedSelector = nullptr;

    ::PointerType Type() const override { return ::PointerType::SwipeGesture; }
    // Stores the speed.
    void SetSpeed(::ReactionSpeedType value) override { speedType = value; }
    void Active() override;

protected:
    std::optional<float> ReplayDelay() const override;
};

} // namespace Vorek::Services::UITutorialPointers
