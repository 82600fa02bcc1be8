#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::InputSystems {

// The touch pipeline: one input entity per platform touch of the frame, the object
// under each finger re-chosen among all hits, inscription-mesh touches cast again
// into the inscription world, touches on Vorek's sequence views re-aimed at his
// state view, the finger marks, then the camera drag and zoom data.
class InputFeature final : public Feature {
public:
    explicit InputFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::InputSystems
