#pragma once

// The whip-pan room transition: the picture slides toward the direction of the
// switch while it stretches and blurs, then stretches back to normal. It works on
// the effect settings it is given, which its owner puts into a volume.

#include "Platform/Render/PostProcessing.h"
#include "Services/RoomTransitions/IRoomTransition.h"
#include "Services/RoomTransitions/Stretch.h"

#include <memory>

namespace Vorek::Services::RoomTransitions {

class WhipPanTransition final : public IRoomTransition {
public:
    // Fails with std::invalid_argument when either settings object is missing.
    WhipPanTransition(std::shared_ptr<Stretch> stretch, std::shared_ptr<Platform::Render::DepthOfField> depthOfField);

    // Nothing in the game plays or stops the transition (room switching does without
    // it), so neither does anything and both effects stay switched off.
    void Play(GameEntity& roomState, SwitchDirection direction, float time, Action onTransition,
              Action onComplete) override;
    void Stop() override;

    const std::shared_ptr<Stretch>& stretch() const { return stretch_; }
    const std::shared_ptr<Platform::Render::DepthOfField>& depthOfField() const { return depthOfField_; }

    // Seconds of each phase.
    float slideTime = 1.0f;
    float stretchTime = 1.0f;
    float stretchToNormalTime = 1.0f;

    // A play's direction and its two calls, for the phases to use. Since nothing
    // plays, they stay unset: the direction None, no calls.
    SwitchDirection direction{};
    Action onTransition;
    Action onComplete;

private:
    std::shared_ptr<Stretch> stretch_;
    std::shared_ptr<Platform::Render::DepthOfField> depthOfField_;
};

} // namespace Vorek::Services::RoomTransitions
