/*
 * Drives both widgets from the moment they are loaded, using the contexts injected beforehand and
 * the entity tracked since binding. The restart widget polls the shared wait state every frame and
 * turns the end of a wait into one report. The score cutscene instead lays out its whole course at
 * load as one tween sequence, whose last callback reports. Each score builds its own particle
 * effects and hands back only its countdown for that sequence. Tweens carry their owner as id,
 * which lets a new run or a return to the pool cancel the old ones.
 */
#include "Views/Widgets/StoryWidgets.h"

#include "Calculations/CalculationsContext.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Particles/ParticleSystem.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Canvas.h"
#include "Services/Localization/ILocalization.h"
#include "Services/ServicesContext.h"
#include "Services/Settings.h"
#include "Views/Video/VideoViewSupport.h"

#include <charconv>
#include <cmath>

namespace Vorek::Views::Widgets {

using Platform::Engine::Transform;
using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

namespace {

std::string Localized(::Contexts* contexts, const char* key)
{
    // Without contexts or a localization service the text is empty, so labels stay usable but show
    // no name.
    if (contexts == nullptr || !contexts->services->hasLocalization() || !contexts->services->localization().Value)
        return {};
    return contexts->services->localization().Value->Get(key, ::Vorek::Settings::Language());
}

void SetActive(Platform::Engine::ScenePart* part, bool active)
{
    if (part != nullptr && part->hasSceneObject()) part->sceneObject().SetActive(active);
}

void RenderThroughSceneCamera(::Contexts* contexts, Platform::UI::Canvas* canvas)
{
    if (canvas == nullptr || contexts == nullptr) return;
    // The canvas keeps its present camera when no main camera is found.
    if (Platform::Engine::Camera* camera = Video::MainCamera(*contexts)) canvas->worldCamera = camera;
}

// A tween of a transform's local position.
Platform::Tween::Tween& LocalMove(TweenManager& manager, Transform& transform, Vector3 target, float duration)
{
    // The getter and setter hold the transform by reference, so the tween is linked to it and must
    // not outlive it.
    return manager
        .To([&transform] { return transform.localPosition(); },
            [&transform](Vector3 value) { transform.localPosition(value); }, target, duration)
        .SetLink(transform);
}

} // namespace

void WaitRestartWidgetView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity_.Set(*entity);
    entity->AddOrderInLayerListener(this);
    // The listener hears only later changes, so an order the entity already has is applied by
    // hand.
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
}

void WaitRestartWidgetView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = entity_.Get();
    entity_.Reset();
    if (entity != nullptr && entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void WaitRestartWidgetView::OnOrderInLayer(::GameEntity&, int, int)
{
    if (canvas != nullptr) canvas->sortingOrder = kOrderInLayerSortingOrder;
}

void WaitRestartWidgetView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    isInitialized = true;
    // A pooled view may have reported in its last use; clearing the flag lets it report again.
    eventDelivered = false;
    RenderThroughSceneCamera(contexts, canvas);
    // Loading after binding replaces the order that binding may have applied; the next
    // OrderInLayer event raises it again.
    if (canvas != nullptr) canvas->sortingOrder = kLoadedSortingOrder;
    Platform::Engine::Debug::Log("Widget initialized");
}

std::string WaitRestartWidgetView::DefaultText() const { return Localized(contexts, "restart_default_text"); }

void WaitRestartWidgetView::Update()
{
    if (!isInitialized) {
        if (restartText != nullptr) restartText->text = DefaultText();
        return;
    }
    if (contexts == nullptr || !contexts->calculations->hasWaitForRestart() || !Platform::Engine::Engine::HasCurrent())
        return;
    const ::WaitForRestartComponent& wait = contexts->calculations->waitForRestart();
    const auto now = Platform::Engine::Engine::Current().clock().Now();
    // Either the time being reached or the flag being set ends the wait. While it lasts, the
    // delivered mark is cleared each frame, which is what lets every new wait end in its own
    // report.
    if (now < wait.RestartAvailableAt && !wait.RestartAvailable) {
        eventDelivered = false;
        if (restartText != nullptr)
            restartText->text = DefaultText().append(": ").append(wait.RestartAvailableAt.ToInvariantString());
        return;
    }
    if (eventDelivered) return;
    if (::GameEntity* const entity = entity_.Get()) Video::SendVideoComplete(*contexts, *entity, this);
    // Marked even when the entity is gone, so the end of this wait is not reported later.
    eventDelivered = true;
}

