#pragma once

// The systems that feed the named parameters of a playing sound from a component
// of its entity, with the values each parameter takes. Each reacts when its
// component is added or replaced on an entity that has a live instance and is not
// Destructed, and sets the parameters as floats, at the event's seek speed.

#include "Platform/Ecs/Systems.h"

#include <memory>
#include <string_view>
#include <vector>

class GameContext;
class GameEntity;

namespace Vorek::Platform::Audio {
class IAudioMiddleware;
}

namespace Vorek::Systems::AudioSystems {

class SoundParameterSystem : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    ~SoundParameterSystem() override;

protected:
    SoundParameterSystem(GameContext& gameContext, const Platform::Ecs::Matcher& component, int componentIndex,
                         std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

    bool Filter(GameEntity& entity) final;
    void Execute(std::vector<GameEntity*>& entities) final;

    virtual void Apply(GameEntity& entity) = 0;
    void Set(GameEntity& entity, std::string_view name, float value);

private:
    int componentIndex_;
    std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware_;
};

// BackgroundSound: "Theme", and "HorrorLayer" and "TensionLayer" as 1 or 0.
class BackgroundSoundUpdateLogic final : public SoundParameterSystem {
public:
    enum class Theme : int { Ritual = 0, Uncanny = 1, Main = 2 };
    static constexpr std::string_view ThemeParameter = "Theme";
    static constexpr std::string_view HorrorLayerParameter = "HorrorLayer";
    static constexpr std::string_view TensionLayerParameter = "TensionLayer";

    BackgroundSoundUpdateLogic(GameContext& gameContext, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

// MainBackgroundSound: "Basic Theme".
class MainBackgroundSoundUpdateLogic final : public SoundParameterSystem {
public:
    enum class Theme : int { Black = 0, Red = 1 };
    static constexpr std::string_view ThemeParameter = "Basic Theme";

    MainBackgroundSoundUpdateLogic(GameContext& gameContext,
                                   std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

// LayerStateSound: "Layer Cycle".
class LayerStateUpdateLogic final : public SoundParameterSystem {
public:
    enum class Theme : int { Neutral = 0, Sad = 1, Suspence = 2, Love = 3, Horror = 4 };
    static constexpr std::string_view ThemeParameter = "Layer Cycle";

    LayerStateUpdateLogic(GameContext& gameContext, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

// FanSound: "FanSpeed" the fan's number; "FanWork" 0 while the fan works, 1 while not.
class FanSoundUpdateLogic final : public SoundParameterSystem {
public:
    static constexpr std::string_view SpeedParameter = "FanSpeed";
    static constexpr std::string_view WorkParameter = "FanWork";

    FanSoundUpdateLogic(GameContext& gameContext, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

// ToxicGraffitiSound: "ToxicInscription".
class ToxicGraffitiUpdateLogic final : public SoundParameterSystem {
public:
    enum class State : int { Positive = 0, Negative = 1 };
    static constexpr std::string_view StateParameter = "ToxicInscription";

    ToxicGraffitiUpdateLogic(GameContext& gameContext, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

// FaceFlashSound: "Flash Distance".
class FaceFlashSoundUpdateLogic final : public SoundParameterSystem {
public:
    static constexpr std::string_view DistanceParameter = "Flash Distance";

    FaceFlashSoundUpdateLogic(GameContext& gameContext, std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

// VorekFriction: "Friction State".
class VorekFrictionSoundUpdateLogic final : public SoundParameterSystem {
public:
    enum class State : int { Positive = 0, Negative = 1 };
    static constexpr std::string_view StateParameter = "Friction State";

    VorekFrictionSoundUpdateLogic(GameContext& gameContext,
                                  std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

// HiddenInscriptionTimerSound: "PitchLevel".
class HiddenInscriptionTimerSoundUpdateLogic final : public SoundParameterSystem {
public:
    static constexpr std::string_view PitchParameter = "PitchLevel";

    HiddenInscriptionTimerSoundUpdateLogic(GameContext& gameContext,
                                           std::shared_ptr<Platform::Audio::IAudioMiddleware> middleware);

protected:
    void Apply(GameEntity& entity) override;
};

} // namespace Vorek::Systems::AudioSystems
