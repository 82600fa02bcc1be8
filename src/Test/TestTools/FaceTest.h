#pragma once

// Face experiments over the animation clips among the object's children.

#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"

#include <vector>

namespace Vorek::Platform::Clips {
class VectorClip;
}

class FaceTest : public Vorek::Platform::Engine::Behaviour {
public:
    // Sorting orders are drawn from [kMinOrder, kMaxOrder).
    static constexpr int kMinOrder = 2000;
    static constexpr int kMaxOrder = 3000;

    std::vector<Vorek::Platform::Clips::VectorClip*> clips;

    // Collects the clips among the children (inactive ones too).
    void CollectClips();
    // Hides every clip, then shows `count` of them picked by random keys, each with a
    // random sorting order.
    void ActiveRng(int count);
    // Moves every clip by the offset.
    void ChangePosition(Vorek::Platform::Engine::Vector3 offset);
    // Gives every shown clip a new random sorting order.
    void ChangeOrder();
};
