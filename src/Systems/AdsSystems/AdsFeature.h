#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::AdsSystems {

// The banner: the remote configuration's start, the banner settings and the
// banner's own control, in this order.
class AdsFeature final : public Feature {
public:
    explicit AdsFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::AdsSystems
