#pragma once

#include "Services/UITutorialPointers/TutorialPointerView.h"

namespace Vorek::Services::UITutorialPointers {

// The zoom hint: it shows whatever its template holds while the view exists. Showing,
// hiding and the speed change nothing; the order in layer is only stored.
class ZoomHandWidget final : public TutorialPointerView {
public:
    // The kind the template stands for.
    ::PointerType type = ::PointerType::ZoomGesture;

    int OrderInLayer() const override { return orderInLayer_; }
    void OrderInLayer(int value) override { orderInLayer_ = value; }
    ::PointerType Type() const override { return type; }
    void SetSpeed(::ReactionSpeedType) override {}
    void Active() override {}
    void Deactive() override {}

private:
    int orderInLayer_ = 0;
};

} // namespace Vorek::Services::UITutorialPointers
