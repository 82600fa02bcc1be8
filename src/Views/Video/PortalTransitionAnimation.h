#pragma once

// The portal tunnel: rings drawn from `sprites` in turn (0, 1, ..., 0, ...) start
// every NewSection seconds under `sectionsRoot` and grow to endValue over Speed
// seconds, turning by `angle` and drifting from the gyroscope's vanishing point to the
// centre and towards the camera. Once the run time is over (0.5 s for a question's
// portal, else 6 s) the next ring is the last: it carries the coloured hole and the
// mask, and at 80 % of its growth the story hears VideoComplete (the game block the
// view holds is let go and the entity stops being savable); when it has grown fully
// the entity is flagged Destructed. Each run draws its own angle, speed and interval.
// Touches land on the view's collider while it runs. A template without rings logs an
// error naming it and ends at once, as a finished tunnel does. A ring that has grown is
// hidden and kept for the next start of its template rather than destroyed, so that a
// running tunnel makes no objects once each template has a spare.

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Tween/TweenManager.h"
#include "Views/IContextsInjectable.h"
#include "Views/Video/VideoBehaviour.h"
#include "Views/Video/VideoViewSupport.h"

#include <memory>
#include <string>
#include <vector>

class PortalSection;

namespace Vorek::Platform::Engine {
class Transform;
}
namespace Vorek::Platform::Physics {
class Collider;
}
namespace Vorek::Platform::Render {
class SpriteRenderer;
}

class PortalTransitionAnimation final : public ::VideoBehaviour,
                                        public ::Vorek::ComponentListeners::IEventListener,
                                        public ::IOrderInLayerListener,
                                        public ::InputSystem::IInputEventObject,
                                        public ::Vorek::Views::IContextsInjectable {
public:
    static constexpr float CompleteThreshold = 0.8f;
    static constexpr float QuestionRunTime = 0.5f;
    static constexpr float StoryRunTime = 6.0f;

    std::vector<PortalSection*> sprites;
    float Speed = 1.0f;
    float NewSection = 0.25f;
    float endValue = 1.0f;
    float angle = 180.0f;
    ::Vorek::Platform::Engine::Transform* target = nullptr;
    float moveKoeff = 1.0f;
    ::Vorek::Platform::Engine::Transform* sectionsRoot = nullptr;
    ::Vorek::Platform::Render::SpriteRenderer* background = nullptr;
    std::vector<PortalSection*> instantiatedSections;
    bool stopAnimation = false;
    int sortingOrder = 0;
    ::Vorek::Platform::Engine::Color color = ::Vorek::Platform::Engine::Color::white();
    ::Contexts* contexts = nullptr;
    ::Vorek::Platform::Physics::Collider* collider = nullptr;
    // The name the template was registered under, for the log.
    std::string templateName;

    PortalTransitionAnimation();
    ~PortalTransitionAnimation() override;
    void Inject(::Contexts& injected) override { contexts = &injected; }

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UninitPoolObj() override;
    // The gyroscope parallax.
    void Update() override;

    // Starts a run of `runTime` seconds.
    void StartAnimation(float runTime);

    void RegisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ::Vorek::ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }

    // Rings started since binding, in order of their templates' places.
    const std::vector<int>& startedRings() const { return started_; }
    bool blocksGame() const { return block_.held(); }

private:
    void StartSection(int index, bool last);
    void StepSection(PortalSection& ring, float value, bool last, const std::shared_ptr<bool>& sent);
    void EndSection(PortalSection* ring, bool last);
    void SendCompleteEvent();
    void ClearRings();
    void ParkRing(PortalSection& ring);
    ::GameEntity* Entity() const { return bound_.Get(); }

    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    ::Vorek::ComponentListeners::TrackedEntity<::GameEntity> listened_;
    ::Vorek::ComponentListeners::TrackedEntity<::GameEntity> bound_;
    // Whether this view switched the gyroscope on (it keeps it on).
    bool holdsGyro_ = false;
    ::Vorek::Views::Video::GameBlockHold block_;
    std::vector<int> started_;
    // Hidden rings by their template's place, for the next starts.
    std::vector<std::vector<PortalSection*>> spareRings_;
};
