#pragma once

// A list of inscription spawn descriptions that the story shows one at a time: the
// iterate command spawns the entry its iterator points at.
//
// In the story's manifest it is a constant:
//
//     "Constants": {"WallPair": {"type": "InscriptionsBatch", "value": {"InscriptionsList": [
//         {"type": "SceneInscriptionLogic", "fields": {"Key": "first", "Point": "wall", "LogicType": "SimpleTap"}},
//         ...]}}}

#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Graph/GraphAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Configs {

class ReactionsLogicConfig;

class InscriptionsBatch : public SerializedAsset, public Platform::Graph::GraphAsset {
public:
    // Its name in the story's manifest.
    std::string name;
    std::vector<std::shared_ptr<InscriptionSpawnLogic>> InscriptionsList;

    // {"InscriptionsList": [description, ...]}, each description as
    // ReadInscriptionSpawnLogic reads it. Faults are Platform::Graph::GraphFormatError
    // naming the field ("InscriptionsList[1].fields.Key").
    static std::shared_ptr<InscriptionsBatch> Read(const nlohmann::json& fields, const std::string& file,
                                                   const ReactionsLogicConfig* story);
};

} // namespace Vorek::Configs
