#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Configs {
class RoomsConfig;
class TutorialPointerViews;
} // namespace Vorek::Configs

namespace Vorek::Systems::UISystems {

// The UI systems of the main list: the direction indicators (something here, then
// something above), the session-ended marker, the loaders of HUD texts, tutorial
// pointers and zoom frames, in that order. The diary, the questions, the syllable
// game and the gallery join it as they are built.
class UISystemsFeature final : public Feature {
public:
    // The configurations may be null in tests that run the feature without content.
    UISystemsFeature(Contexts& contexts, const Configs::TutorialPointerViews* tutorialPointerViews,
                     const Configs::RoomsConfig* roomsConfig);
};

} // namespace Vorek::Systems::UISystems
