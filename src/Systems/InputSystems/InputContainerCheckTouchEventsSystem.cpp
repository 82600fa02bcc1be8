/*
 * Sums up the frame's touches in two flags on the data container entities. Execute folds the event
 * types into two booleans and writes them to the containers, and Cleanup lowers them again.
 * Touches need their EventType before Execute runs, because the group holds only entities that
 * have one.
 */
#include "Systems/InputSystems/InputContainerCheckTouchEventsSystem.h"

#include "Input/InputContext.h"
#include "Input/InputMatcher.h"

namespace Vorek::Systems::InputSystems {

InputContainerCheckTouchEventsSystem::InputContainerCheckTouchEventsSystem(InputContext& inputContext)
    : containers_(inputContext.GetGroup(InputMatcher::InputDataContainer())),
      touches_(inputContext.GetGroup(InputMatcher::AllOf({&InputMatcher::Touch(), &InputMatcher::EventType()})))
{
}

void InputContainerCheckTouchEventsSystem::Execute()
{
    if (touches_.count() == 0) return;
    bool added = false;
    bool removed = false;
    for (InputEntity* touch : touches_.GetEntities()) {
        const ::InputEventType type = touch->eventType().Value;
        added = added || type == ::InputEventType::FingerAdd;
        removed = removed || type == ::InputEventType::FingerRemove;
    }
    // Both results are written, false included: a frame with one FingerMove touch writes false
    // twice, one with a FingerAdd and a FingerRemove writes true twice.
    for (InputEntity* container : containers_.GetEntities()) {
        container->isContainsAddFingerEvent(added);
        container->isContainsRemoveFingerEvent(removed);
    }
}

void InputContainerCheckTouchEventsSystem::Cleanup()
{
    for (InputEntity* container : containers_.GetEntities()) {
        container->isContainsAddFingerEvent(false);
        container->isContainsRemoveFingerEvent(false);
    }
}

} // namespace Vorek::Systems::InputSystems
