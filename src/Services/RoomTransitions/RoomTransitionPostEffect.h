#pragma once

// The room transition service: an effect object made from its template in the game
// scene. When it starts it switches both of its effects off, puts them into a
// post-processing volume on the "Cameras" layer and makes the whip-pan transition
// over them, so the volume changes nothing on screen. The volume goes with the object.

#include "Platform/Engine/Scenes.h"
#include "Platform/Render/PostProcessing.h"
#include "Services/RoomTransitions/IRoomTransition.h"
#include "Services/RoomTransitions/Stretch.h"
#include "Services/RoomTransitions/WhipPanTransition.h"

#include <memory>

namespace Vorek::Services::RoomTransitions {

class RoomTransitionPostEffect final : public Platform::Engine::Behaviour, public IRoomTransition {
public:
    static constexpr const char* kVolumeLayer = "Cameras";
    static constexpr float kVolumePriority = 100.0f;

    // The recipe of the effect's template object.
    static void Recipe(Platform::Engine::SceneObject& object);

    // Makes its volume with `manager`; the engine's shared manager when none is given.
    explicit RoomTransitionPostEffect(Platform::Render::PostProcessManager* manager = nullptr);
    ~RoomTransitionPostEffect() override;
    RoomTransitionPostEffect(const RoomTransitionPostEffect&) = delete;
    RoomTransitionPostEffect& operator=(const RoomTransitionPostEffect&) = delete;

    // The set-up, done once.
    void Start() override;
    void OnDestroy() override;

    // Nothing in the game plays or stops the transition (room switching does without
    // it), so neither does anything and both effects stay switched off.
    void Play(GameEntity& roomState, SwitchDirection direction, float time, Action onTransition,
              Action onComplete) override;
    void Stop() override;

    // Null until the effect has started.
    std::shared_ptr<Stretch> stretch;
    std::shared_ptr<Platform::Render::DepthOfField> depthOfField;
    std::unique_ptr<WhipPanTransition> transition;
    // Null until the effect has started and again once its object has gone.
    Platform::Render::PostProcessVolume* postProcessVolume = nullptr;

private:
    void ReleaseVolume();

    Platform::Render::PostProcessManager& manager_;
};

} // namespace Vorek::Services::RoomTransitions
