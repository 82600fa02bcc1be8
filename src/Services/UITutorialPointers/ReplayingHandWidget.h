#pragma once

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Routines.h"
#include "Services/UITutorialPointers/TutorialPointerView.h"

#include <optional>
#include <vector>

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Services::UITutorialPointers {

// A hand hint that plays its current clip once, vanishes for a while and plays it
// again, as long as it is shown. The wait is the widget's own routine, stepped by its
// Update with the engine's scaled frame time; hiding the widget, a new start and the
// pool drop it.
class ReplayingHandWidget : public TutorialPointerView {
public:
    // Every clip of the widget; set in the template.
    std::vector<Platform::Clips::ClipController*> allControllers;
    // The clip shown.
    Platform::Clips::ClipController* swfClipController = nullptr;

    // The current clip's sorting order; 0 without one.
    int OrderInLayer() const override;
    // Set on every clip.
    void OrderInLayer(int value) override;
    // Drops the pending replay and hides the widget and every clip, stopped and rewound.
    void Deactive() override;

    void InitPoolObj() override;
    void UninitPoolObj() override;
    // Steps the pending replay.
    void Update() override;

    // Whether a replay is pending.
    bool isDelaying() const { return delayRoutine.has_value(); }

protected:
    // Shows the widget and plays the current clip once from the first frame, every
    // other clip stopped and hidden; its stop schedules the replay.
    void StartCurrentClip();
    // The wait before a replay; none when the clip is not replayed.
    virtual std::optional<float> ReplayDelay() const = 0;

private:
    void OnClipStopped(Platform::Clips::ClipController& controller);
    Platform::Engine::Routine Replay(Platform::Clips::ClipController* controller, float seconds);
    void StopDelay();
    void Step(float deltaTime);
    void Unsubscribe();

    std::optional<Platform::Engine::Routine> delayRoutine;
    bool stepping_ = false;
    bool stopped_ = false;
    // The one clip the replay handler listens to.
    Platform::Clips::ClipController* subscribed_ = nullptr;
    Platform::Ecs::Event<Platform::Clips::ClipController&>::Token subscription_ = 0;
};

} // namespace Vorek::Services::UITutorialPointers
