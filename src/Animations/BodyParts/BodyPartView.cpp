/*
 * Shows one body part's sprite and follows its entity's sprite index. Registering adds the view as
 * a listener and remembers the entity; UpdateListeners then applies an index that was set before
 * the view listened. Later changes arrive through OnBodyPartViewSpriteIndex.
 */
#include "Animations/BodyParts/BodyPartView.h"

#include "Game/GameEntity.h"

#include <algorithm>
#include <stdexcept>

namespace Vorek::Animations::BodyParts {

BodyPartView::BodyPartView() : objectData(std::make_shared<::InputSystem::InputEventObjectData>()) {}

::GameEntity* BodyPartView::Entity() const { return entity_.Get(); }

void BodyPartView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    // A reused view would otherwise still show the sprite of its last use.
    Show(DefaultSprite);
}

ComponentListeners::IViewController* BodyPartView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<BodyPartView*>(this)->View();
}

void BodyPartView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // Checked before anything changes, so a failed call leaves an earlier registration in place.
    if (game == nullptr) throw std::invalid_argument("BodyPartView: the entity is not a game entity.");
    // Moving to another entity first ends the old registration; the view listens to one entity at
    // a time.
    if (::GameEntity* previous = entity_.Get(); previous != nullptr && previous != game) UnregisterListeners(*previous);
    game->AddBodyPartViewSpriteIndexListener(this);
    entity_.Set(*game);
}

void BodyPartView::UnregisterListeners(Platform::Ecs::Entity&)
{
    // Always the entity registered on, whatever is handed in.
    ::GameEntity* const entity = entity_.Get();
    entity_.Reset();
    // The entity may be gone or have lost its listener component, and then there is nothing to
    // remove.
    if (entity != nullptr && entity->hasBodyPartViewSpriteIndexListener())
        entity->RemoveBodyPartViewSpriteIndexListener(this);
}

void BodyPartView::UpdateListeners()
{
    ::GameEntity* const entity = entity_.Get();
    if (entity != nullptr && entity->hasBodyPartViewSpriteIndex())
        OnBodyPartViewSpriteIndex(*entity, entity->bodyPartViewSpriteIndex().Value);
}

void BodyPartView::OnBodyPartViewSpriteIndex(::GameEntity&, int index)
{
    if (CrossSprites.empty()) {
        Show(DefaultSprite);
        return;
    }
    // With four sprites, index 7 shows the last one (3) and -1 the first (0).
    const int last = static_cast<int>(CrossSprites.size()) - 1;
    Show(CrossSprites[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

void BodyPartView::Show(const std::shared_ptr<Platform::Render::Sprite>& sprite)
{
    // Without a renderer the call does nothing.
    if (spriteRenderer != nullptr) spriteRenderer->sprite = sprite;
}

} // namespace Vorek::Animations::BodyParts
