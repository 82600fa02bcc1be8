#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::ApplicationPauseSystems {

// The local notifications of a pause and a resume: on resume the platform's
// notifications are cleared, the answers to the mood notifications judged and the
// diary opened when a diary notification launched the game; on pause the mood,
// diary and interstitial notifications are scheduled.
class NotificationsFeature final : public Feature {
public:
    explicit NotificationsFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::ApplicationPauseSystems
