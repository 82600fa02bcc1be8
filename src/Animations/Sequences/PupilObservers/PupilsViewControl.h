#pragma once

#include "Animations/Sequences/IFrameObserverView.h"
#include "Animations/Sequences/PupilObservers/IPupilsView.h"
#include "Platform/Clips/ClipFrameSubscription.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Scenes.h"

#include <memory>
#include <vector>

namespace Vorek::Animations::Sequences {

class PupilObserver;

// The pupils of a pupilied head view. It replays every pupil's recorded placement as
// the clip's frames change and re-places the pupils, and it holds the target they
// all look at.
class PupilsViewControl final : public Platform::Engine::Behaviour, public ::IPupilsView, public IFrameObserverView {
public:
    // The transform the pupils look at; every observer's target is this object.
    Platform::Engine::Transform* target = nullptr;
    std::vector<PupilObserver*> observers;
    Platform::Clips::ClipController* controller = nullptr;

    // Initialises every observer and follows the clip's frame changes (once).
    void Start() override;

    // The target's world position.
    Platform::Engine::Vector3 TargetPosition() const override;
    // Moves the target to the world point, then sets its local z to 0 so that it stays
    // in its parent's plane.
    void TargetPosition(Platform::Engine::Vector3 worldPosition) override;
    // Places every observer's pupil.
    void UpdatePositions() override;

    // The first observer's pupil sorting order; 0 without observers.
    int SortingOrder() const;
    // Every observer's pupil sorting order := `value`.
    void SortingOrder(int value);

    Platform::Clips::ClipController* ClipController() const override { return controller; }
    // Applies every observer's recorded placement of `frame` and re-places its pupil.
    void UpdateView(int frame) override;
    // Records every observer's present placement as its data of `frame`: local
    // position, rotation (each angle in [0, 360)), scale, whether it is shown in the
    // hierarchy, its spline and its centre in its own local space.
    void SaveViewData(int frame) override;

private:
    void OnFrameChanged(Platform::Clips::VectorClip& clip);

    Platform::Clips::ClipFrameSubscription frames_;
};

} // namespace Vorek::Animations::Sequences