void ScoreParticlesAnimation::StartSystems(float delay)
{
    if (waitRoutine != nullptr) waitRoutine->Kill();
    waitRoutine = nullptr;
    for (Platform::Particles::ParticleSystem* system : systems) {
        if (system == nullptr) continue;
        SetActive(system, false);
        system->Stop(true);
    }
    if (systems.empty()) return;
    // Four systems and a delay of 1 second give an interval of 0.25, with starts at 0.25, 0.5,
    // 0.75 and 1. The empty list has returned above, before the division by its size.
    StartNext(0, delay / static_cast<float>(systems.size()));
}

void ScoreParticlesAnimation::StartNext(std::size_t index, float interval)
{
    auto& step = Platform::Tween::TransformTweens::DelayedCall(TweenManager::Current(), interval, [this, index,
                                                                                                   interval] {
        // The index is used after a delay, so the list must not shrink while a step is pending. A
        // null entry still takes up its interval.
        if (Platform::Particles::ParticleSystem* system = systems[index]) {
            SetActive(system, true);
            system->Play(false);
        }
        if (index + 1 < systems.size()) StartNext(index + 1, interval);
    });
    step.SetId(this);
    // The handle is let go of as the step ends, before a follow-up is recorded.
    step.OnKill([this, &step] {
        // The comparison keeps an ending step from clearing a handle that already names another
        // one.
        if (waitRoutine == &step) waitRoutine = nullptr;
    });
    waitRoutine = &step;
}

std::string CutsceneScoreAnimation::NumberText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from its end pointer. 12.5 gives
    // "12.5" and 3 gives "3".
    return std::string(buffer, result.ptr);
}

// nearbyint follows the current rounding mode, by default to even: 2.5 becomes 2 and 3.5 becomes
// 4.
int CutsceneScoreAnimation::RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

void CutsceneScoreAnimation::Init(const std::string& name, float score)
{
    scoreTextKey = name;
    if (scoreText != nullptr) scoreText->text = ScoreTextPattern(NumberText(score));
    for (Transform* object : particlesSize) SetActive(object, false);
}

Platform::Tween::Tween& CutsceneScoreAnimation::FromTo(float score, float share, float time)
{
    TweenManager& manager = TweenManager::Current();
    if (rootParticleSystem != nullptr) {
        rootParticleSystem->Stop(true);
        rootParticleSystem->Play(true);
    }
    // Ends growth left from an earlier run before new tweens take over the same scales. The
    // countdown is returned without this id, so it is not reached by this kill.
    manager.Kill(this);
    // A share of 0 grows to 1, a tie's 0.5 to 3 and the winner's 1 to 5.
    const float grown = 1.0f + 4.0f * share;
    for (Transform* object : particlesSize) {
        if (object == nullptr) continue;
        object->localScale({from, from, from});
        manager
            .To([object] { return object->localScale(); }, [object](Vector3 value) { object->localScale(value); },
                Vector3{grown, grown, grown}, time)
            .SetLink(*object)
            .SetId(this);
    }
    if (zarapkiAnimation != nullptr) zarapkiAnimation->StartSystems(time * 0.5f);
    SetActive(scoreText, true);
    return Platform::Tween::TransformTweens::Value(manager, score, 0.0f, time * 0.8f,
                                                   [this](float value) {
                                                       if (scoreText != nullptr)
                                                           scoreText->text =
                                                               ScoreTextPattern(std::to_string(RoundHalfEven(value)));
                                                   })
        .OnComplete([this] { SetActive(scoreText, false); });
}

void ScoresCutsceneView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity != nullptr) entity_.Set(*entity);
}

void ScoresCutsceneView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    entity_.Reset();
}

void ScoresCutsceneView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    // A sequence left running would go on moving the pooled view's parts and reach its completion
    // callback.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

