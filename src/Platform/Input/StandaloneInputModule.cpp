/*
 * Turns the frame's touches and the mouse into pointer records, and turns those records into
 * clicks and drags. Process drops records of vanished fingers, updates one record per touch, then
 * drops the fingers that ended. Each update casts through the event system first; the drag step
 * and the click logic then read the fresh front-most hit. Pressed buttons and drag handlers are
 * held weakly between frames, so a part destroyed in mid-gesture gets no further events.
 */
#include "Platform/Input/StandaloneInputModule.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/DragEvents.h"

#include <algorithm>

namespace Vorek::Platform::Input {

namespace {
// Room for ten fingers and the mouse before any record grows the list.
constexpr std::size_t kPointers = 11;

// The button that takes a click on the hit: the hit object's own, else its nearest
// ancestor's; null when there is none.
UI::Button* ClickHandlerOf(const RaycastResult& hit)
{
    // Climbs from the hit object to the root, so a hit on a label inside a button finds the
    // button. An empty result has a null object and yields null at once.
    for (Engine::SceneObject* object = hit.gameObject; object != nullptr;) {
        if (auto* button = object->GetPart<UI::Button>()) return button;
        Engine::Transform* parent = object->transform().parent();
        object = parent != nullptr ? &parent->sceneObject() : nullptr;
    }
    return nullptr;
}

// The first drag handler of the hit object, else of its nearest ancestor with one;
// null when there is none.
Engine::ScenePart* DragHandlerOf(const RaycastResult& hit)
{
    for (Engine::SceneObject* object = hit.gameObject; object != nullptr;) {
        for (int i = 0; i < object->partCount(); ++i) {
            Engine::ScenePart& part = object->GetPartAt(i);
            // The handler interfaces are separate from ScenePart, so each part is asked by a cast;
            // implementing either one is enough.
            if (dynamic_cast<UI::IBeginDragHandler*>(&part) != nullptr || dynamic_cast<UI::IDragHandler*>(&part) != nullptr)
                return &part;
        }
        Engine::Transform* parent = object->transform().parent();
        object = parent != nullptr ? &parent->sceneObject() : nullptr;
    }
    return nullptr;
}

void RaiseDrag(PointerEventData& record, UI::DragPhase phase)
{
    // Locking keeps the handler alive while the event runs, even if game code drops its other
    // owners.
    const std::shared_ptr<Engine::ScenePart> handler = record.pointerDrag.lock();
    if (handler == nullptr || !handler->hasSceneObject()) return;
    UI::PointerEventData data;
    data.pointerId = record.pointerId;
    data.position = record.position;
    data.delta = record.delta;
    data.pressPosition = record.pressPosition;
    UI::ExecuteDrag(handler->sceneObject(), phase, data);
}

// Begins, continues or ends the record's drag after its update.
void StepDrag(PointerEventData& record, TouchPhase phase, float threshold)
{
    if (phase == TouchPhase::Began) {
        Engine::ScenePart* handler = DragHandlerOf(record.pointerCurrentRaycast);
        record.pointerDrag = handler != nullptr ? handler->weak_from_this() : std::weak_ptr<Engine::ScenePart>();
        record.pressPosition = record.position;
        record.dragging = false;
        return;
    }
    // No handler was found at the press, or it has died since: there is nothing to drag.
    if (record.pointerDrag.expired()) return;
    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    const Engine::Vector2 moved = record.position - record.pressPosition;
    // Squared lengths avoid a square root. With a threshold of 10, a finger (6, 8) from its press
    // point gives 36 + 64 = 100 and begins the drag; (6, 7) gives 85 and does not. Distance is
    // measured from the press point, so slow movement adds up over frames.
    if (!record.dragging && (record.delta.x != 0.0f || record.delta.y != 0.0f) &&
        moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
        record.dragging = true;
        RaiseDrag(record, UI::DragPhase::Begin);
        RaiseDrag(record, UI::DragPhase::Drag);
    } else if (record.dragging && (record.delta.x != 0.0f || record.delta.y != 0.0f)) {
        RaiseDrag(record, UI::DragPhase::Drag);
    }
    // Comes after the movement step, so a lift that also moved raises its last Drag before End. A
    // finger that never crossed the threshold ends without any event.
    if (ending) {
        if (record.dragging) RaiseDrag(record, UI::DragPhase::End);
        record.dragging = false;
        record.pointerDrag.reset();
    }
}
} // namespace

StandaloneInputModule::StandaloneInputModule()
{
    records_.reserve(kPointers);
    dropped_.reserve(kPointers);
}

void StandaloneInputModule::Process()
{
    const std::span<const Touch> touches = Input::touches();

    // Fingers that no longer touch lose their records first, such as a record
    // rebuilt from an ending touch in the frame before.
    dropped_.clear();
    for (const PointerEventData& record : records_) {
        // The mouse never appears among the touches, so without this its record would be dropped
        // every frame.
        if (record.pointerId == kMousePointerId) continue;
        const bool touching = std::any_of(touches.begin(), touches.end(),
                                          [&](const Touch& touch) { return touch.fingerId == record.pointerId; });
        if (!touching) dropped_.push_back(record.pointerId);
    }
    // Removal waits until the loop is done, because erasing would invalidate its iteration.
    for (int pointerId : dropped_) Remove(pointerId);

    dropped_.clear();
    for (const Touch& touch : touches) {
        GetTouchPointerEventData(touch);
        // The record outlives its own update and is removed once all touches are handled.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) dropped_.push_back(touch.fingerId);
    }
    for (int pointerId : dropped_) Remove(pointerId);

    if (Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButton(2)) {
        bool made = false;
        PointerEventData& mouse = Record(kMousePointerId, made);
        // The mouse gets a position, delta and hit but no press or drag step, so it raises no
        // clicks or drags here.
        Update(mouse, Input::mousePosition(), false, made);
    }
}

const PointerEventData* StandaloneInputModule::GetLastPointerEventData(int pointerId) const
{
    for (const PointerEventData& record : records_)
        if (record.pointerId == pointerId) return &record;
    return nullptr;
}

PointerEventData& StandaloneInputModule::GetTouchPointerEventData(const Touch& touch)
{
    bool made = false;
    PointerEventData& record = Record(touch.fingerId, made);
    // Must run before the drag and click steps, which read the position, delta and hit it stores.
    Update(record, touch.position, touch.phase == TouchPhase::Began, made);
    StepDrag(record, touch.phase, kDragThreshold);
    if (touch.phase == TouchPhase::Began) {
        UI::Button* pressed = ClickHandlerOf(record.pointerCurrentRaycast);
        record.pointerPress = pressed != nullptr ? pressed->weak_from_this() : std::weak_ptr<Engine::ScenePart>();
    } else if (touch.phase == TouchPhase::Ended) {
        const std::shared_ptr<Engine::ScenePart> pressed = record.pointerPress.lock();
        record.pointerPress.reset();
        UI::Button* released = ClickHandlerOf(record.pointerCurrentRaycast);
        // Compares the button found at the press with the one under the lift. Sliding onto another
        // button, or the first one being destroyed, means no click.
        if (pressed != nullptr && pressed.get() == released && released->hasSceneObject()) released->Click();
    } else if (touch.phase == TouchPhase::Canceled) {
        record.pointerPress.reset();
    }
    return record;
}

PointerEventData& StandaloneInputModule::Record(int pointerId, bool& made)
{
    for (PointerEventData& record : records_)
        if (record.pointerId == pointerId) {
            made = false;
            return record;
        }
    made = true;
    // Growing the list may move the records, so references obtained earlier are not to be used
    // after this.
    PointerEventData& record = records_.emplace_back();
    record.pointerId = pointerId;
    return record;
}

void StandaloneInputModule::Update(PointerEventData& record, Engine::Vector2 position, bool pressed, bool made)
{
    // Computed before the old position is overwritten: from (100, 50) to (104, 47) gives (4, -3).
    // A new record or a fresh press has no earlier sample to measure from, so its delta is zero.
    record.delta = made || pressed ? Engine::Vector2::zero() : position - record.position;
    record.position = position;
    results_.clear();
    if (const EventSystem* system = eventSystem()) system->RaycastAll(record, results_);
    // Reset first, so a pointer over nothing, or a module without an event system, ends with an
    // empty hit and not last frame's.
    record.pointerCurrentRaycast = {};
    for (const RaycastResult& result : results_)
        if (result.isValid()) {
            record.pointerCurrentRaycast = result;
            break;
        }
}

void StandaloneInputModule::Remove(int pointerId)
{
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [pointerId](const PointerEventData& record) { return record.pointerId == pointerId; }),
                   records_.end());
}

} // namespace Vorek::Platform::Input
