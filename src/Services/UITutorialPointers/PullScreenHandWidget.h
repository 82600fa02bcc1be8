#pragma once

#include "Services/UITutorialPointers/TutorialPointerView.h"

#include <vector>

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Services::UITutorialPointers {

// The hint to pull the screen: the pointer's direction chooses the up or the down
// clip, and every clip takes the entity's colour.
class PullScreenHandWidget final : public TutorialPointerView {
public:
    // Every clip of the widget; set in the template.
    std::vector<Platform::Clips::ClipController*> allControllers;
    // The clip shown; at first the one the template sets.
    Platform::Clips::ClipController* swfClipController = nullptr;
    Platform::Clips::ClipController* Up = nullptr;
    Platform::Clips::ClipController* Down = nullptr;

    // Read from the first clip (0 without one); set on all of them.
    int OrderInLayer() const override;
    void OrderInLayer(int value) override;
    ::PointerType Type() const override { return ::PointerType::PullGesture; }
    void SetSpeed(::ReactionSpeedType) override {}
    // Left or Up show the up clip, Right or Down the down clip; another direction (or
    // none) keeps the clip shown before. Every other clip is stopped and hidden.
    void Active() override;
    void Deactive() override;
    // Tints every clip.
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
};

} // namespace Vorek::Services::UITutorialPointers
