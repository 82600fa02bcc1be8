#pragma once

// A test panel that shows a pair of mood values as texts and as the fill of two bars.
// When started it registers itself as the game context's unique TestMoodBar.

#include "Platform/Engine/Scenes.h"

class GameContext;

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::UI {
class Image;
}

class TestMoodBar : public Vorek::Platform::Engine::Behaviour {
public:
    GameContext* gameContext = nullptr;
    Vorek::Platform::Text::TextComponent* goodText = nullptr;
    Vorek::Platform::Text::TextComponent* badText = nullptr;
    Vorek::Platform::UI::Image* goodBar = nullptr;
    Vorek::Platform::UI::Image* badBar = nullptr;

    void Start() override;
    void OnDestroy() override;

    // Each value goes into its text; the bars fill by each value's share of the sum,
    // half each when both are 0.
    void Test(float good, float bad);

private:
    bool registered_ = false;
};
