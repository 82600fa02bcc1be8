#pragma once

#include "Components/FieldTypes.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/Scenes.h"

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Services::UITutorialPointers {

// The clip a hand hint plays for each gesture speed; set in the template.
class SpeedSelector : public Platform::Engine::Behaviour {
public:
    Platform::Core::OrderedMap<::ReactionSpeedType, Platform::Clips::ClipController*> controllers;

    // The controller stored for `speedType`; null when there is none.
    Platform::Clips::ClipController* GetController(::ReactionSpeedType speedType) const;
};

} // namespace Vorek::Services::UITutorialPointers
