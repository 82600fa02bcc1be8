/*
 * Keeps a list of dragging touches through group handlers and, once per Execute, turns it into the
 * drag data's Active flag and position. The handlers work between frames' Execute calls and touch
 * just the list; the data entity is written in Execute alone, after Initialize has found it.
 */
#include "Systems/InputSystems/CameraMove/TouchToMoveDataSystem.h"

#include "Input/InputMatcher.h"
#include "Systems/InputSystems/CameraMove/CameraMoveData.h"

#include <algorithm>

namespace Vorek::Systems::InputSystems::CameraMove {

using Platform::Ecs::Entity;
using Platform::Ecs::GroupBase;
using Platform::Ecs::IComponent;

TouchToMoveDataSystem::TouchToMoveDataSystem(InputContext& inputContext)
    : input_(inputContext),
      touches_(inputContext.GetGroup(InputMatcher::AllOf({&InputMatcher::Touch(), &InputMatcher::EventType()})))
{
    dragging_.reserve(16);
    // Touches that arrive already canceled or removed never join the list.
    addedToken_ = touches_.OnEntityAdded.Add([this](GroupBase&, Entity& entity, int, IComponent*) {
        auto& touch = static_cast<InputEntity&>(entity);
        const ::InputEventType type = touch.eventType().Value;
        if (type == ::InputEventType::FingerAdd || type == ::InputEventType::FingerHold ||
            type == ::InputEventType::FingerMove)
            Join(touch);
    });
    // An update can only take a touch out: a finger that ends leaves at once, even while its
    // entity is still in the group.
    updatedToken_ = touches_.OnEntityUpdated.Add([this](GroupBase&, Entity& entity, int, IComponent*, IComponent*) {
        auto& touch = static_cast<InputEntity&>(entity);
        const ::InputEventType type = touch.eventType().Value;
        if (type == ::InputEventType::FingerCanceled || type == ::InputEventType::FingerRemove) Leave(touch);
    });
    // Leaving here, whatever the event type, keeps no pointer to an entity that has left the
    // group.
    removedToken_ = touches_.OnEntityRemoved.Add(
        [this](GroupBase&, Entity& entity, int, IComponent*) { Leave(static_cast<InputEntity&>(entity)); });
}

TouchToMoveDataSystem::~TouchToMoveDataSystem()
{
    // The handlers capture this, so they must go before the system does; the group has to outlive
    // it.
    touches_.OnEntityAdded.Remove(addedToken_);
    touches_.OnEntityUpdated.Remove(updatedToken_);
    touches_.OnEntityRemoved.Remove(removedToken_);
}

void TouchToMoveDataSystem::Initialize() { data_ = &FindCameraMoveData(input_); }

void TouchToMoveDataSystem::Execute()
{
    // With a second finger down the size is 2 and the drag stops; when either lifts, it goes on
    // with the one left.
    if (dragging_.size() == 1) {
        data_->isActive(true);
        data_->ReplaceEventPosition(dragging_.front()->eventPosition().Value);
    } else {
        data_->isActive(false);
    }
}

void TouchToMoveDataSystem::Join(InputEntity& touch)
{
    // The check keeps each touch in the list once, so the size is a true finger count.
    if (std::find(dragging_.begin(), dragging_.end(), &touch) == dragging_.end()) dragging_.push_back(&touch);
}

void TouchToMoveDataSystem::Leave(InputEntity& touch)
{
    // A touch that ended by an update comes here again on its removal, and the second call finds
    // nothing.
    const auto found = std::find(dragging_.begin(), dragging_.end(), &touch);
    if (found != dragging_.end()) dragging_.erase(found);
}

} // namespace Vorek::Systems::InputSystems::CameraMove
