#pragma once

// The eyes that open and close the settings menu: two pupils with a life of their
// own. For a random while the pupils wander restlessly along a curve, then they
// follow the finger, or they vanish for a while; they blink now and then. While the
// about page waits to be seen an outline around the eyes pulses.
//
// The button holds one behaviour state from Init on. Each late step takes the frame
// time off the state's time; while some is left the state updates, otherwise a new
// one is drawn by weight (wandering 50, following 10, hidden 50) and lasts a draw
// from its own range. The eyes draw from a generator of their own (seeded the same
// on every run): they are for show, and a seeded replay of the story must not depend
// on how long the eyes have been wandering.

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

#include <array>
#include <memory>

namespace Vorek::Platform::Engine {
class Camera;
}
namespace Vorek::Platform::Spline {
class Spline;
}
namespace Vorek::Platform::UI {
class Button;
class Image;
}

namespace Vorek::Views::Settings {

// A range of seconds; Draw is uniform over [Min, Max].
struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;
    float Draw(Platform::Engine::Random& random) const { return random.Range(Min, Max); }
};

class SettingsButtonPupil : public Platform::Engine::ScenePart {
public:
    // The outline of the eye, which bounds the pupil.
    Platform::Spline::Spline* spline1 = nullptr;
    // The point looked at, the eye's centre and the pupil.
    Platform::Engine::Transform* target = nullptr;
    Platform::Engine::Transform* center = nullptr;
    Platform::Engine::Transform* pupil = nullptr;

    // Shows or hides the pupil's object.
    void SetPupilActive(bool active);
    bool pupilActive() const;
    // Puts the pupil at the point of the segment from the centre to the target that
    // lies nearest to the outline (accuracy 100, 7 refinement passes, extent 0.025).
    void CalculatePositions();

    static constexpr int kAccuracy = 100;
    static constexpr int kPasses = 7;
    static constexpr float kExtent = 0.025f;
};

// One behaviour of the pupils.
class PupilsState {
public:
    struct BlinkTime {
        bool isBlink = false;
        float delayTime = 0.0f;
        float blinkTime = 0.0f;
    };

    virtual ~PupilsState() = default;
    // One frame of the state, `deltaTime` seconds long.
    virtual void Update(float deltaTime) = 0;

    BlinkTime blinkTime{};
    FloatRange delayRange{};
    FloatRange blinkRange{};
    // Seconds left in this state.
    float stateTime = 0.0f;
    SettingsButtonPupil* pupilLeft = nullptr;
    SettingsButtonPupil* pupilRight = nullptr;
    // What the state draws its timers and points from.
    Platform::Engine::Random* random = nullptr;

protected:
    PupilsState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                Platform::Engine::Random& random);

    // While blinking the blink runs out, then the pupils show again and the next
    // delay and blink are drawn; otherwise the delay runs out and the blink starts,
    // hiding the pupils.
    void Blink(float deltaTime);
    void SetPupilsActive(bool active);
    void CalculatePositions();
};

// Wandering: the target runs legs between random points of the curve.
class PupilsHaywireState final : public PupilsState {
public:
    PupilsHaywireState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                       Platform::Engine::Random& random, Platform::Engine::Transform* headCenter,
                       Platform::Engine::Transform* target, Platform::Spline::Spline* targetSpline);
    void Update(float deltaTime) override;

    FloatRange pathTimeRange{0.1f, 0.5f};
    Platform::Engine::Transform* headCenter = nullptr;
    Platform::Engine::Vector3 from{};
    Platform::Engine::Vector3 to{};
    float maxTime = 0.0f;
    float currentTime = 0.0f;
    Platform::Engine::Transform* target = nullptr;
    Platform::Spline::Spline* targetSpline = nullptr;

private:
    Platform::Engine::Vector3 RandomPoint() const;
};

// Following: the target is the pointer's world point.
class PupilsObserveState final : public PupilsState {
public:
    PupilsObserveState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                       Platform::Engine::Random& random, Platform::Engine::Transform* target,
                       Platform::Engine::Camera* camera);
    void Update(float deltaTime) override;

    Platform::Engine::Transform* target = nullptr;

private:
    Platform::Engine::Camera* camera_;
};

// Hidden: no pupils until the state ends, and no blinks.
class PupilInactiveState final : public PupilsState {
public:
    PupilInactiveState(float stateTime, SettingsButtonPupil* left, SettingsButtonPupil* right,
                       Platform::Engine::Random& random);
    void Update(float) override {}
};

class SettingsOpenCloseButton : public Platform::Engine::Behaviour {
public:
    Platform::UI::Button* button = nullptr;
    Platform::Engine::Transform* target = nullptr;
    Platform::Spline::Spline* targetSpline = nullptr;
    SettingsButtonPupil* pupilLeft = nullptr;
    SettingsButtonPupil* pupilRight = nullptr;
    FloatRange delayRange{2.0f, 5.0f};
    FloatRange blinkRange{0.1f, 0.2f};
    FloatRange observerStateTime{2.0f, 4.0f};
    FloatRange haywireStateTime{1.0f, 3.0f};
    FloatRange inactiveStateTime{1.0f, 2.0f};
    Platform::UI::Image* outlineImage1 = nullptr;
    Platform::UI::Image* outlineImage2 = nullptr;
    float animationTime = 1.0f;
    std::unique_ptr<PupilsState> pupilsState;
    std::array<float, 3> stateWeights{50.0f, 10.0f, 50.0f};
    // The camera the following state turns the pointer into a world point with;
    // given by the settings view. Without one the following state keeps its target.
    Platform::Engine::Camera* camera = nullptr;

    // Kills the button's tweens, clears the outline, starts wandering for a draw from
    // haywireStateTime and sets the weights to 50, 10, 50.
    void Init();
    // Starts the outline pulse, or stops it leaving the outline transparent.
    void ActiveAnimation(bool active);
    void StartOutlineAnimation();

    void LateUpdate() override;
    // The late step with a given frame time.
    void Step(float deltaTime);

    // The eyes' own generator; tests script it through its source.
    Platform::Engine::Random& generator() { return random_; }
    static constexpr std::uint64_t kSeed = 0x5E771465;

private:
    Platform::Engine::Random random_{kSeed};
    void ClearOutline();
    void StartState(int index);
};

} // namespace Vorek::Views::Settings
