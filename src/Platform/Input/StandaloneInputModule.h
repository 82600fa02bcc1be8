#pragma once

// The engine's standard input module: one pointer record per finger that touches
// the screen, and the mouse as pointer -1, each with the front-most hit of the event
// system under it, updated once a frame.

#include "Platform/Input/EventSystem.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/RaycastResult.h"

#include <vector>

namespace Vorek::Platform::Input {

class StandaloneInputModule : public BaseInputModule {
public:
    // The mouse's pointer id.
    static constexpr int kMousePointerId = -1;

    StandaloneInputModule();

    // Reads the frame's touches from the device: the record of each finger is made
    // or updated (position, delta since its last record, zero when the finger went
    // down; the front-most hit at the position), and the records of fingers that
    // ended or were canceled this frame, or that no longer touch, are dropped after.
    // While a mouse button is held the mouse's record is updated the same way; it is
    // kept after the release. A finger lifted over the button (a UI button of the hit
    // object or of its nearest ancestor with one) it went down on clicks that button.
    // A finger that went down on an object with drag handlers (or below one) drags it
    // once it has moved kDragThreshold pixels from where it went down: the drag
    // begins (with the move that crossed the threshold), every further move is a
    // drag, and the lift (or a cancel) ends it; UI::ExecuteDrag raises each phase.
    void Process() override;

    // Pixels a finger moves before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    // The pointer's record as last made; null when the module holds none. The
    // pointer stays valid until the module's records change.
    const PointerEventData* GetLastPointerEventData(int pointerId) const;

protected:
    // Makes or updates the record of the touch's finger from the touch, with a fresh
    // cast, and keeps it as the finger's last record.
    PointerEventData& GetTouchPointerEventData(const Touch& touch);

private:
    PointerEventData& Record(int pointerId, bool& made);
    void Update(PointerEventData& record, Engine::Vector2 position, bool pressed, bool made);
    void Remove(int pointerId);

    std::vector<PointerEventData> records_;
    std::vector<RaycastResult> results_;
    std::vector<int> dropped_;
};

} // namespace Vorek::Platform::Input
