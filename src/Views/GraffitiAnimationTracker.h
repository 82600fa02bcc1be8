#pragma once

// A part of the text view of out-of-screen places: the trigger point of the mood
// display's animation (an offset from the inscription's position) and the value type
// of the place, both authored.

#include "Components/FieldTypes.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Graffiti/IGraffitiAnimationTracker.h"

namespace Vorek::Views {

class GraffitiAnimationTracker : public Platform::Engine::ScenePart,
                                 public ::Vorek::Services::Graffiti::IGraffitiAnimationTracker {
public:
    Platform::Engine::Vector3 TriggerPosition() const override { return _triggerPosition; }
    ::OutscreenGraffitiValueType Type() const override { return type; }
    void SetTriggerPosition(Platform::Engine::Vector3 position, ::OutscreenGraffitiValueType valueType)
    {
        _triggerPosition = position;
        type = valueType;
    }

private:
    Platform::Engine::Vector3 _triggerPosition{};
    ::OutscreenGraffitiValueType type = ::OutscreenGraffitiValueType::Shark;
};

// The authoring side: the trigger point is the local position of the marker object
// `trakerPosition` under the view; Apply writes it, with the chosen type, to the
// tracker of the same object.
class GraffitiAnimationTrackerEditor : public Platform::Engine::ScenePart {
public:
    Platform::Engine::Transform* trakerPosition = nullptr;
    ::OutscreenGraffitiValueType type = ::OutscreenGraffitiValueType::Shark;

    void Apply();
};

} // namespace Vorek::Views
