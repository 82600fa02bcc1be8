/*
 * Shows a pooled overlay effect on its scene object while the entity is flagged HiddenGraffiti. An
 * event with the flag set pulls an overlay from the pool, or reuses the one held in effectTest,
 * and places it anew; an event or update that finds the flag unset stops it and pushes it back.
 * Order and progress reach the overlay only while one is held, but the colour is also remembered
 * for a later one.
 */
#include "ComponentListeners/HiddenTextEffectListener.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameEntity.h"
#include "Platform/Physics/Physics.h"
#include "Services/Pool/IPoolManager.h"
#include "Views/Graffiti/HiddenGraffitiEffectView.h"

#include <algorithm>

namespace Vorek::ComponentListeners {

using Platform::Engine::Vector3;

void HiddenTextEffectListener::Subscribe(::GameEntity& entity)
{
    entity.AddOrderInLayerListener(this);
    entity.AddHiddenGraffitiListener(this);
    entity.AddTimerGraffitiLogicListener(this);
    entity.AddColorListener(this);
}

void HiddenTextEffectListener::Unsubscribe(::GameEntity& entity)
{
    // Takes this part alone off each list, where RemoveListenerList would drop the other listeners
    // too; a list may already be gone, hence the checks.
    if (entity.hasOrderInLayerListener()) entity.RemoveOrderInLayerListener(this);
    if (entity.hasHiddenGraffitiListener()) entity.RemoveHiddenGraffitiListener(this);
    if (entity.hasTimerGraffitiLogicListener()) entity.RemoveTimerGraffitiLogicListener(this);
    if (entity.hasColorListener()) entity.RemoveColorListener(this);
}

void HiddenTextEffectListener::Apply(::GameEntity& entity)
{
    if (entity.hasOrderInLayer()) OnOrderInLayer(entity, entity.orderInLayer().Value, entity.orderInLayer().DefaultValue);
    if (entity.hasTimerGraffitiLogic())
        OnTimerGraffitiLogic(entity, entity.timerGraffitiLogic().CurrentTime, entity.timerGraffitiLogic().Time);
    // Runs before the flag is handled, so an overlay pulled just below starts in the entity's
    // present colour.
    if (entity.hasColor()) OnColor(entity, entity.color().Value);
    if (entity.isHiddenGraffiti())
        OnHiddenGraffiti(entity);
    else
        ReturnOverlay();
}

void HiddenTextEffectListener::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (effectTest != nullptr) effectTest->RenderOrder(value);
}

void HiddenTextEffectListener::OnTimerGraffitiLogic(::GameEntity&, float currentTime, float time)
{
    if (effectTest == nullptr) return;
    // The share of the time that has passed, kept within 0 to 1: 3 of 4 gives 0.75 and 5 of 4
    // gives 1. A zero time gives 0 instead of a division by zero.
    effectTest->SetProgress(time == 0.0f ? 0.0f : std::clamp(currentTime / time, 0.0f, 1.0f));
}

void HiddenTextEffectListener::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    effectColor = value;
    if (effectTest != nullptr) effectTest->Color = value;
}

void HiddenTextEffectListener::OnHiddenGraffiti(::GameEntity& entity)
{
    if (!entity.isHiddenGraffiti()) {
        ReturnOverlay();
        return;
    }
    if (effectTest == nullptr) {
        if (poolManager == nullptr || roomsConfig == nullptr || !roomsConfig->hiddenGraffitiEffect) return;
        effectTest = poolManager->Pull<Views::HiddenGraffitiEffectView>(*roomsConfig->hiddenGraffitiEffect);
        if (effectTest == nullptr) return;
    }

    Vector3 centre = transform().position();
    float width = 0.0f;
    float height = 0.0f;
    if (Collider != nullptr) {
        Platform::Engine::Transform& box = Collider->transform();
        // The x scale alone sizes the area: at 2, a box of 3 by 1 becomes 6 wide and 2 high.
        const float s = box.lossyScale().x;
        // The box's centre scaled by s and turned with the collider's object: its world
        // point under a uniform scale s.
        const Vector3 scale = box.lossyScale();
        // TransformPoint applies each axis scale itself, so that scale is divided out first and
        // only s remains. With scale (2, 4, 2) and a centre y of 1, local y is 1 * 2 / 4 = 0.5,
        // which the transform turns into an offset of 2. A zero scale counts as 1 to avoid
        // dividing by zero.
        const Vector3 local{Collider->center.x * s / (scale.x == 0.0f ? 1.0f : scale.x),
                            Collider->center.y * s / (scale.y == 0.0f ? 1.0f : scale.y),
                            Collider->center.z * s / (scale.z == 0.0f ? 1.0f : scale.z)};
        centre = box.TransformPoint(local);
        width = Collider->size.x * s;
        height = Collider->size.y * s;
    }

    Platform::Engine::Transform& overlay = effectTest->transform();
    overlay.SetParent(&transform(), false);
    effectTest->sceneObject().SetActive(true);
    overlay.localPosition({});
    overlay.localEulerAngles({});
    if (auto* sample = dynamic_cast<Platform::Engine::ScenePart*>(roomsConfig != nullptr
                                                                       ? roomsConfig->hiddenGraffitiEffect.get()
                                                                       : nullptr);
        sample != nullptr && sample->hasSceneObject())
        overlay.localScale(sample->transform().localScale());
    effectTest->Color = effectColor;
    const Vector3 rotation = entity.hasRotation() ? entity.rotation().Value : Vector3{};
    // The area is given by its minimum corner and size: a centre of (5, 5) with size 4 by 2 starts
    // at (3, 4).
    effectTest->StartEffect({centre.x - width / 2.0f, centre.y - height / 2.0f, width, height},
                            transform().position().z + 1.0f, rotation);
}

void HiddenTextEffectListener::ReturnOverlay()
{
    if (effectTest == nullptr) return;
    Views::HiddenGraffitiEffectView* overlay = effectTest;
    // Cleared before the calls below, so anything they set off finds no overlay held and cannot
    // return it twice.
    effectTest = nullptr;
    overlay->StopEffect();
    if (poolManager != nullptr) poolManager->Push(*overlay);
}

} // namespace Vorek::ComponentListeners
