/*
 * Redirects touches from sequence views to the view of the state entity. Execute follows a touch's
 * object through its controller to the game entity, and for a VorekSequence puts the part found on
 * a VorekState entity's view into EventObject. The touch's position, id and event type stay as
 * they were.
 */
#include "Systems/InputSystems/TranslateVorekSequencesTouchesToVorekState.h"

#include "ComponentListeners/IViewController.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/SceneObject.h"

namespace Vorek::Systems::InputSystems {

TranslateVorekSequencesTouchesToVorekState::TranslateVorekSequencesTouchesToVorekState(GameContext& gameContext,
                                                                                       InputContext& inputContext)
    : touches_(inputContext.GetGroup(InputMatcher::AllOf({&InputMatcher::Touch(), &InputMatcher::EventObject()}))),
      states_(gameContext.GetGroup(GameMatcher::VorekState()))
{
}

void TranslateVorekSequencesTouchesToVorekState::Execute()
{
    if (touches_.count() == 0) return;
    for (InputEntity* touch : touches_.GetEntities()) {
        ComponentListeners::IViewController* const controller = touch->eventObject().Value->GetViewController();
        ::GameEntity* const entity = controller != nullptr ? controller->Entity() : nullptr;
        // Objects without a controller or entity end here as well and keep their touch.
        if (entity == nullptr || !entity->isVorekSequence()) continue;
        // The loop does not stop at the first match: with several states, the last one visited
        // that has a touchable part on its view wins.
        for (GameEntity* state : states_.GetEntities()) {
            if (!state->hasView() || !state->view().Value) continue;
            auto* const target =
                state->view().Value->Transform().sceneObject().GetPart<::InputSystem::IInputEventObject>();
            if (target != nullptr) touch->ReplaceEventObject(Platform::Engine::SharedPart(*target));
        }
    }
}

} // namespace Vorek::Systems::InputSystems
