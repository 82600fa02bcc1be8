/*
 * Start makes both effects switched off, registers them in one volume, and gives the transition
 * the same shared settings objects that the public fields hold. The destructor and OnDestroy both
 * end in ReleaseVolume, so the volume is given back whichever comes first.
 */
#include "Services/RoomTransitions/RoomTransitionPostEffect.h"

namespace Vorek::Services::RoomTransitions {

void RoomTransitionPostEffect::Recipe(Platform::Engine::SceneObject& object)
{
    object.AddPart<RoomTransitionPostEffect>();
}

RoomTransitionPostEffect::RoomTransitionPostEffect(Platform::Render::PostProcessManager* manager)
    : manager_(manager != nullptr ? *manager : Platform::Render::PostProcessManager::instance())
{
}

RoomTransitionPostEffect::~RoomTransitionPostEffect()
{
    ReleaseVolume();
}

void RoomTransitionPostEffect::Start()
{
    // `transition` is set only after the volume exists, so it marks the set-up as done; a repeated
    // run would overwrite the only pointer to the first volume.
    if (transition) return;

    stretch = std::make_shared<Stretch>();
    stretch->enabled = false;
    depthOfField = std::make_shared<Platform::Render::DepthOfField>();
    depthOfField->enabled = false;
    postProcessVolume = &manager_.QuickVolume(kVolumeLayer, kVolumePriority, {stretch, depthOfField});
    transition = std::make_unique<WhipPanTransition>(stretch, depthOfField);
    transition->slideTime = 1.0f;
    transition->stretchTime = 1.0f;
    transition->stretchToNormalTime = 1.0f;
}

void RoomTransitionPostEffect::OnDestroy()
{
    ReleaseVolume();
}

void RoomTransitionPostEffect::Play(GameEntity& /*roomState*/, SwitchDirection /*direction*/, float /*time*/,
                                    Action /*onTransition*/, Action /*onComplete*/)
{
}

void RoomTransitionPostEffect::Stop() {}

void RoomTransitionPostEffect::ReleaseVolume()
{
    if (postProcessVolume == nullptr) return;
    // Asking the manager first avoids destroying a volume it no longer holds.
    if (manager_.Contains(*postProcessVolume)) manager_.DestroyVolume(*postProcessVolume);
    postProcessVolume = nullptr;
}

} // namespace Vorek::Services::RoomTransitions
