#pragma once

// The views of the syllable mini-game:
// - Syllable ("SyllableGame/Syllable"): one touchable syllable; it glows for 0.8 s
//   when tapped (PlayTapSyllableAnimation) and shakes for 1 s under a crossing-out
//   stroke when an attempt fails (PlayShakeSyllableAnimation), clearing both flags;
// - SyllableGameView ("SyllableGame/SyllableFullText"): the won word, which glows for
//   2 s on every update-view event, the one of its loading included.
// Both stand where the entity's Position says: on a UI canvas its x and y are the
// view's anchored position, in canvas pixels from its anchor.
// A new animation always starts from the reset look, so a glow cut by a shake leaves
// nothing behind.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Services/UITextHud/IInputUIElement.h"

#include <memory>

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Services::UITextHud {
class CrossoutAnimation;
}

namespace Vorek::Views::Syllable {

struct SyllableAnimations {
    // Glow power 0 -> 1 -> 0 over t (scale 1 + 0.05 glow), and a position shake of
    // strength 4 for t; both carry `id`.
    static void GlowAnimation(Platform::Text::TextComponent& text, float t, const void* id);
    // The crossout over the text (1.2 times its width, turned by [-45, 45] degrees)
    // while the text's position shakes with strength 20 for t; hidden at the end.
    static void CrossoutShakeAnimation(float t, Platform::Text::TextComponent& text,
                                       Services::UITextHud::CrossoutAnimation* crossout, const void* id);
};

// The listeners both views share.
class SyllableViewBase : public ComponentListeners::EntityViewPoolObj,
                         public ComponentListeners::IEventListener,
                         public ::ITextListener,
                         public ::IGameMeshProSizeListener,
                         public ::IInteractableListener,
                         public ::IUpdateViewEventListener,
                         public ::IColorListener,
                         public ::IGamePositionListener,
                         public ::InputSystem::IInputEventObject,
                         public Services::UITextHud::IInputUIElement {
public:
    Platform::Text::TextComponent* text = nullptr;

    void InitPoolObj() override;
    void UninitPoolObj() override;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;

    void OnText(::GameEntity& entity, const std::string& value) override;
    void OnMeshProSize(::GameEntity& entity, const Platform::Engine::Vector2& size,
                       const Platform::Engine::Vector4& margins) override;
    void OnInteractable(::GameEntity& entity) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
    void OnPosition(::GameEntity& entity, const Platform::Engine::Vector3& value) override;

    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    int Depth() const override;

protected:
    SyllableViewBase();
    virtual void SetDefaultParams() = 0;
    void KillTweens();

private:
    ComponentListeners::TrackedEntity<::GameEntity> listened_;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
};

class Syllable final : public SyllableViewBase {
public:
    Services::UITextHud::CrossoutAnimation* crossoutAnimation = nullptr;

    void OnUpdateViewEvent(::GameEntity& entity) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
    int GetInstanceId() const override { return GetInstanceID(); }

protected:
    void SetDefaultParams() override;
};

class SyllableGameView final : public SyllableViewBase {
public:
    void OnUpdateViewEvent(::GameEntity& entity) override;
    int GetInstanceId() const override;

protected:
    void SetDefaultParams() override;
};

} // namespace Vorek::Views::Syllable
