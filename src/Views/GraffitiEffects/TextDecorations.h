#pragma once

// Three small decorations of inscription texts, each a listener part of the text's
// view bound to the inscription entity:
// - TextProgressBar: while the entity shows a progress (UITextProgress) the text's
//   colour gradient is on and the text trembles without pause, with strength
//   strenghtMax * (1 - progress) (rotation shakes of `time` seconds, vibrato 1,
//   randomness 90, fading out). Unbinding a bar that trembled also stops the jumps
//   of every toxic inscription (the shared tween identifier).
// - TextPulsator: while the entity is flagged TextPulsator the outline pulses from 0
//   to 0.3 and back over pulsateTime, without end; clearing the flag stops it at 0.
// - TextUnderline: while the same flag is set every line with characters gets a
//   pooled underline clip, as long as the line and starting at its left extent on
//   its baseline; the underlines follow the text and take the entity's colour.

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/Scenes.h"
#include "Services/Pool/PoolObjBase.h"

#include <vector>

class IPoolManager;

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::Clips {
class ClipController;
}
namespace Vorek::Platform::Tween {
class Tween;
}
namespace Vorek::Configs::Rooms::Graffiti {
class GraffitiTextConfig;
}

namespace Vorek::Views::GraffitiEffects {

class TextProgressBar final : public Platform::Engine::Behaviour,
                              public ComponentListeners::IEventListener,
                              public ::IUITextProgressListener,
                              public ::IColorListener {
public:
    Platform::Text::TextComponent* text = nullptr;
    float strength = 0.0f;
    float strenghtMax = 10.0f;
    float time = 0.1f;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override {}

    void OnUITextProgress(::GameEntity& entity, float value) override;
    void OnColor(::GameEntity&, const Platform::Engine::Color&) override {}

    // The tremble running, if any.
    Platform::Tween::Tween* tweener = nullptr;

private:
    void StartProgressEffect();

    ComponentListeners::TrackedEntity<::GameEntity> gameEntity_;
};

class TextPulsator final : public Platform::Engine::Behaviour,
                           public ComponentListeners::IEventListener,
                           public Systems::CustomEventListeners::TextPulsator::ITextPulsatorListener {
public:
    Platform::Text::TextComponent* text = nullptr;
    float pulsateTime = 2.0f;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override {}
    void OnTextPulsator(::GameEntity& entity) override;

private:
    void Pulsate(float seconds);
    void Stop();

    ComponentListeners::TrackedEntity<::GameEntity> entity_;
};

// One pooled underline: a clip that covers lineWidth at scale one.
class UnderlineClip final : public ::PoolObjBase {
public:
    Platform::Clips::ClipController* clip = nullptr;
    float lineWidth = 100.0f;
};

class TextUnderline final : public Platform::Engine::Behaviour,
                            public ComponentListeners::IEventListener,
                            public Systems::CustomEventListeners::TextPulsator::ITextPulsatorListener,
                            public ::IColorListener,
                            public ::ITextListener {
public:
    Platform::Text::TextComponent* TextMesh = nullptr;
    const Configs::Rooms::Graffiti::GraffitiTextConfig* graffitiConfig = nullptr;
    ::IPoolManager* poolManager = nullptr;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override {}
    void OnTextPulsator(::GameEntity& entity) override;
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
    void OnText(::GameEntity& entity, const std::string& value) override;

    const std::vector<UnderlineClip*>& clips2() const { return clips2_; }

private:
    void SetTextUnderline();
    void DeactiveTextUnderlines();

    std::vector<UnderlineClip*> clips2_;
    ComponentListeners::TrackedEntity<::GameEntity> entity_;
};

} // namespace Vorek::Views::GraffitiEffects
