/*
 * A new touch id in the input context wakes this system, which first settles the head pose and
 * then converts the touch's screen point to a world point for the pupils. The result leaves as a
 * new entity in the calculations context.
 */
#include "Systems/ReactionSystems/VorekTouchReactionSystem.h"

#include "Contexts/Contexts.h"
#include "Extentions/ReactionExtentions.h"
#include "Platform/Engine/Camera.h"
#include "Services/Camera/IEngineCamera.h"

namespace Vorek::Systems::ReactionSystems {

VorekTouchReactionSystem::VorekTouchReactionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::EventId())), contexts_(contexts)
{
}

bool VorekTouchReactionSystem::Filter(InputEntity& entity) { return entity.hasEventId() && entity.hasEventPosition(); }

void VorekTouchReactionSystem::Execute(std::vector<InputEntity*>& entities)
{
    GameEntity* vorek = contexts_.game->vorekStateEntity();
    // Leaving here skips the pupils as well as the head.
    if (vorek == nullptr || !vorek->isDrawAnimation() || !vorek->hasHeadSequence()) return;

    // While a finger is on him the current head pose is kept, but the pupils are still sent to the
    // touch.
    if (!::Extentions::ReactionExtentions::IsPointed(*vorek)) vorek->ReplaceHeadSequence(::HeadSequence::Neutral01Pupilied);

    // Without a main camera there is no world point to look at.
    ServicesEntity* cameraHolder = contexts_.services->engineMainCameraEntity();
    if (cameraHolder == nullptr || !cameraHolder->engineMainCamera().Value) return;
    // The list must hold at least one touch, as front() requires.
    const Platform::Engine::Vector2 screen = entities.front()->eventPosition().Value;
    const Platform::Engine::Vector3 world =
        cameraHolder->engineMainCamera().Value->Camera().ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    contexts_.calculations->CreateEntity().AddUpdatePupilsPositionEvent(world);
}

} // namespace Vorek::Systems::ReactionSystems
