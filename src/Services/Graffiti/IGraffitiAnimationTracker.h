#pragma once

#include "Components/FieldTypes.h"
#include "Platform/Engine/ValueTypes.h"

// What the text view of an out-of-screen place tells the mood display: the point,
// relative to the inscription's position, whose coming into view starts the value's
// animation, and the mood value the place shows.
class IGraffitiAnimationTracker {
public:
    virtual ~IGraffitiAnimationTracker() = default;
    virtual ::Vorek::Platform::Engine::Vector3 TriggerPosition() const = 0;
    virtual ::OutscreenGraffitiValueType Type() const = 0;
};
