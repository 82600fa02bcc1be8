#pragma once

// One face of a face flash: a pooled object with a looping vector clip.

#include "Services/Pool/PoolObjBase.h"

namespace Vorek::Platform::Clips {
class ClipController;
}

class FaceFlashSequence final : public ::PoolObjBase {
public:
    // In the object's children; set in the template.
    ::Vorek::Platform::Clips::ClipController* clipController = nullptr;

    // The clip's sorting order; 0 without a clip.
    int SortingOrder() const;
    void SortingOrder(int value);

    // Shows the clip's object and plays it from the start, looping.
    void Play();
    // Stops the clip and hides its object.
    void Stop();
};
