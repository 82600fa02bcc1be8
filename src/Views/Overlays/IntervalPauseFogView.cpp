/*
 * Drives a fog animation from one bound entity. Binding subscribes the view to order, colour and
 * view update events and records the entity; order and colour go straight to the fog's renderer,
 * while each view update turns the interval progress into a fog level. Unbinding works from the
 * recorded entity, and so does the start of the fog once the view is loaded.
 */
#include "Views/Overlays/IntervalPauseFogView.h"

#include "Game/GameEntity.h"
#include "Views/Overlays/DynamicFogAnimation.h"

#include <algorithm>
#include <optional>

namespace Vorek::Views {

void IntervalPauseFogView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (fogAnimation != nullptr && fogAnimation->renderer != nullptr) fogAnimation->renderer->sortingOrder = value;
}

void IntervalPauseFogView::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    if (fogAnimation != nullptr && fogAnimation->renderer != nullptr) fogAnimation->renderer->color = value;
}

float IntervalPauseFogView::FogLevel(float progress, float disappearEdge)
{
    // With an edge of 0.25, progress 0.1 gives 0.4, while progress 0.625 gives away = 0.375 / 0.75
    // = 0.5 and so a level of 0.5. With an edge of 0, progress of 0 or more skips this division.
    if (progress < disappearEdge) return progress / disappearEdge;
    // An edge of 1 is handled apart because the divisor would be 0; the clamp holds the level at 0
    // for progress beyond 1.
    const float away =
        disappearEdge == 1.0f ? 0.0f : std::clamp((progress - disappearEdge) / (1.0f - disappearEdge), 0.0f, 1.0f);
    return 1.0f - away;
}

void IntervalPauseFogView::OnUpdateViewEvent(::GameEntity& entity)
{
    if (fogAnimation == nullptr || !entity.hasIntervalIndicatorProgress()) return;
    const ::IntervalIndicatorProgressComponent& progress = entity.intervalIndicatorProgress();
    fogAnimation->SetValue(FogLevel(progress.Value, progress.DisappearEdge));
}

void IntervalPauseFogView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity->AddOrderInLayerListener(this);
    entity->AddColorListener(this);
    entity->AddUpdateViewEventListener(this);
    registered_.Set(*entity);
    // Values the entity already has are pushed by hand; without them the renderer keeps what it
    // had.
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
}

void IntervalPauseFogView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = registered_.Get();
    // The pointer is taken before the reset because the removals below still need it.
    registered_.Reset();
    if (entity == nullptr) return;
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
    if (entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
}

void IntervalPauseFogView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    if (fogAnimation == nullptr) return;
    ::GameEntity* const entity = registered_.Get();
    std::optional<int> index;
    // Without an entity or this component the index stays empty, and Init then sets no texture.
    if (entity != nullptr && entity->hasFogTextureIndex()) index = entity->fogTextureIndex().Value;
    fogAnimation->Init(index, entity != nullptr ? entity->ToString() : sceneObject().name());
}

} // namespace Vorek::Views
