/*
 * Turns sprite physics shapes into child collider objects that report to one input event object,
 * then keeps them in step with the entity. BindView prepares the holder object and fills it, and
 * the handlers do nothing until a holder exists. Mirroring and switching act on the holder alone,
 * so the colliders below it follow together. BindView also resets the holder's scale, so a flip
 * shows again only after the next FlipSprite delivery.
 */
#include "ComponentListeners/View2dColliders.h"

#include "Game/GameEntity.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Views/ViewCollider.h"

#include <vector>

namespace Vorek::ComponentListeners {

using Platform::Engine::Transform;
using Platform::Engine::Vector3;

namespace {

// The scale component with the wanted sign: -1 for a flipped axis whose default is
// positive, +1 otherwise. A zero scale counts as positive.
float Signed(float scale, bool defaultPositive, bool flipped)
{
    // With a positive default, flipping 1 gives -1, and a repeated delivery finds -1 and returns
    // it unchanged, so the mirror does not toggle. Only the sign is altered; the size stays.
    const bool wantNegative = defaultPositive && flipped;
    const bool isNegative = scale < 0.0f;
    return isNegative == wantNegative ? scale : -scale;
}

} // namespace

void View2dColliders::BindView(std::span<Platform::Render::SpriteRenderer* const> spriteRenderers,
                               Transform& collidersParent, ::InputSystem::IInputEventObject& eventObject)
{
    if (colliders == nullptr) {
        colliders = &Platform::Engine::Objects().Create("colliders").transform();
        const Vector3 scale = colliders->localScale();
        defaultXSignPositive = scale.x > 0.0f;
        defaultYSignPositive = scale.y > 0.0f;
    }
    colliders->SetParent(&collidersParent, false);
    // Neutral local values put the holder exactly on its parent and clear any mirroring left by an
    // earlier flip.
    colliders->localPosition(Vector3::zero());
    colliders->localEulerAngles(Vector3::zero());
    colliders->localScale(Vector3::one());

    std::vector<Platform::Engine::Vector2> points;
    for (const Platform::Render::SpriteRenderer* renderer : spriteRenderers) {
        // Empty slots and renderers without a sprite add no colliders.
        if (renderer == nullptr || !renderer->sprite) continue;
        const Platform::Render::Sprite& sprite = *renderer->sprite;
        for (int shape = 0; shape < sprite.GetPhysicsShapeCount(); ++shape) {
            sprite.GetPhysicsShape(shape, points);
            Platform::Engine::SceneObject& collider = Platform::Engine::Objects().CreateChild(*colliders, "collider");
            collider.AddPart<Platform::Physics::PolygonCollider2D>().points = points;
            collider.AddPart<Views::ViewCollider>().Initialize(eventObject);
        }
    }
}

void View2dColliders::OnFlipSprite(::GameEntity&, bool x, bool y)
{
    if (colliders == nullptr) return;
    const Vector3 scale = colliders->localScale();
    colliders->localScale(
        {Signed(scale.x, defaultXSignPositive, x), Signed(scale.y, defaultYSignPositive, y), scale.z});
}

void View2dColliders::OnInteractable(::GameEntity& entity)
{
    if (colliders != nullptr) colliders->sceneObject().SetActive(entity.isInteractable());
}

void View2dColliders::Subscribe(::GameEntity& entity)
{
    entity.AddFlipSpriteListener(this);
    entity.AddInteractableListener(this);
}

void View2dColliders::Unsubscribe(::GameEntity& entity)
{
    if (entity.hasFlipSpriteListener()) entity.RemoveFlipSpriteListener(this);
    if (entity.hasInteractableListener()) entity.RemoveInteractableListener(this);
}

void View2dColliders::Apply(::GameEntity& entity)
{
    DeliverFlipSprite(entity, *this);
    // The absence of Interactable matters too, so this runs unconditionally; skipping it when the
    // flag is unset could leave colliders switched on.
    OnInteractable(entity);
}

} // namespace Vorek::ComponentListeners
