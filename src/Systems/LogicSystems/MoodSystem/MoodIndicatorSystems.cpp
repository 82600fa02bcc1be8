/*
 * Presents mood changes through three reactive systems with different triggers: a change command
 * spawns the arrow and the floating number, a changed parameter or bar rewrites the bar texts, and
 * pointer input drives the count-up. The count-up feeds on the ParamsDelta that
 * ChangeMoodParamSystem records and destroys it when the count ends. Both bar systems write the
 * Text of the same entities through BarText, so the one that runs later in a pass decides what a
 * bar shows. The indicator reads its commands before the cleanup of ChangeMoodParamSystem destroys
 * them.
 */
#include "Systems/LogicSystems/MoodSystem/MoodIndicatorSystems.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CameraExtentions.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Graffiti/IGraffitiAnimationTracker.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"
#include "Tools/Math/RoundTools.h"

#include <algorithm>
#include <cmath>

namespace Vorek::Systems::LogicSystems::MoodSystem {

using Platform::Ecs::Added;
using Platform::Engine::Engine;
using Platform::Engine::Vector3;

namespace {

// Null when the service component is absent or holds no camera. Callers differ in what they do
// then: the indicator goes on with a default view, while the count-up stops.
Platform::Engine::Camera* MainCamera(Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    if (!services.hasEngineMainCamera() || !services.engineMainCamera().Value) return nullptr;
    return &services.engineMainCamera().Value->Camera();
}

const ::ILocalization* Localization(Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    return services.hasLocalization() ? services.localization().Value.get() : nullptr;
}

float Rounded(float value) { return Tools::Math::RoundTools::RoundToNearestMultiplier(value, 1.0f); }

void WriteBars(Contexts& contexts, ::OutscreenGraffitiValueType type, const ::ILocalization& localization, float value)
{
    // Copied: the index's own set changes as texts change nothing of it, but stay safe.
    thread_local std::vector<GameEntity*> bars;
    // The list outlives the call, so entries of the previous call must go first.
    bars.clear();
    for (GameEntity* bar : ContextsExtensions::GetEntitiesWithOutscreenGraffiti(*contexts.game, type))
        bars.push_back(bar);
    for (GameEntity* bar : bars)
        bar->ReplaceText(MoodParamsBarSystem::BarText(type, bar->outscreenGraffiti().NameIndex, localization, value));
}

} // namespace

// Floating values and arrows.

ChangeMoodParamsIndicator::ChangeMoodParamsIndicator(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::ChangeMoodParamCommand())),
      contexts_(contexts)
{
}

bool ChangeMoodParamsIndicator::Filter(LogicConfigEntity& entity) { return entity.hasChangeMoodParamCommand(); }

std::string ChangeMoodParamsIndicator::RoundedText(float value)
{
    const float rounded = Rounded(value);
    // Converting an infinity or NaN to an integer is undefined behaviour, so these are printed as
    // floating-point text.
    if (!std::isfinite(rounded)) return std::to_string(rounded);
    // The integer form drops the decimals that std::to_string prints for a float, and it turns a
    // negative zero, as from rounding -0.3, into a plain "0".
    return std::to_string(static_cast<long long>(rounded));
}

