#pragma once

// Vorek's head and hand animation sequences: which clip view shows each sequence,
// where the clips stand in each room for each hand sequence, and the named animation
// sets the story chooses from.

#include "Components/FieldTypes.h"
#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/ValueTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Animations::Sequences {
class HeadSequenceView;
class HandSequenceView;
} // namespace Vorek::Animations::Sequences

namespace Vorek::Configs {

class ViewTemplates;

// A placement of one clip: position, scale and rotation (Euler degrees).
struct SequenceTransformData {
    Platform::Engine::Vector3 Position{};
    Platform::Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    Platform::Engine::Vector3 Rotation{};
};

// Where the hand and the head clips stand for one hand sequence.
struct HandSequenceConfig {
    SequenceTransformData HandTransform;
    SequenceTransformData HeadTransform;
};

// The clip placements of one room, by hand sequence.
class RoomSequencesPositionConfig {
public:
    // The room's name (the value of its tag constant).
    std::string RoomName;
    // Absent until a record is stored.
    std::shared_ptr<Platform::Core::OrderedMap<::HandsSequence, HandSequenceConfig>> HandsConfig;

    // The stored record, or a new default one (zero position and rotation, unit scale).
    HandSequenceConfig GetConfig(::HandsSequence sequence) const;
    // Creates the map when absent and stores the record.
    void SetConfig(::HandsSequence sequence, const HandSequenceConfig& config);
};

// A named set of head and hand sequences with the chances of changing them.
class VorekAnimationsSet {
public:
    std::string name;
    std::vector<::HandsSequence> handSequences;
    float handChangeChance = 1.0f;
    std::vector<::HeadSequence> headSequences;
    float headChangeChance = 1.0f;

    // A uniformly drawn element of the list (index in [0, count)).
    ::HandsSequence GetRandomHand() const;
    ::HeadSequence GetRandomHead() const;
    // r uniform in [0, 1]: r <= the change chance draws a random element (maybe the
    // current one again); otherwise the current sequence stays.
    ::HandsSequence GetNextHandsSequence(::HandsSequence current) const;
    ::HeadSequence GetNextHeadSequence(::HeadSequence current) const;
};

class VorekSequencesConfig : public ConfigurableScriptableObject {
public:
    Platform::Core::OrderedMap<std::string, std::shared_ptr<RoomSequencesPositionConfig>> roomSequencesPositionConfigs;
    // Editor folders the maps are filled from; not read while the game runs.
    std::string headViewsPath;
    std::string handViewsPath;
    std::string positionConfigsPath;
    std::string vorekAnimationSetsPath;
    Platform::Core::OrderedMap<::HeadSequence, std::shared_ptr<Animations::Sequences::HeadSequenceView>> headSequenceViews;
    Platform::Core::OrderedMap<::HandsSequence, std::shared_ptr<Animations::Sequences::HandSequenceView>> handSequenceViews;
    Platform::Core::OrderedMap<std::string, std::shared_ptr<VorekAnimationsSet>> animationSets;

    // Plain lookups: null when the key is missing.
    const RoomSequencesPositionConfig* GetRoomConfig(const std::string& roomName) const;
    std::shared_ptr<Animations::Sequences::HeadSequenceView> GetHeadView(::HeadSequence sequence) const;
    std::shared_ptr<Animations::Sequences::HandSequenceView> GetHandView(::HandsSequence sequence) const;
    const VorekAnimationsSet* GetAnimationsSet(const std::string& name) const;

    // Editor preparation steps: nothing to do while the game runs.
    void Configure() override {}
    void UpdateViews() {}

    // Reads the asset object of `file`; view templates are named and found in
    // `templates`. Every fault is a ContentError naming the file and the field path.
    static std::shared_ptr<VorekSequencesConfig> Read(const nlohmann::ordered_json& asset,
                                                      const std::filesystem::path& file,
                                                      const ViewTemplates* templates);
};

} // namespace Vorek::Configs
