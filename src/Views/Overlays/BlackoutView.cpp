/*
 * Turns a blackout's elapsed time into a fog level and keeps the fog in front of the camera.
 * Binding registers three listeners and then feeds them the values the entity already has; later
 * changes arrive through the same handlers. Once the view has loaded, the fog gets its texture and
 * its rest position. From then on LateUpdate places it each frame, either on the shaking camera or
 * at local zero. Handlers do nothing while the fog is missing.
 */
#include "Views/Overlays/BlackoutView.h"

#include "ComponentListeners/ViewController.h"
#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Services/Camera/ICameraShaker.h"
#include "Views/Overlays/DynamicFogAnimation.h"

#include <algorithm>
#include <optional>

namespace Vorek::Views {

using Platform::Engine::Vector3;

// The data object is made once, so callers of ObjectData share one instance for the life of the
// view.
BlackoutView::BlackoutView()
    : objectData_(std::make_shared<::InputSystem::InputEventObjectData>())
{
}

ComponentListeners::IViewController* BlackoutView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<BlackoutView*>(this)->View();
}

void BlackoutView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (fogEffect != nullptr && fogEffect->renderer != nullptr) fogEffect->renderer->sortingOrder = value;
}

void BlackoutView::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    if (fogEffect != nullptr && fogEffect->renderer != nullptr) fogEffect->renderer->color = value;
}

bool BlackoutView::BlackoutLevel(float blackOutTime, float currentTime, bool twoPhase, float& level)
{
    // A blackout without a length never ends by itself; its fog stays where it is.
    if (!(blackOutTime > 0.0f)) return false;
    // For a blackout of 4 s, a time of 1 s gives t = 0.25. Single-phase, that is the level, and 5
    // s would give 1.25. Two-phase, the level is 0.5 at 1 s, 1 at 2 s and 0.5 again at 3 s.
    const float t = currentTime / blackOutTime;
    if (!twoPhase) {
        level = t;
        return true;
    }
    level = std::clamp(t < 0.5f ? 2.0f * t : 2.0f * (1.0f - t), 0.0f, 1.0f);
    return true;
}

void BlackoutView::OnBlackout(::GameEntity&, float blackOutTime, float currentTime, bool twoPhase)
{
    float level = 0.0f;
    if (fogEffect != nullptr && BlackoutLevel(blackOutTime, currentTime, twoPhase, level)) fogEffect->SetValue(level);
}

void BlackoutView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity->AddOrderInLayerListener(this);
    entity->AddColorListener(this);
    entity->AddBlackoutListener(this);
    registered_.Set(*entity);
    // Values set before the registration are passed on by hand, since the view was not yet
    // listening when they came.
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
    if (entity->hasBlackout()) {
        const ::BlackoutComponent& blackout = entity->blackout();
        OnBlackout(*entity, blackout.BlackOutTime, blackout.CurrentTime, blackout.TwoPhase);
    }
}

void BlackoutView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = registered_.Get();
    // The handle is emptied even when the entity is gone, so the view can be bound afresh.
    registered_.Reset();
    if (entity == nullptr) return;
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
    if (entity->hasBlackoutListener()) entity->RemoveBlackoutListener(this);
}

void BlackoutView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    if (fogEffect == nullptr) return;
    ::GameEntity* const entity = registered_.Get();
    // Stays empty when there is no entity or no index; Init then reports the missing index under
    // the name passed along and leaves the texture as it is.
    std::optional<int> index;
    if (entity != nullptr && entity->hasFogTextureIndex()) index = entity->fogTextureIndex().Value;
    fogEffect->Init(index, entity != nullptr ? entity->ToString() : sceneObject().name());
    if (fogEffect->hasSceneObject()) fogEffect->transform().localPosition(Vector3::zero());
}

void BlackoutView::LateUpdate()
{
    if (fogEffect == nullptr || !fogEffect->hasSceneObject()) return;
    Platform::Engine::Transform& fog = fogEffect->transform();
    ::GameContext* game = contexts != nullptr ? contexts->game.get() : nullptr;
    // The controller is asked when the contexts are not injected or hold no game context.
    if (game == nullptr)
        if (const auto* controller = dynamic_cast<ComponentListeners::ViewController*>(View())) game = controller->Game();
    ::GameEntity* const camera = game != nullptr ? game->mainCameraEntity() : nullptr;
    if (camera != nullptr && camera->hasCameraShakerView() && camera->cameraShakerView().Shaker) {
        const Vector3 shaking = camera->cameraShakerView().Shaker->GetCameraTransform().position();
        // Takes x and y from the shaken camera but holds world z at 0, so the fog does not move to
        // the camera's depth.
        fog.position({shaking.x, shaking.y, 0.0f});
        return;
    }
    // Also takes back the offset of an earlier shake once no shaker is found.
    fog.localPosition(Vector3::zero());
}

} // namespace Vorek::Views
