#pragma once

#include "Services/UITutorialPointers/ReplayingHandWidget.h"

namespace Vorek::Services::UITutorialPointers {

class SpeedSelector;

// The rub hint: the speed chooses the clip, replayed `sequenceDelay` seconds after
// each end whatever the speed.
class RubHandWidget final : public ReplayingHandWidget {
public:
    float sequenceDelay = 1.0f;
    // Set in the template.
    SpeedSelector* speedSelector = nullptr;

    ::PointerType Type() const override { return ::PointerType::RubGesture; }
    // The current clip becomes the selector's clip for the speed (none when it has none).
    void SetSpeed(::ReactionSpeedType speedType) override;
    void Active() override;

protected:
    std::optional<float> ReplayDelay() const override { return sequenceDelay; }
};

} // namespace Vorek::Services::UITutorialPointers