void ScoresCutsceneView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    RenderThroughSceneCamera(contexts, canvas);
    if (contexts == nullptr) return;
    ::GameEntity* const vorek = contexts->game->vorekStateEntity();
    if (vorek == nullptr) return;
    // A missing score counts as 0, so with both missing the cutscene plays as a tie.
    const float love = vorek->hasLove() ? vorek->love().Value : 0.0f;
    const float shark = vorek->hasShark() ? vorek->shark().Value : 0.0f;
    Setup(love, shark, Localized(contexts, "love_param"), Localized(contexts, "shark_param"));
}

void ScoresCutsceneView::Setup(float love, float shark, const std::string& loveName, const std::string& sharkName)
{
    if (scoreAnimationUp == nullptr || scoreAnimationDown == nullptr || upStart == nullptr || downStart == nullptr ||
        upEnd == nullptr || downEnd == nullptr || allScoresRect == nullptr || allScoresRectCenter == nullptr)
        return;
    float loveShare = 0.5f;
    float sharkShare = 0.5f;
    // A tie keeps this target and the equal shares. With love 3 and shark 5, shark gets the full
    // share and the target becomes upStart, where the love score began.
    Transform* finalTarget = downStart;
    if (love > shark) {
        loveShare = 1.0f;
        sharkShare = 0.0f;
    } else if (love < shark) {
        loveShare = 0.0f;
        sharkShare = 1.0f;
        finalTarget = upStart;
    }
    // Init stores the name that the countdown labels are built from, so it has to run before
    // FromTo.
    scoreAnimationDown->Init(sharkName, shark);
    scoreAnimationUp->Init(loveName, love);

    TweenManager& manager = TweenManager::Current();
    manager.Kill(this);
    // An earlier run leaves the whole group at its final target, so it is brought back to the
    // canvas first.
    if (canvas != nullptr) allScoresRect->position(canvas->transform().position());
    Transform& down = scoreAnimationDown->transform();
    Transform& up = scoreAnimationUp->transform();
    down.position(downStart->position());
    up.position(upStart->position());

    const float a = AppearMoveTime;
    const float z = ZarapkiAnimationTime;
    const float m = BattleMoveTime;
    const float b = BattleTime;
    const float x = MoveAfterBattleTime;
    using Platform::Tween::TransformTweens::Move;
    auto& sequence = manager.CreateSequence();
    sequence.SetId(this);
    sequence.Insert(0.0f, Move(manager, down, downEnd->position(), a));
    sequence.Insert(0.0f, Move(manager, up, upEnd->position(), a));
    // FromTo runs now, while the sequence is being built, so its particles and growth begin at
    // once; only the returned countdown waits until the entrance is over.
    sequence.Insert(a, scoreAnimationDown->FromTo(shark, sharkShare, z));
    sequence.Insert(a, scoreAnimationUp->FromTo(love, loveShare, z));
    // The moment the countdowns end: with the default times, 1 + 0.8 × 2 = 2.6 seconds.
    const float meet = a + 0.8f * z;
    const Vector3 centre = allScoresRectCenter->localPosition();
    // The centre was read as a local position, so these moves must work in local space, unlike the
    // world moves above.
    sequence.Insert(meet, LocalMove(manager, down, centre, m));
    sequence.Insert(meet, LocalMove(manager, up, centre, m));
    const Vector3 strength{150.0f, 150.0f, 150.0f};
    sequence.Insert(meet + m, manager.ShakePosition(down, 15.0f, strength, 1, 90.0f, false, true));
    sequence.Insert(meet + m, manager.ShakePosition(up, 15.0f, strength, 1, 90.0f, false, true));
    // Placed by the full score phase, not by the meeting time: 1 + 2 + 1 + 2 = 6 seconds with the
    // defaults.
    sequence.Insert(a + z + m + b, Move(manager, *allScoresRect, finalTarget->position(), x));
    // Completion has its own time, 9 seconds with the defaults, because the shakes inserted at 3.6
    // last 15 seconds and the sequence itself would end only at 18.6.
    sequence.InsertCallback(a + m + z + b + x, [this] {
        ::GameEntity* const entity = entity_.Get();
        // The entity is asked for again here, since it may have been unbound or destroyed during
        // the cutscene.
        if (entity != nullptr && contexts != nullptr) Video::SendVideoCompleteAndDestroy(*contexts, *entity, this);
    });
}

} // namespace Vorek::Views::Widgets
