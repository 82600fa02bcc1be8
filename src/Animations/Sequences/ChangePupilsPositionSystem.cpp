/*
 * Passes touch points on to the pupils views. Each event entity carries one world point, each
 * observer entity holds one view, and every event is applied to all observers before it is
 * destroyed.
 */
#include "Animations/Sequences/ChangePupilsPositionSystem.h"

#include "Animations/Sequences/PupilObservers/IPupilsView.h"
#include "Calculations/CalculationsContext.h"
#include "Calculations/CalculationsEntity.h"
#include "Calculations/CalculationsMatcher.h"
#include "Contexts/Contexts.h"

#include <memory>

namespace Vorek::Animations::Sequences {

void ChangePupilsPositionSystem::Execute()
{
    auto& calculations = *contexts_.calculations;
    auto& events = calculations.GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent());
    auto& observers = calculations.GetGroup(CalculationsMatcher::PupilObserver());
    for (CalculationsEntity* event : events.GetEntities()) {
        const Platform::Engine::Vector3 point = event->updatePupilsPositionEvent().WorldPosition;
        for (CalculationsEntity* observer : observers.GetEntities()) {
            // Held: a view may leave the pool while it re-places its pupils.
            const std::shared_ptr<::IPupilsView> view = observer->pupilObserver().PupilsView;
            if (!view) continue;
            // The target must be set first, because UpdatePositions takes no point of its own.
            view->TargetPosition(point);
            view->UpdatePositions();
        }
        // Destroying the event here consumes it once, after the last observer. Left alive, it
        // would be applied again on the next frame.
        event->Destroy();
    }
}

} // namespace Vorek::Animations::Sequences
