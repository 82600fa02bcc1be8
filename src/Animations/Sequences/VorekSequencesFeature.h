#pragma once

#include "Feature.h"
#include "Platform/Engine/ValueTypes.h"

#include <functional>

class Contexts;
class GameEntity;
struct SwitchToDirectionTransitionComponent;

namespace Vorek::Configs {
class VorekSequencesConfig;
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Animations::Sequences {

// Where the incoming room's origin lies while the camera switches rooms, computed
// from the rooms' configuration; none leaves the clips where they are.
using NextRoomNullPoint = std::function<Platform::Engine::Vector3(const SwitchToDirectionTransitionComponent&)>;

// Turns Vorek's state into his head and hand clip entities and keeps them in step
// with it: drawn in his room, swapped with the sequence, placed by room and hand
// sequence, ordered like the state, offset while the camera switches into his room,
// the next sequence chosen when a clip completes, greyed under a tutorial pointer.
class VorekSequencesFeature final : public Feature {
public:
    VorekSequencesFeature(Contexts& contexts, const Configs::VorekSequencesConfig& config,
                          const Configs::RoomsConfig& roomsConfig, NextRoomNullPoint nextRoomNullPoint = {});

    // Copies the state's drawing order to a sequence view entity: the same order in
    // layer (one step above for the hand clip) and the same sorting group; what the
    // state lacks, the view loses.
    static void ChangeVorekSequenceOrder(GameEntity& state, GameEntity& sequenceView);
};

} // namespace Vorek::Animations::Sequences
