#pragma once

// Two story widgets, each a pooled entity view that reports its end to the story as
// VideoComplete for its own entity.
//
// WaitRestartWidgetView shows from when a restart is allowed and reports once each
// time a wait ends (or at once when restarting is allowed outright). Its canvas is
// drawn at 5000 when it loads and at 50000 on every OrderInLayer, whatever the value.
//
// ScoresCutsceneView stages love against shark: the two scores fly in, count down
// while their particles grow by the winner's share, meet in the middle, shake and
// move off to the loser's start; then it reports and asks for its entity to be
// destroyed. With A the entrance, Z the score phase, M the battle move, B the battle
// and X the final move, the completion comes A + Z + M + B + X after it loads.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/SceneObject.h"
#include "Views/IContextsInjectable.h"

#include <string>
#include <vector>

class Contexts;

namespace Vorek::Platform::Engine {
class Transform;
}
namespace Vorek::Platform::Particles {
class ParticleSystem;
}
namespace Vorek::Platform::Render {
class TextMesh;
}
namespace Vorek::Platform::Tween {
class Tween;
}
namespace Vorek::Platform::UI {
class Canvas;
}

namespace Vorek::Views::Widgets {

class WaitRestartWidgetView : public ComponentListeners::EntityViewPoolObj,
                              public ::IOrderInLayerListener,
                              public IContextsInjectable {
public:
    static constexpr int kLoadedSortingOrder = 5000;
    static constexpr int kOrderInLayerSortingOrder = 50000;

    Platform::UI::Canvas* canvas = nullptr;
    Platform::Render::TextMesh* restartText = nullptr;
    ::Contexts* contexts = nullptr;
    bool isInitialized = false;
    bool eventDelivered = false;

    void Inject(::Contexts& injected) override { contexts = &injected; }

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;
    void OnViewLoadedAndInitialized() override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    // The countdown of one frame.
    void Update() override;

private:
    std::string DefaultText() const;
    ComponentListeners::TrackedEntity<::GameEntity> entity_;
};

// Particle systems started one after another.
class ScoreParticlesAnimation : public Platform::Engine::ScenePart {
public:
    std::vector<Platform::Particles::ParticleSystem*> systems;
    // The pending step of the staggered start, or none.
    Platform::Tween::Tween* waitRoutine = nullptr;

    // Stops the pending step, deactivates and stops every system (with children),
    // then starts them one by one (without children) every delay / n seconds: the
    // first after one interval, the last at `delay`.
    void StartSystems(float delay);

private:
    void StartNext(std::size_t index, float interval);
};

// One score of the cutscene.
class CutsceneScoreAnimation : public Platform::Engine::ScenePart {
public:
    Platform::Particles::ParticleSystem* rootParticleSystem = nullptr;
    std::vector<Platform::Engine::Transform*> particlesSize;
    float from = 1.0f;
    Platform::Render::TextMesh* scoreText = nullptr;
    ScoreParticlesAnimation* zarapkiAnimation = nullptr;
    std::string scoreTextKey;

    // Shows "name: score" (the score as default number text) and hides the particle
    // objects.
    void Init(const std::string& name, float score);
    // Restarts the particles, grows the particle objects from `from` to 1 + 4 × share
    // over `time`, starts the staggered systems at half of it, and returns the count
    // down of the label from the score to 0 over 0.8 × time (whole numbers, halves to
    // even), which hides the label when it ends. Only the returned tween waits for the
    // caller's sequence.
    Platform::Tween::Tween& FromTo(float score, float share, float time);
    std::string ScoreTextPattern(const std::string& number) const { return scoreTextKey + ": " + number; }

    // The default text of a number: the shortest that reads back the same.
    static std::string NumberText(float value);
    // The value to the nearest whole number, halves to the even neighbour.
    static int RoundHalfEven(float value);
};

class ScoresCutsceneView : public ComponentListeners::EntityViewPoolObj, public IContextsInjectable {
public:
    CutsceneScoreAnimation* scoreAnimationUp = nullptr;
    CutsceneScoreAnimation* scoreAnimationDown = nullptr;
    Platform::Engine::Transform* upStart = nullptr;
    Platform::Engine::Transform* upEnd = nullptr;
    Platform::Engine::Transform* downStart = nullptr;
    Platform::Engine::Transform* downEnd = nullptr;
    Platform::Engine::Transform* allScoresRect = nullptr;
    Platform::Engine::Transform* allScoresRectCenter = nullptr;
    Platform::UI::Canvas* canvas = nullptr;
    float AppearMoveTime = 1.0f;
    float ZarapkiAnimationTime = 2.0f;
    float BattleMoveTime = 1.0f;
    float BattleTime = 2.0f;
    float MoveAfterBattleTime = 3.0f;
    ::Contexts* contexts = nullptr;

    void Inject(::Contexts& injected) override { contexts = &injected; }

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;
    void OnViewLoadedAndInitialized() override;
    void UninitPoolObj() override;

    // The whole cutscene for these values and names.
    void Setup(float love, float shark, const std::string& loveName, const std::string& sharkName);

private:
    ComponentListeners::TrackedEntity<::GameEntity> entity_;
};

} // namespace Vorek::Views::Widgets
