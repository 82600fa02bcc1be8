#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Systems::UISystems::SomethingIndicators {

// RemoveSomethingHereIndicatorOnTargetRoom, SomethingHereControlSystem,
// DestroyEmptySomethingEventDictionaryIndicatorSystem,
// BindSomethingHereIndicatorToCamera. A null `roomsConfig` is an absent asset: the
// indicator gets no view template and every direction is Right.
class SomethingHereFeature final : public Feature {
public:
    SomethingHereFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);
};

// SomethingAboveEventTimer, SomethingAboveControlSystem,
// BindSomethingAboveIndicatorToCamera.
class SomethingAboveFeature final : public Feature {
public:
    SomethingAboveFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);
};

} // namespace Vorek::Systems::UISystems::SomethingIndicators
