#pragma once

// The systems that set one audio parameter of a playing sound from a component,
// with the values each parameter takes.

namespace Vorek::Systems::AudioSystems {

class BackgroundSoundUpdateLogic {
public:
    enum class Theme : int { Ritual = 0, Uncanny = 1, Main = 2 };
};

class MainBackgroundSoundUpdateLogic {
public:
    enum class Theme : int { Black = 0, Red = 1 };
};

class LayerStateUpdateLogic {
public:
    enum class Theme : int { Neutral = 0, Sad = 1, Suspence = 2, Love = 3, Horror = 4 };
};

class ToxicGraffitiUpdateLogic {
public:
    enum class State : int { Positive = 0, Negative = 1 };
};

class VorekFrictionSoundUpdateLogic {
public:
    enum class State : int { Positive = 0, Negative = 1 };
};

} // namespace Vorek::Systems::AudioSystems
