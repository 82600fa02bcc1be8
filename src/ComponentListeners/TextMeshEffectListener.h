#pragma once

// The effect host of an inscription's text view: it follows the bound entity's
// GraffitiEffect and runs one effect object at a time. A new parameters object
// replaces the running effect (Uninit, then GetViewLogic, Init and Start); the very
// object already running changes nothing. Unbinding ends the running effect.
//
// As a host it offers the text, an assembling animation pulled from the pool (the
// rooms configuration's template for SampleType), the pool, the entity, and the
// sizes of the text and of the text HUD's canvas.

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Pool/IPoolObjectInitializableComponent.h"
#include "Views/GraffitiEffects/GraffitiEffect.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <optional>

class Contexts;
class IPoolManager;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::ComponentListeners {

class TextMeshEffectListener final : public Platform::Engine::ScenePart,
                                     public IEventListener,
                                     public ::IGraffitiEffectListener,
                                     public ::IPoolObjectInitializableComponent,
                                     public Views::IContextsInjectable,
                                     public Views::GraffitiEffects::IGraffitiEffectHost,
                                     public Views::GraffitiEffects::ITextMeshEffectContainer,
                                     public Views::GraffitiEffects::ITextAssembleAnimationContainer,
                                     public Views::GraffitiEffects::IPoolManagerContainer,
                                     public Views::GraffitiEffects::IGameEntityContainer,
                                     public Views::GraffitiEffects::IToxicUIRectsContainer {
public:
    enum class AnimationSampleType { Canvas, MeshFilter };

    AnimationSampleType SampleType = AnimationSampleType::Canvas;
    ::IPoolManager* poolManager = nullptr;
    const Configs::RoomsConfig* roomsConfig = nullptr;
    ::Contexts* contexts = nullptr;
    // Set in the template.
    Platform::Text::TextComponent* textMesh = nullptr;

    // Takes the contexts, and the pool and the rooms configuration from their
    // services (the pool's injection calls it when it makes the view).
    void Inject(::Contexts& shared) override;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Nothing is pushed at binding: the inscription logic replaces GraffitiEffect
    // once the view exists.
    void UpdateListeners() override {}
    // Text enabled and back at the placement the template gave it (scale one, position
    // zero and no rotation for a text of its own under the view), undoing what an
    // earlier effect left. The placement is taken when the view first leaves the pool,
    // so a text on the view's own object keeps the scale the pool gave the view.
    void InitializeObj() override;

    void OnGraffitiEffect(::GameEntity& entity, const std::shared_ptr<::GraffitiEffectParamsBase>& effectParams,
                          const std::shared_ptr<::EntityComponentsModifier>& inscriptionLogic) override;

    Platform::Text::TextComponent* EffectTextMesh() override { return textMesh; }
    Views::GraffitiEffects::TextAssembleAnimation* AssembleAnimation() override;
    ::IPoolManager* PoolManager() override { return poolManager; }
    ::GameEntity* GameEntity() override { return gameEntity_.Get(); }
    Platform::Engine::Vector2 TextRect() override;
    Platform::Engine::Vector2 CanvasRect() override;

    Views::GraffitiEffects::GraffitiEffect* effect() const { return effect_.get(); }

private:
    void EndEffect();

    struct Placement {
        Platform::Engine::Vector3 scale;
        Platform::Engine::Vector3 position;
        Platform::Engine::Vector3 angles;
    };

    TrackedEntity<::GameEntity> gameEntity_;
    std::optional<Placement> textPlacement_;
    std::shared_ptr<::GraffitiEffectParamsBase> viewEffectParams;
    std::unique_ptr<Views::GraffitiEffects::GraffitiEffect> effect_;
};

} // namespace Vorek::ComponentListeners
