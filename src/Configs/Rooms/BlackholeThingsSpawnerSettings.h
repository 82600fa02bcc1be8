#pragma once

// The spawn settings that the story hands to the black-hole things spawner: a
// constant of the story manifest,
//
//     "Constants": {"HoleEyes": {"type": "BlackholeThingsSpawnerSettings", "value": {
//         "Spawners": {"Eye1": {"SpawnTime": [4, 8], "ExistingTime": [3, 6]}},
//         "ConstantSpawners": {}, "types": {"Eye2": [2, 4]}, "time": 10, "range": 2}}}
//
// named "@HoleEyes" by the node that switches spawning on. "Spawners" are the settings
// the game uses, per kind of thing; "ConstantSpawners", "types", "time" and "range"
// are the hand-made settings and the inputs of the authoring generator
// (GenerateSpawners). Ranges are [min, max] seconds, 0 or more, min not above max;
// every field may be left out.

#include "Components/FieldTypes.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Graph/GraphAsset.h"
#include "Tools/Math/Range.h"

#include <memory>

namespace Vorek::Platform::Graph {
class NodeFields;
}

namespace Vorek::Configs {

struct ThingLayerSpawnerSettings {
    Tools::Math::Range<float> SpawnTime{};
    Tools::Math::Range<float> ExistingTime{};

    // A fresh spawn state: both ranges copied, NextSpawnTimer drawn from SpawnTime.
    ::ThingLayerSpawnInfo GetInfo() const;
};

class BlackholeThingsSpawnerSettings final : public Platform::Graph::GraphAsset {
public:
    using SpawnerMap = Platform::Core::OrderedMap<::BlackholeThingType, ThingLayerSpawnerSettings>;

    SpawnerMap ConstantSpawners;
    SpawnerMap Spawners;
    // The lifetime range per kind, for the generator.
    Platform::Core::OrderedMap<::BlackholeThingType, Tools::Math::Range<float>> types;
    float time = 0.0f;
    float range = 0.0f;

    // The authoring generator: Spawners := ConstantSpawners, then every kind of
    // `types` not yet there, in order, with its lifetime range and a spawn time of
    // [t - range / 2, t + range / 2], t being time, 2 x time, ... for the kinds added.
    void GenerateSpawners();

    // Reads the constant's "value" (a GraphFormatError naming the field on a fault).
    static std::shared_ptr<BlackholeThingsSpawnerSettings> Read(Platform::Graph::NodeFields& fields);
};

} // namespace Vorek::Configs
