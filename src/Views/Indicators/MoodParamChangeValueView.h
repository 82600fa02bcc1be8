#pragma once

// The floating value of a mood change. Bound to its entity it stands at the data's
// Position, tilted by ZRotation, and moves to Target over Time while its tilt swings to
// the other side; at the end of the move its entity is flagged Destructed. The text
// follows the entity's Text and Color.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"

namespace Vorek::Platform::Text {
class TextComponent;
}

class MoodParamChangeValueView final : public ::Vorek::ComponentListeners::EntityViewPoolObj,
                                       public ::Vorek::ComponentListeners::IEventListener,
                                       public ::IColorListener,
                                       public ::ITextListener {
public:
    ::Vorek::Platform::Text::TextComponent* text = nullptr;

    ~MoodParamChangeValueView() override;

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UninitPoolObj() override;

    void RegisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(::Vorek::Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;
    void OnColor(::GameEntity& entity, const ::Vorek::Platform::Engine::Color& value) override;
    void OnText(::GameEntity& entity, const std::string& value) override;

private:
    ::Vorek::ComponentListeners::TrackedEntity<::GameEntity> listened_;
    ::Vorek::ComponentListeners::TrackedEntity<::GameEntity> flying_;
};
