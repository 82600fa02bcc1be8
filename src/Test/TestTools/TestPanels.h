#pragma once

// Test panels for gesture and vibration settings, placed in test scenes with their
// inputs set. TestScript holds the experiments' shared settings.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Scenes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Contexts;
class GameContext;
class GameEntity;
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

    // The experiments that run without an editor.

    // The placeholders "{N...}" of a text (a "{" not after another "{", digits, the
    // shortest run to a "}" not followed by another); logs the count.
    static int CountPlaceholders(std::string_view text);
    // Counts and logs the placeholders of "<alpha=#{1}>Она <alpha=#{0}>идёт".
    int CountSamplePlaceholders() const;
    // Writes Position (10, 20, 30) as JSON, logs it, reads it back and logs the values.
    std::string PositionJson() const;
    // Logs every context's name.
    static void LogContextNames(Contexts& contexts);
    // A game entity with a sorting group and an order in layer.
    static GameEntity& CreateSortedEntity(GameContext& game, int group, int order);
    // Logs the largest and smallest 64-bit unsigned values, then orders four integer
    // lists by their third, second and first elements and logs "Execution Time: {0} ms".
    static std::vector<std::vector<int>> OrderLists(std::vector<std::vector<int>> lists);
    // Adds to and removes from a sorted list of keys, logging a line of 57 "!", every
    // key left, "Minimum: " and "Maximum: ".
    static std::vector<int> SortedKeys(const std::vector<int>& added, const std::vector<int>& removed);
    // Logs "Video end".
    static void OnVideoEnd();
    // The values folded with exclusive or.
    static int XorFold(const std::vector<int>& values);
    // The scale that fits a sprite of `size` into a rectangle by the tighter axis.
    static float FitScale(float spriteWidth, float spriteHeight, float rectWidth, float rectHeight);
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
