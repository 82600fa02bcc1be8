#pragma once

// Test panels for gesture and vibration settings, placed in test scenes with their
// inputs set. TestScript holds the experiments' shared settings.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Scenes.h"

#include <cstdint>
#include <memory>

class GameContext;
class ReactionsConfig;

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::UI {
class InputField;
}

// The experiments' settings. The vibration time is shared by every script and only
// VibrationTestUI writes it.
class TestScript : public Vorek::Platform::Engine::Behaviour {
public:
    static inline std::int64_t vibrationTime = 30;

    float shakeDetectionThreshold = 3.0f;
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float lowPassValue = 0.0f;
};

// Shows the loaded gesture configuration's fast-rub speed edge; every edit that reads
// as a number writes it back into the configuration.
class ReactionsConfigBar : public Vorek::Platform::Engine::Behaviour {
public:
    std::shared_ptr<::ReactionsConfig> reactionsConfig;
    Vorek::Platform::UI::InputField* input = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    Vorek::Platform::Ecs::Event<const std::string&>::Token token_ = -1;
};

// Vibration settings: the rub distance between vibrations (replaces the unique
// RubVibrator) and the shared vibration time; shows the screen's dots per inch.
class VibrationTestUI : public Vorek::Platform::Engine::Behaviour {
public:
    GameContext* gameContext = nullptr;
    Vorek::Platform::UI::InputField* rubDistance = nullptr;
    Vorek::Platform::UI::InputField* vibrationTime = nullptr;
    Vorek::Platform::Text::TextComponent* dpi = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    Vorek::Platform::Ecs::Event<const std::string&>::Token distanceToken_ = -1;
    Vorek::Platform::Ecs::Event<const std::string&>::Token timeToken_ = -1;
};
