/*
 * Settles which of several overlapping objects a touch belongs to. For each touch, Choose asks the
 * input service for the hits under its pointer id and walks them once, replacing EventObject
 * whenever a better one turns up, so the last replacement stands. Touches that have no EventObject
 * yet, or that are marked StorageTouch, are outside the group and keep their state.
 */
#include "Systems/InputSystems/SetMaximumOrderInLayerInputEventObjectSystem.h"

#include "ComponentListeners/IViewController.h"
#include "Game/GameEntity.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"
#include "InputSystem/IInputEventObject.h"
#include "Services/InputService/IInputService.h"
#include "Services/ServicesContext.h"
#include "Services/UITextHud/IInputUIElement.h"

#include <limits>

namespace Vorek::Systems::InputSystems {

SetMaximumOrderInLayerInputEventObjectSystem::SetMaximumOrderInLayerInputEventObjectSystem(
    InputContext& inputContext, ServicesContext& servicesContext)
    : services_(servicesContext),
      touches_(inputContext.GetGroup(InputMatcher::AllOf({&InputMatcher::Touch(), &InputMatcher::EventObject()})
                                         .NoneOf({&InputMatcher::StorageTouch()})))
{
}

void SetMaximumOrderInLayerInputEventObjectSystem::Execute()
{
    if (touches_.count() == 0) return;
    for (InputEntity* touch : touches_.GetEntities()) Choose(*touch);
}

void SetMaximumOrderInLayerInputEventObjectSystem::Choose(InputEntity& touch)
{
    services_.inputService().Value->RaycastAll(touch.eventId().Value, results_);

    // Starting from the smallest int lets negative depths and orders win as well.
    int bestDepth = std::numeric_limits<int>::min();
    int bestOrder = std::numeric_limits<int>::min();
    bool uiFound = false;
    for (const Platform::Input::RaycastResult& result : results_) {
        if (result.gameObject == nullptr) continue;
        auto* const eventObject = result.gameObject->GetPart<::InputSystem::IInputEventObject>();
        if (eventObject == nullptr) continue;
        ComponentListeners::IViewController* const controller = eventObject->GetViewController();
        if (controller == nullptr) continue;
        ::GameEntity* const entity = controller->Entity();
        // UI elements need a controller with an entity too, although their rank comes from Depth
        // alone.
        if (entity == nullptr) continue;

        // UI elements and game objects are ranked separately. Hits of order 5, UI depth 0 and
        // order 9 end with the UI element: it replaces the first whatever its order, and uiFound
        // shuts out the last.
        if (const auto* element = dynamic_cast<const Services::UITextHud::IInputUIElement*>(eventObject)) {
            if (element->Depth() > bestDepth) {
                bestDepth = element->Depth();
                touch.ReplaceEventObject(Platform::Engine::SharedPart(*eventObject));
            }
            uiFound = true;
        } else if (!uiFound && entity->hasOrderInLayer() && entity->orderInLayer().Value > bestOrder) {
            // Reached only by entities with OrderInLayer; one without it cannot replace the
            // touch's object.
            bestOrder = entity->orderInLayer().Value;
            touch.ReplaceEventObject(Platform::Engine::SharedPart(*eventObject));
        }
    }
}

} // namespace Vorek::Systems::InputSystems
