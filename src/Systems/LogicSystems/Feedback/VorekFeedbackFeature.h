#pragma once

#include "Feature.h"

class Contexts;
class ReactionsConfig;

namespace Vorek::Configs {
class TutorialPointerViews;
}

namespace Vorek::Systems::LogicSystems {

// Touch feedback in the logic passes, in order: FeedbackControlSystem,
// CompleteFeedbackAnimationProcessSystem.
class VorekFeedbackFeature final : public Feature {
public:
    // The configurations may be null (tests without content): then no mark is made.
    VorekFeedbackFeature(Contexts& contexts, const Configs::TutorialPointerViews* views,
                         const ReactionsConfig* reactionsConfig);
};

} // namespace Vorek::Systems::LogicSystems