void ChangeMoodParamsIndicator::Execute(std::vector<LogicConfigEntity*>& entities)
{
    GameContext& game = *contexts_.game;
    Platform::Engine::Camera* const camera = MainCamera(contexts_);
    const Platform::Engine::Rect view =
        camera != nullptr ? Extentions::CameraExtentions::GetCameraViewportRect(*camera) : Platform::Engine::Rect{};
    // The rectangle's x and y are its lower corner: with x -4, y -5, width 8 and height 10 the
    // middle is (0, 0), a Love value flies to y 5, a Shark value to y -5, and the target x lies
    // between -4 and 4.
    const float cx = view.x + view.width / 2.0f;
    const float cy = view.y + view.height / 2.0f;
    for (LogicConfigEntity* command : entities) {
        const ::ChangeMoodParamCommand& change = command->changeMoodParamCommand();
        GameEntity& arrow = game.CreateEntity();
        float sign = 1.0f;
        if (change.ParamComponentIndex == GameComponentsLookup::Love) {
            arrow.AddSomethingAboveEvent(::RoomDirection::Up, ArrowTime);
        } else if (change.ParamComponentIndex == GameComponentsLookup::Shark) {
            arrow.AddSomethingAboveEvent(::RoomDirection::Down, ArrowTime);
            sign = -1.0f;
        }

        auto& random = Engine::Current().random();
        const float r = random.Range(-45.0f, -25.0f);
        const int side = random.Range(0, 2);
        // The range gives only negative angles, so the side decides the sign: an r of -30 stays
        // -30 for side 1 and becomes 30 otherwise.
        const float tilt = side == 1 ? r : -r;
        const float targetX = random.Range(cx - view.width / 2.0f, cx + view.width / 2.0f);

        GameEntity& value = game.CreateEntity();
        value.AddMoodParamChangeValueViewData(FlightTime, Vector3{cx, cy, 0.0f},
                                              Vector3{targetX, cy + sign * view.height / 2.0f, 0.0f}, tilt);
        // Shows the amount the command asks for, not the difference the parameter really made.
        value.AddText(RoundedText(change.Value));
        value.AddColor(Platform::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        value.AddColorMapUnit(::ColorUnit::Text, false);
        value.AddPoolObjectSamplePath(ViewPath);
    }
}

// Bar texts.

const Platform::Core::OrderedMap<::OutscreenGraffitiValueType, std::vector<std::string>>
    MoodParamsBarSystem::LocalicationKeys = [] {
        Platform::Core::OrderedMap<::OutscreenGraffitiValueType, std::vector<std::string>> made;
        made[::OutscreenGraffitiValueType::Shark] = {"shark_param", "shark_param2"};
        made[::OutscreenGraffitiValueType::Love] = {"love_param", "love_param2"};
        return made;
    }();

std::string MoodParamsBarSystem::BarText(::OutscreenGraffitiValueType type, int nameIndex,
                                         const ::ILocalization& localization, float value)
{
    const auto found = LocalicationKeys.find(type);
    if (found == LocalicationKeys.end()) return {};
    const std::vector<std::string>& keys = found->second;
    // Each type has two keys, so index 1 of Shark picks "shark_param2" and index 2 gives an empty
    // text.
    if (nameIndex < 0 || nameIndex >= static_cast<int>(keys.size())) return {};
    return localization.Get(keys[static_cast<std::size_t>(nameIndex)], Settings::Language()) + ": " +
           ChangeMoodParamsIndicator::RoundedText(value);
}

MoodParamsBarSystem::MoodParamsBarSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          {Added(GameMatcher::Love()), Added(GameMatcher::Shark()), Added(GameMatcher::OutscreenGraffiti())})),
      contexts_(contexts)
{
}

// Accepts everything because Execute ignores the collected entities and reads the values from the
// VorekState entity; they serve only as a signal to rewrite.
bool MoodParamsBarSystem::Filter(GameEntity&) { return true; }

void MoodParamsBarSystem::Execute(std::vector<GameEntity*>&)
{
    GameEntity* const vorek = contexts_.game->vorekStateEntity();
    const ::ILocalization* const localization = Localization(contexts_);
    if (vorek == nullptr || localization == nullptr) return;
    // Without the component the bars of that type keep the text they have.
    if (vorek->hasLove()) WriteBars(contexts_, ::OutscreenGraffitiValueType::Love, *localization, vorek->love().Value);
    if (vorek->hasShark())
        WriteBars(contexts_, ::OutscreenGraffitiValueType::Shark, *localization, vorek->shark().Value);
}

// Count-ups.

MoodBarAnimationSystem::MoodBarAnimationSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.input->CreateCollector({Added(InputMatcher::PointerMoveEvent()), Added(InputMatcher::PointerHoldEvent())})),
      contexts_(contexts),
      bars_(contexts.game->GetGroup(GameMatcher::OutscreenGraffiti())),
      exposed_(contexts.game->GetGroup(GameMatcher::OutscreenGraffitiExposed()))
{
}

bool MoodBarAnimationSystem::Filter(InputEntity&) { return true; }

