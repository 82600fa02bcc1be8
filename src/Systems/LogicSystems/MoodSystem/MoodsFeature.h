#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::LogicSystems::MoodSystem {

// Vorek's mood in the logic passes, in order: HandleVorekReactionsSystem,
// HandleQuestionResponseSystem, ChangeMoodParamSystem, ChangeMoodParamsIndicator,
// MoodParamsBarSystem, MoodBarAnimationSystem. A combo executed in a pass changes the
// mood in that pass.
class MoodsFeature final : public Feature {
public:
    explicit MoodsFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::LogicSystems::MoodSystem
