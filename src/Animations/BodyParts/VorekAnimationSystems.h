#pragma once

#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Feature.h"

class Contexts;

namespace Vorek::Configs {
class BodyPartsConfig;
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Animations::BodyParts {

// Vorek as a tree of sprite body parts: the parts the animation in force needs are
// made, given a look, bound to a parent and placed in its slot, their sprites swapped
// on timers and each part replaced when its lifetime runs out. Views are pulled by the
// view loading of the main list; the timers feature counts the parts' timers down.
class VorekAnimationSystems final : public Feature {
public:
    VorekAnimationSystems(Contexts& contexts, const Configs::BodyPartsConfig& config,
                          const Configs::RoomsConfig& roomsConfig, Sequences::NextRoomNullPoint nextRoomNullPoint = {});
};

} // namespace Vorek::Animations::BodyParts
