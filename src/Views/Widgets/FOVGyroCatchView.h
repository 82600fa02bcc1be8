#pragma once

// The gyro catch: the player turns the phone about its vertical axis until a hidden
// target direction, 70 to 100 degrees to the left or right of the starting heading,
// lies within 10 degrees in front of them. Two arrows show the heading and the
// target, and two rows of chevron lights run towards them as a hint. The catch sends
// GyroEventComplete to the entity's story graph once and has the entity destroyed.
//
// The heading turns by the gyroscope's unbiased rotation rate about y (radians a
// second), scaled by the frame time and taken in degrees, so a turn of the phone
// turns the heading alike at any frame rate. The view holds the gyroscope on while
// it is out of the pool.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Platform/Engine/ValueTypes.h"
#include "Views/IContextsInjectable.h"

#include <vector>

class Contexts;

namespace Vorek::Platform::Engine {
class Transform;
}

namespace Vorek::Views::Widgets {

struct GyroArrowAnimationParams {
    float MinStepTime = 0.1f;
    float MaxStepTime = 0.2f;
    float MinDelayTime = 0.5f;
    float MaxDelayTime = 1.0f;
    float GetStepTime() const;
    float GetDelayTime() const;
};

// Each list lights 0, 1, ... up to a random target one after another, falls back to
// light 0, rests and runs again to a new random length (targets 1 .. count - 1). A
// list of fewer than two lights shows light 0 and stays.
class GyroArrowAnimation : public Platform::Engine::ScenePart {
public:
    std::vector<Platform::Engine::Transform*> backArrows;
    std::vector<Platform::Engine::Transform*> forwardArrows;
    GyroArrowAnimationParams backArrowParams;
    GyroArrowAnimationParams frontArrowParams;

    // Cancels the earlier runs and starts both lists.
    void StartAnimation();
    void StopAnimation();

private:
    using List = std::vector<Platform::Engine::Transform*>;
    void StartList(const List& list, const GyroArrowAnimationParams& params);
    void Cycle(const List& list, const GyroArrowAnimationParams& params, int target);
    void Step(const List& list, const GyroArrowAnimationParams& params, int target, int index);
    static void ShowOnly(const List& list, int index);
};

class FOVGyroCatchView : public ComponentListeners::EntityViewPoolObj, public IContextsInjectable {
public:
    static constexpr float kCatchAngle = 10.0f;
    static constexpr float kMinTargetAngle = 70.0f;
    static constexpr float kMaxTargetAngle = 100.0f;

    // The player's heading, turned about its own vertical axis (kept as a yaw).
    Platform::Engine::Transform* toward = nullptr;
    Platform::Engine::Vector3 backDirection{};
    Platform::Engine::Transform* arrowBack = nullptr;
    Platform::Engine::Transform* arrowForward = nullptr;
    Platform::Engine::Transform* arrows = nullptr;
    GyroArrowAnimation* arrowsAnimation = nullptr;
    ::Contexts* contexts = nullptr;
    bool gyroComplete = false;

    void Inject(::Contexts& injected) override { contexts = &injected; }

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;
    void OnViewLoadedAndInitialized() override;
    void UninitPoolObj() override;

    // Once loaded, a frame of the engine's frame time.
    void Update() override;
    // One frame of `deltaTime` seconds.
    void Step(float deltaTime);

    // The world forward vector of a transform.
    static Platform::Engine::Vector3 Forward(const Platform::Engine::Transform& transform);
    // The angle in degrees between two directions; 0 when either is (nearly) zero.
    static float Angle(Platform::Engine::Vector3 a, Platform::Engine::Vector3 b);
    // The boundary counts: exactly kCatchAngle catches.
    static bool Catches(float angle) { return angle <= kCatchAngle; }

private:
    void Turn(float degrees);
    void AimArrows();
    void ReleaseGyro();

    ComponentListeners::TrackedEntity<::GameEntity> entity_;
    bool holdsGyro_ = false;
    // From the loaded hook (the target chosen) until the view returns to the pool.
    bool loaded_ = false;
};

} // namespace Vorek::Views::Widgets
