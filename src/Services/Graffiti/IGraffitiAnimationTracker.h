#pragma once

// The part of a mood bar's view object that tells where the bar's count-up starts: the
// trigger point's offset from the inscription's Position, and the mood value it shows.

#include "Platform/Engine/ValueTypes.h"

enum class OutscreenGraffitiValueType : int;

namespace Vorek::Services::Graffiti {

class IGraffitiAnimationTracker {
public:
    virtual ~IGraffitiAnimationTracker() = default;

    virtual Platform::Engine::Vector3 TriggerPosition() const = 0;
    virtual ::OutscreenGraffitiValueType Type() const = 0;
};

} // namespace Vorek::Services::Graffiti