// The pointer events only say that the count may go on; the bars are walked once per call, however
// many events were collected.
void MoodBarAnimationSystem::Execute(std::vector<InputEntity*>&)
{
    Platform::Engine::Camera* const camera = MainCamera(contexts_);
    if (camera == nullptr) return;
    const ::ILocalization* const localization = Localization(contexts_);
    // The world heights of the view's middle and top edge give half the view height, against which
    // each bar is measured.
    const Vector3 mid = camera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f});
    const Vector3 top = camera->ViewportToWorldPoint({0.0f, 1.0f, 0.0f});
    const float halfHeight = std::abs(top.y - mid.y);
    const float deltaTime = Engine::Current().time().deltaTime();
    for (GameEntity* bar : bars_.GetEntities()) {
        if (!bar->hasView() || !bar->view().Value) continue;
        const auto* tracker =
            bar->view().Value->Transform().sceneObject().GetPart<Services::Graffiti::IGraffitiAnimationTracker>();
        if (tracker == nullptr) continue;
        const Vector3 position = bar->hasPosition() ? bar->position().Value : Vector3{};
        // The trigger position is added as an offset to the bar's own position. With the middle at
        // 0 and a half height of 5, a bar at 7 with an offset of -3 lies at 4 and counts, while
        // one at 9 lies at 6 and is skipped.
        const float y = position.y + tracker->TriggerPosition().y;
        if (std::abs(y - mid.y) > halfHeight) continue;
        // Comes before the delta lookup, so a Shark bar in view is flagged even when no change is
        // waiting to be counted. Setting the frame back to 0 renews a flag that is already there.
        if (bar->outscreenGraffiti().ValueType == ::OutscreenGraffitiValueType::Shark) {
            if (bar->hasOutscreenGraffitiExposed())
                bar->ReplaceOutscreenGraffitiExposed(0);
            else
                bar->AddOutscreenGraffitiExposed(0);
        }
        CalculationsEntity* const delta =
            ContextsExtensions::GetEntityWithParamsDelta(*contexts_.calculations, tracker->Type());
        if (delta == nullptr) continue;
        // The start value is fixed on the first visible frame, because PrevValue is overwritten
        // with the shown number as the count runs.
        if (!delta->hasParamsDeltaAnimation()) delta->AddParamsDeltaAnimation(0.0f, delta->paramsDelta().PrevValue);
        // Both components are copied, since the code below replaces them or destroys their entity
        // while their values are still needed.
        const ::ParamsDeltaAnimationComponent animation = delta->paramsDeltaAnimation();
        const ::ParamsDeltaComponent change = delta->paramsDelta();
        const float t = animation.CurrentTime / CountUpTime;
        // Linear from the start value to the target: a start of 10, a target of 14 and 0.15 s of
        // 0.3 s give 12. The clamp keeps a late frame from overshooting the target.
        const float shown = animation.StartValue + std::clamp(t, 0.0f, 1.0f) * (change.CurrentValue - animation.StartValue);
        const float n = Rounded(shown);
        if (t >= 1.0f) {
            // The final number was computed above, so the text can still be written below. The
            // next change then begins a new delta with its own start value.
            delta->Destroy();
        } else {
            delta->ReplaceParamsDeltaAnimation(animation.CurrentTime + deltaTime, animation.StartValue);
            // Only PrevValue changes here. If a new change arrives during the count, SetParamDelta
            // moves CurrentValue, and the count goes on to the new target with the same start
            // value and elapsed time.
            delta->ReplaceParamsDelta(change.ParamIndexValue, n, change.CurrentValue);
        }
        // Without localization the count still advances and ends; just the text is left alone.
        if (localization != nullptr)
            bar->ReplaceText(MoodParamsBarSystem::BarText(tracker->Type(), bar->outscreenGraffiti().NameIndex,
                                                          *localization, n));
    }
}

void MoodBarAnimationSystem::Cleanup()
{
    for (GameEntity* bar : exposed_.GetEntities()) {
        // Frame goes from 0 to 1 at the first cleanup, and the flag is removed at the next. A bar
        // flagged again in between is back at 0, so it stays exposed as long as Execute keeps
        // reaching it in every pass.
        if (bar->outscreenGraffitiExposed().Frame == 1)
            bar->RemoveOutscreenGraffitiExposed();
        else
            bar->ReplaceOutscreenGraffitiExposed(1);
    }
}

} // namespace Vorek::Systems::LogicSystems::MoodSystem
