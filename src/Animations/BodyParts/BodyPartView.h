#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

#include <memory>
#include <vector>

class GameEntity;

namespace Vorek::Animations::BodyParts {

// The pooled sprite view of one body part: its default sprite, and alternatives that
// its entity's BodyPartViewSpriteIndex swaps in. The sprite fields are set in the
// template.
class BodyPartView : public ComponentListeners::EntityViewPoolObj,
                     public ::InputSystem::IInputEventObject,
                     public ComponentListeners::IEventListener,
                     public ::IBodyPartViewSpriteIndexListener {
public:
    BodyPartView();

    // Leaving the pool: shows the default sprite.
    void InitPoolObj() override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData; }

    // Listens to the entity's BodyPartViewSpriteIndex; fails with std::invalid_argument
    // for an entity of another context.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Shows the sprite of the entity's present index, when it has one.
    void UpdateListeners() override;

    // Shows CrossSprites[index], the index clamped into the list; the default sprite
    // while the list is empty.
    void OnBodyPartViewSpriteIndex(::GameEntity& entity, int index) override;

    // The entity listened to; null while unbound or once it is gone.
    ::GameEntity* Entity() const;

    Platform::Render::SpriteRenderer* spriteRenderer = nullptr;
    std::shared_ptr<Platform::Render::Sprite> DefaultSprite;
    std::vector<std::shared_ptr<Platform::Render::Sprite>> CrossSprites;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData;

private:
    void Show(const std::shared_ptr<Platform::Render::Sprite>& sprite);

    ComponentListeners::TrackedEntity<::GameEntity> entity_;
};

} // namespace Vorek::Animations::BodyParts
